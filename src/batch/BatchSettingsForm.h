#pragma once

#include <QString>
#include <QStringList>

#include "core/CommandSet.h"
#include "platform/BatchSettingsFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "runs/AppState.h"
#include "selection/HorizontalExtent.h"

// Everything the batch settings window shows, without widgets, and what its
// buttons and boxes do. Setting a check box through its setter runs the
// box's reaction when its state changes, as a click does; the window only
// shows these values and passes its events on. It never changes the main
// window's state.
namespace tv {

class BatchSettingsForm {
public:
    BatchSettingsForm(FileSystem& fs, Prompt& prompt, BatchSettingsFile& file, SettingsStore& store,
                      WidthMeasure measure);

    // Opening the window: takes the main window's drive, choices, command
    // boxes, page and mode, the Auto Exit preference, then the drive.
    void load(const AppState& main);

    // Left column
    QString drive;            // the drive selector's text (a mount point)
    QString treeRoot;
    QString treeFolder;       // the folder tree's selected folder
    bool recurse = false;

    // Middle column
    QString previewCaption = QStringLiteral("File Select Window");
    bool folderPreviewShown = false;
    QString previewFolder;    // whose entries the preview shows; saved as Dir
    QStringList filePreview;  // names, hidden files left out
    QStringList folderPreview;  // full paths
    int filePreviewExtent = 0;
    int folderPreviewExtent = 0;
    QString filter = QStringLiteral("*.*");
    bool renameFiles = true;
    bool renameFolders = false;
    bool renameFoldersEnabled = true;

    // Right column
    QString pageCaption = QStringLiteral("Rename Commands");
    CommandPage page = CommandPage::NumberCommands;
    CommandSet commands;
    // Ext, Ext Mode, every number box, While Adding #'s and their labels.
    bool fileFieldsEnabled = true;
    bool simulation = false;
    bool simulationEnabled = true;
    bool rename = false;
    bool copyAs = false;
    bool copyAsEnabled = true;
    bool closeAfter = false;  // "Close After last Rename Command"
    bool getSettingEnabled = true;
    QString settingName = QStringLiteral("Setting #1");

    // Drive selector change. An inaccessible drive says so and goes back to
    // the last good drive.
    void changeDrive(const QString& text);
    // The user picks a drive in the selector: the drive already shown is no
    // change, and the tree and the preview stay as they are.
    void pickDrive(const QString& text);
    // Folder tree selection change. Returns false for a folder that is not
    // there (nothing changes then).
    bool selectFolder(const QString& folder);
    void setFilter(const QString& text);
    void pressPage(CommandPage shown);

    void setCopyAs(bool on);
    void setRename(bool on);
    void setRenameFiles(bool on);
    void setRenameFolders(bool on);

    // Whether a key typed into a command box reaches it.
    bool acceptsKey(CommandField field, QChar key) const;

    void ClearCommands();
    void SaveSetting();
    void GetSetting();
    void ClearSetting();
    // Stores the Auto Exit preference; the window then closes.
    void Done();

    // The values a save writes, in the file's key order.
    ProfileValues settingValues() const;

    static QStringList settingNames();   // "Setting #1" ... "Setting #100"

private:
    void rebuildPreview();
    void renameFilesReaction();
    void renameFoldersReaction();
    void getSettingError();

    FileSystem& fs_;
    Prompt& prompt_;
    BatchSettingsFile& file_;
    SettingsStore& store_;
    WidthMeasure measure_;
    QString lastRead_;
};

}  // namespace tv
