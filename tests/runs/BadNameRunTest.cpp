// Names that are hard to show or to keep: bytes that are not UTF-8, line
// breaks, blanks at either end, the longest names, and commands holding a
// NUL. Each file is renamed to exactly the name the list shows with the
// command applied, or not at all.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include <QDir>

#include "RunFixture.h"

namespace tv::test {
namespace {

using A = PromptAnswer;

class BadNameRunTest : public RunFixture {
protected:
    // Creates a file by its raw name, as another program could.
    void makeRaw(const QByteArray& name) {
        const int fd = ::open((QFile::encodeName(dir.folder()) + name).constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
        ::close(fd);
    }
    // The folder's names as raw bytes (QDir cannot give back names that
    // are not UTF-8).
    QList<QByteArray> rawNames() {
        QList<QByteArray> names;
        DIR* d = ::opendir(QFile::encodeName(dir.path()).constData());
        while (const dirent* e = d ? ::readdir(d) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names << QByteArray(e->d_name);
        if (d) ::closedir(d);
        std::sort(names.begin(), names.end());
        return names;
    }
    // QTemporaryDir cannot remove such names either.
    ~BadNameRunTest() override {
        for (const QByteArray& name : rawNames()) ::unlink((QFile::encodeName(dir.folder()) + name).constData());
    }
    // Lists the folder through the select window and adds every file.
    void addAllShown() {
        state.selection.RefreshSelectLists();
        state.selection.AddAll();
    }
};

TEST_F(BadNameRunTest, NamesWithLineBreaksAndBlanksAreKeptExactly) {
    const QStringList names = {"a\nb.txt", " lead.txt", "trail.txt ", "\tboth \t", QString(255, 'n')};
    for (const QString& name : names) makeRaw(name.toUtf8());
    messages(false);
    addAllShown();
    ASSERT_EQ(state.selection.renameList.files().size(), std::size_t(names.size()));
    state.commands.search = "t";
    state.commands.replace = "T";
    state.commands.mode = "All Occurrences";
    RenameRun(state);
    QStringList expected{"\tboTh \t", " lead.TxT", "Trail.TxT ", QString(255, 'n'), "a\nb.TxT"};
    expected.sort();
    EXPECT_EQ(dir.names(), expected);
    EXPECT_EQ(status.statusText(), "4 File(s) Renamed Successfully");
    EXPECT_EQ(dir.read(" lead.TxT"), " lead.txt");
}

// A name that is not valid UTF-8 is shown with U+FFFD; the shown name
// cannot be turned back into the file's bytes, so the file is left alone
// and the run reports it, rather than rename another file or make a name
// the list never showed.
TEST_F(BadNameRunTest, NameThatIsNotUtf8IsNeverRenamedToAGuess) {
    makeRaw("a\xff.txt");
    makeRaw("b.txt");
    messages(false);
    addAllShown();
    ASSERT_EQ(state.selection.renameList.files().size(), 2u);
    EXPECT_EQ(state.selection.renameList.files()[0].name, QString("a") + QChar(0xFFFD) + ".txt");
    state.commands.prefix = "p_";
    prompt.then(A::Ok);
    RenameRun(state);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    EXPECT_EQ(rawNames(), (QList<QByteArray>{"a\xff.txt", "b.txt"}));

    // The same for a copy.
    prompt.then(A::Ok);
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked().back().title, "TessaVane Copy Error");
    EXPECT_EQ(rawNames(), (QList<QByteArray>{"a\xff.txt", "b.txt"}));
}

// A setting read from a damaged file can hold a NUL; no file name can.
TEST_F(BadNameRunTest, CommandHoldingANulRenamesNothing) {
    listFiles({"a.txt", "b.txt"});
    messages(false);
    state.commands.prefix = QString("x") + QChar(0) + "y";
    prompt.then(A::Ok).then(A::Ok);
    RenameRun(state);
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane Rename Error");
    CopyAsRun(state);
    EXPECT_EQ(prompt.asked()[1].title, "TessaVane Copy Error");
    EXPECT_EQ(dir.names(), (QStringList{"a.txt", "b.txt"}));
}

}  // namespace
}  // namespace tv::test
