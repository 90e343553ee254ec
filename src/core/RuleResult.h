#pragma once

#include <QString>

namespace tv {

// What a rule makes of one name: a new name, a skip (the entry is left alone
// by this pass), or a failure (a field that must be read as a number and
// cannot, or a name that cannot be cut). A failure carries a description the
// runs can put into their error message.
struct RuleResult {
    enum class Kind { NewName, Skip, Failure };

    Kind kind = Kind::Skip;
    QString name;    // the new name, for NewName
    QString error;   // what went wrong, for Failure

    static RuleResult newName(QString n) { return {Kind::NewName, std::move(n), {}}; }
    static RuleResult skip() { return {Kind::Skip, {}, {}}; }
    static RuleResult failure(QString why) { return {Kind::Failure, {}, std::move(why)}; }

    bool isNewName() const { return kind == Kind::NewName; }
    bool isSkip() const { return kind == Kind::Skip; }
    bool isFailure() const { return kind == Kind::Failure; }
    bool operator==(const RuleResult&) const = default;
};

}  // namespace tv
