#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include "app/HistoryDialogs.h"

class QWidget;

namespace tv {

struct AppState;
class SettingsStore;
class PreferencesWindow;
class HistoryWindow;
class HelpWindow;

// The main window's secondary windows and help commands, each one call:
// the preferences, the rename history, help contents and search, and the
// home page. Every window is modeless; asking for one that is open brings
// it to the front as it is.
class ShellWindows : public QObject {
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // dataFolder: where "Temp.txt" goes and the save dialog starts
    // (tv::dataFolder() in the program). The manual is looked for beside the
    // program and in its installed share folders.
    ShellWindows(AppState& state, SettingsStore& store, QString dataFolder, QWidget* parent);
    ~ShellWindows() override;

    // For tests: answers for the dialogs, a manual elsewhere, a fake browser.
    void setDialogs(SaveFileDialog& saveDialog, HistoryPrinter& printer);
    void setManualFolders(QStringList folders) { manualFolders_ = std::move(folders); }
    void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }
    void setProgramName(QString name) { programName_ = std::move(name); }

    // The home page address the link labels show.
    QUrl homePageUrl() const;

    PreferencesWindow* preferencesWindow() const { return preferences_; }
    HistoryWindow* historyWindow() const { return history_; }
    HelpWindow* helpWindow() const { return help_; }

public slots:
    void openPreferences();
    void openHistory();
    void helpContents();
    void helpSearch();
    void openHomePage();

private:
    HelpWindow* openHelp();

    AppState& state_;
    SettingsStore& store_;
    QString dataFolder_;
    QWidget* parent_;
    QStringList manualFolders_;
    QString programName_;
    UrlOpener openUrl_;
    QtSaveFileDialog qtSaveDialog_;
    QtHistoryPrinter qtPrinter_;
    SaveFileDialog* saveDialog_ = &qtSaveDialog_;
    HistoryPrinter* printer_ = &qtPrinter_;
    QPointer<PreferencesWindow> preferences_;
    QPointer<HistoryWindow> history_;
    QPointer<HelpWindow> help_;
};

}  // namespace tv
