#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace tv {

// Width of a text in pixels of the list's font; the window passes its font
// metrics, tests a fake.
using WidthMeasure = std::function<double(const QString&)>;

// A list's horizontal scroll extent: running maximum over the entries in
// list order; an entry wider than the running width makes it that width plus
// 10, rounded to a whole pixel. start carries a width over from another list.
int horizontalExtent(const QStringList& texts, const WidthMeasure& measure, int start = 0);

}  // namespace tv
