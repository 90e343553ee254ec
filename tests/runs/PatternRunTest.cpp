// The runs with Search as a regular expression: the same passes, questions
// and checks as a literal search, and a pattern that does not compile
// refused before anything happens.
#include "RunFixture.h"

#include "core/PatternRule.h"

namespace tv::test {
namespace {

using A = PromptAnswer;
using B = PromptButtons;

const QString kPattern = QString::fromLatin1(kRegularExpressionMode);

class PatternRunTest : public RunFixture {};

TEST_F(PatternRunTest, RenamesEveryMatchWithGroups) {
    listFiles({"IMG_1.jpg", "IMG_22.jpg", "notes.txt"});
    state.commands.search = R"(^IMG_(\d+))";
    state.commands.replace = R"(photo-\1)";
    state.commands.mode = kPattern;
    messages(true);
    prompt.then(A::Yes);
    RenameRun(state);
    expectAsked(0, R"(Search For Regular Expression of  ^IMG_(\d+)  And Replace With  photo-\1  ??)",
                "TessaVane Question", B::YesNo);
    EXPECT_EQ(dir.names(), (QStringList{"notes.txt", "photo-1.jpg", "photo-22.jpg"}));
    EXPECT_EQ(listedNames(), (QStringList{"photo-1.jpg", "photo-22.jpg", "notes.txt"}));
    EXPECT_EQ(status.statusText(), "2 File(s) Renamed Successfully");
}

// Refused before the first pass, with or without messages: not even the
// prefix pass that comes before the search runs, and no question is asked.
TEST_F(PatternRunTest, BadPatternRefusesTheWholeRun) {
    for (const bool messagesOn : {true, false}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"a(b.txt"});
        run.state.prefs.messagesEnabled = messagesOn;
        run.state.commands.prefix = "p_";
        run.state.commands.search = "(b";
        run.state.commands.mode = kPattern;
        const QString error =
            "The Search pattern \"(b\" is not a valid regular expression: missing closing parenthesis (at character 3)";
        run.prompt.then(A::Ok);
        RenameRun(run.state);
        // Nothing was renamed, and the count says so.
        EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
        run.prompt.then(A::Ok);
        CopyAsRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 2u);
        EXPECT_EQ(run.prompt.asked()[0].text, error);
        EXPECT_EQ(run.prompt.asked()[0].title, "TessaVane Rename Error");
        EXPECT_EQ(run.prompt.asked()[0].icon, PromptIcon::Error);
        EXPECT_EQ(run.prompt.asked()[1].text, error);
        EXPECT_EQ(run.prompt.asked()[1].title, "TessaVane Copy Error");
        EXPECT_EQ(run.dir.names(), QStringList{"a(b.txt"});
        EXPECT_TRUE(run.state.history.lines.isEmpty());
        EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");
    }
}

// A pattern the run never uses is no reason to refuse it: the number page
// and a folder run that adds a prefix go ahead.
TEST_F(PatternRunTest, UnusedBadPatternIsNotRefused) {
    listFiles({"a.txt"});
    messages(false);
    state.commands.search = "(";
    state.commands.mode = kPattern;
    state.commands.prefixNum = "1";
    state.page = CommandPage::NumberCommands;
    RenameRun(state);
    EXPECT_EQ(dir.names(), QStringList{"1a.txt"});
}

// A replacement that leaves no proper name refuses that entry alone: its
// message, with the warning icon whatever the message switch says, the file
// as it was, and the run goes on with the next entry.
TEST_F(PatternRunTest, ReplacementThatIsNoNameRefusesThatEntryAlone) {
    struct Row {
        QString search;
        QString replace;
        QString refusedResult;
        QStringList after;
    };
    for (const Row& row : {Row{"^a_b$|^k", "", "", {"a_b", "eep.txt"}},
                           Row{"^a_b$|^k", ".", ".", {".eep.txt", "a_b"}},
                           Row{"^a_b$|^k", "..", "..", {"..eep.txt", "a_b"}},
                           Row{"_|^k", "/", "a/b", {"a_b", "keep.txt"}}}) {
        SCOPED_TRACE(row.replace.toStdString());
        FreshRun run(fs, status, simulation);
        run.listFiles({"a_b", "keep.txt"});
        run.state.prefs.messagesEnabled = false;
        run.state.commands.search = row.search;
        run.state.commands.replace = row.replace;
        run.state.commands.mode = kPattern;
        const bool both = row.replace == "/";   // "/eep.txt" is no name either
        run.prompt.then(A::Ok);
        if (both) run.prompt.then(A::Ok);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), both ? 2u : 1u);
        const auto& asked = run.prompt.asked()[0];
        EXPECT_EQ(asked.text, "The Search pattern \"" + row.search + "\" makes \"a_b\" into \"" + row.refusedResult +
                                  "\", which cannot be a name");
        EXPECT_EQ(asked.title, "TessaVane Warning!");
        EXPECT_EQ(asked.buttons, B::Ok);
        EXPECT_EQ(asked.icon, PromptIcon::Warning);
        EXPECT_EQ(run.dir.names(), row.after);
        EXPECT_EQ(status.statusText(), both ? "0 File(s) Renamed Successfully" : "1 File(s) Renamed Successfully");
    }
}

// With messages on the refusal asks whether to skip the file: OK goes on,
// Cancel ends the run there.
TEST_F(PatternRunTest, RefusedEntryMayEndTheRunWhileMessagesAreOn) {
    for (const A answer : {A::Ok, A::Cancel}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"a_b", "keep.txt"});
        run.state.prefs.messagesEnabled = true;
        run.state.commands.search = "^a_b$|^k";
        run.state.commands.mode = kPattern;
        run.prompt.then(A::Yes).then(answer);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 2u);
        EXPECT_EQ(run.prompt.asked()[1].text,
                  "The Search pattern \"^a_b$|^k\" makes \"a_b\" into \"\", which cannot be a name\r\rSkip File??");
        EXPECT_EQ(run.prompt.asked()[1].buttons, B::OkCancel);
        EXPECT_EQ(run.dir.names(), answer == A::Ok ? (QStringList{"a_b", "eep.txt"}) : (QStringList{"a_b", "keep.txt"}));
    }
}

