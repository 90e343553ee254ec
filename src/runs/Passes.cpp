/*
 * Ties each pass to its command fields and its naming rule, so that the loops in the header can
 * treat passes alike. A run asks passGiven first, then checkSearchRange for a Search# pass, then
 * passNumbersReadable, and only then builds names with applyPass. Nothing here renames an entry or
 * keeps state; the one visible effect is the message for a refused range.
 */
#include "runs/Passes.h"

#include "core/TextRules.h"
#include "runs/RunTexts.h"

namespace tv {

bool passGiven(Pass pass, const CommandSet& set) {
    switch (pass) {
    case Pass::PrefixNum: return !set.prefixNum.isEmpty();
    case Pass::SuffixNum: return !set.suffixNum.isEmpty();
    case Pass::ExtNum: return !set.extNum.isEmpty();
    case Pass::SearchNum: return !set.searchNum.isEmpty();
    case Pass::Prefix: return !set.prefix.isEmpty();
    case Pass::Suffix: return !set.suffix.isEmpty();
    case Pass::SearchReplace: return !set.search.isEmpty();
    // Remove needs both a count and a start position; with either one empty the pass is left out
    // without a message.
    case Pass::Remove: return !set.remove.isEmpty() && !set.startPos.isEmpty();
    case Pass::Extension: return !set.ext.isEmpty();
    case Pass::Case: return caseRuleSelected(set);
    }
    return false;
}

SearchNumberResult applyPass(Pass pass, const QString& name, const CommandSet& set, std::uint64_t position,
                             const PassOptions& options, std::uint64_t firstCandidate) {
    const Padding padding = options.padding;
    switch (pass) {
    case Pass::PrefixNum: return {applyPrefixNumber(name, set, position, padding), 0};
    case Pass::SuffixNum: return {applySuffixNumber(name, set, position, padding), 0};
    case Pass::ExtNum: return {applyExtNumber(name, set, position, padding), 0};
    // This rule alone reports a candidate of its own. forEachCandidate resumes one past it: if
    // candidate 4 is passed by, the next call gets firstCandidate 5.
    case Pass::SearchNum: return applySearchNumber(name, set, firstCandidate, options.searchNumber);
    case Pass::Prefix: return {applyPrefix(name, set), 0};
    case Pass::Suffix: return {applySuffix(name, set), 0};
    case Pass::SearchReplace: {
        const std::optional<qsizetype> start = options.searchFromFirstPosition ? std::optional<qsizetype>(1)
                                                                               : std::nullopt;
        return {applySearchReplace(name, set, start), 0};
    }
    case Pass::Remove: return {applyRemove(name, set), 0};
    case Pass::Extension: return {applyExtension(name, set), 0};
    case Pass::Case: return {applyCase(name, set), 0};
    }
    return {RuleResult::skip(), 0};
}

bool numberCommandsGiven(const CommandSet& c) {
    return !c.prefixNum.isEmpty() || !c.suffixNum.isEmpty() || !c.searchNum.isEmpty() || !c.extNum.isEmpty();
}

bool passNumbersReadable(Pass pass, const CommandSet& set) {
    // The step is tested along with the start number, so an unreadable step fails the pass even
    // when its own field is fine.
    auto startReadable = [&](const QString& field) { return readNumber(field) && readStep(set); };
    switch (pass) {
    case Pass::PrefixNum: return startReadable(set.prefixNum);
    case Pass::SuffixNum: return startReadable(set.suffixNum);
    case Pass::ExtNum: return startReadable(set.extNum);
    case Pass::SearchNum:
        // An empty replaceNum is accepted, but one that is filled in must be readable.
        return readSearchNumberRange(set) && readStep(set) &&
               (set.replaceNum.isEmpty() || readNumber(set.replaceNum));
    default: return true;  // the text rules report their own failures per name
    }
}

RangeCheck checkSearchRange(AppState& state, const CommandSet& commands) {
    std::optional<SearchNumberRange> range = readSearchNumberRange(commands);
    // Unreadable returns without a message; runGivenPasses turns it into a failed run, whereas a
    // refused range may merely drop the pass.
    if (!range) return RangeCheck::Unreadable;
    if (range->valid()) return RangeCheck::Valid;
    state.prompt.ask(texts::kSearchRangeRefused, QString(), PromptButtons::Ok);
    return RangeCheck::Refused;
}

}  // namespace tv
