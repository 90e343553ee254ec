/*
 * Sorts names in place by their case-folded text, folding each name once up front instead of in
 * every comparison.
 */
#include "selection/NameOrder.h"

#include <algorithm>
#include <vector>

namespace tv {

void sortNamesIgnoringCase(QStringList& names) {
    struct Keyed {
        QString folded;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) {
        // Folded before the next line moves name away.
        QString folded = name.toCaseFolded();
        keyed.push_back(Keyed{std::move(folded), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        int c = QString::compare(a.folded, b.folded, Qt::CaseSensitive);
        // Names differing only in case compare by their own text, "A" before "a", so input order
        // does not matter.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    names.clear();
    for (Keyed& k : keyed) names.append(std::move(k.name));
}

}  // namespace tv
