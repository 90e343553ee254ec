#pragma once

#include <QString>
#include <QStringList>

// What a simulation leaves for its window: the lines of the results list,
// the working names of the copy simulation (never shown) and the list's
// horizontal scroll extent.
namespace tv {

struct SimulationResults {
    QStringList lines;         // SimulationResults, one line per string
    QStringList workingNames;  // WorkingNames: the copy simulation's names per entry
    int extent = 0;            // horizontal scroll extent of the results list, in pixels
    // Per entry, the last target found taken that kept the entry's name
    // (empty where none was); the window does not show it, a dry run from
    // the command line says why an entry stays.
    QStringList takenTargets;
    // The entry at which the run would stop with an error, -1 for none: the
    // entries before it are renamed or copied, the later ones not reached.
    qsizetype stoppedAt = -1;

    void noteTaken(qsizetype entry, const QString& target) {
        while (takenTargets.size() <= entry) takenTargets.append(QString());
        takenTargets[entry] = target;
    }
    QString takenTarget(qsizetype entry) const { return takenTargets.value(entry); }
    // Per entry, the message of the rule that refused its new name (empty
    // where none did): the entry keeps its name, and a dry run says why.
    QStringList refusals;

    void noteRefused(qsizetype entry, const QString& message) {
        while (refusals.size() <= entry) refusals.append(QString());
        refusals[entry] = message;
    }
    QString refusal(qsizetype entry) const { return refusals.value(entry); }
};

}  // namespace tv
