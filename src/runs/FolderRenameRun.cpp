#include <optional>

#include "runs/BlockPlanner.h"
#include "runs/FolderDates.h"
#include "runs/FolderPasses.h"
#include "runs/PatternCheck.h"
#include "runs/RunJournal.h"
#include "runs/RunSteps.h"
#include "runs/RunTexts.h"
#include "runs/Runs.h"

namespace tv {

namespace {

const QString kFoldersRenamed = QStringLiteral(" Folders Renamed Successfully");

QString folderQuestion(FolderPass pass, const CommandSet& c) {
    switch (pass) {
    case FolderPass::Prefix: return "Rename Folders Adding Prefix  " + c.prefix + ".. ??";
    case FolderPass::Suffix: return "Rename Folders Adding Suffix  .." + c.suffix + " ??";
    case FolderPass::SearchReplace:
        return "Search For " + c.mode + " of  " + c.search + "  And Replace With  " + c.replace + "  ??";
    case FolderPass::Case: return QStringLiteral("Rename Folders To Selected Case");
    case FolderPass::None: break;
    }
    return {};
}

class FolderRenamer {
public:
    explicit FolderRenamer(AppState& state) : s_(state), runJournal_(state.runJournalFolder) {}

    std::optional<qint64> count;
    RunPaths paths;

    // Why the run stopped for its journal, or an empty text.
    QString journalFailure() const { return journalStopped_ ? runJournal_.failure() : QString(); }

    RunOutcome run() {
        count = 0;
        const FolderPass pass = chooseFolderPass(s_.commands);
        if (pass == FolderPass::None) return RunOutcome::Cancelled;
        const QString title = pass == FolderPass::Case ? QString() : texts::kQuestionTitle;
        if (!passConfirmed(s_, folderQuestion(pass, s_.commands), title)) return RunOutcome::Cancelled;
        s_.journal.rows.clear();   // folder renames cannot be undone
        const std::size_t n = s_.selection.renameList.folders().size();
        dates_.emplace(pass, s_.commands, s_.selection.renameList.folders(), *s_.fileDates);
        runJournal_.beginPass();
        // A folder's rename changes the paths of the folders in it: the
        // plan of a block is made when the run reaches it.
        BlockPlanner planner(
            n, [this, pass](PlannedBlock& block, const std::atomic<bool>&) { planBlock(pass, block); }, false);
        RunOutcome outcome = forEachEntry(s_.status, n, [&](std::size_t i) {
            bool fresh = false;
            PlannedBlock& block = planner.blockFor(i, fresh);
            if (fresh && !runJournal_.blockReached(block)) return journalStopped();
            const qint64 before = *count;
            const RunOutcome result = renameFolder(pass, i);
            if (*count == before) runJournal_.leftAlone(i);
            return result;
        });
        // Only a case pass that went through every folder resets the bar; a
        // failure ends the run where it stood.
        if (pass == FolderPass::Case && outcome == RunOutcome::Continue) s_.status.setProgressValue(0);
        // The run is over, however it ended: its journal goes.
        runJournal_.finish();
        return outcome;
    }

private:
    // The rename folder j is to get, as far as its path tells.
    std::optional<RunPaths> plannedRename(FolderPass pass, std::size_t j) const {
        const QString& path = s_.selection.renameList.folders()[j].path;
        std::optional<CommandSet> filled;
        const CommandSet* commands = dates_->commandsFor(j, s_.commands, filled);
        if (!commands) return std::nullopt;
        const RuleResult rule = newFolderPath(pass, path, *commands);
        if (!rule.isNewName() || (pass == FolderPass::Case && lastComponent(rule.name) == lastComponent(path)))
            return std::nullopt;
        return RunPaths{path, rule.name};
    }

    void planBlock(FolderPass pass, PlannedBlock& block) {
        for (std::size_t j = block.start; j < block.end(); ++j)
            if (const std::optional<RunPaths> planned = plannedRename(pass, j))
                runJournal_.planRow(block, runJournal_.pass(), j, planned->from, planned->to, planned->to);
    }

