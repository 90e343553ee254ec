#include "simulation/FileSimulation.h"

#include <QSet>

#include "platform/NameBytes.h"
#include "runs/EntryDates.h"
#include "runs/Passes.h"
#include "runs/PatternCheck.h"
#include "runs/RunTexts.h"
#include "simulation/SimulationWording.h"

namespace tv {

namespace {

// One simulation over the file list. Entry i's current name is names_[i]:
// the results line in the rename simulation, the working name in the copy
// simulation. Its file is still under its name in the rename list, since
// nothing is renamed.
class FileSimulation {
public:
    FileSimulation(AppState& state, SimulationKind kind, const CommandSet& commands, SimulationResults& results,
                   RunPaths& paths)
        : s_(state),
          c_(commands),
          copy_(kind == SimulationKind::Copy),
          entries_(state.selection.renameList.files()),
          results_(results),
          names_(copy_ ? results.workingNames : results.lines),
          paths_(paths),
          dates_(*state.fileDates) {
        // Search and replace starts at position 1 in both simulations; the
        // copy simulation numbers without padding and has its own search.
        options_.padding = copy_ ? Padding::NoPad : Padding::ZeroPad;
        options_.searchFromFirstPosition = true;
        if (copy_) options_.searchNumber = SearchNumberStyle::FirstPlainOccurrence;
    }

    template <std::size_t N>
    RunOutcome runSteps(const std::array<Pass, N>& steps) {
        // A pattern the run would refuse lists the names as they are.
        const SearchPatternCheck pattern(s_, c_, texts::kSimulationErrorTitle, searchPassGiven(steps, c_),
                                         PatternStart::FirstCharacter);
        if (pattern.refused()) return RunOutcome::Cancelled;
        // A refused Search# range ends the copy simulation before its merge.
        const RunOutcome whenRefused = copy_ ? RunOutcome::Cancelled : RunOutcome::Continue;
        return runGivenPasses(s_, c_, steps, [this](Pass pass) { return runStep(pass); }, whenRefused);
    }

private:
    RunOutcome runStep(Pass pass) {
        const StepWording wording = copy_ ? copySimulationWording(pass, c_) : renameSimulationWording(pass, c_);
        if (!passConfirmed(s_, wording.question, wording.title)) return RunOutcome::Continue;
        if (!passNumbersReadable(pass, c_)) return RunOutcome::Failed;
        const auto readAhead = dates_.readAhead(pass, c_, entries_, &names_);
        return forEachEntry(entries_.size(), [&](std::size_t i) {
            const RunOutcome outcome = simulateEntry(pass, i);
            if (outcome == RunOutcome::Failed) results_.stoppedAt = qsizetype(i);
            return outcome;
        });
    }

    RunOutcome simulateEntry(Pass pass, std::size_t i) {
        const QString current = names_[qsizetype(i)];
        const QString& folder = entries_.folder(i);
        // The times are those of the file on disk, still under its listed name.
        std::optional<CommandSet> filled;
        const CommandSet* commands = dates_.commandsFor(pass, c_, i, current, entries_.fullPath(i), filled);
        if (!commands) {
            paths_ = {folder + current, QString(), dates_.whyNoTimes(entries_.fullPath(i))};
            return RunOutcome::Failed;
        }
        return forEachCandidate(pass, current, *commands, i, options_, [&](const QString& newName) -> NameVerdict {
            // A case step that changes nothing lists the entry as it is: no
            // question, and no lookup that could miss a dot-file's own name.
            if (pass == Pass::Case && newName == current) return RunOutcome::Continue;
            paths_ = {folder + current, folder + newName};
            // A copy an earlier entry made is never replaced by the run.
            if (copy_ && made_.contains(paths_.to.toCaseFolded())) return keptByTaken(i);
            // The file is still under its listed name: that is what the run
            // would rename or copy, so that is what the name is checked for.
            const TargetState target = fileTarget(s_.fs, {entries_.fullPath(i), paths_.to}, newName);
            if (target == TargetState::Refused) return RunOutcome::Failed;
            if (target == TargetState::Taken)
                return copy_ ? copyTargetTaken(pass, i, newName) : renameTargetTaken(pass, i, newName);
            if (!copy_ && pass != Pass::Remove && attributedPolicyApplies(s_.prefs)) {
                // The attributes are those of the file on disk, still under its listed name.
                switch (applyAttributedPolicy(s_, folder + entries_[i].name, paths_.from)) {
                case AttributedAnswer::Go: break;
                case AttributedAnswer::Failed: return RunOutcome::Failed;
                case AttributedAnswer::Cancel: return RunOutcome::Cancelled;
                case AttributedAnswer::PassBy: return std::nullopt;  // Search# tries the entry's next candidate
                }
            }
            return write(i, newName);
        }, [&](const RuleResult& refused) {
            results_.noteRefused(qsizetype(i), refused.error);
            return refuseEntry(s_, refused, texts::kSkipFile);
        });
    }

