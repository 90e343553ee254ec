#include "core/PatternRule.h"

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

void appendExpanded(QString& out, const QString& replace, const QRegularExpressionMatch& match) {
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
            // captured() gives the empty text for a group that took no part
            // and for a number beyond the pattern's groups.
            out += match.captured(next.unicode() - u'0');
            ++i;
        } else {
            out += c;
        }
    }
}

}  // namespace

bool patternModeSelected(const CommandSet& set) { return set.mode == QLatin1String(kRegularExpressionMode); }

SearchPattern::SearchPattern(const QString& pattern)
    : pattern_(pattern), regex_(pattern, QRegularExpression::UseUnicodePropertiesOption) {
    // Compiled here, once, rather than on the first match.
    regex_.optimize();
}

QString SearchPattern::errorMessage() const {
    const qsizetype offset = regex_.patternErrorOffset();
    const qsizetype position = offset < 0 ? 0 : qsizetype(pattern_.left(offset).toUcs4().size()) + 1;
    // One arg() for all three: a second one would fill in a "%0" the
    // pattern itself holds.
    return QStringLiteral("The Search pattern \"%1\" is not a valid regular expression: %2 (at character %3)")
        .arg(pattern_, regex_.errorString(), QString::number(position));
}

RuleResult SearchPattern::apply(const QString& name, const QString& replace, std::uint64_t start) const {
    if (!regex_.isValid()) return RuleResult::skip();
    const qsizetype from = indexOfPosition(name, start < 1 ? 1 : start);
    if (from < 0) return RuleResult::skip();
    const QString subject = name.mid(from);

    QString out = name.left(from);
    qsizetype kept = 0;   // end of the last match within subject
    bool matched = false;
    QRegularExpressionMatchIterator it = regex_.globalMatch(subject);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(subject).mid(kept, match.capturedStart() - kept);
        appendExpanded(out, replace, match);
        kept = match.capturedEnd();
        matched = true;
    }
    if (!matched) return RuleResult::skip();
    out += QStringView(subject).mid(kept);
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
