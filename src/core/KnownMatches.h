#pragma once

#include <cstdint>

#include <QHash>
#include <QString>

#include "core/PatternRule.h"

// What a Search pattern finds in the names of a run, found when the run is
// checked before it starts, so that a name the pattern gives up on refuses
// the run before anything is renamed. The run's pass then takes what was
// found rather than matching each name a second time: a pattern that costs
// milliseconds a name costs them once.
namespace tv {

class KnownMatches {
public:
    explicit KnownMatches(const QString& pattern);

    const SearchPattern& pattern() const { return pattern_; }

    // Matches the pattern in name from start on (in characters, from 1), as
    // SearchPattern::apply does, and keeps what it found. False when
    // matching gave up on it. Not while in use.
    bool check(const QString& name, std::uint64_t start);

    // While an InUse lives, SearchPattern::apply of the same pattern takes
    // what was kept for a subject rather than matching it again, on every
    // thread. One KnownMatches is in use at a time; the threads of a run
    // start after it is put in use and end before it goes out of use.
    class InUse {
    public:
        explicit InUse(const KnownMatches& known);
        ~InUse();
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
    };

    // What the KnownMatches in use found in subject for pattern, or nullptr
    // when none is in use, it is of another pattern or it never saw subject.
    static const SearchPattern::Found* lookup(const QString& pattern, const QString& subject);

private:
    SearchPattern pattern_;
    QHash<QString, SearchPattern::Found> found_;
};

}  // namespace tv
