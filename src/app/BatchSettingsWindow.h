#pragma once

#include <memory>

#include <QWidget>

#include "batch/BatchSettingsForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;

// "TessaVane Batch Settings": composes, saves, reloads and clears numbered
// batch settings. It shows a BatchSettingsForm and passes its events on;
// nothing here renames anything or changes the main window.
namespace tv {

class CommandPageControls;
class FolderTreeModel;

// No signals of its own, so it needs no meta-object code.
class BatchSettingsWindow : public QWidget {
public:
    // main is read once on each opening; messages go through its Prompt.
    BatchSettingsWindow(AppState& main, BatchSettingsFile& file, SettingsStore& store, QWidget* parent = nullptr);
    ~BatchSettingsWindow() override;

    // Settings > Set Batch Settings: loads from the main window and shows the
    // window, or brings an open one to the front without loading again.
    void open();

    const BatchSettingsForm& form() const { return form_; }

private:
    QWidget* buildLeftColumn();
    QWidget* buildMiddleColumn();
    QWidget* buildRightColumn();
    QCheckBox* addCheckBox(const QString& name, const QString& caption, const QString& tooltip);
    QPushButton* addButton(const QString& name, const QString& caption, const QString& tooltip);

    // Shows the form's values; the widgets' own signals are held back.
    void showForm();
    void showTree();
    void showExtent(QListWidget* list, int extent);
    // Runs an operation of the form and shows the result.
    template <typename F>
    void act(F&& operation) {
        operation();
        showForm();
    }

    AppState& main_;
    BatchSettingsForm form_;
    bool showing_ = false;

    QComboBox* driveList_ = nullptr;
    QTreeView* folderTree_ = nullptr;
    FolderTreeModel* folderModel_ = nullptr;
    QCheckBox* recurse_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    QListWidget* filePreview_ = nullptr;
    QListWidget* folderPreview_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QCheckBox* renameFiles_ = nullptr;
    QCheckBox* renameFolders_ = nullptr;
    QLabel* pageCaption_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::unique_ptr<CommandPageControls> commandControls_;
    QCheckBox* simulation_ = nullptr;
    QCheckBox* rename_ = nullptr;
    QCheckBox* copyAs_ = nullptr;
    QCheckBox* closeAfter_ = nullptr;
    QComboBox* settingSelector_ = nullptr;
    QPushButton* getSetting_ = nullptr;
};

}  // namespace tv
