#pragma once

#include <QLocale>

#include <gtest/gtest.h>

#include "FakeFileSystem.h"
#include "core/Preferences.h"
#include "platform/StatusReporter.h"
#include "selection/Selection.h"
#include "support/ScriptedPrompt.h"
#include "support/TextWidth.h"

namespace tv::test {

// Sets the locale the status text formats with, for one test.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Remembers every status text and progress value in order, and how often
// the busy pointer was shown.
class RecordingStatus : public MemoryStatusReporter {
public:
    void setStatusText(const QString& text) override {
        MemoryStatusReporter::setStatusText(text);
        texts.append(text);
    }
    void setProgressValue(int percent) override {
        MemoryStatusReporter::setProgressValue(percent);
        values.push_back(percent);
    }
    void setBusy(bool busy) override {
        MemoryStatusReporter::setBusy(busy);
        if (busy) ++busyShown;
    }
    void forget() {
        texts.clear();
        values.clear();
        busyShown = 0;
    }
    QStringList texts;
    std::vector<int> values;
    int busyShown = 0;  // times the busy pointer was put up
};

// A Selection over any file system, with a recording prompt and status.
template <typename Fs>
struct SelectionOver : ::testing::Test {
    Fs fs;
    RecordingStatus status;
    ScriptedPrompt prompt;
    Preferences prefs;
    Selection sel{fs, status, prompt, prefs, sevenPixelsPerCharacter};

    SelectionOver() { Selection::LastGoodDrive().clear(); }
    ~SelectionOver() override {
        Selection::LastGoodDrive().clear();
        EXPECT_TRUE(prompt.allAnswersUsed());
    }

    QStringList folderPaths() const {
        QStringList out;
        for (const FolderEntry& f : sel.renameList.folders()) out << f.path;
        return out;
    }
    QStringList fileFullPaths() const {
        QStringList out;
        for (const RenameEntry& e : sel.renameList.files()) out << e.fullPath;
        return out;
    }
    QStringList selectFolderPaths() const {
        QStringList out;
        for (const tv::SelectFolder& f : sel.selectList.folders) out << f.path;
        return out;
    }
    QStringList selectFilePaths() const {
        QStringList out;
        for (const SelectFile& f : sel.selectList.files) out << f.folder + f.name;
        return out;
    }
};

using FakeSelection = SelectionOver<FakeFileSystem>;

}  // namespace tv::test
