#include "core/NumberRules.h"

#include <limits>

#include "core/CodePoints.h"
#include "core/FieldError.h"

namespace tv {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
// 18446744073709551615 has 20 digits; no longer number text can be read.
constexpr std::size_t kMaxDigits = 20;

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
char32_t unit(QChar c) { return c.unicode(); }
char32_t unit(char32_t c) { return c; }

// Digits only, overflow checked. Shared by the field reader and the search
// over the digits found in a name.
template <typename Chars>
std::optional<std::uint64_t> parseDigits(const Chars& chars) {
    if (chars.size() == 0) return std::nullopt;
    std::uint64_t value = 0;
    for (auto ch : chars) {
        const char32_t c = unit(ch);
        if (!isDigit(c)) return std::nullopt;
        const std::uint64_t digit = c - U'0';
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// start + k * step, or nullopt when it does not fit 64 bits.
std::optional<std::uint64_t> numberAt(std::uint64_t start, std::uint64_t k, std::uint64_t step) {
    if (step != 0 && k > (kMax - start) / step) return std::nullopt;
    return start + k * step;
}

QString numberText(std::uint64_t n) { return QString::number(n); }

RuleResult numberTooLarge(const QString& field, std::uint64_t position) {
    return RuleResult::failure(
        QStringLiteral("The %1 number for list position %2 is larger than 18446744073709551615")
            .arg(field)
            .arg(position));
}

QString numberBlock(const CommandSet& set, const QString& startText, std::uint64_t n, Padding padding) {
    const QString digits = numberText(n);
    QString block = set.leading0;
    // The typed width of the start field is the smallest width of every
    // number of the pass: '001' gives 001 ... 099, 100.
    if (padding == Padding::ZeroPad && startText.size() > digits.size())
        block += QString(startText.size() - digits.size(), QLatin1Char('0'));
    block += digits;
    block += set.trailing0;
    return block;
}

// Reads the start field and the step of a Prefix#, Suffix# or Ext# pass and
// builds the entry's NumberBlock. On failure, block stays empty and the
// failure is returned.
std::optional<RuleResult> blockFor(const CommandSet& set, const QString& field, const QString& startText,
                                   std::uint64_t position, Padding padding, QString& block) {
    const auto start = readNumber(startText);
    if (!start) return RuleResult::failure(notANumber(field, startText));
    const auto step = readStep(set);
    if (!step) return RuleResult::failure(notANumber(QStringLiteral("IncBy"), set.incBy));
    const auto n = numberAt(*start, position, *step);
    if (!n) return numberTooLarge(field, position);
    block = numberBlock(set, startText, *n, padding);
    return std::nullopt;
}

// Base and extension part split at the first dot (the extension part keeps
// the dot). hasDot is false for a name without one. "." is one UTF-16 unit,
// so the split never cuts a character.
struct DotSplit {
    bool hasDot = false;
    QString base;
    QString extPart;
};

DotSplit splitAtFirstDot(const QString& name) {
    const qsizetype at = name.indexOf(QLatin1Char('.'));
    if (at < 0) return {false, name, {}};
    return {true, name.left(at), name.mid(at)};
}

const QString kKeep = QStringLiteral("Keep File Name and Ext");
const QString kRemoveName = QStringLiteral("Remove File Name");
const QString kRemoveExt = QStringLiteral("Remove Extension");

}  // namespace

// Fields are read as unsigned 64-bit numbers rather than as doubles: every
// value up to 18446744073709551615 is exact, and anything larger is reported
// as unreadable instead of being rounded to a nearby number.
std::optional<std::uint64_t> readNumber(const QString& text) {
    return parseDigits(QStringView(text));
}

std::optional<std::uint64_t> readStep(const CommandSet& set) {
    if (set.incBy.isEmpty()) return 0;
    return readNumber(set.incBy);
}

RuleResult applyPrefixNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding) {
    if (set.prefixNum.isEmpty()) return RuleResult::skip();
    QString block;
    if (auto failed = blockFor(set, QStringLiteral("Prefix#"), set.prefixNum, position, padding, block))
        return *failed;
    const DotSplit split = splitAtFirstDot(name);
    if (split.hasDot && set.whileAddingNumb == kRemoveName) return RuleResult::newName(block + split.extPart);
    return RuleResult::newName(block + name);
}

RuleResult applySuffixNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding) {
    if (set.suffixNum.isEmpty()) return RuleResult::skip();
    QString block;
    if (auto failed = blockFor(set, QStringLiteral("Suffix#"), set.suffixNum, position, padding, block))
        return *failed;
    const DotSplit split = splitAtFirstDot(name);
    if (!split.hasDot) return RuleResult::newName(name + block);
    if (set.whileAddingNumb == kRemoveName) return RuleResult::newName(block + split.extPart);
    return RuleResult::newName(split.base + block + split.extPart);
}

