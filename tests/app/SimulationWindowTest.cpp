/*
 * Runs the simulation window against real files in a temporary folder and checks that it lists the
 * names a rename or copy would give while the disk stays as it was. Tests open it directly through
 * SimulationWindowOpener, or through the runs, whose calls ForwardingOpener passes to that same
 * opener. Opening copies the commands into the window, asks the question if messages are on, fills
 * the results and then shows the window. While a window is open, further openings only raise it,
 * so a new simulation needs a close first.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/SimulationWindowOpener.h"
#include "PageFields.h"
#include "batch/CommandLineSteps.h"
#include "runs/Runs.h"
#include "support/Controls.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {
namespace {

using A = PromptAnswer;

// What the main window does with the runs' calls: hands them to the opener.
class ForwardingOpener : public SimulationOpener {
public:
    // Not owned. The fixture sets it in its constructor, before a run can call through it.
    SimulationWindowOpener* opener = nullptr;
    void openSimulation(SimulationKind kind) override { opener->open(kind); }
    void closeSimulation() override { opener->close(); }
};

// TestState is a base class, so its state and its ForwardingOpener exist before the opener member
// is built from them.
class SimulationWindowTest : public ::testing::Test,
                             protected TestState<ForwardingOpener> {
protected:
    SimulationWindowTest() {
        // Joins the two halves: the runs know only the state's simulation object, and from here on
        // its calls reach the real opener.
        simulation.opener = &opener;
        // The runs' end steps list the chosen folder again.
        state.selection.selectedFolder = dir.path();
        state.selection.listedFolder = dir.path();
        // The version and the title set here are what the window's labels and title bar are
        // expected to show.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.4.2"));
        mainWindow.setWindowTitle(QStringLiteral("TessaVane"));
        // With messages on, a simulation asks first, so such a test must script an answer. Tests
        // that switch this off script none.
        state.prefs.messagesEnabled = true;
    }
    // Closes the window while the state, the folder and the main window it was built on still
    // exist; members and bases go only after this body.
    ~SimulationWindowTest() override { opener.close(); }

    // Makes each file on disk and in the rename list, so the same names can be checked on both
    // sides after a run.
    void listFiles(const QStringList& names) {
        for (const QString& name : names) {
            dir.makeFile(name);
            state.selection.renameList.appendFile({dir.folder() + name, name, dir.folder()});
        }
    }
    // Reads the results from the list's model, top to bottom. A window must be open, since the
    // opener's pointer is dereferenced without a check.
    QStringList lines() const {
        QStringList out;
        QAbstractItemModel* model = opener.window()->resultsList()->model();
        for (int i = 0; i < model->rowCount(); ++i) out << model->index(i, 0).data().toString();
        return out;
    }
    template <typename T>
    T* control(const char* name) const {
        // Looks in the window that is open now, so a pointer obtained here must not be used after
        // that window is deleted.
        return controlOf<T>(*opener.window(), QString::fromLatin1(name));
    }
    // Turns twips into pixels at 15 to the pixel, rounding each value by itself: a left of 2400
    // becomes 160 and a width of 2415 becomes 161.
    QRect pixels(double left, double top, double width, double height) const {
        return QRect(qRound(left / 15), qRound(top / 15), qRound(width / 15), qRound(height / 15));
    }

    TempDir dir;
    QWidget mainWindow;
    SimulationWindowOpener opener{state, &mainWindow};
};

TEST_F(SimulationWindowTest, OpeningCopiesTheCommandsRunsTheSimulationThenShowsTheWindow) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    state.commands.prefix = "x";
    state.commands.caseMode = "Typed Over";
    // Both start at the opposite of what is expected, so the test also fails if the question is
    // never asked.
    bool visibleAtQuestion = true, busyAtQuestion = false;
    QString prefixCopyAtQuestion;
    // Called from inside open, at the moment of the question. It is the one point where the test
    // can see the window already built and filled but not yet shown.
    prompt.onAsk = [&] {
        SimulationWindow* w = opener.window();
        visibleAtQuestion = w && w->isVisible();
        busyAtQuestion = status.busy();
        if (w) prefixCopyAtQuestion = w->findChild<QLineEdit*>("prefixEdit")->text();
    };
    prompt.then(A::Yes);

    opener.open(SimulationKind::Rename);

    ASSERT_NE(opener.window(), nullptr);
    EXPECT_EQ(prompt.asked().at(0).text, "Simulate Renaming Files Adding Prefix  x.. ??");
    EXPECT_FALSE(visibleAtQuestion);
    EXPECT_TRUE(busyAtQuestion);
    EXPECT_EQ(prefixCopyAtQuestion, "x");
    EXPECT_TRUE(opener.window()->isVisible());
    EXPECT_FALSE(opener.window()->isModal());
    EXPECT_EQ(opener.window()->windowTitle(), "TessaVane");
    EXPECT_EQ(control<QLabel>("simulationTitle")->text(), "TessaVane");
    EXPECT_EQ(control<QLabel>("simulationVersion")->text(), "Version 3.4.2");
    EXPECT_EQ(lines(), (QStringList{"xa.txt", "xb.txt", "xc.txt"}));
    EXPECT_EQ(opener.window()->commands(), state.commands);
    EXPECT_EQ(control<QComboBox>("caseCombo")->currentText(), "Typed Over");
    EXPECT_TRUE(control<QWidget>("TextCommands")->isVisible());
    EXPECT_FALSE(control<QWidget>("NumberCommands")->isVisible());
    EXPECT_FALSE(control<QWidget>("AttributeCommands")->isVisible());
    EXPECT_EQ(status.statusText(), "Simulation Complete");
    EXPECT_FALSE(status.busy());
    EXPECT_TRUE(prompt.allAnswersUsed());
}

TEST_F(SimulationWindowTest, SecondOpeningOnlyBringsTheOldResultsToTheFront) {
    listFiles({"a.txt"});
    state.commands.prefix = "x";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Rename);
    SimulationWindow* first = opener.window();

    state.commands.prefix = "y";
    // Both the new prefix and the other kind are ignored. A second simulation would have asked
    // again and listed ya.txt.
    opener.open(SimulationKind::Copy);
    EXPECT_EQ(opener.window(), first);
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(lines(), QStringList{"xa.txt"});
    EXPECT_EQ(control<QLineEdit>("prefixEdit")->text(), "x");
}

TEST_F(SimulationWindowTest, ExitSimulationClosesAndTheNextOpeningSimulatesAgain) {
    listFiles({"a.txt"});
    state.commands.prefix = "x";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Rename);
    // A QPointer turns null when the window is deleted, which lets the test tell closed from
    // deleted.
    QPointer<SimulationWindow> first = opener.window();

    // No event is handled between the close and the next opening.
    QTest::mouseClick(control<QPushButton>("exitSimulationButton"), Qt::LeftButton);
    // The opener forgets the window at once, although the object is still alive and merely hidden.
    // This is what lets the next opening build a new one without waiting for the event loop.
    EXPECT_EQ(opener.window(), nullptr);
    EXPECT_FALSE(first->isVisible());

    state.commands.prefix = "y";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Copy);
    ASSERT_NE(opener.window(), nullptr);
    // The old window has not been deleted yet, so its address cannot have been reused and the
    // comparison means something.
    EXPECT_NE(opener.window(), first.data());
    EXPECT_EQ(prompt.asked().back().text, "Simulate Copying Files Adding Prefix  y.. ??");
    // A simulated copy lists the original beside its copy; a simulated rename lists the new name
    // alone.
    EXPECT_EQ(lines(), (QStringList{"a.txt", "ya.txt"}));

    // The closed window is deleted once the event loop comes round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

// The runs open the window in Simulation Mode and then finish as they always do.
TEST_F(SimulationWindowTest, RenameInSimulationModeListsThenARenameWithTheWindowOpenOnlyRaisesIt) {
    listFiles({"a.txt", "b.txt", "c.txt"});
    state.simulationMode = true;
    state.commands.prefix = "x";
    prompt.then(A::Yes);
    // The run reaches the window through the state's simulation object, and by the time it returns
    // the results are listed.
    RenameRun(state);
    ASSERT_NE(opener.window(), nullptr);
    EXPECT_TRUE(opener.window()->isVisible());
    EXPECT_EQ(lines(), (QStringList{"xa.txt", "xb.txt", "xc.txt"}));
    // The run's own closing message has replaced "Simulation Complete". No number stands before
    // its leading space, whereas the copy below, which lists nothing new, reports 0.
    EXPECT_EQ(status.statusText(), " File(s) Renamed Successfully");
    EXPECT_EQ(dir.names(), (QStringList{"a.txt", "b.txt", "c.txt"}));

    state.commands.prefix = "y";
    CopyAsRun(state);
    // Still the one question from the rename: raising the window asks nothing.
    EXPECT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(lines(), (QStringList{"xa.txt", "xb.txt", "xc.txt"}));
    EXPECT_EQ(status.statusText(), "0 File(s) Copied Successfully");

    state.selection.renameList.clearFiles();
    // Folders mode sends the next rename down the folder run, which must respect the open window
    // just as the file runs do.
    state.selection.renameList.setMode(ListMode::Folders);
    state.simulationMode = true;
    state.commands.caseMode = "UPPER CASE";
    RenameRun(state);  // the folder run, also only bringing the window to the front
    EXPECT_EQ(lines(), (QStringList{"xa.txt", "xb.txt", "xc.txt"}));
    state.simulation.closeSimulation();
    EXPECT_EQ(opener.window(), nullptr);
}

TEST_F(SimulationWindowTest, CloseAndReopenInOneHandlerSimulatesAgain) {
    listFiles({"x.txt"});
    state.prefs.messagesEnabled = false;
    state.commands.prefix = "a_";
    opener.open(SimulationKind::Rename);
    QPointer<SimulationWindow> first = opener.window();
    ASSERT_NE(first, nullptr);
    opener.close();
    // Closing through the opener deletes the window on the spot, unlike the Exit Simulation
    // button, which leaves the deletion to the event loop.
    EXPECT_TRUE(first.isNull());   // gone at once, not left for the event loop
    EXPECT_EQ(opener.window(), nullptr);
    state.commands.prefix = "b_";
    opener.open(SimulationKind::Rename);
    ASSERT_NE(opener.window(), nullptr);
    EXPECT_EQ(lines(), QStringList{"b_x.txt"});
    opener.close();
    opener.close();  // nothing open: nothing happens
}

// Two simulated settings on one command line: each shows its own outcome.
// The run closes the window inside the program's timer handler, with only
// the waits' own loops in between.
TEST_F(SimulationWindowTest, EverySimulatedSettingOfACommandLineGetsItsOwnWindow) {
    // Replaces the program's waits: each returns true at once after calling the hook, which is
    // where the test looks at the window before the run closes it.
    class ShowingHost : public BatchHost {
    public:
        std::function<void()> duringWait;
        bool wait(int) override {
            if (duringWait) duringWait();
            return true;
        }
        void showState() override {}
        void exitProgram() override {}
    } host;
    // The settings file gets a folder of its own, so the last check can expect x.txt alone in the
    // folder being simulated.
    TempDir program;
    BatchSettingsFile file{program.path()};
    listFiles({"x.txt"});
    // Sections 1 and 2 differ only in their prefix, so the listed name tells which setting
    // produced a window.
    for (const auto& [number, prefix] : {std::pair{1, "a_"}, std::pair{2, "b_"}})
        ASSERT_TRUE(file.write(batchSectionName(number), {{"Dir", dir.path()},
                                                          {"Prefix", prefix},
                                                          {"Simulate", "Yes"},
                                                          {"Rename", "Yes"},
                                                          {"Display Tab", "Rename"}}));
    QStringList shown;
    // Adds the window's lines at every wait. The expected two entries therefore also show that
    // neither setting reused the other's results.
    host.duringWait = [&] {
        ASSERT_NE(opener.window(), nullptr);
        shown << lines();
    };
    state.selection.ChangeDrive(QStringLiteral("/"));
    BatchRun run{state, file, host, false};
    // Names the two sections in the order they are to run: x.txt gives a_x.txt for the first and
    // b_x.txt for the second.
    GetCommandLine(run, QStringLiteral("1 2"));
    EXPECT_EQ(shown, (QStringList{"a_x.txt", "b_x.txt"}));
    EXPECT_EQ(opener.window(), nullptr);
    EXPECT_EQ(dir.names(), QStringList{"x.txt"});
}

TEST_F(SimulationWindowTest, ShowsTheMainWindowsPageUnderTheRenameCommandsHeading) {
    listFiles({"a.txt"});
    // The page comes from the main window's state, not from which commands are filled in.
    state.page = CommandPage::NumberCommands;
    state.commands.prefixNum = "7";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Rename);
    EXPECT_TRUE(control<QWidget>("NumberCommands")->isVisible());
    EXPECT_FALSE(control<QWidget>("TextCommands")->isVisible());
    EXPECT_EQ(control<QLabel>("commandsHeading")->text(), "Rename Commands");
    EXPECT_EQ(control<QLineEdit>("prefixNumEdit")->text(), "7");
    EXPECT_EQ(lines(), QStringList{"7a.txt"});
}

TEST_F(SimulationWindowTest, ExtIsDisabledInFoldersMode) {
    dir.makeFolder("old");
    state.selection.renameList.setMode(ListMode::Folders);
    // Folders are listed by their whole path, so the suffix turns the path ending in /old into one
    // ending in /old2.
    state.selection.renameList.insertFolder(dir.path() + "/old", FolderOrder::AddAll);
    state.commands.suffix = "2";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Rename);
    EXPECT_FALSE(control<QLineEdit>("extEdit")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("suffixEdit")->isEnabled());
    EXPECT_EQ(lines(), QStringList{dir.path() + "/old2"});
}

TEST_F(SimulationWindowTest, TypingIntoThePageCopiesChangesNothing) {
    listFiles({"a.txt"});
    state.commands.prefix = "x";
    prompt.then(A::Yes);
    opener.open(SimulationKind::Rename);
    QLineEdit* prefix = control<QLineEdit>("prefixEdit");
    // The keys land behind the x already in the box. The state, the window's copy of the commands
    // and the finished results must all stay at x, because the boxes only display.
    QTest::keyClicks(prefix, ".*/");  // no filter: every key reaches the box
    EXPECT_EQ(prefix->text(), "x.*/");
    EXPECT_EQ(state.commands.prefix, "x");
    EXPECT_EQ(opener.window()->commands().prefix, "x");
    EXPECT_EQ(lines(), QStringList{"xa.txt"});
}

