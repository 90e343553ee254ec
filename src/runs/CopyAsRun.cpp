#include <QSet>

#include "runs/EntryDates.h"
#include "runs/Passes.h"
#include "runs/PatternCheck.h"
#include "runs/RunSteps.h"
#include "runs/RunTexts.h"
#include "runs/Runs.h"

namespace tv {

namespace {

QString copyQuestion(Pass pass, const CommandSet& c) {
    switch (pass) {
    case Pass::PrefixNum: return "Copy Files Adding Prefix Number  " + c.prefixNum + ".. ??";
    case Pass::SuffixNum: return "Copy Files Adding Suffix Number  .." + c.suffixNum + " ??";
    case Pass::ExtNum: return "Copy Files Adding Extension Number  .." + c.extNum + " ??";
    case Pass::SearchNum:
        return texts::searchNumbersQuestion("Search for numbers between  ", c.searchNum, c.endNum, c.replaceNum);
    case Pass::Prefix: return "Copy Files Adding Prefix  " + c.prefix + ".. ??";
    case Pass::Suffix: return "Copy Files Adding Suffix " + c.suffix + "..  ??";
    case Pass::SearchReplace:
        return "Copy files Searching For " + c.mode + " of  " + c.search + "  And Replace With  " + c.replace + "  ??";
    case Pass::Remove:
        return "Copy File Removing  " + c.remove + " Characters Starting at Position  " + c.startPos + ".. ??";
    case Pass::Extension: return "Copy Files and " + c.extMode + "  To *." + c.ext + " ??";
    case Pass::Case: break;  // not a copy pass
    }
    return {};
}

// With messages off, only these passes copy over a file already at the target.
bool replacesQuietly(Pass pass) {
    return pass == Pass::Prefix || pass == Pass::Suffix || pass == Pass::SearchReplace || pass == Pass::Remove;
}

class Copier {
public:
    explicit Copier(AppState& state) : s_(state), dates_(*state.fileDates) {}

    qint64 count = 0;
    const RunPaths& paths() const { return paths_; }

    template <std::size_t N>
    RunOutcome runPasses(const std::array<Pass, N>& passes) {
        return runGivenPasses(s_, s_.commands, passes, [this](Pass pass) { return runPass(pass); });
    }

private:
    RunOutcome runPass(Pass pass) {
        if (!passConfirmed(s_, copyQuestion(pass, s_.commands), texts::kQuestionTitle)) return RunOutcome::Continue;
        if (!passNumbersReadable(pass, s_.commands)) return RunOutcome::Failed;
        // Copies replace nothing the journal knows of, but a remove pass still
        // ends what an earlier rename left to undo.
        if (pass == Pass::Remove) s_.journal.rows.clear();
        const std::size_t n = s_.selection.renameList.files().size();
        const auto readAhead = dates_.readAhead(pass, s_.commands, s_.selection.renameList.files());
        return forEachEntry(s_.status, n, [&](std::size_t i) { return copyEntry(pass, i); });
    }

    RunOutcome copyEntry(Pass pass, std::size_t i) {
        const RenameEntry entry = s_.selection.renameList.files()[i];
        std::optional<CommandSet> filled;
        const CommandSet* commands = dates_.commandsFor(pass, s_.commands, i, entry.name, entry.fullPath, filled);
        if (!commands) {
            paths_ = {entry.fullPath, QString(), dates_.whyNoTimes(entry.fullPath)};
            return RunOutcome::Failed;
        }
        const SearchNumberResult rule = applyPass(pass, entry.name, *commands, i, Padding::NoPad);
        if (rule.result.isSkip()) return RunOutcome::Continue;
        if (rule.result.isFailure()) return RunOutcome::Failed;
        if (rule.result.isRefused()) return refuseEntry(s_, rule.result, texts::kSkipFile);
        const QString& newName = rule.result.name;
        paths_ = {entry.folder + entry.name, entry.folder + newName};

        const TargetState target = fileTarget(s_.fs, paths_, newName);
        if (target == TargetState::Refused) return RunOutcome::Failed;
        const bool taken = target == TargetState::Taken;
        // Two photos taken in the same second, or names a pattern makes
        // alike: the second copy must not replace the first. Only files that
        // were there before the run may be replaced, as the user agreed.
        if (taken && made_.contains(paths_.to.toCaseFolded())) return RunOutcome::Continue;
        if (taken) {
            if (s_.prefs.messagesEnabled) {
                const QString title =
                    pass == Pass::SuffixNum ? QStringLiteral("Tessavane Warning!") : texts::kWarningTitle;
                PromptAnswer a = s_.prompt.ask(texts::fileAlreadyExists(paths_.to, "Overwright File??"), title,
                                               PromptButtons::YesNoCancel);
                if (a == PromptAnswer::Cancel) return RunOutcome::Cancelled;
                if (a != PromptAnswer::Yes) return RunOutcome::Continue;
            } else if (!replacesQuietly(pass)) {
                return RunOutcome::Continue;
            }
        }
        // A target found free is only ever created: a file another program
        // puts there meanwhile is not the one the user agreed to replace.
        const FsError copied =
            taken ? s_.fs.CopyFile(paths_.from, paths_.to) : s_.fs.CopyFileNoReplace(paths_.from, paths_.to);
        if (copied) return RunOutcome::Failed;
        made_.insert(paths_.to.toCaseFolded());
        ++count;
        s_.history.appendCopy(paths_.from, paths_.to);
        return RunOutcome::Continue;
    }

    AppState& s_;
    RunPaths paths_;
    EntryDates dates_;
    // The copies this run made, case folded: on a drive that ignores case a
    // copy named "A.jpg" is the one named "a.jpg".
    QSet<QString> made_;
};

template <std::size_t N>
void copyBranch(AppState& state, bool commandsGiven, const std::array<Pass, N>& passes) {
    Copier copier(state);
    const bool checked = commandsGiven && !state.simulationMode;
    const SearchPatternCheck pattern(state, state.commands, QStringLiteral("TessaVane Copy Error"),
                                     checked && searchPassGiven(passes, state.commands));
    if (!commandsGiven) {
        inform(state, texts::kNothingToDo);
    } else if (state.simulationMode) {
        openSimulation(state, QStringLiteral("Simulating Copy, Please Wait!!"), SimulationKind::Copy);
    } else if (pattern.refused()) {
        // Refused before the first pass: nothing is copied.
    } else if (copier.runPasses(passes) == RunOutcome::Failed) {
        showFailure(state, QStringLiteral("Error Copying"), copier.paths(), QStringLiteral("TessaVane Copy Error"));
    }
    // The copy run's own end steps: the progress bar keeps its value and the
    // rename list is unchanged, so its extent stays.
    state.selection.RefreshSelectLists();
    state.status.setStatusText(countText(copier.count, QStringLiteral(" File(s) Copied Successfully")));
    state.status.setBusy(false);
}

}  // namespace

void CopyAsRun(AppState& state) {
    state.status.setBusy(true);
    state.status.setStatusText(QStringLiteral("Copying Files, Please Wait!!"));
    const CommandSet& c = state.commands;
    if (state.page == CommandPage::NumberCommands) {
        // Unlike Rename, Copy As will not number with an empty step.
        const bool given = numberCommandsGiven(c) && !c.incBy.isEmpty();
        copyBranch(state, given, kNumberPasses);
    } else {
        const bool given = !c.prefix.isEmpty() || !c.suffix.isEmpty() || !c.search.isEmpty() || !c.ext.isEmpty() ||
                           !c.remove.isEmpty();
        copyBranch(state, given, kCopyTextPasses);
    }
}

}  // namespace tv
