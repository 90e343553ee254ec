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
    state.prompt.ask(texts::failureText(head, paths.from, paths.to), title, PromptButtons::Ok, PromptIcon::Warning);
}

void openSimulation(AppState& state, const QString& statusText, SimulationKind kind) {
    state.status.setStatusText(statusText);
    state.simulation.openSimulation(kind);
}

QString countText(std::optional<qint64> count, const QString& text) {
    return (count ? QString::number(*count) : QString()) + text;
}

void fileRunEndSteps(AppState& state, std::optional<qint64> count) {
    state.selection.updateRenameListExtent();
    state.selection.RefreshSelectLists();
    state.status.setBusy(false);
    state.status.setStatusText(countText(count, texts::kFilesRenamed));
    state.status.setProgressValue(0);
}

}  // namespace tv