RuleResult applyExtNumber(const QString& name, const CommandSet& set, std::uint64_t position, Padding padding) {
    if (set.extNum.isEmpty()) return RuleResult::skip();
    QString block;
    if (auto failed = blockFor(set, QStringLiteral("Ext#"), set.extNum, position, padding, block)) return *failed;
    const DotSplit split = splitAtFirstDot(name);
    if (!split.hasDot) return RuleResult::newName(name + QLatin1Char('.') + block);
    if (set.whileAddingNumb == kRemoveExt) return RuleResult::newName(split.base + QLatin1Char('.') + block);
    return RuleResult::newName(name + block);
}

std::optional<SearchNumberRange> readSearchNumberRange(const CommandSet& set) {
    const auto start = readNumber(set.searchNum);
    const auto end = readNumber(set.endNum);
    if (!start || !end) return std::nullopt;
    return SearchNumberRange{*start, *end};
}

namespace {

QString leadingZeros(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n] == QLatin1Char('0')) ++n;
    return text.left(n);
}

// The settings of one Search# pass, read once per name.
struct SearchNumberPass {
    SearchNumberRange range;
    std::uint64_t step = 0;
    std::optional<std::uint64_t> replaceStart;  // nullopt: Replace# empty
    CodePoints zS;
    QString zR;
};

// Reads every field the pass needs; a failure names the first field that
// cannot be read.
std::optional<RuleResult> readPass(const CommandSet& set, SearchNumberPass& pass) {
    const auto start = readNumber(set.searchNum);
    if (!start) return RuleResult::failure(notANumber(QStringLiteral("Search#"), set.searchNum));
    const auto end = readNumber(set.endNum);
    if (!end) return RuleResult::failure(notANumber(QStringLiteral("End#"), set.endNum));
    if (!set.replaceNum.isEmpty()) {
        pass.replaceStart = readNumber(set.replaceNum);
        if (!pass.replaceStart) return RuleResult::failure(notANumber(QStringLiteral("Replace#"), set.replaceNum));
    }
    const auto step = readStep(set);
    if (!step) return RuleResult::failure(notANumber(QStringLiteral("IncBy"), set.incBy));
    pass.range = {*start, *end};
    pass.step = *step;
    pass.zS = toCodePoints(leadingZeros(set.searchNum));
    pass.zR = leadingZeros(set.replaceNum);
    return std::nullopt;
}

// The candidate k whose search text (zS, then the number text of S + k *
// step) is exactly `text`, if there is one at or after firstCandidate.
std::optional<std::uint64_t> candidateFor(CodePointView text, const SearchNumberPass& pass,
                                          std::uint64_t firstCandidate) {
    if (text.size() <= pass.zS.size() || text.substr(0, pass.zS.size()) != CodePointView(pass.zS))
        return std::nullopt;
    const CodePointView digits = text.substr(pass.zS.size());
    // Number text has no leading zeros, except the number 0 itself.
    if (digits.size() > kMaxDigits || (digits.size() > 1 && digits[0] == U'0')) return std::nullopt;
    const auto n = parseDigits(digits);
    if (!n || *n < pass.range.start) return std::nullopt;
    const std::uint64_t lastCandidate = pass.range.end - pass.range.start;
    std::uint64_t k = 0;
    if (pass.step == 0) {
        // Every candidate searches the same text; the first one still open wins.
        if (*n != pass.range.start) return std::nullopt;
        k = firstCandidate;
    } else {
        const std::uint64_t offset = *n - pass.range.start;
        if (offset % pass.step != 0) return std::nullopt;
        k = offset / pass.step;
    }
    if (k < firstCandidate || k > lastCandidate) return std::nullopt;
    return k;
}

struct Occurrence {
    std::uint64_t candidate = 0;
    std::size_t at = 0;      // first code point of the occurrence
    std::size_t length = 0;  // code points
};

