// The batch settings window's boxes and drive list in a person's hands: the
// program's one key filter, and a drive picked again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "app/Beep.h"
#include "app/BatchSettingsWindow.h"
#include "app/FolderTreeModel.h"
#include "platform/PosixFileSystem.h"
#include "support/NoSimulation.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TextWidth.h"

namespace tv::test {
namespace {

class BatchSettingsKeysTest : public ::testing::Test {
protected:
    BatchSettingsKeysTest() {
        main.selection.ChangeDrive("/");
        window.open();
    }
    QLineEdit* box(const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    TempDir program;
    TempDir files;
    PosixFileSystem fs;
    ScriptedPrompt prompt;
    MemoryStatusReporter status;
    NoSimulation simulation;
    AppState main{fs, prompt, status, simulation, sevenPixelsPerCharacter};
    BatchSettingsFile file{program.path()};
    SettingsStore store{program.folder() + "prefs.ini"};
    BatchSettingsWindow window{main, file, store};
};

// Keys that insert no character move and edit in a digits box: Delete
// deletes, Tab moves on; a letter still beeps.
TEST_F(BatchSettingsKeysTest, DigitBoxesTakeTabAndDeleteAndRefuseLetters) {
    QApplication::setActiveWindow(&window);
    QLineEdit* incBy = box("incByBox");
    ASSERT_NE(incBy, nullptr);
    incBy->setText("12");
    incBy->setFocus();
    incBy->setCursorPosition(0);
    const int before = beepCount();
    QTest::keyClick(incBy, Qt::Key_Delete);
    EXPECT_EQ(incBy->text(), "2");
    QTest::keyClick(incBy, Qt::Key_A);
    EXPECT_EQ(incBy->text(), "2");
    EXPECT_EQ(beepCount() - before, 1);
    QTest::keyClick(incBy, Qt::Key_Tab);
    EXPECT_EQ(beepCount() - before, 1);
    EXPECT_NE(QApplication::focusWidget(), incBy);
}

// Picking the drive already shown keeps the tree where it is.
TEST_F(BatchSettingsKeysTest, PickingTheShownDriveChangesNothing) {
    auto* tree = window.findChild<QTreeView*>("folderTree");
    auto* model = qobject_cast<FolderTreeModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex folder = model->indexOfFolder(files.path());
    ASSERT_TRUE(folder.isValid());
    tree->setCurrentIndex(folder);
    ASSERT_EQ(window.form().treeFolder, files.path());
    auto* drives = window.findChild<QComboBox*>("driveList");
    ASSERT_NE(drives, nullptr);
    emit drives->textActivated(drives->currentText());
    EXPECT_EQ(window.form().treeFolder, files.path());
}

}  // namespace
}  // namespace tv::test
