/*
 * Builds a line's text anew from its stored parts at each read. The list conversion and the
 * comparison both read through operator[], so they agree on the wording.
 */
#include "runs/HistoryLog.h"

namespace tv {

QString HistoryLines::operator[](qsizetype i) const {
    const Stored& line = lines_[std::size_t(i)];
    return line.folder + line.from + (line.copy ? QStringLiteral("   Copied As   ") : QStringLiteral("   Renamed To   ")) +
           line.folder + line.to;
}

HistoryLines::operator QStringList() const {
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) list.append((*this)[i]);
    return list;
}

bool HistoryLines::operator==(const QStringList& other) const {
    // Equal sizes keep other[i] in range below.
    if (other.size() != size()) return false;
    for (qsizetype i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

}  // namespace tv
