#pragma once

#include <functional>

#include <QObject>

namespace tv {

// Checks every key typed into a box before the box sees it. A refused key
// is dropped with a beep. After the check, refused or not, typed runs.
// Only typed characters are checked (backspace counts as one); moving keys,
// shortcuts and pasted text pass unchecked.
class TypedKeyFilter : public QObject {
public:
    TypedKeyFilter(std::function<bool(QChar)> accepts, std::function<void()> typed, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QChar)> accepts_;
    std::function<void()> typed_;
};

}  // namespace tv
