#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

#include <QString>
#include <QStringList>

namespace tv {

// Width of a text in pixels of the list's font; the window passes its font
// metrics, tests a fake.
using WidthMeasure = std::function<double(const QString&)>;

// Makes a measure for the thread that calls it: the window's font metrics
// cannot be shared between threads, but a font made on each thread measures
// the same widths.
using WidthMeasureMaker = std::function<WidthMeasure()>;

// A list's horizontal scroll extent: running maximum over the entries in
// list order; an entry wider than the running width makes it that width plus
// 10, rounded to a whole pixel. start carries a width over from another list.
int horizontalExtent(const QStringList& texts, const WidthMeasure& measure, int start = 0);

// The same rule over count entries, entry i being width(i) pixels wide.
template <typename Width>
int horizontalExtentOf(std::size_t count, Width&& width, int start = 0) {
    int running = start;
    for (std::size_t i = 0; i < count; ++i) {
        const double w = width(i);
        if (w > running) running = static_cast<int>(std::lround(w + 10.0));
    }
    return running;
}

// A measured width as the lists keep it, or -1 where a float would not
// hold it exactly (it is then measured again when needed).
inline float keptWidth(double width) {
    const float kept = static_cast<float>(width);
    return static_cast<double>(kept) == width ? kept : -1.0f;
}

}  // namespace tv