// A result equal to the name is no rename: no "Already Exists" question for
// the file's own name, no copy of a file onto itself, nothing counted.
TEST_F(PatternRunTest, ResultEqualToTheNameIsLeftAloneSilently) {
    listFiles({"IMG_1.jpg", "IMG_x.jpg"});
    messages(true);
    state.commands.search = R"(^(IMG)_(\d))";
    state.commands.replace = R"(\1_\2)";
    state.commands.mode = kPattern;
    prompt.then(A::Yes);
    RenameRun(state);
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
    prompt.then(A::Yes);
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(dir.names(), (QStringList{"IMG_1.jpg", "IMG_x.jpg"}));
    EXPECT_EQ(dir.read("IMG_1.jpg"), "IMG_1.jpg");
    EXPECT_TRUE(state.history.lines.isEmpty());

    listFolders({"IMG_2"});
    prompt.then(A::Yes).then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 4u);
    EXPECT_EQ(prompt.asked()[3].text.left(34), "0 Folders Renamed Successfully!\r\r ");
}

// (a+)+b tries every way to split the a's before the "c": PCRE2 gives up on
// such a name. The run is refused before its first pass, naming the pattern
// and the name, rather than leaving names partly replaced.
TEST_F(PatternRunTest, NameThePatternGivesUpOnRefusesTheRunBeforeAnything) {
    const QString hard = QString(30, 'a') + "c.b";
    const QString error = "The Search pattern \"(a+)+b\" cannot be matched against \"ab_" + hard +
                          "\": matching gave up after too many steps";
    for (const bool messagesOn : {true, false}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"ab.txt", "ab_" + hard});
        run.state.prefs.messagesEnabled = messagesOn;
        run.state.commands.prefix = "p_";
        run.state.commands.search = "(a+)+b";
        run.state.commands.replace = "X";
        run.state.commands.mode = kPattern;
        run.prompt.then(A::Ok);
        RenameRun(run.state);
        EXPECT_EQ(status.statusText(), "0 File(s) Renamed Successfully");
        run.prompt.then(A::Ok);
        CopyAsRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 2u);
        EXPECT_EQ(run.prompt.asked()[0].text, error);
        EXPECT_EQ(run.prompt.asked()[0].title, "TessaVane Rename Error");
        EXPECT_EQ(run.prompt.asked()[0].icon, PromptIcon::Error);
        EXPECT_EQ(run.prompt.asked()[1].text, error);
        EXPECT_EQ(run.prompt.asked()[1].title, "TessaVane Copy Error");
        EXPECT_EQ(run.dir.names(), (QStringList{"ab.txt", "ab_" + hard}));
        EXPECT_TRUE(run.state.history.lines.isEmpty());
    }

    // Folders: their own names, and the list is kept.
    listFolders({hard});
    messages(false);
    state.commands.search = "(a+)+b";
    state.commands.mode = kPattern;
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_TRUE(prompt.asked()[0].text.contains("cannot be matched against \"" + hard + "\""));
    EXPECT_EQ(status.statusText(), "0 Folders Renamed Successfully");
    EXPECT_EQ(state.selection.renameList.folders().size(), 1u);
    EXPECT_TRUE(QFileInfo(dir.path() + "/" + hard).isDir());
}

// A name an earlier pass of the run made cannot be checked before the run:
// the pattern that gives up on it refuses that entry alone.
TEST_F(PatternRunTest, NameAnEarlierPassMadeIsRefusedAlone) {
    listFiles({"c.b", "b.txt"});
    messages(false);
    state.commands.prefix = QString(30, 'a');
    state.commands.search = "(a+)+b";
    state.commands.replace = "X";
    state.commands.mode = kPattern;
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(prompt.asked()[0].text.contains("cannot be matched against \"" + QString(30, 'a') + "c.b\""));
    EXPECT_EQ(dir.names(), (QStringList{"X.txt", QString(30, 'a') + "c.b"}));
}

// Copy As uses the same rule, from the names as listed.
TEST_F(PatternRunTest, CopyAsCopiesUnderThePatternName) {
    listFiles({"2024-01-05 trip.jpg"});
    messages(false);
    state.commands.search = R"((\d{4})-(\d\d)-(\d\d))";
    state.commands.replace = R"(\3.\2.\1)";
    state.commands.mode = kPattern;
    CopyAsRun(state);
    EXPECT_EQ(dir.names(), (QStringList{"05.01.2024 trip.jpg", "2024-01-05 trip.jpg"}));
    EXPECT_EQ(status.statusText(), "1 File(s) Copied Successfully");
}

// The folder run matches the folder's own name, so ^ anchors there and the
// parent folders are never touched; a bad pattern renames nothing.
TEST_F(PatternRunTest, FolderRunMatchesTheFolderNameAlone) {
    listFolders({"old", "old/old_2"});
    messages(false);
    state.commands.search = "^old";
    state.commands.replace = "new";
    state.commands.mode = kPattern;
    RenameRun(state);
    EXPECT_TRUE(QFileInfo(dir.path() + "/new/new_2").isDir());

    listFolders({"keep"});
    state.commands.search = "[";
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    EXPECT_TRUE(QFileInfo(dir.path() + "/keep").isDir());
}

}  // namespace
}  // namespace tv::test
