#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "support/NoSimulation.h"
#include "platform/PosixFileSystem.h"
#include "platform/SettingsStore.h"
#include "platform/StatusReporter.h"
#include "runs/AppState.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

namespace tv::test {


// The main window's state over a temporary folder, with scripted answers and
// a settings store in an INI file of that folder.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : store(dir.folder() + "store.ini") {}

    // A control of window by object name; fails the test when it is missing.
    template <typename T>
    static T* control(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void click(QWidget& window, const QString& name);
    // Every control of window (buttons, lists, boxes, labels, frames, tabs)
    // has an object name and an accessible name; Qt's own parts are passed over.
    static void expectEveryControlNamed(QWidget& window);

    TempDir dir;
    SettingsStore store;
    PosixFileSystem fs;
    ScriptedPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState state{fs, prompt, status, simulation, [](const QString& text) { return 6.0 * text.size(); }};
};

}  // namespace tv::test
