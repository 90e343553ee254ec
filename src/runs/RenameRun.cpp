#include "runs/BlockPlanner.h"
#include "runs/EntryDates.h"
#include "runs/Passes.h"
#include "runs/PatternCheck.h"
#include "runs/RenameStream.h"
#include "runs/RunJournal.h"
#include "runs/RunSteps.h"
#include "runs/RunTexts.h"
#include "runs/Runs.h"

namespace tv {

namespace {

struct PassWording {
    QString question;
    QString title;       // of the pass question
    QString takenTitle;  // of the "Already Exists, Skip File??" question
};

PassWording renameWording(Pass pass, const CommandSet& c) {
    const QString& q = texts::kQuestionTitle;
    const QString& w = texts::kWarningTitle;
    switch (pass) {
    case Pass::PrefixNum: return {"Rename Files Adding Prefix Number  " + c.prefixNum + ".. ??", q, w};
    case Pass::SuffixNum: return {"Rename Files Adding Suffix Number  .." + c.suffixNum + " ??", q, w};
    case Pass::ExtNum: return {"Rename Files Adding Extension Number  .." + c.extNum + " ??", q, w};
    case Pass::SearchNum:
        return {texts::searchNumbersQuestion("Search for numbers between  ", c.searchNum, c.endNum, c.replaceNum), q,
                w};
    case Pass::Prefix: return {"Rename Files Adding Prefix  " + c.prefix + ".. ??", q, w};
    case Pass::Suffix: return {"Rename Files Adding Suffix  .." + c.suffix + " ??", q, " " + w};
    case Pass::SearchReplace:
        return {"Search For " + c.mode + " of  " + c.search + "  And Replace With  " + c.replace + "  ??", q, w};
    case Pass::Remove:
        return {"Remove " + c.remove + " Characters Starting at Position  " + c.startPos + ".. ??", q, w};
    case Pass::Extension: return {c.extMode + "  *." + c.ext + " ??", QString(), w};
    case Pass::Case: return {QStringLiteral("Rename Files To Selected Case"), QString(), QString()};
    }
    return {};
}

// One RenameRun: its passes over the file list, the count and the paths a
// failure message names.
class FileRenamer {
public:
    explicit FileRenamer(AppState& state)
        : s_(state), runJournal_(state.runJournalFolder), dates_(*state.fileDates) {}

    qint64 count = 0;

    template <std::size_t N>
    RunOutcome runPasses(const std::array<Pass, N>& passes) {
        return runGivenPasses(s_, s_.commands, passes, [this](Pass pass) { return runPass(pass); });
    }

    // The paths of the last candidate tried, which a failure message names.
    const RunPaths& paths() {
        if (!candidate_.folder.isNull()) {
            paths_ = {candidate_.folder + candidate_.name, candidate_.folder + candidate_.newName};
            candidate_ = {};
        }
        return paths_;
    }

    // The run is over, however it ended: its journal goes.
    void finishJournal() { runJournal_.finish(); }

    // Why the run stopped for its journal, or an empty text.
    QString journalFailure() const { return journalStopped_ ? runJournal_.failure() : QString(); }

private:
    RunOutcome runPass(Pass pass) {
        const PassWording wording = renameWording(pass, s_.commands);
        if (!passConfirmed(s_, wording.question, wording.title)) return RunOutcome::Continue;
        // A pass past its question ends what the previous one left to undo,
        // even when its numbers then turn out unreadable.
        const std::size_t n = s_.selection.renameList.files().size();
        s_.journal.rows.clearForPass(n);
        if (!passNumbersReadable(pass, s_.commands)) return RunOutcome::Failed;
        s_.history.reserveMore(n);

        const auto readAhead = dates_.readAhead(pass, s_.commands, s_.selection.renameList.files());
        runJournal_.beginPass();
        // Without date fields a rule reads nothing but the entry's name,
        // which only the entry's own rename changes: the next block is
        // planned on a second thread, and each entry's first candidate
        // comes from the plan. With them, the dates read for the plan are
        // kept for the rename, and the plan is made when its block is reached.
        const bool planned = !EntryDates::fillsFields(pass, s_.commands);
        BlockPlanner planner(
            n, [this, pass, planned](PlannedBlock& block, const std::atomic<bool>& stop) {
                planBlock(pass, planned, block, stop);
            },
            planned, [this](PlannedBlock& block) { runJournal_.writeAhead(block); });
        // Planned names without questions in between: the renames go on a
        // thread of their own, and this one keeps their books.
        if (planned && !policyApplies()) {
            RenameStream stream(s_.fs);
            if (stream.ready()) return streamPass(pass, wording, planner, stream, n);
        }
        return forEachEntry(s_.status, n, [&](std::size_t i) {
            bool fresh = false;
            PlannedBlock& block = planner.blockFor(i, fresh);
            if (fresh && !runJournal_.blockReached(block)) return journalStopped();
            return handleEntry(pass, wording, i, planned ? &block.first[i - block.start] : nullptr);
        });
    }

