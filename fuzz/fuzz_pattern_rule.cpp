// The regular-expression search and replace on any pattern, replacement,
// start position and names: no crash; a pattern that does not compile is
// reported and changes no name; from clean input (valid UTF-16 without NUL)
// a clean new name that keeps everything before the start position; a new
// name is never the name itself nor one no entry can take; and the pattern
// kept compiled between names gives what a fresh one gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QList>
#include <QString>

#include "FuzzInput.h"
#include "core/PatternRule.h"

using tv::fuzz::clean;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input: lines (split at "\n"): the pattern, the replacement, the start
    // position, then one name per line.
    const QList<QByteArray> lines = tv::fuzz::inputLines(data, size);
    if (lines.size() < 4) return 0;
    tv::CommandSet set;
    // A pattern that backtracks without end is bounded here so a run stays
    // short; the limits change what matches, not what the rule must keep.
    set.search = QStringLiteral("(*LIMIT_MATCH=20000)(*LIMIT_DEPTH=2000)") + QString::fromUtf8(lines[0]);
    set.replace = QString::fromUtf8(lines[1]);
    set.mode = QString::fromLatin1(tv::kRegularExpressionMode);
    const std::uint64_t start = lines[2].toULongLong() % 64;

    const tv::SearchPattern fresh(set.search);
    const std::optional<QString> error = tv::searchPatternError(set);
    if (fresh.isValid() == error.has_value()) std::abort();
    if (error && !error->contains(set.search)) std::abort();

    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString name = QString::fromUtf8(lines[i]);
        const tv::RuleResult kept = tv::applyPatternReplace(name, set, start);
        if (kept != fresh.apply(name, set.replace, start)) std::abort();
        if (kept.isFailure()) std::abort();
        if (!fresh.isValid() && !kept.isSkip()) std::abort();
        if (!kept.isNewName()) continue;
        // A new name is a change, and one an entry can take.
        if (kept.name == name || kept.name.isEmpty() || kept.name == QStringLiteral(".") ||
            kept.name == QStringLiteral("..") || kept.name.contains(QLatin1Char('/')))
            std::abort();
        if (clean(name) && clean(set.replace) && !clean(kept.name)) std::abort();
        // What stands before the start position is never touched.
        const qsizetype before = start <= 1 ? 0 : qsizetype(start) - 1;
        if (clean(name) && kept.name.toUcs4().mid(0, before) != name.toUcs4().mid(0, before)) std::abort();
    }
    return 0;
}
