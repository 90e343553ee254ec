/*
 * Asks, reports and tests on behalf of the runs, and ends the file runs. Questions and plain
 * notices depend on the message switch in the preferences; the failure messages reach the prompt
 * regardless of it. Everything works on the AppState or FileSystem passed in and keeps nothing
 * between calls.
 */
#include "runs/RunSteps.h"

#include "runs/RunTexts.h"

namespace tv {

bool passConfirmed(AppState& state, const QString& question, const QString& title) {
    if (!state.prefs.messagesEnabled) return true;
    return state.prompt.ask(question, title, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void inform(AppState& state, const QString& text, const QString& title) {
    if (state.prefs.messagesEnabled) state.prompt.ask(text, title, PromptButtons::Ok);
}

void showFailure(AppState& state, const QString& head, const RunPaths& paths, const QString& title) {
    QString text = texts::failureText(head, paths.from, paths.to);
    if (!paths.reason.isEmpty()) text += QLatin1Char('\r') + paths.reason;
    state.prompt.ask(text, title, PromptButtons::Ok, PromptIcon::Warning);
}

void showJournalFailure(AppState& state, const QString& why) {
    state.prompt.ask(QStringLiteral("The journal of this run could not be written (%1).\rThe run stopped before its "
                                    "next rename, so that a crash cannot leave a rename no undo knows of.")
                         .arg(why),
                     texts::kRenameErrorTitle, PromptButtons::Ok, PromptIcon::Warning);
}

bool attributedPolicyApplies(const Preferences& prefs) {
    const QString& policy = prefs.attributedFiles;
    return prefs.messagesEnabled && (policy == QStringLiteral("Ask") || policy == QStringLiteral("Skip"));
}

AttributedAnswer applyAttributedPolicy(AppState& state, const QString& filePath, const QString& questionPath) {
    std::uint32_t bits = 0;
    // An FsError is true when it holds an error, so bits is only looked at after a successful
    // read.
    if (state.fs.GetAttributes(filePath, bits)) return AttributedAnswer::Failed;
    if (!isAttributed(bits)) return AttributedAnswer::Go;
    // Whatever is not "Ask" passes the file by, even a policy that is neither "Ask" nor "Skip", so
    // attributedPolicyApplies has to be checked before this call.
    if (state.prefs.attributedFiles != QStringLiteral("Ask")) return AttributedAnswer::PassBy;
    switch (state.prompt.ask(texts::attributedSkipQuestion(questionPath), texts::kWarningTitle,
                             PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes: return AttributedAnswer::PassBy;
    case PromptAnswer::Cancel: return AttributedAnswer::Cancel;
    // The question is whether to skip, so No lets the run go on with the file.
    default: return AttributedAnswer::Go;
    }
}

TargetState fileTarget(FileSystem& fs, const RunPaths& paths, const QString& newName) {
    if (fs.CheckNewPath(paths.from, paths.to)) return TargetState::Refused;
    // The lookup ignores case but gives the name as it is stored: renaming a.txt to A.txt finds
    // a.txt, which differs from A.txt, so the target is Free.
    return fs.FindName(paths.to) == newName ? TargetState::Taken : TargetState::Free;
}

void openSimulation(AppState& state, const QString& statusText, SimulationKind kind) {
    state.status.setStatusText(statusText);
    state.simulation.openSimulation(kind);
}

QString countText(std::optional<qint64> count, const QString& text) {
    // A count of 0 is still shown, as "0 File(s) Renamed Successfully"; only an empty count leaves
    // the number out.
    return (count ? QString::number(*count) : QString()) + text;
}

void fileRunEndSteps(AppState& state, std::optional<qint64> count) {
    // Widths of files added from a listing still being measured.
    state.selection.finishListingWidths();
    // The folder is listed again first: the names the run gave that it
    // lists are then measured once for both lists.
    state.selection.RefreshSelectLists();
    // Comes after the refresh, which can pass widths it measured on to the rename list's entries.
    state.selection.updateRenameListExtent();
    state.status.setBusy(false);
    state.status.setStatusText(countText(count, texts::kFilesRenamed));
    state.status.setProgressValue(0);
}

}  // namespace tv
