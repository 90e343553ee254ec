#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/RuleResult.h"

// The rule tables name only the CommandSet fields a case sets; the rest keep
// their defaults, which is what the missing-initializer warning objects to.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Rule results as one comparable string, so tables can list a new name, a
// skip or a failure side by side and gtest prints readable differences.
namespace tv::test {

inline const std::string kSkip = "<skip>";
inline const std::string kFailure = "<failure>";
inline const std::string kRefused = "<refused>";

inline std::string outcome(const RuleResult& r) {
    switch (r.kind) {
    case RuleResult::Kind::NewName: return r.name.toStdString();
    case RuleResult::Kind::Skip: return kSkip;
    case RuleResult::Kind::Failure: return kFailure;
    case RuleResult::Kind::Refused: return kRefused;
    }
    return "?";
}

// Test names from the rows' labels (any row type with a `label`).
template <typename Row>
std::string labelOf(const ::testing::TestParamInfo<Row>& info) {
    std::string out;
    for (char ch : std::string(info.param.label)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

}  // namespace tv::test
