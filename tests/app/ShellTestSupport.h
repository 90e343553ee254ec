#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "platform/SettingsStore.h"
#include "support/Controls.h"
#include "support/TempDir.h"
#include "support/TestState.h"

namespace tv::test {

// The main window's state over a temporary folder, with scripted answers and
// a settings store in an INI file of that folder.
class ShellFixture : public ::testing::Test, protected TestState<> {
protected:
    ShellFixture() : store(dir.folder() + "store.ini") {}

    template <typename T>
    static T* control(QWidget& window, const QString& name) {
        return controlOf<T>(window, name);
    }
    static void click(QWidget& window, const QString& name);

    TempDir dir;
    SettingsStore store;
};

}  // namespace tv::test
