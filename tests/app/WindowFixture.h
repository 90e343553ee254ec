#pragma once

#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "app/CommandPagesWidget.h"
#include "app/FolderTreeModel.h"
#include "app/MainWindow.h"
#include "platform/PosixFileSystem.h"
#include "support/Controls.h"
#include "support/TempDir.h"

namespace tv::test {

// A real main window over the real file system and a temporary folder. The
// start-up timer is stopped so nothing moves the select window behind the
// test's back; Exit only records that it was asked for.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { makeWindow(Preferences{}); }

    void makeWindow(const Preferences& prefs) {
        window.reset();
        // The design screen, whatever the offscreen platform's screen is.
        window = std::make_unique<MainWindow>(fs, prefs, false, QSize(800, 600));
        window->startupTimer().stop();
        window->setExitAction([this] { ++exits; });
    }

    template <typename T>
    T* find(const char* name) const {
        return controlOf<T>(*window, QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    AppState& state() { return window->state(); }

    // Chooses a folder in the folder tree, as the user would.
    void chooseFolder(const QString& path) {
        auto* tree = find<QTreeView>("folderTree");
        auto* model = static_cast<FolderTreeModel*>(tree->model());
        const QModelIndex index = model->indexOfFolder(path);
        ASSERT_TRUE(index.isValid()) << path.toStdString();
        tree->setCurrentIndex(index);
    }

    // Adds every file of the select list to the rename list.
    void addAllFiles() { button("addAllButton")->click(); }

    // One file, a.txt, in the rename list.
    void listOneFile() {
        dir.makeFile("a.txt");
        chooseFolder(dir.path());
        addAllFiles();
        ASSERT_EQ(state().selection.renameList.files().size(), 1u);
    }
    bool enabled(const char* name) const { return find<QWidget>(name)->isEnabled(); }

    // Answers the next message boxes with the button of the given role and
    // keeps their texts; stops when no box comes for a while.
    void answerBoxes(QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, window.get(), [this, answer] { answerNextBox(answer, 0); });
    }
    void answerNextBox(QMessageBox::StandardButton answer, int idle) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxTexts.append(box->windowTitle() + " | " + box->text());
            QAbstractButton* b = box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok);
            if (b) b->click();
            idle = 0;
        } else if (++idle > 200) {
            return;
        }
        QTimer::singleShot(5, window.get(), [this, answer, idle] { answerNextBox(answer, idle); });
    }

    PosixFileSystem fs;
    TempDir dir;
    std::unique_ptr<MainWindow> window;
    int exits = 0;
    QStringList boxTexts;
};

}  // namespace tv::test
