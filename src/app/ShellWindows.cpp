/*
 * Creates the secondary windows on demand and tracks each through a QPointer, which becomes null
 * when its window is deleted. The windows delete themselves on closing, so a null pointer leads to
 * a new window and any other value to bringing the existing one forward. The help commands share
 * openHelp, which returns null once it has reported why there is no manual to show. The dialogs
 * and the URL opener are replaceable members, read at the moment they are needed.
 */
#include "app/ShellWindows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QWidget>

#include "app/HelpWindow.h"
#include "app/HistoryWindow.h"
#include "app/PreferencesWindow.h"
#include "app/WindowPlacement.h"
#include "platform/ManualLocation.h"
#include "runs/AppState.h"
#include "runs/HistoryFile.h"

namespace tv {

// parent serves twice: it owns this object and becomes the parent widget of each window opened
// later.
ShellWindows::ShellWindows(AppState& state, SettingsStore& store, QString dataFolder, QWidget* parent)
    : QObject(parent), state_(state), store_(store), dataFolder_(std::move(dataFolder)), parent_(parent),
      manualFolders_(manualFolders(QCoreApplication::applicationDirPath())), programName_(programBaseName()),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {}

// If the parent has already deleted a window, its QPointer is null and the delete does nothing.
ShellWindows::~ShellWindows() {
    // The windows hold references to the dialogs owned here.
    delete history_.data();
    delete preferences_.data();
    delete help_.data();
}

// Only the addresses are kept, so both objects must outlive this one. Call it before openHistory:
// a history window that is already open keeps the dialogs it was built with.
void ShellWindows::setDialogs(SaveFileDialog& saveDialog, HistoryPrinter& printer) {
    saveDialog_ = &saveDialog;
    printer_ = &printer;
}

QUrl ShellWindows::homePageUrl() const { return tv::homePageUrl(manualFolders_); }

void ShellWindows::openPreferences() {
    if (preferences_) return bringToFront(*preferences_);
    preferences_ = new PreferencesWindow(state_, store_, parent_);
    preferences_->setAttribute(Qt::WA_DeleteOnClose);
    showCentred(*preferences_);
}

void ShellWindows::openHistory() {
    if (history_) return bringToFront(*history_);
    history_ = new HistoryWindow(state_, {*saveDialog_, *printer_, dataFolder_, programName_}, parent_);
    // Closing drops the copy; the next open takes a fresh one.
    history_->setAttribute(Qt::WA_DeleteOnClose);
    showCentred(*history_);
}

HelpWindow* ShellWindows::openHelp() {
    // An open help window is reused without looking for the manual or reading it again.
    if (help_) {
        bringToFront(*help_);
        return help_;
    }
    const QString manual = findManual(manualFolders_);
    if (manual.isEmpty()) {
        state_.prompt.ask(
            QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
            kApplicationTitle, PromptButtons::Ok, PromptIcon::Information);
        return nullptr;
    }
    QFile file(manual);
    if (!file.open(QIODevice::ReadOnly)) {
        state_.prompt.ask(file.errorString(), kApplicationTitle, PromptButtons::Ok);
        return nullptr;
    }
    // The whole manual is read and decoded as UTF-8 here, so the file can close when this function
    // returns.
    help_ = new HelpWindow(manual, QString::fromUtf8(file.readAll()), parent_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
    showCentred(*help_);
    return help_;
}

void ShellWindows::helpContents() {
    if (HelpWindow* help = openHelp()) help->showContents();
}

void ShellWindows::helpSearch() {
    if (HelpWindow* help = openHelp()) help->showSearch();
}

void ShellWindows::openHomePage() {
    // Nothing is reported when the desktop cannot open it.
    const QUrl url = homePageUrl();
    if (url.isValid()) openUrl_(url);
}

}  // namespace tv
