#include "runs/StartupFolder.h"

#include "selection/PathText.h"

namespace tv {

namespace {

bool isUnder(const QString& folder, const QString& root) {
    return folder == root || withTrailingSlash(folder).startsWith(withTrailingSlash(root));
}

// A stored folder is applied only when it is still a folder on a drive that
// answers, below that drive's root. Anything else is a failure of the step.
bool applyStored(AppState& state) {
    const Preferences& prefs = state.prefs;
    const QString none = QStringLiteral("None");
    if (prefs.startupFolder == none || prefs.startupDrive == none) return false;
    const QString drive = prefs.startupDrive;
    const QString folder = prefs.startupFolder;
    if (!folder.startsWith(QLatin1Char('/')) || !isUnder(folder, drive)) return false;
    if (!state.selection.DriveIsAvailable(withTrailingSlash(drive))) return false;
    std::uint32_t bits = 0;
    if (!state.fs.GetAttributes(folder, bits).ok() || !(bits & AttrFolder)) return false;

    Selection& sel = state.selection;
    if (sel.driveText != drive) sel.ChangeDrive(drive);
    sel.selectedFolder = folder;
    sel.driveText = driveOfFolder(folder, state.fs.ListDrives());
    sel.SelectFolder();
    return true;
}

// The drive list takes the folder's drive (changing the drive only when it
// differs), the tree selects the folder, and the folder is listed.
void showOnItsDrive(AppState& state, const QString& folder) {
    Selection& sel = state.selection;
    const QString drive = driveOfFolder(folder, state.fs.ListDrives());
    if (sel.driveText != drive) sel.ChangeDrive(drive);
    sel.selectedFolder = folder;
    sel.driveText = drive;
    sel.SelectFolder();
}

}  // namespace

QString driveOfFolder(const QString& folder, const QStringList& drives) {
    QString best = QStringLiteral("/");
    for (const QString& drive : drives)
        if (isUnder(folder, drive) && drive.size() > best.size()) best = drive;
    return best;
}

QString startFolder(AppState& state, const QString& home) {
    const QString root = QStringLiteral("/");
    if (!home.startsWith(QLatin1Char('/'))) return root;
    // Whether it can be listed; folders only and no stored marks, so that a
    // large home folder costs little more than reading its names.
    DirEntries entries;
    const std::uint32_t cheap = AdmitFoldersOnly | AttrFolder | AttrHidden | AttrSystem;
    if (!state.fs.ScanDirectory(withTrailingSlash(home), QStringLiteral("*"), cheap, false, entries).ok())
        return root;
    // A drive that does not answer would be refused with a message; a start
    // shows none, so it stays on the root instead.
    const QString drive = driveOfFolder(home, state.fs.ListDrives());
    if (!state.selection.DriveIsAvailable(withTrailingSlash(drive))) return root;
    return home;
}

void ShowFolder(AppState& state, const QString& folder) { showOnItsDrive(state, folder); }

void ApplyStartupFolder(AppState& state, const QString& home) {
    if (applyStored(state)) return;
    showOnItsDrive(state, startFolder(state, home));
}

void ShowStartFolder(AppState& state, const QString& home) {
    const QString folder = startFolder(state, home);
    // The window has just been built: the drive is changed even when the
    // drive list already reads it, so that the tree gets its root.
    state.selection.ChangeDrive(driveOfFolder(folder, state.fs.ListDrives()));
    showOnItsDrive(state, folder);
}

}  // namespace tv
