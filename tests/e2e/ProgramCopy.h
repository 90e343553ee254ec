#pragma once

// The program itself, started from a temporary program folder that holds
// its settings file. The program finds that file beside itself, so the
// binary is copied there: a symbolic link would be resolved back to the
// build folder. Its per-user settings are the test's own, never the user's.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/BatchSettingsFile.h"
#include "support/TempDir.h"

namespace tv::test {

struct ProgramRun {
    int exitCode = -1;   // -1 when the program did not end normally
    QByteArray out;
    QByteArray err;
};

class ProgramCopyTest : public ::testing::Test {
protected:
    ProgramCopyTest() {
        program = root.folder() + "program/tessavane";
        root.makeFolder("program");
        root.makeFolder("config");
        root.makeFolder("work");
        EXPECT_TRUE(QFile::copy(QStringLiteral(TV_PROGRAM), program));
    }

    void save(int number, const ProfileValues& values) {
        BatchSettingsFile file(root.folder() + "program");
        ASSERT_TRUE(file.write(batchSectionName(number), values));
    }

    // The environment of a run under the offscreen platform.
    static QProcessEnvironment offscreen() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
    // As cron starts programs: no display of any kind, no platform chosen,
    // no runtime folder (Qt warns about that one), no logging rules.
    static QProcessEnvironment noDisplay() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "QT_LOGGING_RULES"})
            env.remove(name);
        return env;
    }

    ProgramRun run(const QStringList& args, QProcessEnvironment env) {
        QProcess process;
        env.insert("HOME", root.folder() + "config");
        env.insert("XDG_CONFIG_HOME", root.folder() + "config");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingFolder.isEmpty() ? root.path() : workingFolder);
        process.start(program, args);
        EXPECT_TRUE(process.waitForFinished(60000)) << "the program did not end by itself";
        ProgramRun outcome;
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput();
        outcome.err = process.readAllStandardError();
        return outcome;
    }

    TempDir root;
    QString program;
    QString workingFolder;   // the shell's folder for relative arguments; root when empty
};

}  // namespace tv::test
