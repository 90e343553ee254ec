/*
 * Tries the search pattern on the listed names before a run starts, and words the refusal of a
 * single entry during it. The constructor does the whole check and stops at the first problem, so
 * at most one message appears. Callers must test refused() and keep the object alive through the
 * passes to reuse its matches.
 */
#include "runs/PatternCheck.h"

#include "core/PatternRule.h"
#include "core/TextRules.h"
#include "runs/FolderPasses.h"
#include "runs/RunTexts.h"

namespace tv {

SearchPatternCheck::SearchPatternCheck(AppState& state, const CommandSet& commands, const QString& title,
                                       bool searches, PatternStart start) {
    // With no pattern to check, refused() stays false and nothing is put in use.
    if (!searches || !patternModeSelected(commands) || commands.search.isEmpty()) return;
    known_ = std::make_unique<KnownMatches>(commands.search);
    const SearchPattern& pattern = known_->pattern();
    auto refuse = [&](const QString& message) {
        state.prompt.ask(message, title, PromptButtons::Ok, PromptIcon::Error);
        refused_ = true;
    };
    if (!pattern.isValid()) {
        refuse(pattern.errorMessage());
        return;
    }

    const RenameList& list = state.selection.renameList;
    if (list.mode() == ListMode::Folders) {
        for (const FolderEntry& folder : list.folders()) {
            const QString name = lastComponent(folder.path);
            if (!known_->check(name, 1)) {
                refuse(pattern.gaveUpMessage(name));
                return;
            }
        }
    } else {
        // A Start Pos that cannot be read fails the pass at its first entry.
        const std::optional<std::uint64_t> from =
            start == PatternStart::FirstCharacter ? std::optional<std::uint64_t>(1) : searchStartPosition(commands);
        // refused_ stays false here, so the run goes on to its pass, which reports the failure
        // itself.
        if (!from) return;
        const FileEntries& files = list.files();
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!known_->check(files.name(i), *from)) {
                refuse(pattern.gaveUpMessage(files.name(i)));
                return;
            }
    }
    // Reached only once no listed name made matching give up. inUse_ is declared after known_, so
    // it is destroyed first.
    inUse_.emplace(*known_);
}

RunOutcome refuseEntry(AppState& state, const RuleResult& refused, const QString& question) {
    // With messages off there is only an Ok button and the answer is ignored, so a refused name
    // cannot end the run.
    if (!state.prefs.messagesEnabled) {
        state.prompt.ask(refused.error, texts::kWarningTitle, PromptButtons::Ok, PromptIcon::Warning);
        return RunOutcome::Continue;
    }
    const PromptAnswer answer = state.prompt.ask(refused.error + QStringLiteral("\r\r") + question,
                                                 texts::kWarningTitle, PromptButtons::OkCancel, PromptIcon::Warning);
    return answer == PromptAnswer::Cancel ? RunOutcome::Cancelled : RunOutcome::Continue;
}

}  // namespace tv
