// Applies every rename rule to 100,000 generated names and prints names per
// second, then checks that no rule grows worse than linearly with the length
// of the name: the time per name for names twice as long, divided by the time
// for the base length, should stay near 2.
//
// The All Occurrences search and replace is left out of the linear check on
// purpose: each replacement rebuilds the working name and the number of
// occurrences grows with the name, so it is quadratic by its definition. It
// gets its own line with a goal that allows that.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchUtil.h"
#include "core/NumberRules.h"
#include "core/TextRules.h"

namespace {

using namespace tv;

constexpr int kNames = 100000;
constexpr int kBaseLength = 48;

// Names of about `length` characters: words, spaces, underscores, digit runs
// and an occasional character outside the BMP, then an extension.
std::vector<QString> makeNames(int count, int length) {
    static const char* const words[] = {"photo", "Report", "draft", "IMG", "final", "été", "Straße", "notes"};
    std::vector<QString> names;
    names.reserve(count);
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int i = 0; i < count; ++i) {
        QString name;
        while (name.size() < length) {
            name += QString::fromUtf8(words[next() % 8]);
            switch (next() % 4) {
            case 0: name += QLatin1Char(' '); break;
            case 1: name += QLatin1Char('_'); break;
            case 2: name += QString::number(next() % 1000); break;
            default: name += QString::fromUtf8("😀"); break;
            }
        }
        name += QStringLiteral(".txt");
        names.push_back(name);
    }
    return names;
}

struct Rule {
    std::string name;
    CommandSet set;
    std::function<RuleResult(const QString&, const CommandSet&, std::uint64_t)> apply;
    double linearGoal;  // 0: no linear check
};

// Seconds per name of one pass over the list.
double secondsPerName(const Rule& rule, const std::vector<QString>& names) {
    volatile qsizetype sink = 0;
    const double seconds = bench::timeOnce([&] {
        std::uint64_t k = 0;
        for (const QString& n : names) sink = sink + rule.apply(n, rule.set, k++).name.size();
    });
    return seconds / static_cast<double>(names.size());
}

// Best of nine, the two lists timed in turn so that a busy moment of the
// machine hits both alike.
struct Timing {
    double base = 1e300;
    double doubled = 1e300;
};
Timing timeRule(const Rule& rule, const std::vector<QString>& base, const std::vector<QString>& doubled) {
    Timing t;
    for (int rep = 0; rep < 9; ++rep) {
        t.base = std::min(t.base, secondsPerName(rule, base));
        t.doubled = std::min(t.doubled, secondsPerName(rule, doubled));
    }
    return t;
}

// The same names with the part in front of the extension written twice, so
// every name is exactly twice as long apart from its ".txt".
std::vector<QString> doubledNames(const std::vector<QString>& names) {
    std::vector<QString> out;
    out.reserve(names.size());
    for (const QString& n : names) {
        const QString stem = n.chopped(4);
        out.push_back(stem + stem + QStringLiteral(".txt"));
    }
    return out;
}

CommandSet withSet(const std::function<void(CommandSet&)>& fill) {
    CommandSet set;
    fill(set);
    return set;
}

template <typename F>
auto textRule(F f) {
    return [f](const QString& n, const CommandSet& s, std::uint64_t) { return f(n, s); };
}

template <typename F>
auto numberRule(F f) {
    return [f](const QString& n, const CommandSet& s, std::uint64_t k) { return f(n, s, k, Padding::ZeroPad); };
}

}  // namespace

int main() {
    const std::vector<Rule> rules = {
        {"prefix", withSet([](CommandSet& s) { s.prefix = "new_"; }), textRule(applyPrefix), 2.2},
        {"prefix_at", withSet([](CommandSet& s) { s.prefix = "new_", s.startPos = "7"; }), textRule(applyPrefix),
         2.2},
        {"suffix", withSet([](CommandSet& s) { s.suffix = "_old"; }), textRule(applySuffix), 2.2},
        {"suffix_at", withSet([](CommandSet& s) { s.suffix = "_old", s.startPos = "3"; }), textRule(applySuffix),
         2.2},
        {"search_first", withSet([](CommandSet& s) { s.search = "notes", s.replace = "N"; }),
         textRule([](const QString& n, const CommandSet& s) { return applySearchReplace(n, s); }), 2.2},
        {"search_all", withSet([](CommandSet& s) { s.search = "o", s.replace = "0O", s.mode = "All Occurrences"; }),
         textRule([](const QString& n, const CommandSet& s) { return applySearchReplace(n, s); }), 0},
        // Every match replaced, with a group; the pattern is compiled once
        // for the whole list.
        {"search_pattern",
         withSet([](CommandSet& s) { s.search = R"((\d+))", s.replace = R"(#\1)", s.mode = "Regular Expression"; }),
         textRule([](const QString& n, const CommandSet& s) { return applySearchReplace(n, s); }), 2.2},
        {"remove", withSet([](CommandSet& s) { s.remove = "5", s.startPos = "3"; }), textRule(applyRemove), 2.2},
        {"extension", withSet([](CommandSet& s) { s.ext = "bak"; }), textRule(applyExtension), 2.2},
        {"case_upper", withSet([](CommandSet& s) { s.caseMode = "UPPER CASE"; }),
         textRule([](const QString& n, const CommandSet& s) { return applyCase(n, s); }), 2.2},
        {"case_lower", withSet([](CommandSet& s) { s.caseMode = "lower case"; }),
         textRule([](const QString& n, const CommandSet& s) { return applyCase(n, s); }), 2.2},
        {"case_proper", withSet([](CommandSet& s) { s.caseMode = "Proper Case"; }),
         textRule([](const QString& n, const CommandSet& s) { return applyCase(n, s); }), 2.2},
        {"prefix_number", withSet([](CommandSet& s) { s.prefixNum = "0001", s.leading0 = "IMG_"; }),
         numberRule(applyPrefixNumber), 2.2},
        {"suffix_number", withSet([](CommandSet& s) { s.suffixNum = "1", s.incBy = "3"; }),
         numberRule(applySuffixNumber), 2.2},
        {"ext_number", withSet([](CommandSet& s) { s.extNum = "7"; }), numberRule(applyExtNumber), 2.2},
        {"search_number",
         withSet([](CommandSet& s) { s.searchNum = "1", s.endNum = "999", s.replaceNum = "2000"; }),
         [](const QString& n, const CommandSet& s, std::uint64_t) { return applySearchNumber(n, s).result; }, 2.2},
        {"search_number_huge_range",
         withSet([](CommandSet& s) { s.searchNum = "0", s.endNum = "18446744073709551615", s.incBy = "7"; }),
         [](const QString& n, const CommandSet& s, std::uint64_t) { return applySearchNumber(n, s).result; }, 2.2},
    };

    const std::vector<QString> base = makeNames(kNames, kBaseLength);
    const std::vector<QString> doubled = doubledNames(base);

    std::vector<Timing> timings;
    for (const Rule& rule : rules) {
        timings.push_back(timeRule(rule, base, doubled));
        const double perName = timings.back().base;
        std::printf("rules/%s: %.0f names/s\n", rule.name.c_str(), perName > 0 ? 1.0 / perName : 0.0);
        std::fflush(stdout);
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        const double ratio = timings[i].doubled / timings[i].base;
        if (rule.linearGoal > 0)
            bench::printRatio("rules_linear/" + rule.name, ratio, rule.linearGoal);
        else  // quadratic by definition: twice the length may cost four times
            bench::printRatio("rules_quadratic/" + rule.name, ratio, 4.5);
    }
    return 0;
}
