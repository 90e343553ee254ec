#pragma once

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "batch/CommandLineSteps.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {

// Records what the command-line run asks of the program around it; a wait
// returns at once after noting its length.
class FakeHost : public BatchHost {
public:
    bool wait(int milliseconds) override {
        events.push_back("wait " + std::to_string(milliseconds));
        if (duringWait) duringWait();
        return !programEnds;
    }
    void showState() override { ++shown; }
    void exitProgram() override { events.push_back("exit"); }

    std::vector<std::string> events;
    std::function<void()> duringWait;
    bool programEnds = false;   // the program is closed during every wait
    int shown = 0;
};

class SimulationRecorder : public SimulationOpener {
public:
    void openSimulation(SimulationKind kind) override { events.push_back(kind == SimulationKind::Rename ? "open rename" : "open copy"); }
    void closeSimulation() override { events.push_back("close"); }
    std::vector<std::string> events;
};

// A program folder with its settings file and a folder of files to work on.
class BatchRunFixture : public ::testing::Test, protected TestState<SimulationRecorder> {
protected:
    BatchRunFixture() {
        state.selection.ChangeDrive(QStringLiteral("/"));
        state.prefs.messagesEnabled = true;
        state.prefs.autoExit = QStringLiteral("False");
        work = files.path();
    }
    ~BatchRunFixture() override { EXPECT_TRUE(prompt.allAnswersUsed()) << "a scripted answer was never asked for"; }

    // Saves the given keys of setting number; the others stay missing and
    // read as empty.
    void save(int number, const std::map<QString, QString>& values) {
        ProfileValues list;
        for (const auto& [key, value] : values) list.push_back({key, value});
        ASSERT_TRUE(file.write(batchSectionName(number), list));
    }

    QStringList run(const QString& commandLine, bool unattended = false) {
        BatchRun batch{state, file, host, unattended};
        return GetCommandLine(batch, commandLine);
    }

    TempDir program;
    TempDir files;
    QString work;
    BatchSettingsFile file{program.path()};
    FakeHost host;
};

}  // namespace tv::test
