#include "platform/CaseStep.h"

#include <cstdint>
#include <cstdio>

namespace tv {

QByteArray caseStepName(const QByteArray& from, int attempt) {
    // FNV-1a over the whole path: names in one folder rarely meet, and a
    // meeting only costs a further try.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : from) hash = (hash ^ std::uint8_t(c)) * 0x100000001b3ull;
    char name[64];
    std::snprintf(name, sizeof name, ".tv-rename-%016llx-%d.tmp", static_cast<unsigned long long>(hash), attempt);
    return from.left(from.lastIndexOf('/') + 1) + name;
}

}  // namespace tv
