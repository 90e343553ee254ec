#pragma once

#include "core/Preferences.h"
#include "platform/Prompt.h"

// Counts the error messages shown while a command-line run goes on, so the
// program's exit status can say whether the unattended work went wrong.
namespace tv {

class ErrorCountingPrompt : public Prompt {
public:
    explicit ErrorCountingPrompt(Prompt& inner) : inner_(inner) {}

    // While counting, a message counts as an error when it carries the error
    // or warning icon, or when it comes up although messages are switched
    // off (only refusals and failures are shown then).
    void startCounting(const Preferences& prefs) {
        prefs_ = &prefs;
        counting_ = true;
    }
    void stopCounting() { counting_ = false; }
    int errors() const { return errors_; }

    PromptAnswer ask(const QString& text, const QString& title, PromptButtons buttons, PromptIcon icon) override {
        if (counting_ && (icon == PromptIcon::Error || icon == PromptIcon::Warning ||
                          (prefs_ && !prefs_->messagesEnabled)))
            ++errors_;
        return inner_.ask(text, title, buttons, icon);
    }

private:
    Prompt& inner_;
    const Preferences* prefs_ = nullptr;
    bool counting_ = false;
    int errors_ = 0;
};

}  // namespace tv
