/*
 * Lists the folders of the rename list in results.lines and works out, by one pass, the path each
 * would get. The checks that concern the whole list come first: whether a command is given, which
 * pass it selects, whether its search pattern is accepted and whether the user agrees. After them
 * the entries go through one function that either leaves the line as it is, with a note where the
 * name was refused or taken, or replaces it with the new path. paths is shared with the caller,
 * which reads it for the failure message.
 */
#include "simulation/FolderSimulation.h"

#include <optional>

#include "runs/FolderDates.h"
#include "runs/FolderPasses.h"
#include "runs/PatternCheck.h"
#include "runs/RunTexts.h"
#include "simulation/SimulationWording.h"

namespace tv {

RunOutcome simulateFolders(AppState& state, const CommandSet& c, SimulationResults& results, RunPaths& paths) {
    const std::vector<FolderEntry>& folders = state.selection.renameList.folders();
    results.lines.reserve(qsizetype(folders.size()));
    for (const FolderEntry& folder : folders) results.lines.append(folder.path);

    // Ends with Continue, not Failed, so the caller shows no failure message after this one; the
    // results list still holds the unchanged paths.
    if (c.prefix.isEmpty() && c.suffix.isEmpty() && c.search.isEmpty() && c.ext.isEmpty() &&
        c.caseMode == QStringLiteral("Leave As Is")) {
        inform(state, texts::kNothingToDo, QStringLiteral("TessaVane Warning"));
        return RunOutcome::Continue;
    }
    // Only Ext given (no folder pass uses it), or a Case text that names no
    // rule: the paths stay as they are, unasked.
    const FolderPass pass = chooseFolderPass(c);
    if (pass == FolderPass::None) return RunOutcome::Continue;
    const SearchPatternCheck pattern(state, c, texts::kSimulationErrorTitle, pass == FolderPass::SearchReplace);
    if (pattern.refused()) return RunOutcome::Cancelled;
    const StepWording wording = folderSimulationWording(pass, c);
    if (!passConfirmed(state, wording.question, wording.title)) return RunOutcome::Continue;

    const FolderDates dates(pass, c, folders, *state.fileDates);
    return forEachEntry(results.lines.size(), [&](std::size_t i) {
        const QString oldPath = results.lines[qsizetype(i)];
        std::optional<CommandSet> filled;
        const CommandSet* commands = dates.commandsFor(i, c, filled);
        // Null means that the entry's time could not be read. There is no new path yet, so paths
        // carries the old one, an empty text and the reason.
        if (!commands) {
            paths = {oldPath, QString(), dates.whyNoTime(i)};
            return RunOutcome::Failed;
        }
        const RuleResult rule = newFolderPath(pass, oldPath, *commands);
        if (rule.isSkip()) return RunOutcome::Continue;
        if (rule.isFailure()) return RunOutcome::Failed;
        if (rule.isRefused()) {
            results.noteRefused(qsizetype(i), rule.error);
            return refuseEntry(state, rule, QStringLiteral("Skip Folder??"));
        }
        // A folder already in the chosen case is listed as it is, unasked.
        if (pass == FolderPass::Case && lastComponent(rule.name) == lastComponent(oldPath)) return RunOutcome::Continue;
        // Set before the target is looked up, so that a Refused target is reported with this
        // entry's two paths.
        paths = {oldPath, rule.name};
        const TargetState target = folderTarget(state.fs, paths);
        if (target == TargetState::Refused) return RunOutcome::Failed;
        if (target == TargetState::Taken) {
            // The question is put only outside the case pass and with messages on. Cancel ends the
            // simulation; any other answer, or no question, keeps the old path and notes the taken
            // target.
            if (pass != FolderPass::Case && state.prefs.messagesEnabled &&
                state.prompt.ask(texts::folderAlreadyExists(paths.to), texts::kWarningTitle,
                                 PromptButtons::OkCancel) == PromptAnswer::Cancel)
                return RunOutcome::Cancelled;
            results.noteTaken(qsizetype(i), paths.to);
            return RunOutcome::Continue;
        }
        // Replaced in place, so line i still belongs to folder i.
        results.lines[qsizetype(i)] = paths.to;
        return RunOutcome::Continue;
    });
}

}  // namespace tv
