#include "runs/CutRunUndo.h"
#include "runs/RunSteps.h"
#include "runs/RunTexts.h"
#include "runs/Runs.h"

namespace tv {

namespace {

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Renames the journal's rows back; returns the number undone. A row the file
// system refuses is reported and the undo goes on with the next one, so one
// stuck file does not keep the others from going back.
qint64 undoRows(AppState& state) {
    const UndoRows& rows = state.journal.rows;
    qint64 undone = 0;
    forEachEntry(state.status, rows.size(), [&](std::size_t i) {
        const UndoRow row = rows[i];
        if (state.fs.FindName(row.OldPath) == nameOf(row.OldPath)) {
            PromptAnswer a = state.prompt.ask(texts::fileAlreadyExists(row.OldPath, "Skip File??"),
                                              QStringLiteral(" Warning!"), PromptButtons::OkCancel);
            return a == PromptAnswer::Cancel ? RunOutcome::Cancelled : RunOutcome::Continue;
        }
        std::uint32_t bits = 0;
        FsError error = state.fs.GetAttributes(row.NewPath, bits);
        if (!error && isAttributed(bits)) {
            // Asked whatever the message switch and the policy say.
            PromptAnswer a = state.prompt.ask(texts::attributedSkipQuestion(row.NewPath), texts::kWarningTitle,
                                              PromptButtons::YesNoCancel);
            if (a == PromptAnswer::Cancel) return RunOutcome::Cancelled;
            if (a == PromptAnswer::Yes) return RunOutcome::Continue;
        }
        if (!error) error = state.fs.RenamePath(row.NewPath, row.OldPath);
        if (error)
            showFailure(state, QStringLiteral("Error Renaming"), {row.NewPath, row.OldPath}, texts::kRenameErrorTitle);
        else
            ++undone;
        return RunOutcome::Continue;
    });
    return undone;
}

// Takes back a run cut short, from the journal it left on disk. The renames
// that cannot go back are named in one message rather than one each, as a
// cut run can leave thousands.
qint64 undoCutRun(AppState& state) {
    QStringList failed;
    qint64 notUndone = 0;
    const CutRunUndoResult result = undoCutRuns(
        state.fs, state.runJournalFolder,
        [&](std::size_t i, std::size_t n) { reportRunProgress(state.status, qsizetype(i), qsizetype(n)); },
        [&](const CutRunUndoReport& r) {
            if (r.undone) return;
            const QString line = r.journal.isEmpty()
                                     ? r.newPath + QStringLiteral("  To  ") + r.oldPath + QStringLiteral(": ") + r.reason
                                     : QStringLiteral("Journal ") + r.journal + QStringLiteral(": ") + r.reason;
            if (++notUndone <= 10) failed << line;
        });
    if (notUndone > 0) {
        if (notUndone > 10) failed << QStringLiteral("and %1 more").arg(notUndone - 10);
        failed << QStringLiteral("They are kept: Undo tries them again.");
        state.prompt.ask(QStringLiteral("Error Renaming\r") + failed.join(QLatin1Char('\r')), texts::kRenameErrorTitle,
                         PromptButtons::Ok, PromptIcon::Warning);
    }
    return result.undone;
}

// The question before a run cut short is undone: which run, and how much.
QString cutRunQuestion(const WaitingCutRuns& w) {
    const QString when = w.newestTime.isEmpty() ? QString() : QStringLiteral(" on ") + w.newestTime;
    if (w.journals > 1)
        return QStringLiteral("Undo the %1 Rename Runs Cut Short, the Last%2 (%3 Rename(s) in Their Journals) ??")
            .arg(w.journals)
            .arg(when)
            .arg(w.renames);
    return QStringLiteral("Undo the Rename Run Cut Short%1 (%2 Rename(s) in Its Journal) ??").arg(when).arg(w.renames);
}

// Declined: the user may give the cut run up for good.
void offerDiscard(AppState& state) {
    if (state.prompt.ask(QStringLiteral("Discard the Journal of the Run Cut Short? It Can Then No Longer Be Undone."),
                         QString(), PromptButtons::YesNo) == PromptAnswer::Yes)
        discardCutRuns(state.runJournalFolder, nullptr);
}

}  // namespace

void UndoLastRename(AppState& state) {
    qint64 undone = 0;
    // The last rename of this session goes first; with none, a run that a
    // crash or a kill cut short before this start, if its journal is there.
    const bool cutRun = state.journal.rows.empty() && cutRunsWaiting(state.runJournalFolder);
    if (state.journal.rows.empty() && !cutRun) {
        state.prompt.ask(QStringLiteral("Nothing To Undo"), QString(), PromptButtons::Ok);
    } else if (cutRun) {
        if (state.prompt.ask(cutRunQuestion(waitingCutRuns(state.runJournalFolder)), QString(),
                             PromptButtons::YesNo) == PromptAnswer::Yes) {
            state.status.setStatusText(QStringLiteral("Undoing Renamed Files,  Please Wait!!"));
            undone = undoCutRun(state);
            state.selection.RemoveAll();
            state.selection.RefreshSelectLists();
        } else {
            offerDiscard(state);
        }
    } else if (state.prompt.ask(QStringLiteral("Undo Last Rename Operation ??"), QString(), PromptButtons::YesNo) ==
               PromptAnswer::Yes) {
        state.status.setStatusText(QStringLiteral("Undoing Renamed Files,  Please Wait!!"));
        undone = undoRows(state);
        state.journal.rows.clear();
        state.selection.RemoveAll();
        state.selection.RefreshSelectLists();
    }
    state.status.setStatusText(QString::number(undone) + QStringLiteral(" File(s) Renamed Seccessfully"));
    state.status.setProgressValue(0);
}

QString cutRunWaitingStatus(const QString& folder) {
    const WaitingCutRuns w = waitingCutRuns(folder);
    if (w.journals == 0) return {};
    return QStringLiteral("A Rename Run Cut Short%1 Is Waiting (%2 Rename(s)): Edit > Undo Takes It Back")
        .arg(w.newestTime.isEmpty() ? QString() : QStringLiteral(" on ") + w.newestTime)
        .arg(w.renames);
}

}  // namespace tv
