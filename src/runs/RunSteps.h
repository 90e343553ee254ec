#pragma once

#include <cstddef>
#include <optional>

#include "runs/AppState.h"

// Steps every run takes the same way: the message switch in front of a
// question, the one failure message, the entry loop and the end steps of the
// file runs.
namespace tv {

// How handling an entry (or a whole pass) ended.
enum class RunOutcome { Continue, Cancelled, Failed };

// The last old and new path a run formed; a failure names them even when it
// comes before the current entry formed its own.
struct RunPaths {
    QString from;
    QString to;
};

// A pass question: with messages off the pass runs unasked; with messages on
// only Yes runs it.
bool passConfirmed(AppState& state, const QString& question, const QString& title);

// An OK message shown only while messages are on.
void inform(AppState& state, const QString& text, const QString& title = {});

// The failure message, shown whatever the message switch says.
void showFailure(AppState& state, const QString& head, const RunPaths& paths, const QString& title);

// Runs handle(i) for i = 0 .. n-1 with the runs' progress rule in front of
// each; stops at the first outcome that is not Continue and returns it.
template <typename Handle>
RunOutcome forEachEntry(StatusReporter& status, std::size_t n, Handle&& handle) {
    for (std::size_t i = 0; i < n; ++i) {
        reportRunProgress(status, qsizetype(i), qsizetype(n));
        RunOutcome outcome = handle(i);
        if (outcome != RunOutcome::Continue) return outcome;
    }
    return RunOutcome::Continue;
}

// Simulation Mode: the status text, then the simulation window of kind.
void openSimulation(AppState& state, const QString& statusText, SimulationKind kind);

// End steps of the file rename and attribute runs. count is empty when the
// run ended before it counted anything ("Nothing To Do", a simulation).
void fileRunEndSteps(AppState& state, std::optional<qint64> count);

// The count in front of a result text, or nothing when no count was set.
QString countText(std::optional<qint64> count, const QString& text);

}  // namespace tv