    RunOutcome renameFolder(FolderPass pass, std::size_t i) {
        const QString oldPath = s_.selection.renameList.folders()[i].path;
        std::optional<CommandSet> filled;
        const CommandSet* commands = dates_->commandsFor(i, s_.commands, filled);
        if (!commands) {
            paths = {oldPath, QString(), dates_->whyNoTime(i)};
            return RunOutcome::Failed;
        }
        const RuleResult rule = newFolderPath(pass, oldPath, *commands);
        if (rule.isSkip()) return RunOutcome::Continue;
        if (rule.isFailure()) return RunOutcome::Failed;
        if (rule.isRefused()) return refuseEntry(s_, rule, QStringLiteral("Skip Folder??"));
        paths = {oldPath, rule.name};
        // A folder already in the chosen case needs no rename; ".git" reads
        // as hidden, so the target test would not see it under its own name.
        if (pass == FolderPass::Case && lastComponent(paths.to) == lastComponent(oldPath)) return RunOutcome::Continue;

        const TargetState target = folderTarget(s_.fs, paths);
        if (target == TargetState::Refused) return RunOutcome::Failed;
        if (target == TargetState::Taken) {
            if (pass == FolderPass::Case || !s_.prefs.messagesEnabled) return RunOutcome::Continue;
            PromptAnswer a =
                s_.prompt.ask(texts::folderAlreadyExists(paths.to), texts::kWarningTitle, PromptButtons::OkCancel);
            return a == PromptAnswer::Cancel ? RunOutcome::Cancelled : RunOutcome::Continue;
        }
        if (!runJournal_.aboutToRename(i, paths.from, paths.to, paths.to)) return journalStopped();
        if (s_.fs.RenamePath(paths.from, paths.to)) return RunOutcome::Failed;
        ++*count;
        // Only the folder's own name changes on disk, whatever case the list
        // shows for its parents.
        const QString parent = paths.from.left(paths.from.lastIndexOf(QLatin1Char('/')) + 1);
        runJournal_.renamedIn(parent);
        s_.selection.folderRenamed(paths.from, parent + lastComponent(paths.to));
        s_.selection.renameList.replaceFolder(i, paths.to);
        s_.history.appendRename(paths.from, paths.to);
        return RunOutcome::Continue;
    }

    RunOutcome journalStopped() {
        journalStopped_ = true;
        return RunOutcome::Failed;
    }

    AppState& s_;
    RunJournal runJournal_;
    std::optional<FolderDates> dates_;  // read once the pass is confirmed
    bool journalStopped_ = false;
};

// End steps of the folder run: the list is emptied whatever happened, since
// the paths it shows may name folders that no longer exist.
void folderRunEndSteps(AppState& state, std::optional<qint64> count) {
    const QString renamed = countText(count, kFoldersRenamed);
    state.status.setStatusText(renamed);
    state.selection.clearFolderList();
    state.selection.updateFolderListExtent();
    state.selection.RefreshSelectLists();
    inform(state,
           renamed + QStringLiteral("!\r\r The Rename List Window was cleared\rbecause folders shown may not be valid."),
           QStringLiteral("TessaVane Message"));
    state.status.setBusy(false);
    state.prefs.messagesEnabled = true;
}

// Leaving without the end steps (attribute page, simulation).
void leaveFolderRun(AppState& state) {
    state.status.setBusy(false);
    state.prefs.messagesEnabled = true;
}

}  // namespace

void FolderRenameRun(AppState& state) {
    state.status.setBusy(true);
    state.status.setStatusText(QStringLiteral("Renaming Folders,  Please Wait!!"));
    const CommandSet& c = state.commands;
    const QString nothingTitle = QStringLiteral("TessaVane Warning");

    if (state.page == CommandPage::NumberCommands) {
        inform(state, texts::kNothingToDo, nothingTitle);
        folderRunEndSteps(state, std::nullopt);
        return;
    }
    if (state.page == CommandPage::AttributeCommands) {
        state.prompt.ask(state.simulationMode ? texts::kNoAttributeSimulation
                                              : QStringLiteral("TessaVane Does Not Support Changing Folder Attributes"),
                         QString(), PromptButtons::Ok);
        leaveFolderRun(state);
        return;
    }
    if (c.prefix.isEmpty() && c.suffix.isEmpty() && c.search.isEmpty() && c.ext.isEmpty() &&
        c.caseMode == QStringLiteral("Leave As Is")) {
        inform(state, texts::kNothingToDo, nothingTitle);
        folderRunEndSteps(state, std::nullopt);
        return;
    }
    if (state.simulationMode) {
        openSimulation(state, texts::kSimulatingRename, SimulationKind::Rename);
        leaveFolderRun(state);
        return;
    }
    const SearchPatternCheck pattern(state, c, texts::kRenameErrorTitle,
                                     chooseFolderPass(c) == FolderPass::SearchReplace);
    if (pattern.refused()) {
        // Nothing was renamed, and the list still shows folders that exist.
        state.status.setStatusText(countText(0, kFoldersRenamed));
        leaveFolderRun(state);
        return;
    }
    FolderRenamer renamer(state);
    if (renamer.run() == RunOutcome::Failed) {
        if (!renamer.journalFailure().isEmpty())
            showJournalFailure(state, renamer.journalFailure());
        else
            showFailure(state, QStringLiteral("Error Renaming  "), renamer.paths, texts::kRenameErrorTitle);
    }
    folderRunEndSteps(state, renamer.count);
}

}  // namespace tv
