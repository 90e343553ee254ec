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

// A replacement that leaves no proper name is refused for the entry as the
// run refuses such names: the failure message, the file as it was.
TEST_F(PatternRunTest, ReplacementThatIsNoNameIsRefused) {
    struct Row {
        QString search;
        QString replace;
    };
    for (const Row& row : {Row{".*", ""}, Row{".+", "."}, Row{".+", ".."}, Row{"_", "/"}}) {
        FreshRun run(fs, status, simulation);
        run.listFiles({"a_b"});
        run.state.prefs.messagesEnabled = false;
        run.state.commands.search = row.search;
        run.state.commands.replace = row.replace;
        run.state.commands.mode = kPattern;
        run.prompt.then(A::Ok);
        RenameRun(run.state);
        ASSERT_EQ(run.prompt.asked().size(), 1u) << row.replace.toStdString();
        EXPECT_EQ(run.prompt.asked()[0].title, "TessaVane Rename Error");
        const QString& text = run.prompt.asked()[0].text;
        EXPECT_TRUE(text.startsWith("Error Renaming")) << text.toStdString();
        EXPECT_EQ(run.dir.names(), QStringList{"a_b"});
    }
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