    RunOutcome handleEntry(Pass pass, const PassWording& wording, std::size_t i, const SearchNumberResult* first) {
        renamedEntry_ = false;
        const RunOutcome outcome = renameEntry(pass, wording, i, first);
        if (!renamedEntry_) runJournal_.leftAlone(i);
        return outcome;
    }

    // An entry whose planned name asks for no rename at all: the rule skips
    // it, or the case rule leaves its name as it is.
    static bool needsNoRename(Pass pass, const SearchNumberResult& first, const QString& name) {
        return first.result.isSkip() || (pass == Pass::Case && first.result.isNewName() && first.result.name == name);
    }

    // The pass with its renames made by a RenameStream. Entry by entry the
    // outcome is the one renameEntry gives: the stream makes only the
    // renames that would be made at the first try, and an entry it cannot
    // make, or that the system refuses, is handled here in its turn, after
    // every entry before it and before any after it.
    RunOutcome streamPass(Pass pass, const PassWording& wording, BlockPlanner& planner, RenameStream& stream,
                          std::size_t n) {
        constexpr std::size_t kBooksEvery = 64;  // renames the stream makes between two looks
        const FileEntries& files = s_.selection.renameList.files();
        std::size_t i = 0;  // the next entry whose books are kept
        while (i < n) {
            bool fresh = false;
            PlannedBlock& block = planner.blockFor(i, fresh);
            if (fresh && !runJournal_.blockReached(block)) return journalStopped();
            // The stream never runs into the next block: its journal rows are
            // on the disk first, which this thread sees to when it reaches it.
            const std::size_t end = block.end();
            std::size_t own = end;  // an entry this thread must handle itself
            while (i < end) {
                while (own == end && stream.nextToGive() < end && stream.hasRoom()) {
                    const std::size_t j = stream.nextToGive();
                    const SearchNumberResult& first = block.first[j - block.start];
                    if (needsNoRename(pass, first, files.name(j)))
                        stream.give(RenameStream::Kind::Pass);
                    else if (first.result.isNewName() && runJournal_.holdsRow(j, first.result.name) &&
                             s_.fs.PreparePlainRename(files.folder(j), files.name(j), first.result.name,
                                                      stream.slot()))
                        stream.give(RenameStream::Kind::Rename);
                    else
                        own = j;
                }
                const RenameStream::Progress made = stream.waitFor(std::min(i + kBooksEvery, stream.nextToGive()));
                for (; i < made.done; ++i) {
                    reportRunProgress(s_.status, qsizetype(i), qsizetype(n));
                    const SearchNumberResult& first = block.first[i - block.start];
                    if (needsNoRename(pass, first, files.name(i))) {
                        const RunOutcome outcome = handleEntry(pass, wording, i, &first);
                        if (outcome != RunOutcome::Continue) return outcome;
                        continue;
                    }
                    candidate_ = {files.folder(i), files.name(i), first.result.name};
                    renamed(i, first.result.name);
                }
                // The stream waits at a refused rename, or has done every
                // entry before this thread's own.
                if (!made.stopped && !(own < end && i == own)) continue;
                reportRunProgress(s_.status, qsizetype(i), qsizetype(n));
                const RunOutcome outcome = handleEntry(pass, wording, i, &block.first[i - block.start]);
                if (outcome != RunOutcome::Continue) return outcome;
                ++i;
                if (made.stopped) {
                    stream.goOn(refusalChangesTheWay(pass, block, i, stream));
                } else {
                    own = end;
                    stream.giveHandled();
                }
            }
        }
        return RunOutcome::Continue;
    }

