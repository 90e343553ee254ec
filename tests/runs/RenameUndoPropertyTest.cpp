/*
 * Puts random command sets through a rename run and its undo on real files, and checks that no
 * file is lost. Each round builds two folders with the same start names: one runs the full command
 * set, the other the same set less its last pass. Undoing the full run must give the names the
 * shorter run left, so the shorter run serves as the expected result and no names need to be
 * predicted here.
 */
#include <random>

#include <QDir>

#include "RunFixture.h"
#include "runs/Passes.h"
#include "support/TextWidth.h"

namespace tv::test {
namespace {

// Answers every question (Yes, OK) and remembers the texts.
class AgreeingPrompt : public Prompt {
public:
    // Keeps each text because callers judge a run by them: any question during a rename counts as
    // a failure.
    PromptAnswer ask(const QString& text, const QString&, PromptButtons buttons, PromptIcon) override {
        texts << text;
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                                                   : PromptAnswer::Yes;
    }
    QStringList texts;
};

const QStringList kStartNames = {"a1.txt", "B2", "c.d.e", "x10y.TXT", "photo007.jpg", "Mixed Case.Doc"};

// Contents of every file in the folder; each file holds its first name, so
// this shows whether any file was lost or overwritten.
QStringList contents(const TempDir& dir) {
    // Sorted because renaming changes the order in which the files are read. Duplicates stay in
    // the list, so an overwritten file shows up as one entry missing and another unchanged.
    QStringList all;
    for (const QString& name : dir.names()) all << QString::fromUtf8(dir.read(name));
    all.sort();
    return all;
}

struct Outcome {
    QStringList namesAfterRun;
    bool failed = false;
};

class Folder {
public:
    Folder(FileSystem& fs, const CommandSet& commands, CommandPage page)
        : state(fs, prompt, status, simulation, sevenPixelsPerCharacter) {
        state.selection.selectedFolder = dir.path();
        state.selection.listedFolder = dir.path();
        for (const QString& name : kStartNames) {
            dir.makeFile(name, name.toUtf8());
            state.selection.renameList.appendFile({dir.folder() + name, name, dir.folder()});
        }
        state.commands = commands;
        state.page = page;
        state.prefs.messagesEnabled = false;
    }
    // Whether the run finished without an error message.
    bool rename() {
        RenameRun(state);
        // Only meaningful while the texts were empty before the run, as they are in a new Folder.
        return prompt.texts.isEmpty();
    }

