#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Prompt.h"

namespace tv {

// Questions and messages as modal message boxes. Unattended (no screen to
// show a box on), nothing is shown: the title and text go to standard error
// and the answer is the one that changes nothing.
class QtPrompt : public Prompt {
public:
    explicit QtPrompt(bool unattended = false) : unattended_(unattended) {}

    void setUnattended(bool unattended) { unattended_ = unattended; }
    bool unattended() const { return unattended_; }
    // The window the boxes are centred on.
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    PromptAnswer ask(const QString& text, const QString& title, PromptButtons buttons,
                     PromptIcon icon = PromptIcon::None) override;

    // OK for OK boxes; for a question the answer that leaves everything as
    // it is: No for Yes/No, Cancel for OK/Cancel and Yes/No/Cancel.
    static PromptAnswer unattendedAnswer(PromptButtons buttons);
    // How many boxes were asked for, shown or not.
    int askedCount() const { return asked_; }

private:
    bool unattended_;
    int asked_ = 0;
    QPointer<QWidget> parent_;
};

}  // namespace tv
