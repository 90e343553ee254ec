/*
 * Plays back queued answers in order, recording each question before looking for its answer, so an
 * unexpected one is recorded too.
 */
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace tv::test {

PromptAnswer ScriptedPrompt::ask(const QString& text, const QString& title, PromptButtons buttons,
                                 PromptIcon icon) {
    if (onAsk) onAsk();
    asked_.push_back({text, title, buttons, icon});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: [" << title.toStdString() << "] " << text.toStdString();
        // ADD_FAILURE doesn't leave the function, so the caller still needs an answer its buttons
        // allow.
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                                                   : PromptAnswer::No;
    }
    PromptAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

}  // namespace tv::test
