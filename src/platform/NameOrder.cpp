#include "platform/NameOrder.h"

#include "platform/LargeArrays.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <thread>
#include <vector>

namespace tv {

namespace {

// A unit as the comparison sees it: case-folded, but a surrogate as it is.
// Most names are plain ASCII, whose only folding is A-Z to a-z.
std::uint64_t foldedUnit(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return unsigned(u) - unsigned(u'A') < 26u ? u + 32u : u;
    return c.isSurrogate() ? u : c.toCaseFolded().unicode();
}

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

    Head() = default;
    Head(const QString& name, qsizetype from) {
        const qsizetype n = std::min<qsizetype>(name.size() - from, 16);
        const QChar* units = name.constData() + from;
        for (qsizetype i = 0; i < n; ++i) words[std::size_t(i / 4)] |= foldedUnit(units[i]) << (16 * (3 - (i % 4)));
    }
};

struct Keyed {
    Head head;
    QString name;
};

using KeyedArray = std::vector<Keyed, LargeArrayAllocator<Keyed>>;
using KeyedIt = KeyedArray::iterator;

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

// The names lie wherever the listing put them: each text is asked for a
// few names ahead, so the folding does not wait on memory name by name.
constexpr std::size_t kAhead = 8;

// How many units, folded, each of the count names shares with like, at
// most upTo.
qsizetype sharedBeginning(const QString& like, const QString* names, std::size_t count, qsizetype upTo) {
    for (std::size_t i = 0; i < count && upTo > 0; ++i) {
        if (i + kAhead < count) __builtin_prefetch(names[i + kAhead].constData());
        const qsizetype n = std::min(upTo, names[i].size());
        const QChar* a = like.constData();
        const QChar* b = names[i].constData();
        qsizetype k = 0;
        while (k < n && (a[k] == b[k] || foldedUnit(a[k]) == foldedUnit(b[k]))) ++k;
        upTo = k;
    }
    return upTo;
}

void makeKeys(QString* names, Keyed* keyed, std::size_t count, qsizetype from) {
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(names[i + kAhead].constData());
        keyed[i].head = Head(names[i], from);
        keyed[i].name = std::move(names[i]);
    }
}

// From this many names on, a second thread takes half of the work: a
// folder this large keeps the user waiting, and the machine has a spare
// processor. Below it, starting the thread costs more than it saves.
constexpr std::size_t kSecondThreadFrom = 16384;

// Splits the names at the median of a sample of their first sixteen units:
// everything before the split sorts before everything after it, and names
// that tie on those units stay on one side, so the two sides can be sorted
// apart and simply follow each other. Returns the split, or last where
// nearly every name has the same beginning.
KeyedIt splitAtMedian(KeyedIt first, KeyedIt last) {
    const std::size_t count = std::size_t(last - first);
    std::vector<std::array<std::uint64_t, 4>> sample;
    constexpr std::size_t kSample = 255;
    sample.reserve(kSample);
    for (std::size_t i = 0; i < kSample; ++i) sample.push_back(first[std::ptrdiff_t(i * count / kSample)].head.words);
    std::nth_element(sample.begin(), sample.begin() + kSample / 2, sample.end());
    const auto pivot = sample[kSample / 2];
    const KeyedIt split =
        std::partition(first, last, [&pivot](const Keyed& k) { return k.head.words < pivot; });
    // The median itself may hold most names; it then goes to the first side.
    if (std::size_t(split - first) < count / 8) {
        const KeyedIt upTo = std::partition(split, last, [&pivot](const Keyed& k) { return k.head.words == pivot; });
        if (std::size_t(last - upTo) < count / 8) return last;
        return upTo;
    }
    return split;
}

// The units every name begins with decide nothing: the heads start after
// them, so a prefix a run gave every file costs no second round of heads.
void sortRange(QString* names, std::size_t count) {
    if (count < 2) return;
    KeyedArray keyed(count);
    const QString like = names[0];
    if (count < kSecondThreadFrom) {
        const qsizetype from = sharedBeginning(like, names, count, like.size());
        makeKeys(names, keyed.data(), count, from);
        sortFrom(keyed.begin(), keyed.end(), from);
    } else {
        const std::size_t half = count / 2;
        qsizetype from = 0;
        {
            qsizetype secondFrom = 0;
            std::jthread second([&] { secondFrom = sharedBeginning(like, names + half, count - half, like.size()); });
            from = sharedBeginning(like, names, half, like.size());
            second.join();
            from = std::min(from, secondFrom);
        }
        {
            std::jthread second([&] { makeKeys(names + half, keyed.data() + half, count - half, from); });
            makeKeys(names, keyed.data(), half, from);
        }
        const KeyedIt split = splitAtMedian(keyed.begin(), keyed.end());
        if (split == keyed.end()) {
            sortFrom(keyed.begin(), keyed.end(), from);
        } else {
            std::jthread second([&] { sortFrom(split, keyed.end(), from); });
            sortFrom(keyed.begin(), split, from);
        }
    }
    for (std::size_t i = 0; i < count; ++i) names[i] = std::move(keyed[i].name);
}

}  // namespace

void sortNamesIgnoringCase(std::span<QString> names) { sortRange(names.data(), names.size()); }

}  // namespace tv
