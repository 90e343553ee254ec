#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "support/Controls.h"
#include "support/NoSimulation.h"
#include "platform/PosixFileSystem.h"
#include "platform/SettingsStore.h"
#include "platform/StatusReporter.h"
#include "runs/AppState.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TextWidth.h"

namespace tv::test {


// The main window's state over a temporary folder, with scripted answers and
// a settings store in an INI file of that folder.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : store(dir.folder() + "store.ini") {}

    template <typename T>
    static T* control(QWidget& window, const QString& name) {
        return controlOf<T>(window, name);
    }
    static void click(QWidget& window, const QString& name);

    TempDir dir;
    SettingsStore store;
    PosixFileSystem fs;
    ScriptedPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState state{fs, prompt, status, simulation, sevenPixelsPerCharacter};
};

}  // namespace tv::test
