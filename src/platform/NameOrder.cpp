#include "platform/NameOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tv {

namespace {

// The first sixteen units of a name, case-folded, packed into numbers, so
// most comparisons of a large folder are settled without reaching for the
// text and without making a folded copy of every name (names in one folder
// often share a long beginning, such as IMG_0). Names hold no NUL, so the
// zero padding sorts a shorter name first, as the full comparison does.
// Surrogates go in as they are; such names are rare enough that only their
// order among themselves could differ from the listing's.
struct Head {
    std::array<std::uint64_t, 4> words{};

    explicit Head(const QString& name) {
        const qsizetype n = std::min<qsizetype>(name.size(), 16);
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = name[i];
            const std::uint64_t unit = c.isSurrogate() ? c.unicode() : c.toCaseFolded().unicode();
            words[std::size_t(i / 4)] |= unit << (16 * (3 - (i % 4)));
        }
    }
};

}  // namespace

void sortNamesIgnoringCase(QStringList& names) {
    struct Keyed {
        Head head;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) {
        Head head(name);
        keyed.push_back(Keyed{head, std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.head.words != b.head.words) return a.head.words < b.head.words;
        int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    names.clear();
    for (Keyed& k : keyed) names.append(std::move(k.name));
}

}  // namespace tv