    TempDir dir;
    AgreeingPrompt prompt;
    MemoryStatusReporter status;
    SimulationSpy simulation;
    // Declared after prompt, status and simulation, which its constructor takes: members are
    // initialised in declaration order.
    AppState state;
};

template <typename T>
const T& pick(std::mt19937& rng, const std::vector<T>& from) {
    // The upper bound is inclusive, hence size() - 1; an empty vector would wrap it round, so the
    // list must hold at least one value.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

CommandSet randomCommands(std::mt19937& rng, CommandPage page) {
    using S = std::vector<QString>;
    CommandSet c;
    if (page == CommandPage::TextCommands) {
        // A repeated empty string raises the chance that a pass is left out: here 2 of 4 choices
        // give no prefix.
        c.prefix = pick(rng, S{"", "", "p", "_"});
        c.suffix = pick(rng, S{"", "", "s", "9"});
        c.search = pick(rng, S{"", "", "a", "1", ".", "e"});
        c.replace = pick(rng, S{"", "b", "22", "."});
        c.mode = pick(rng, S{"First Occurrence", "All Occurrences"});
        c.remove = pick(rng, S{"", "", "1", "2"});
        c.startPos = pick(rng, S{"", "", "1", "2", "3"});
        c.ext = pick(rng, S{"", "", "bak"});
        c.extMode = pick(rng, S{"Rename Ext.", "Add Ext."});
        c.caseMode = pick(rng, S{"Leave As Is", "UPPER CASE", "lower case", "Proper Case"});
    } else {
        c.prefixNum = pick(rng, S{"", "", "1", "01"});
        c.suffixNum = pick(rng, S{"", "", "5"});
        c.extNum = pick(rng, S{"", "", "2"});
        c.searchNum = pick(rng, S{"", "", "0", "1", "007"});
        // An end is drawn only along with a start, and both choices lie above every start offered.
        c.endNum = c.searchNum.isEmpty() ? QString() : pick(rng, S{"10", "20"});
        c.replaceNum = pick(rng, S{"", "3", "100"});
        c.incBy = pick(rng, S{"", "0", "1", "3"});
        c.leading0 = pick(rng, S{"", "L"});
        c.trailing0 = pick(rng, S{"", "-"});
        c.whileAddingNumb = pick(rng, S{"Keep File Name and Ext", "Remove File Name", "Remove Extension"});
    }
    return c;
}

// The same commands without the last pass that would run.
CommandSet withoutLastPass(CommandSet c, CommandPage page) {
    std::vector<Pass> given;
    const auto& order = page == CommandPage::TextCommands ? std::vector<Pass>(kTextPasses.begin(), kTextPasses.end())
                                                          : std::vector<Pass>(kNumberPasses.begin(), kNumberPasses.end());
    for (Pass p : order)
        if (passGiven(p, c)) given.push_back(p);
    // With no pass given, back() below would have no element to read.
    if (given.empty()) return c;
    // Only one field is reset; companions such as replace, mode or endNum keep their values. Case
    // is switched off by its neutral choice, not by an empty string.
    switch (given.back()) {
    case Pass::PrefixNum: c.prefixNum.clear(); break;
    case Pass::SuffixNum: c.suffixNum.clear(); break;
    case Pass::ExtNum: c.extNum.clear(); break;
    case Pass::SearchNum: c.searchNum.clear(); break;
    case Pass::Prefix: c.prefix.clear(); break;
    case Pass::Suffix: c.suffix.clear(); break;
    case Pass::SearchReplace: c.search.clear(); break;
    case Pass::Remove: c.remove.clear(); break;
    case Pass::Extension: c.ext.clear(); break;
    case Pass::Case: c.caseMode = "Leave As Is"; break;
    }
    return c;
}

TEST(RenameUndoProperty, UndoRestoresTheNamesBeforeTheLastPassAndLosesNoFile) {
    // The fixed seed repeats the same command sets on each run with the same standard library, so
    // the iteration number in a failure trace is enough to find the case again.
    std::mt19937 rng(20240531);
    PosixFileSystem fs;
    int compared = 0;
    for (int iteration = 0; iteration < 80; ++iteration) {
        const CommandPage page = iteration % 2 ? CommandPage::NumberCommands : CommandPage::TextCommands;
        const CommandSet commands = randomCommands(rng, page);
        SCOPED_TRACE(iteration);

        Folder full(fs, commands, page);
        const QStringList before = contents(full.dir);
        const bool fullClean = full.rename();
        EXPECT_EQ(contents(full.dir), before);

        Folder shorter(fs, withoutLastPass(commands, page), page);
        const bool shorterClean = shorter.rename();

        // Drops the questions of the rename, already judged in fullClean, so that undoClean sees
        // only those of the undo.
        full.prompt.texts.clear();
        UndoLastRename(full.state);
        EXPECT_EQ(contents(full.dir), before);
        EXPECT_TRUE(full.state.journal.rows.empty());

        // Undo stops to ask about a name taken in the meantime; only then
        // may the names differ from those the shorter run left.
        const bool undoClean = full.prompt.texts == QStringList{"Undo Last Rename Operation ??"} ||
                               full.prompt.texts == QStringList{"Nothing To Undo"};
        // A run that stopped with an error may have renamed only some files, so its names are not
        // compared; the content checks above apply regardless.
        if (fullClean && shorterClean && undoClean) {
            EXPECT_EQ(full.dir.names(), shorter.dir.names());
            ++compared;
        }
    }
    // Each page gets 40 of the 80 rounds, so more than 40 comparisons also proves that both pages
    // took part.
    EXPECT_GT(compared, 40);  // the comparison must not be vacuous
}

}  // namespace
}  // namespace tv::test