TEST_F(SimulationWindowTest, ThePageCopiesShowTheTablesFields) {
    state.prefs.messagesEnabled = false;
    // The rename list is empty here, and the window opens all the same.
    opener.open(SimulationKind::Rename);
    ASSERT_NE(opener.window(), nullptr);
    expectPagesFromTheTable(*opener.window(), ControlNames::ByKind);
}

TEST_F(SimulationWindowTest, LayoutInTwipsAndEveryControlNamed) {
    // The 120 letters make an entry wider than the 241 pixel list, which the scroll bar check at
    // the end relies on.
    listFiles({QString(120, QLatin1Char('n')) + ".txt"});
    state.prefs.messagesEnabled = false;
    state.commands.prefix = "x";
    opener.open(SimulationKind::Rename);
    SimulationWindow* w = opener.window();
    EXPECT_EQ(w->size(), QSize(454, 387));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The two large labels keep their place and grow to show their text.
    const QRect heading = control<QLabel>("simulationHeading")->geometry();
    EXPECT_EQ(heading.topLeft(), pixels(2400, 0, 2415, 375).topLeft());
    EXPECT_GE(heading.width(), pixels(2400, 0, 2415, 375).width());
    // The label's width follows the font in use, so the design width is only a lower bound;
    // checking an exact one would tie the test to one font.
    EXPECT_GE(heading.width(), control<QLabel>("simulationHeading")->sizeHint().width());
    EXPECT_EQ(control<QLabel>("simulationHeading")->text(), "Simulation Results");
    EXPECT_EQ(control<QLabel>("resultsHeading")->text(), "Rename List Window ");
    // Only the position is compared, so the width and height passed to pixels are 0 and play no
    // part.
    EXPECT_EQ(control<QLabel>("resultsHeading")->pos(), pixels(975, 420, 0, 0).topLeft());
    EXPECT_EQ(control<QListView>("resultsList")->geometry(), pixels(105, 720, 3615, 4935));
    EXPECT_EQ(control<QLabel>("commandsHeading")->pos(), pixels(4560, 420, 0, 0).topLeft());
    EXPECT_EQ(control<QWidget>("TextCommands")->geometry(), pixels(3780, 630, 3000, 3360));
    // This page starts at 660 twips against 630 for the text page, which puts it two pixels lower:
    // 44 instead of 42.
    EXPECT_EQ(control<QWidget>("AttributeCommands")->geometry(), pixels(3780, 660, 3000, 3360));
    EXPECT_EQ(control<QLabel>("simulationPicture")->geometry(), pixels(3780, 4245, 1005, 795));
    EXPECT_EQ(control<QLabel>("simulationTitle")->pos(), pixels(4890, 4380, 1605, 300).topLeft());
    EXPECT_GE(control<QLabel>("simulationTitle")->width(), control<QLabel>("simulationTitle")->sizeHint().width());
    EXPECT_EQ(control<QLabel>("simulationVersion")->geometry(), pixels(4890, 4710, 1845, 660));
    EXPECT_EQ(control<QPushButton>("exitSimulationButton")->geometry(), pixels(5070, 5415, 1575, 375));
    EXPECT_EQ(control<QPushButton>("exitSimulationButton")->text(), "Exit Simulation");
    EXPECT_EQ(control<QLineEdit>("prefixEdit")->toolTip(),
              "Enter characters to be added to the beginning of the file name.");
    // The test never sets this command, so the box shows the value a fresh state starts with.
    EXPECT_EQ(control<QComboBox>("whileAddingNumbCombo")->currentText(), "Keep File Name and Ext");

    // A name wider than the list scrolls sideways.
    QCoreApplication::processEvents();
    // The range is set when the list lays itself out, so the pending events have to be handled
    // before it is read.
    EXPECT_GT(control<QListView>("resultsList")->horizontalScrollBar()->maximum(), 0);

    expectEveryControlNamed(*w);
}

}  // namespace
}  // namespace tv::test
