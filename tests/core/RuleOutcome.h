#pragma once

#include <string>

#include "core/RuleResult.h"

// The rule tables name only the CommandSet fields a case sets; the rest keep
// their defaults, which is what the missing-initializer warning objects to.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Rule results as one comparable string, so tables can list a new name, a
// skip or a failure side by side and gtest prints readable differences.
namespace tv::test {

inline const std::string kSkip = "<skip>";
inline const std::string kFailure = "<failure>";

inline std::string outcome(const RuleResult& r) {
    switch (r.kind) {
    case RuleResult::Kind::NewName: return r.name.toStdString();
    case RuleResult::Kind::Skip: return kSkip;
    case RuleResult::Kind::Failure: return kFailure;
    }
    return "?";
}

}  // namespace tv::test
