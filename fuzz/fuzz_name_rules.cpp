// The rename rules on any name and any commands: no crash, and from a name
// and commands that are valid UTF-16 without NUL, a new name that is valid
// UTF-16 without NUL as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QList>
#include <QString>

#include "FuzzInput.h"
#include "core/CommandSet.h"
#include "runs/Passes.h"

using tv::fuzz::clean;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input: lines (split at "\n"): the name, the list position, then the
    // fields in the order below. A missing line leaves its field as it is.
    const QList<QByteArray> lines = tv::fuzz::inputLines(data, size);
    auto line = [&](qsizetype i) { return i < lines.size() ? QString::fromUtf8(lines[i]) : QString(); };
    const QString name = line(0);
    const std::uint64_t position = lines.size() > 1 ? lines[1].toULongLong() % 1000000 : 0;

    tv::CommandSet set;
    QString* fields[] = {&set.prefix,    &set.suffix,    &set.search,   &set.replace,    &set.mode,
                         &set.ext,       &set.extMode,   &set.caseMode, &set.startPos,   &set.remove,
                         &set.prefixNum, &set.suffixNum, &set.extNum,   &set.searchNum,  &set.endNum,
                         &set.replaceNum, &set.incBy,    &set.leading0, &set.trailing0, &set.whileAddingNumb};
    bool inputClean = clean(name);
    for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i) {
        if (i + 2 < lines.size()) *fields[i] = line(i + 2);
        inputClean = inputClean && clean(*fields[i]);
    }

    using tv::Pass;
    for (Pass pass : {Pass::PrefixNum, Pass::SuffixNum, Pass::ExtNum, Pass::SearchNum, Pass::Prefix, Pass::Suffix,
                      Pass::SearchReplace, Pass::Remove, Pass::Extension, Pass::Case}) {
        if (!tv::passGiven(pass, set)) continue;
        if (!tv::passNumbersReadable(pass, set)) continue;
        for (tv::Padding padding : {tv::Padding::ZeroPad, tv::Padding::NoPad}) {
            const tv::SearchNumberResult r = tv::applyPass(pass, name, set, position, padding);
            if (r.result.isNewName() && inputClean && !clean(r.result.name)) std::abort();
            if (r.result.isNewName() && pass == Pass::SearchNum && r.candidate < UINT64_MAX) {
                // The run's retry with the next candidate.
                const tv::SearchNumberResult next = tv::applyPass(pass, name, set, position, padding, r.candidate + 1);
                if (next.result.isNewName() && inputClean && !clean(next.result.name)) std::abort();
            }
        }
    }
    return 0;
}
