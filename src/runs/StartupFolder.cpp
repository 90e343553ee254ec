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

}  // namespace

QString driveOfFolder(const QString& folder, const QStringList& drives) {
    QString best = QStringLiteral("/");
    for (const QString& drive : drives)
        if (isUnder(folder, drive) && drive.size() > best.size()) best = drive;
    return best;
}

void ApplyStartupFolder(AppState& state) {
    if (applyStored(state)) return;
    Selection& sel = state.selection;
    const QString root = QStringLiteral("/");
    if (sel.driveText != root) sel.ChangeDrive(root);
    sel.selectedFolder = root;
    sel.driveText = root;
    sel.SelectFolder();
}

void ShowStartFolder(AppState& state) {
    Selection& sel = state.selection;
    sel.ChangeDrive(QStringLiteral("/"));
    sel.driveText = driveOfFolder(sel.selectedFolder, state.fs.ListDrives());
    sel.SelectFolder();
}

}  // namespace tv
