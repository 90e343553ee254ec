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
// comes before the current entry formed its own. reason: why the entry
// failed, where the two paths do not tell (its file's time unreadable).
struct RunPaths {
    QString from;
    QString to;
    QString reason{};
};

// A pass question: with messages off the pass runs unasked; with messages on
// only Yes runs it.
bool passConfirmed(AppState& state, const QString& question, const QString& title);

// An OK message shown only while messages are on.
void inform(AppState& state, const QString& text, const QString& title = {});

// The failure message, shown whatever the message switch says; a reason
// follows the paths on a line of its own.
void showFailure(AppState& state, const QString& head, const RunPaths& paths, const QString& title);

// The message of a run stopped because its journal could not be written
// (why: the system's words), shown whether or not messages are enabled.
void showJournalFailure(AppState& state, const QString& why);

// Runs handle(i) for i = 0 .. n-1; stops at the first outcome that is not
// Continue and returns it.
template <typename Handle>
RunOutcome forEachEntry(std::size_t n, Handle&& handle) {
    for (std::size_t i = 0; i < n; ++i) {
        RunOutcome outcome = handle(i);
        if (outcome != RunOutcome::Continue) return outcome;
    }
    return RunOutcome::Continue;
}

// The same with the runs' progress rule in front of each entry.
template <typename Handle>
RunOutcome forEachEntry(StatusReporter& status, std::size_t n, Handle&& handle) {
    return forEachEntry(n, [&](std::size_t i) {
        reportRunProgress(status, qsizetype(i), qsizetype(n));
        return handle(i);
    });
}

// The AttributedFiles policy only takes part while messages are on and the
// policy is "Ask" or "Skip".
bool attributedPolicyApplies(const Preferences& prefs);

// The policy for the file at filePath, where it applies: Go when the file is
// not attributed or the user answers No, PassBy for "Skip" or Yes, Failed
// when the attributes cannot be read. The question names questionPath.
enum class AttributedAnswer { Go, PassBy, Cancel, Failed };
AttributedAnswer applyAttributedPolicy(AppState& state, const QString& filePath, const QString& questionPath);

// What the target test finds for paths.to: free; taken by another entry; or
// refused as a name at all (too long, a "/" in it ...), where the rename or
// copy itself would fail. The simulations and the runs ask the same test,
// so a simulation lists no name its run cannot give.
enum class TargetState { Free, Taken, Refused };

// The target test of the file runs: refused when the file system would not
// give paths.from that path; taken when the lookup (plain files only, case
// ignored) gives exactly the new name, so an entry is never taken by itself
// in a case-only rename.
TargetState fileTarget(FileSystem& fs, const RunPaths& paths, const QString& newName);

// Simulation Mode: the status text, then the simulation window of kind.
void openSimulation(AppState& state, const QString& statusText, SimulationKind kind);

// End steps of the file rename and attribute runs. count is empty when the
// run ended before it counted anything ("Nothing To Do", a simulation).
void fileRunEndSteps(AppState& state, std::optional<qint64> count);

// The count in front of a result text, or nothing when no count was set.
QString countText(std::optional<qint64> count, const QString& text);

}  // namespace tv
