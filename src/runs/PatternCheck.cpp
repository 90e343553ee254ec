#include "runs/PatternCheck.h"

#include "core/PatternRule.h"

namespace tv {

bool searchPatternRefused(AppState& state, const CommandSet& commands, const QString& title) {
    const std::optional<QString> error = searchPatternError(commands);
    if (!error) return false;
    state.prompt.ask(*error, title, PromptButtons::Ok, PromptIcon::Error);
    return true;
}

}  // namespace tv
