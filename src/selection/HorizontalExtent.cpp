/*
 * Finds the extent in one pass, measuring each text once.
 */
#include "selection/HorizontalExtent.h"

#include <cmath>

namespace tv {

int horizontalExtent(const QStringList& texts, const WidthMeasure& measure, int start) {
    int running = start;
    for (const QString& text : texts) {
        double width = measure(text);
        // From 0, widths 50, 55 and 61 give 60, 60 and 71.
        if (width > running) running = static_cast<int>(std::lround(width + 10.0));
    }
    return running;
}

}  // namespace tv
