#include "core/TextRules.h"

#include "core/CodePoints.h"
#include "core/FieldError.h"
#include "core/NumberRules.h"
#include "core/PatternRule.h"

namespace tv {

namespace {

const QString kStartPos = QStringLiteral("Start Pos");

// The start position of the prefix, suffix and search rules. 0 stands for
// "no start position": an empty Start Pos, "0", and any other spelling of
// zero ("00") all leave the rule without one, since no name has a position 0.
// nullopt when Start Pos holds text that cannot be read as a number.
std::optional<std::uint64_t> readStartPosition(const QString& text) {
    if (text.isEmpty()) return 0;
    return readNumber(text);
}

RuleResult startPosFailure(const CommandSet& set) { return RuleResult::failure(notANumber(kStartPos, set.startPos)); }

// Where the first dot splits a name; npos when it has none.
std::size_t firstDot(const CodePoints& name) { return name.find(U'.'); }

QString joined(std::initializer_list<CodePointView> parts) {
    std::size_t total = 0;
    for (CodePointView part : parts) total += part.size();
    QString out;
    out.reserve(static_cast<qsizetype>(total));
    for (CodePointView part : parts) appendCodePoints(out, part);
    return out;
}

}  // namespace

RuleResult applyPrefix(const QString& name, const CommandSet& set) {
    if (set.prefix.isEmpty()) return RuleResult::skip();
    const auto p = readStartPosition(set.startPos);
    if (!p) return startPosFailure(set);
    if (*p == 0) return RuleResult::newName(set.prefix + name);

    const CodePoints text = toCodePoints(name);
    if (text.size() < *p) return RuleResult::skip();
    const CodePointView view(text);
    const CodePoints prefix = toCodePoints(set.prefix);
    return RuleResult::newName(joined({view.substr(0, *p - 1), prefix, view.substr(*p - 1)}));
}

RuleResult applySuffix(const QString& name, const CommandSet& set) {
    if (set.suffix.isEmpty()) return RuleResult::skip();
    const auto p = readStartPosition(set.startPos);
    if (!p) return startPosFailure(set);

    const CodePoints text = toCodePoints(name);
    const CodePointView view(text);
    const std::size_t dot = firstDot(text);
    // Without a dot the whole name plays the base and nothing follows it.
    const CodePointView base = dot == CodePoints::npos ? view : view.substr(0, dot);
    const CodePointView extPart = dot == CodePoints::npos ? CodePointView() : view.substr(dot);
    const CodePoints suffix = toCodePoints(set.suffix);

    if (*p == 0) return RuleResult::newName(joined({base, suffix, extPart}));
    // The start position counts from the end of the base.
    if (base.size() < *p) return RuleResult::skip();
    const std::size_t keep = base.size() - (*p - 1);
    return RuleResult::newName(joined({base.substr(0, keep), suffix, base.substr(keep), extPart}));
}

RuleResult applySearchReplace(const QString& name, const CommandSet& set, std::optional<qsizetype> firstSearchStart) {
    if (set.search.isEmpty()) return RuleResult::skip();

    std::uint64_t s = 1;
    if (firstSearchStart) {
        s = *firstSearchStart < 1 ? 1 : static_cast<std::uint64_t>(*firstSearchStart);
    } else {
        const auto p = searchStartPosition(set);
        if (!p) return startPosFailure(set);
        s = *p;
    }
    if (patternModeSelected(set)) return applyPatternReplace(name, set, s);

    const CodePoints search = toCodePoints(set.search);
    const CodePoints replace = toCodePoints(set.replace);
    const bool allOccurrences = set.mode == QLatin1String("All Occurrences");
    // The next search start moves on from the previous start, not from the
    // occurrence, so an occurrence right after a long replacement can be
    // passed over ('aa', 'a' -> 'bc' gives 'bca'). Users' batch settings
    // rely on these results, so the advance stays as it always was.
    const std::uint64_t advance = replace.empty() ? 0 : replace.size() == 1 ? 1 : replace.size() + 1;

    CodePoints working = toCodePoints(name);
    bool replaced = false;
    for (;;) {
        // s - 1 beyond the end finds nothing (find() returns npos).
        const std::size_t at = s - 1 > working.size() ? CodePoints::npos : working.find(search, s - 1);
        if (at == CodePoints::npos) break;
        const std::size_t lengthFound = working.size();
        working.replace(at, search.size(), replace);
        replaced = true;
        const std::size_t q = at + 1;
        if (!allOccurrences || q == lengthFound) break;
        s += advance;
    }
    if (!replaced) return RuleResult::skip();
    return RuleResult::newName(fromCodePoints(working));
}

std::optional<std::uint64_t> searchStartPosition(const CommandSet& set) {
    const auto p = readStartPosition(set.startPos);
    if (!p) return std::nullopt;
    return *p == 0 ? 1 : *p;
}

RuleResult applyRemove(const QString& name, const CommandSet& set) {
    if (set.remove.isEmpty() || set.startPos.isEmpty()) return RuleResult::skip();
    const auto n = readNumber(set.remove);
    if (!n) return RuleResult::failure(notANumber(QStringLiteral("Remove"), set.remove));
    // Here "0" is the number 0, not "no start position".
    const auto p = readNumber(set.startPos);
    if (!p) return startPosFailure(set);

    const CodePoints text = toCodePoints(name);
    const std::uint64_t length = text.size();
    // Skip when the name is shorter than p + n - 1, worked out so that no
    // sum of two 64-bit fields can wrap around.
    const bool tooShort = *p == 0 ? (*n >= 1 && length < *n - 1) : (*p - 1 > length || *n > length - (*p - 1));
    if (tooShort) return RuleResult::skip();
    if (*p == 0)
        return RuleResult::failure(QStringLiteral("Start Pos 0 is not a position: cannot remove characters from \"%1\"")
                                       .arg(name));

    const CodePointView view(text);
    return RuleResult::newName(joined({view.substr(0, *p - 1), view.substr(*p - 1 + *n)}));
}

RuleResult applyExtension(const QString& name, const CommandSet& set) {
    if (set.ext.isEmpty()) return RuleResult::skip();
    const QChar dot(u'.');
    if (set.extMode == QLatin1String("Add Ext.")) return RuleResult::newName(name + dot + set.ext);
    // "." is a single UTF-16 unit, so cutting at it never splits a character.
    const qsizetype at = name.indexOf(dot);
    if (at < 0) return RuleResult::newName(name + dot + set.ext);
    return RuleResult::newName(name.left(at + 1) + set.ext);
}

bool caseRuleSelected(const CommandSet& set) {
    return set.caseMode == QLatin1String("UPPER CASE") || set.caseMode == QLatin1String("lower case") ||
           set.caseMode == QLatin1String("Proper Case");
}

namespace {

// Lower case throughout, then upper case for the first character and every
// character directly after a space (and after "/" when asked). Only those
// start a word: dots, hyphens, underscores and digits do not. Casing uses
// Qt's full Unicode mappings, so one character may become several ('ß' in
// upper case is "SS").
QString properCase(const QString& name, bool afterSlash) {
    const CodePoints lowered = toCodePoints(name.toLower());
    QString out;
    out.reserve(static_cast<qsizetype>(lowered.size()) + 8);
    bool startsWord = true;
    for (char32_t c : lowered) {
        const CodePointView one(&c, 1);
        if (startsWord)
            out += fromCodePoints(one).toUpper();
        else
            appendCodePoints(out, one);
        startsWord = c == U' ' || (afterSlash && c == U'/');
    }
    return out;
}

}  // namespace

RuleResult applyCase(const QString& name, const CommandSet& set, bool properAfterSlash) {
    if (set.caseMode == QLatin1String("UPPER CASE")) return RuleResult::newName(name.toUpper());
    if (set.caseMode == QLatin1String("lower case")) return RuleResult::newName(name.toLower());
    if (set.caseMode == QLatin1String("Proper Case")) return RuleResult::newName(properCase(name, properAfterSlash));
    return RuleResult::skip();
}

}  // namespace tv
