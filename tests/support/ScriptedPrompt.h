#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/Prompt.h"

namespace tv::test {

// A Prompt that answers from a script and records every question. A question
// the script did not expect fails the test.
class ScriptedPrompt : public Prompt {
public:
    struct Question {
        QString text;
        QString title;
        PromptButtons buttons;
        PromptIcon icon;
    };

    // Queue the next answer.
    ScriptedPrompt& then(PromptAnswer answer) {
        answers_.push_back(answer);
        return *this;
    }

    PromptAnswer ask(const QString& text, const QString& title, PromptButtons buttons,
                     PromptIcon icon) override;

    // Called as each question comes, before it is answered: a test looks
    // at what the program shows or has done at that moment.
    std::function<void()> onAsk;

    const std::vector<Question>& asked() const { return asked_; }
    bool allAnswersUsed() const { return answers_.empty(); }

private:
    std::deque<PromptAnswer> answers_;
    std::vector<Question> asked_;
};

}  // namespace tv::test
