#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QTimer>

#include "app/CommandLineWaits.h"
#include "app/ProgramArguments.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {
namespace {

// Scripted answers behind the counter of error messages, as the program's
// unattended run has them.
struct ScriptedAnswers {
    ScriptedPrompt scripted;
};
struct CountedScriptedPrompt : ScriptedAnswers, ErrorCountingPrompt {
    CountedScriptedPrompt() : ErrorCountingPrompt(scripted) {}
};

class QtCommandLineRunTest : public ::testing::Test,
                             protected TestState<NoSimulation, PosixFileSystem, CountedScriptedPrompt> {
protected:
    // Ending the program outside its main loop leaves every later nested
    // loop (a message box's, in another test) ending at once; the main loop
    // clears that mark when it returns.
    void TearDown() override {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    TempDir program;
    ScriptedPrompt& scripted = prompt.scripted;
};

// Ends the program's event loops in a moment. The timer belongs to the test,
// so one that has not fired when the test ends cannot end a later test's loop.
std::unique_ptr<QTimer> endProgramSoon() {
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [] { QCoreApplication::exit(0); });
    timer->start(1);
    return timer;
}

TEST_F(QtCommandLineRunTest, AWaitKeepsEventsFlowingAndEndsEarlyWhenTheProgramEnds) {
    QtBatchHost host({}, {});
    bool ticked = false;
    QTimer::singleShot(1, [&] { ticked = true; });
    EXPECT_TRUE(host.wait(30));
    EXPECT_TRUE(ticked);
    const auto ender = endProgramSoon();
    EXPECT_FALSE(host.wait(60000));
}

TEST_F(QtCommandLineRunTest, ErrorMessagesOfTheRunGiveExitStatusOne) {
    ASSERT_TRUE(runsWithoutScreen());
    CommandLineRun quiet(state, prompt, {}, QStringList());
    quiet.setSettingsFile(BatchSettingsFile(program.path()));
    quiet.start();   // nothing to run: it ends at once
    EXPECT_EQ(quiet.exitStatus(), 0);
    EXPECT_EQ(quiet.exitStatus(3), 3);

    int shown = 0;
    CommandLineRun run(state, prompt, [&] { ++shown; }, QStringList{"x"});
    run.setSettingsFile(BatchSettingsFile(program.path()));
    scripted.then(PromptAnswer::Ok);
    // Unattended, the run waits before it ends the program; ending it
    // earlier cuts the wait short.
    const auto ender = endProgramSoon();
    run.start();
    EXPECT_EQ(scripted.asked().size(), 1u);
    EXPECT_EQ(run.exitStatus(), 1);
    EXPECT_GT(shown, 0);
}

TEST(ProgramArgumentsTest, Help) {
    EXPECT_TRUE(helpText("/x/TessaVane.INI").contains("Batch settings file: /x/TessaVane.INI\n"));
    EXPECT_TRUE(helpText("/x/TessaVane.INI")
                    .contains("program ends 5 seconds after the last setting, when the last number given is\nabove 0."));
    EXPECT_EQ(programVersionLine(), "TessaVane 3.4.2");
}

}  // namespace
}  // namespace tv::test
