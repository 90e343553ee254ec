#include "platform/NameOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tv {

namespace {

// Sixteen units of a name from position from on, case-folded, packed into
// numbers, so most comparisons of a large folder are settled without
// reaching for the text and without making a folded copy of every name.
// Names in one folder often share a long beginning (IMG_0, or a date put
// in front of each): names whose first sixteen units tie are sorted again
// by their next sixteen, and so on. Names hold no NUL, so the zero padding
// sorts a shorter name first, as the full comparison does. Surrogates go
// in as they are; such names are rare enough that only their order among
// themselves could differ from the listing's.
struct Head {
    std::array<std::uint64_t, 4> words{};

    Head(const QString& name, qsizetype from) {
        const qsizetype n = std::min<qsizetype>(name.size() - from, 16);
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = name[from + i];
            const std::uint64_t unit = c.isSurrogate() ? c.unicode() : c.toCaseFolded().unicode();
            words[std::size_t(i / 4)] |= unit << (16 * (3 - (i % 4)));
        }
    }
};

struct Keyed {
    Head head;
    QString name;
};

using KeyedIt = std::vector<Keyed>::iterator;

// Sorts [first, last), whose names tie on their units before from, by the
// units from from on.
void sortFrom(KeyedIt first, KeyedIt last, qsizetype from) {
    std::sort(first, last, [](const Keyed& a, const Keyed& b) { return a.head.words < b.head.words; });
    for (KeyedIt run = first; run != last;) {
        KeyedIt end = run + 1;
        while (end != last && end->head.words == run->head.words) ++end;
        if (end - run > 1) {
            const qsizetype next = from + 16;
            const bool longer = std::any_of(run, end, [next](const Keyed& k) { return k.name.size() > next; });
            if (longer) {
                for (KeyedIt k = run; k != end; ++k) k->head = Head(k->name, next);
                sortFrom(run, end, next);
            } else {
                // Equal but for case, or for a surrogate's case.
                std::sort(run, end, [](const Keyed& a, const Keyed& b) {
                    const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
                    return c != 0 ? c < 0 : a.name < b.name;
                });
            }
        }
        run = end;
    }
}

}  // namespace

void sortNamesIgnoringCase(QStringList& names) {
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) {
        Head head(name, 0);
        keyed.push_back(Keyed{head, std::move(name)});
    }
    sortFrom(keyed.begin(), keyed.end(), 0);
    names.clear();
    for (Keyed& k : keyed) names.append(std::move(k.name));
}

}  // namespace tv
