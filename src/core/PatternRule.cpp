#include "core/PatternRule.h"

#include "core/KnownMatches.h"

namespace tv {

namespace {

// The UTF-16 index where the code point at position (from 1) starts, or -1
// when the text holds fewer code points.
qsizetype indexOfPosition(const QString& text, std::uint64_t position) {
    qsizetype at = 0;
    for (std::uint64_t p = 1; p < position; ++p) {
        if (at >= text.size()) return -1;
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    }
    return at < text.size() ? at : -1;
}

// replace with its references filled from one match, whose offsets (whole
// match first, then each group) are groups[0 .. 2 * count).
void appendExpanded(QString& out, const QString& replace, QStringView subject, const qsizetype* groups,
                    qsizetype count) {
    const qsizetype n = replace.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replace.at(i);
        if (c != QLatin1Char('\\') || i + 1 == n) {
            out += c;
            continue;
        }
        const QChar next = replace.at(i + 1);
        if (next == QLatin1Char('\\')) {
            out += next;
            ++i;
        } else if (next >= QLatin1Char('0') && next <= QLatin1Char('9')) {
            // A group that took no part and a number beyond the pattern's
            // groups stand for the empty text.
            const qsizetype g = next.unicode() - u'0';
            if (g < count && groups[2 * g] >= 0) out += subject.mid(groups[2 * g], groups[2 * g + 1] - groups[2 * g]);
            ++i;
        } else {
            out += c;
        }
    }
}

// Whether a result cannot be given to an entry as its name.
bool unusableName(const QString& name) {
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
           name.contains(QLatin1Char('/'));
}

}  // namespace

bool patternModeSelected(const CommandSet& set) { return set.mode == QLatin1String(kRegularExpressionMode); }

SearchPattern::SearchPattern(const QString& pattern)
    : pattern_(pattern), regex_(pattern, QRegularExpression::UseUnicodePropertiesOption) {
    // Compiled here, once, rather than on the first match.
    regex_.optimize();
    if (regex_.isValid()) stride_ = 2 * (qsizetype(regex_.captureCount()) + 1);
}

QString SearchPattern::errorMessage() const {
    const qsizetype offset = regex_.patternErrorOffset();
    const qsizetype position = offset < 0 ? 0 : qsizetype(pattern_.left(offset).toUcs4().size()) + 1;
    // One arg() for all three: a second one would fill in a "%0" the
    // pattern itself holds.
    return QStringLiteral("The Search pattern \"%1\" is not a valid regular expression: %2 (at character %3)")
        .arg(pattern_, regex_.errorString(), QString::number(position));
}

QString SearchPattern::gaveUpMessage(const QString& name) const {
    return QStringLiteral("The Search pattern \"%1\" cannot be matched against \"%2\": matching gave up after too "
                          "many steps")
        .arg(pattern_, name);
}

std::optional<QString> SearchPattern::subjectOf(const QString& name, std::uint64_t start) {
    const qsizetype from = indexOfPosition(name, start < 1 ? 1 : start);
    if (from < 0) return std::nullopt;
    return name.mid(from);
}

SearchPattern::Found SearchPattern::find(const QString& subject) const {
    Found found;
    if (!regex_.isValid()) return found;
    const qsizetype groups = stride_ / 2;
    QRegularExpressionMatchIterator it = regex_.globalMatch(subject);
    bool emptyAtEnd = false;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        for (qsizetype g = 0; g < groups; ++g) {
            found.offsets.push_back(match.capturedStart(int(g)));
            found.offsets.push_back(match.capturedEnd(int(g)));
        }
        emptyAtEnd = match.capturedLength() == 0 && match.capturedEnd() == subject.size();
    }
    // Matching that gives up ends the iteration as no further match would,
    // but leaves the iterator invalid. So does the step past the end after
    // an empty match there, which is no failure.
    if (!it.isValid() && !emptyAtEnd) found = Found{true, {}};
    return found;
}

RuleResult SearchPattern::apply(const QString& name, const QString& replace, std::uint64_t start) const {
    if (!regex_.isValid()) return RuleResult::skip();
    const std::optional<QString> subject = subjectOf(name, start);
    if (!subject) return RuleResult::skip();

    const Found* known = KnownMatches::lookup(pattern_, *subject);
    std::optional<Found> matched;
    if (!known) known = &matched.emplace(find(*subject));
    if (known->gaveUp) return RuleResult::refused(gaveUpMessage(name));
    if (known->offsets.empty()) return RuleResult::skip();

    QString out = name.left(name.size() - subject->size());
    qsizetype kept = 0;   // end of the last match within subject
    for (std::size_t m = 0; m < known->offsets.size(); m += std::size_t(stride_)) {
        const qsizetype* groups = known->offsets.data() + m;
        out += QStringView(*subject).mid(kept, groups[0] - kept);
        appendExpanded(out, replace, *subject, groups, stride_ / 2);
        kept = groups[1];
    }
    out += QStringView(*subject).mid(kept);
    // A name the pattern leaves as it was needs no rename: a rename onto
    // itself would meet its own name as taken.
    if (out == name) return RuleResult::skip();
    if (unusableName(out))
        return RuleResult::refused(
            QStringLiteral("The Search pattern \"%1\" makes \"%2\" into \"%3\", which cannot be a name")
                .arg(pattern_, name, out));
    return RuleResult::newName(out);
}

std::optional<QString> searchPatternError(const CommandSet& set) {
    if (!patternModeSelected(set) || set.search.isEmpty()) return std::nullopt;
    const SearchPattern pattern(set.search);
    if (pattern.isValid()) return std::nullopt;
    return pattern.errorMessage();
}

RuleResult applyPatternReplace(const QString& name, const CommandSet& set, std::uint64_t start) {
    // One pattern at a time is in use (a pass applies one Search to every
    // entry), so keeping the last one compiled is enough.
    thread_local std::optional<SearchPattern> last;
    if (!last || last->pattern() != set.search) last.emplace(set.search);
    return last->apply(name, set.replace, start);
}

}  // namespace tv