    // Whether what a refused rename taught the file service (a file system
    // that refuses the no-replace flag itself) sends entry next, given to
    // the stream as a rename, another way now: then every entry given
    // after the refused one is given again.
    bool refusalChangesTheWay(Pass pass, const PlannedBlock& block, std::size_t next, const RenameStream& stream) {
        if (next >= stream.nextToGive()) return false;
        const FileEntries& files = s_.selection.renameList.files();
        const SearchNumberResult& first = block.first[next - block.start];
        if (needsNoRename(pass, first, files.name(next))) return false;
        return !s_.fs.PreparePlainRename(files.folder(next), files.name(next), first.result.name, recheck_);
    }

    // The renames the entries of block are to get, as far as their names
    // tell: each one's first candidate, before any lookup or question, and
    // its journal row. With plain, the commands are the run's own for every
    // entry and nothing but the block and the entries' names is touched.
    void planBlock(Pass pass, bool plain, PlannedBlock& block, const std::atomic<bool>& stop) {
        const FileEntries& files = s_.selection.renameList.files();
        for (std::size_t k = 0; k < block.size; ++k) {
            if (k % 256 == 0 && stop) return;
            const std::size_t j = block.start + k;
            const QString& name = files.name(j);
            const QString& folder = files.folder(j);
            std::optional<CommandSet> filled;
            const CommandSet* commands =
                plain ? &s_.commands : dates_.commandsFor(pass, s_.commands, j, name, folder + name, filled);
            if (!commands) continue;
            SearchNumberResult& rule = block.first[k];
            rule = applyPass(pass, name, *commands, j, Padding::ZeroPad);
            if (!rule.result.isNewName() || (pass == Pass::Case && rule.result.name == name)) continue;
            runJournal_.planRow(block, runJournal_.pass(), j, folder + name, folder + rule.result.name,
                                rule.result.name);
        }
    }

    // first: the entry's first candidate, when planned.
    RunOutcome renameEntry(Pass pass, const PassWording& wording, std::size_t i, const SearchNumberResult* first) {
        // Copies: the list entry is replaced below.
        const FileEntries& files = s_.selection.renameList.files();
        const QString folder = files.folder(i);
        const QString name = files.name(i);
        std::optional<CommandSet> filled;
        const CommandSet* commands =
            first ? &s_.commands : dates_.commandsFor(pass, s_.commands, i, name, folder + name, filled);
        if (!commands) {
            candidate_ = {};
            paths_ = {folder + name, QString(), dates_.whyNoTimes(folder + name)};
            return RunOutcome::Failed;
        }
        return forEachCandidate(pass, name, *commands, i, Padding::ZeroPad,
                                [&](const QString& newName) -> NameVerdict {
            // A name the case rule leaves as it is needs no rename. Passed by
            // here, before any lookup: a dot-file reads as hidden, so the
            // target test would not see it and the rename onto itself would
            // fail, or the policy would ask about a file that does not change.
            if (pass == Pass::Case && newName == name) return RunOutcome::Continue;
            // The entry's full path is its folder + its name, put together
            // only where a lookup, a question, a message or a journal row
            // needs it.
            candidate_ = {folder, name, newName};

            if (!policyApplies()) {
                // Nothing stands between the target test and the rename, and a
                // rename never replaces an entry: a taken target refuses the
                // rename and leaves nothing changed. So rename first and look
                // for the target only when refused; the outcome is the same,
                // with one lookup less per entry.
                if (!runJournal_.holdsRow(i, newName) &&
                    !runJournal_.aboutToRename(i, paths().from, paths().to, newName))
                    return journalStopped();
                if (s_.fs.RenameInFolder(folder, name, newName).ok()) return renamed(i, newName);
                return target(newName) == TargetState::Taken ? passByTaken(pass, wording) : RunOutcome::Failed;
            }
            switch (target(newName)) {
            case TargetState::Refused: return RunOutcome::Failed;
            case TargetState::Taken: return passByTaken(pass, wording);
            case TargetState::Free: break;
            }

            switch (applyAttributedPolicy(s_, paths().from, paths().from)) {
            case AttributedAnswer::Go: break;
            case AttributedAnswer::Failed: return RunOutcome::Failed;
            case AttributedAnswer::Cancel: return RunOutcome::Cancelled;
            case AttributedAnswer::PassBy: return std::nullopt;  // Search# tries the entry's next candidate
            }
            if (!runJournal_.aboutToRename(i, paths().from, paths().to, newName)) return journalStopped();
            if (s_.fs.RenameInFolder(folder, name, newName)) return RunOutcome::Failed;
            return renamed(i, newName);
        }, [this](const RuleResult& refused) { return refuseEntry(s_, refused, texts::kSkipFile); }, first);
    }

