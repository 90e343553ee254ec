/*
 * Puts a question to the user in a modal box, or unattended prints it to standard error and picks
 * the answer itself. Both ways go through ask(), which counts the request first and returns a
 * PromptAnswer, so callers need not know which way was taken.
 */
#include "app/QtPrompt.h"

#include <cstdio>

#include <QMessageBox>

namespace tv {

PromptAnswer QtPrompt::unattendedAnswer(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel: return PromptAnswer::Cancel;
    }
    // Reached only by a value outside the enum; it gets the cautious answer too.
    return PromptAnswer::Cancel;
}

PromptAnswer QtPrompt::ask(const QString& text, const QString& title, PromptButtons buttons, PromptIcon icon) {
    ++asked_;
    const QString caption = title.isEmpty() ? kApplicationTitle : title;
    if (unattended_) {
        // The text is passed as an argument, not as the format, so a percent sign in it prints as
        // it is.
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        std::fflush(stderr);
        return unattendedAnswer(buttons);
    }

    // parent_ is a QPointer: if that window has been destroyed it reads as null and the box opens
    // without a parent.
    QMessageBox box(parent_);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    // The first button is the default, as the boxes have always had it;
    // Esc answers No or Cancel where the box has one.
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    // No escape button is set here or for YesNoCancel, as QMessageBox takes its Cancel button for
    // Esc by itself.
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    box.setObjectName(QStringLiteral("promptBox"));
    // Blocks until the box is closed. Cancel has no case of its own: it falls to default and
    // becomes PromptAnswer::Cancel in the final return.
    switch (box.exec()) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    default: break;
    }
    // Closing an OK box through its frame is still its OK.
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

}  // namespace tv
