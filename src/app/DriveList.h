#pragma once

#include <functional>

#include <QComboBox>
#include <QStringList>

namespace tv {

// A drive list that shows the drives mounted at the moment it is opened: a
// stick plugged in after the start appears, one taken out goes. The current
// choice stays as it is, listed or not, until the user picks another.
class DriveList : public QComboBox {
public:
    DriveList(std::function<QStringList()> drives, QWidget* parent);

    // Fills the list from the drives mounted now, keeping the current choice.
    void reload();
    void showPopup() override;

private:
    std::function<QStringList()> drives_;
};

}  // namespace tv