    TargetState target(const QString& newName) { return fileTarget(s_.fs, paths(), newName); }

    RunOutcome passByTaken(Pass pass, const PassWording& wording) {
        if (pass == Pass::Case || !s_.prefs.messagesEnabled) return RunOutcome::Continue;
        PromptAnswer a = s_.prompt.ask(texts::fileAlreadyExists(paths().to, "Skip File??"), wording.takenTitle,
                                       PromptButtons::OkCancel);
        return a == PromptAnswer::Cancel ? RunOutcome::Cancelled : RunOutcome::Continue;
    }

    RunOutcome renamed(std::size_t i, const QString& newName) {
        ++count;
        renamedEntry_ = true;
        // The journal row and the history line keep the entry's folder and
        // the two names, shared with the list rather than copied.
        RenameList& list = s_.selection.renameList;
        const QString folder = list.files().folder(i);
        const QString oldName = list.files().name(i);
        runJournal_.renamedIn(folder);
        s_.selection.fileRenamed(i, newName);
        s_.journal.rows.pushRename(folder, oldName, newName);
        s_.history.appendRename(folder, oldName, newName);
        return RunOutcome::Continue;
    }

    bool policyApplies() const { return attributedPolicyApplies(s_.prefs); }

    // The journal could not hold the next rename: the run ends before it.
    RunOutcome journalStopped() {
        journalStopped_ = true;
        return RunOutcome::Failed;
    }

    AppState& s_;
    RunPaths paths_;
    struct Candidate {
        QString folder, name, newName;
    } candidate_;
    RunJournal runJournal_;
    FileSystem::PlainRename recheck_;  // room for refusalChangesTheWay
    bool renamedEntry_ = false;
    bool journalStopped_ = false;
    EntryDates dates_;
};

bool textCommandsGiven(const CommandSet& c) {
    return !c.prefix.isEmpty() || !c.suffix.isEmpty() || !c.search.isEmpty() || !c.ext.isEmpty() ||
           !c.remove.isEmpty() || c.caseMode != QStringLiteral("Leave As Is");
}

template <std::size_t N>
void renameBranch(AppState& state, bool commandsGiven, const std::array<Pass, N>& passes,
                  const QString& statusText) {
    if (!commandsGiven) {
        inform(state, texts::kNothingToDo);
        fileRunEndSteps(state, std::nullopt);
        return;
    }
    if (state.simulationMode) {
        openSimulation(state, texts::kSimulatingRename, SimulationKind::Rename);
        fileRunEndSteps(state, std::nullopt);
        return;
    }
    // Nothing was renamed: the count says so.
    const SearchPatternCheck pattern(state, state.commands, texts::kRenameErrorTitle,
                                     searchPassGiven(passes, state.commands));
    if (pattern.refused()) {
        fileRunEndSteps(state, 0);
        return;
    }
    if (!statusText.isEmpty()) state.status.setStatusText(statusText);
    FileRenamer renamer(state);
    const RunOutcome outcome = renamer.runPasses(passes);
    renamer.finishJournal();
    if (outcome == RunOutcome::Failed && !renamer.journalFailure().isEmpty())
        showJournalFailure(state, renamer.journalFailure());
    else if (outcome == RunOutcome::Failed)
        showFailure(state, QStringLiteral("Error Renaming"), renamer.paths(), texts::kRenameErrorTitle);
    fileRunEndSteps(state, renamer.count);
}

}  // namespace

void RenameRun(AppState& state) {
    if (state.selection.renameList.mode() == ListMode::Folders) {
        FolderRenameRun(state);
        return;
    }
    state.status.setBusy(true);
    state.status.setStatusText(QStringLiteral("Renaming Files,  Please Wait!!"));
    switch (state.page) {
    case CommandPage::NumberCommands:
        renameBranch(state, numberCommandsGiven(state.commands), kNumberPasses,
                     QStringLiteral("Renaming Files, Please Wait!!"));
        break;
    case CommandPage::AttributeCommands: AttributeRun(state); break;
    case CommandPage::TextCommands:
        // The text branch keeps the status text of the start.
        renameBranch(state, textCommandsGiven(state.commands), kTextPasses, QString());
        break;
    }
}

}  // namespace tv