    // The entry keeps its name because its target is taken.
    RunOutcome keptByTaken(std::size_t i) {
        results_.noteTaken(qsizetype(i), paths_.to);
        return RunOutcome::Continue;
    }

    RunOutcome renameTargetTaken(Pass pass, std::size_t i, const QString& newName) {
        if (pass == Pass::Case) return keptByTaken(i);
        if (pass == Pass::Remove) {
            // The remove step asks whether to overwrite, and writes on Yes.
            if (!s_.prefs.messagesEnabled) return write(i, newName);
            return overwrite(i, newName, texts::kWarningTitle);
        }
        if (!s_.prefs.messagesEnabled) return keptByTaken(i);
        const PromptAnswer a = s_.prompt.ask(texts::fileAlreadyExists(paths_.to, QStringLiteral("Skip File??")),
                                             texts::kShortWarningTitle, PromptButtons::OkCancel);
        return a == PromptAnswer::Cancel ? RunOutcome::Cancelled : keptByTaken(i);
    }

    RunOutcome copyTargetTaken(Pass pass, std::size_t i, const QString& newName) {
        if (s_.prefs.messagesEnabled)
            return overwrite(i, newName, pass == Pass::Remove ? texts::kWarningTitle : texts::kShortWarningTitle);
        // Unasked, only the search and remove steps list a copy over an existing file.
        if (pass == Pass::SearchReplace || pass == Pass::Remove) return write(i, newName);
        return keptByTaken(i);
    }

    RunOutcome overwrite(std::size_t i, const QString& newName, const QString& title) {
        switch (s_.prompt.ask(texts::fileAlreadyExists(paths_.to, QStringLiteral("Overwright File??")), title,
                              PromptButtons::YesNoCancel)) {
        case PromptAnswer::Yes: return write(i, newName);
        case PromptAnswer::Cancel: return RunOutcome::Cancelled;
        default: return keptByTaken(i);
        }
    }

    RunOutcome write(std::size_t i, const QString& newName) {
        // The run hands the system the listed name; one shown with U+FFFD
        // names no file, and the run stops there with its error.
        if (cannotBeNamed(entries_.fullPath(i))) return RunOutcome::Failed;
        names_[qsizetype(i)] = newName;
        if (copy_) made_.insert(paths_.to.toCaseFolded());
        return RunOutcome::Continue;
    }

    AppState& s_;
    const CommandSet& c_;
    const bool copy_;
    const FileEntries& entries_;
    SimulationResults& results_;
    QStringList& names_;
    RunPaths& paths_;
    PassOptions options_;
    EntryDates dates_;
    // The copies the run would have made so far, case folded, as the run keeps them.
    QSet<QString> made_;
};

// The number page with nothing to number: the rename simulation needs a
// start field, the copy simulation a step as well.
bool numberStepsGiven(SimulationKind kind, const CommandSet& c) {
    return numberCommandsGiven(c) && (kind != SimulationKind::Copy || !c.incBy.isEmpty());
}

}  // namespace

RunOutcome simulateFiles(AppState& state, SimulationKind kind, const CommandSet& commands, SimulationResults& results,
                         RunPaths& paths) {
    const FileEntries& entries = state.selection.renameList.files();
    results.lines.reserve(qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) results.lines.append(entries.name(i));
    results.workingNames = results.lines;

    const bool copy = kind == SimulationKind::Copy;
    FileSimulation simulation(state, kind, commands, results, paths);
    RunOutcome outcome = RunOutcome::Continue;
    switch (state.page) {
    case CommandPage::NumberCommands:
        if (!numberStepsGiven(kind, commands)) {
            inform(state, texts::kNothingToDo);
            return RunOutcome::Failed;
        }
        outcome = simulation.runSteps(kNumberPasses);
        break;
    case CommandPage::AttributeCommands:
        // The rename simulation lists attributes as names unchanged; the copy
        // simulation treats every page but the number page as the text page.
        if (copy) outcome = simulation.runSteps(kCopyTextPasses);
        break;
    case CommandPage::TextCommands:
        outcome = copy ? simulation.runSteps(kCopyTextPasses) : simulation.runSteps(kTextPasses);
        break;
    }
    // The merge: one line for each copy the run would make, in list order.
    if (copy && outcome == RunOutcome::Continue) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (results.workingNames[qsizetype(i)] != entries.name(i))
                results.lines.append(results.workingNames[qsizetype(i)]);
    }
    return outcome;
}

}  // namespace tv
