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
};

}  // namespace tv
