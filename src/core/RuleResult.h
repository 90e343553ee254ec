#pragma once

#include <QString>

namespace tv {

// What a rule makes of one name: a new name, a skip (the entry is left alone
// by this pass), a failure (a field that must be read as a number and
// cannot, or a name that cannot be cut), or a refusal (this entry alone
// cannot get a new name: a pattern's result that is no name, a name the
// pattern could not be matched against). A failure carries a description the
// runs can put into their error message; a refusal the whole message the
// runs show for the entry before they go on with the next.
struct RuleResult {
    enum class Kind { NewName, Skip, Failure, Refused };

    Kind kind = Kind::Skip;
    QString name;    // the new name, for NewName
    QString error;   // what went wrong, for Failure and Refused

    static RuleResult newName(QString n) { return {Kind::NewName, std::move(n), {}}; }
    static RuleResult skip() { return {Kind::Skip, {}, {}}; }
    static RuleResult failure(QString why) { return {Kind::Failure, {}, std::move(why)}; }
    static RuleResult refused(QString message) { return {Kind::Refused, {}, std::move(message)}; }

    bool isNewName() const { return kind == Kind::NewName; }
    bool isSkip() const { return kind == Kind::Skip; }
    bool isFailure() const { return kind == Kind::Failure; }
    bool isRefused() const { return kind == Kind::Refused; }
    bool operator==(const RuleResult&) const = default;
};

}  // namespace tv
