#pragma once

#include <gtest/gtest.h>

#include "FaultyFileSystem.h"
#include "platform/PosixFileSystem.h"
#include "runs/AppState.h"
#include "runs/Runs.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {

class SimulationSpy : public SimulationOpener {
public:
    void openSimulation(SimulationKind kind) override { opened.push_back(kind); }
    std::vector<SimulationKind> opened;
};

// Points the select window of state at dir, so the end steps list it.
inline void pointSelectionAt(AppState& state, const TempDir& dir) {
    state.selection.selectedFolder = dir.path();
    state.selection.listedFolder = dir.path();
}

// Creates the files in dir (content = their name) and lists them in this order.
inline void listFilesIn(AppState& state, TempDir& dir, const QStringList& names) {
    for (const QString& name : names) {
        dir.makeFile(name, name.toUtf8());
        state.selection.renameList.appendFile({dir.folder() + name, name, dir.folder()});
    }
}

// A second state over a folder of its own, for table cases that each need
// untouched files; it shares the fixture's file system and status.
struct FreshRun {
    FreshRun(FileSystem& fs, StatusReporter& status, SimulationOpener& simulation)
        : state(fs, prompt, status, simulation, sevenPixelsPerCharacter) {
        pointSelectionAt(state, dir);
    }
    ~FreshRun() { EXPECT_TRUE(prompt.allAnswersUsed()) << "a scripted answer was never asked for"; }
    void listFiles(const QStringList& names) { listFilesIn(state, dir, names); }
    TempDir dir;
    ScriptedPrompt prompt;
    AppState state;
};

// The real file system, and one over it that can be told to refuse calls.
struct RealDisk {
    PosixFileSystem real;
};
struct FaultyDisk : RealDisk, FaultyFileSystem {
    FaultyDisk() : FaultyFileSystem(real) {}
};

// A state over a real temporary folder, with scripted answers and a file
// system that can be told to refuse calls.
class RunFixture : public ::testing::Test, protected TestState<SimulationSpy, FaultyDisk> {
protected:
    RunFixture() { pointSelectionAt(state, dir); }
    ~RunFixture() override { EXPECT_TRUE(prompt.allAnswersUsed()) << "a scripted answer was never asked for"; }

    void listFiles(const QStringList& names) { listFilesIn(state, dir, names); }
    void listFolders(const QStringList& relatives) {
        state.selection.renameList.setMode(ListMode::Folders);
        for (const QString& relative : relatives) {
            dir.makeFolder(relative);
            state.selection.renameList.insertFolder(dir.path() + '/' + relative, FolderOrder::AddAll);
        }
    }
    QStringList listedNames() const {
        QStringList names;
        for (const RenameEntry& e : state.selection.renameList.files()) names << e.name;
        return names;
    }
    void messages(bool on, const QString& policy = QStringLiteral("None")) {
        state.prefs.messagesEnabled = on;
        state.prefs.attributedFiles = policy;
    }
    std::uint32_t attributes(const QString& name) {
        std::uint32_t bits = 0;
        EXPECT_TRUE(real.GetAttributes(dir.folder() + name, bits).ok()) << name.toStdString();
        return bits;
    }
    void setAttributes(const QString& name, std::uint32_t bits) {
        ASSERT_TRUE(real.SetAttributes(dir.folder() + name, bits).ok()) << name.toStdString();
    }
    QString path(const QString& name) const { return dir.folder() + name; }
    // Question i as asked: text, title, buttons, icon.
    void expectAsked(std::size_t i, const QString& text, const QString& title, PromptButtons buttons,
                     PromptIcon icon = PromptIcon::None) {
        ASSERT_LT(i, prompt.asked().size());
        const ScriptedPrompt::Question& q = prompt.asked()[i];
        EXPECT_EQ(q.text, text);
        EXPECT_EQ(q.title, title);
        EXPECT_EQ(q.buttons, buttons);
        EXPECT_EQ(q.icon, icon);
    }

    TempDir dir;
    PosixFileSystem& real = fs.real;
};

}  // namespace tv::test
