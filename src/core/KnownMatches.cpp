/*
 * Matches a pattern ahead of a run and shares the results through one global pointer. check fills
 * the hash and InUse publishes it. lookup then reads it without a lock, so the hash must not
 * change meanwhile.
 */
#include "core/KnownMatches.h"

#include <atomic>

namespace tv {

namespace {

std::atomic<const KnownMatches*> inUse{nullptr};

}  // namespace

KnownMatches::KnownMatches(const QString& pattern) : pattern_(pattern) {}

bool KnownMatches::check(const QString& name, std::uint64_t start) {
    const std::optional<QString> subject = SearchPattern::subjectOf(name, start);
    if (!subject) return true;
    auto it = found_.constFind(*subject);
    // Names repeat across folders; each text is matched once.
    if (it == found_.constEnd()) it = found_.insert(*subject, pattern_.find(*subject));
    return !it->gaveUp;
}

// Release pairs with the acquire in lookup: a thread that sees the pointer also sees the filled
// hash.
KnownMatches::InUse::InUse(const KnownMatches& known) { inUse.store(&known, std::memory_order_release); }

KnownMatches::InUse::~InUse() { inUse.store(nullptr, std::memory_order_release); }

const SearchPattern::Found* KnownMatches::lookup(const QString& pattern, const QString& subject) {
    const KnownMatches* known = inUse.load(std::memory_order_acquire);
    if (!known || known->pattern_.pattern() != pattern) return nullptr;
    const auto it = known->found_.constFind(subject);
    return it == known->found_.constEnd() ? nullptr : &*it;
}

}  // namespace tv