// The candidates are tried in order k = firstCandidate, firstCandidate + 1,
// ..., E - S, and the first one whose text occurs in the name with a counting
// occurrence decides. A counting occurrence is a run of digits that ends where
// the name's digits end (nothing but a non-digit follows) and starts at the
// beginning of a digit run or right after a "0". So instead of walking
// through a range that may hold 10^19 candidates, we look at each such piece
// of the name once, work out which candidate would search for exactly that
// text, and keep the smallest candidate (the leftmost piece on a tie, which is
// the candidate's first counting occurrence).
//
// With firstOnly, a candidate counts only where its text occurs for the first
// time in the name: a piece whose text occurs earlier (where it does not
// count) is passed over.
std::optional<Occurrence> firstCountingOccurrence(const CodePoints& name, const SearchNumberPass& pass,
                                                  std::uint64_t firstCandidate, bool firstOnly) {
    std::optional<Occurrence> best;
    std::size_t i = 0;
    while (i < name.size()) {
        if (!isDigit(name[i])) {
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < name.size() && isDigit(name[runEnd])) ++runEnd;
        // A piece longer than zS plus a 64-bit number can match no candidate.
        const std::size_t longest = pass.zS.size() + kMaxDigits;
        const std::size_t firstFrom = runEnd - i > longest ? runEnd - longest : i;
        for (std::size_t from = firstFrom; from < runEnd; ++from) {
            if (from > i && name[from - 1] != U'0') continue;
            const CodePointView piece = CodePointView(name).substr(from, runEnd - from);
            const auto k = candidateFor(piece, pass, firstCandidate);
            if (!k || (best && *k >= best->candidate)) continue;
            if (firstOnly && CodePointView(name).find(piece) != from) continue;
            best = Occurrence{*k, from, piece.size()};
        }
        i = runEnd;
    }
    return best;
}

}  // namespace

SearchNumberResult applySearchNumber(const QString& name, const CommandSet& set, std::uint64_t firstCandidate,
                                     SearchNumberStyle style) {
    if (set.searchNum.isEmpty()) return {RuleResult::skip(), 0};
    SearchNumberPass pass;
    if (auto failed = readPass(set, pass)) return {*failed, 0};
    // An inverted range has no candidates; the runs refuse such a pass before
    // they ask for any name.
    if (!pass.range.valid()) return {RuleResult::skip(), 0};
    const bool plain = style == SearchNumberStyle::FirstPlainOccurrence;
    if (plain) {
        pass.zS.clear();
        pass.zR.clear();
    }
    const QString& mode = plain ? kKeep : set.whileAddingNumb;
    // An unknown mode must not rename the entry to anything at all.
    if (mode != kKeep && mode != kRemoveName && mode != kRemoveExt) return {RuleResult::skip(), 0};

    const CodePoints text = toCodePoints(name);
    const auto found = firstCountingOccurrence(text, pass, firstCandidate, plain);
    if (!found) return {RuleResult::skip(), 0};

    QString replacement;
    if (pass.replaceStart) {
        const auto n = numberAt(*pass.replaceStart, found->candidate, pass.step);
        if (!n)
            return {RuleResult::failure(QStringLiteral("The Replace# number for candidate %1 is larger than "
                                                       "18446744073709551615")
                                            .arg(found->candidate)),
                    found->candidate};
        replacement = pass.zR + numberText(*n);
    }
    const QString block = set.leading0 + replacement + set.trailing0;

    const CodePointView view(text);
    const CodePointView before = view.substr(0, found->at);
    const CodePointView after = view.substr(found->at + found->length);
    const std::size_t dot = text.find(U'.');

    QString out;
    if (mode == kKeep) {
        out = fromCodePoints(before) + block + fromCodePoints(after);
    } else if (mode == kRemoveName) {
        if (dot == CodePoints::npos || found->at > dot) return {RuleResult::skip(), found->candidate};
        out = block + fromCodePoints(view.substr(dot));
    } else {
        // Only the part of after in front of its first dot survives; after
        // without a dot is dropped whole.
        const std::size_t afterDot = after.find(U'.');
        const CodePointView kept = afterDot == CodePointView::npos ? CodePointView() : after.substr(0, afterDot);
        out = fromCodePoints(before) + block + fromCodePoints(kept);
    }
    return {RuleResult::newName(out), found->candidate};
}

}  // namespace tv
