/*
 * Holds the state behind the batch settings window and carries out its actions. load() fills it
 * from the main window's state, the setters and pressPage() keep dependent boxes in step, and
 * saving or getting a setting moves the values to or from the settings file. Drive, tree and
 * preview form a chain: a drive change selects its root folder, and a newly selected folder
 * rebuilds the preview. The check box setters call one another, and each stops when its box
 * already has the wanted state, which is what ends the chain.
 */
#include "batch/BatchSettingsForm.h"

#include "batch/SettingValues.h"
#include "core/PatternRule.h"
#include "platform/NameOrder.h"
#include "platform/Wildcard.h"
#include "selection/PathText.h"
#include "selection/Selection.h"

namespace tv {

namespace {

const QString kRoot = QStringLiteral("/");
const QString kMessageTitle = QStringLiteral("TessaVane Message");

}  // namespace

// The file system, prompt, settings file and store are kept as references, so they must outlive
// the form.
BatchSettingsForm::BatchSettingsForm(FileSystem& fs, Prompt& prompt, BatchSettingsFile& file, SettingsStore& store,
                                     WidthMeasure measure)
    : fs_(fs), prompt_(prompt), file_(file), store_(store), measure_(std::move(measure)) {}

QStringList BatchSettingsForm::settingNames() {
    QStringList names;
    for (int i = 1; i <= 100; ++i) names.append(batchSectionName(i));
    return names;
}

void BatchSettingsForm::load(const AppState& main) {
    // Nothing is kept from an earlier opening.
    pageCaption = QStringLiteral("Rename Commands");
    simulationEnabled = getSettingEnabled = copyAsEnabled = renameFoldersEnabled = true;
    treeRoot.clear();
    treeFolder.clear();
    // With previewFolder empty, the first folder selected below counts as new and its preview is
    // built, even if it was the one shown at the last opening.
    previewFolder.clear();
    drive = main.selection.driveText;
    // The choices and the command boxes as the main window has them; the
    // attribute boxes and the other check boxes start unchecked.
    commands = main.commands;
    // The choice lists take the entries the main window's lists have
    // selected, not a text typed over them.
    commands.mode = main.pageView.selectedChoices.mode;
    commands.extMode = main.pageView.selectedChoices.extMode;
    commands.caseMode = main.pageView.selectedChoices.caseMode;
    commands.whileAddingNumb = main.pageView.selectedChoices.whileAddingNumb;
    commands.setReadOnly = commands.setHidden = commands.setArchive = commands.setSystem = commands.addToAttrib =
        false;
    // Set directly rather than through setFilter(), which would scan at once; changeDrive() below
    // builds the preview with this filter.
    filter = QStringLiteral("*.*");
    simulation = recurse = rename = copyAs = false;
    // A main window on its attribute page opens this one on the number page.
    page = main.page == CommandPage::TextCommands ? CommandPage::TextCommands : CommandPage::NumberCommands;
    settingName = batchSectionName(1);
    const bool files = main.selection.renameList.mode() == ListMode::Files;
    // The two boxes are assigned without their setters, so no reactions run; the preview, caption
    // and field states that follow from them are set by hand here.
    renameFiles = files;
    renameFolders = !files;
    folderPreviewShown = !files;
    previewCaption = files ? QStringLiteral("File Select Window") : QStringLiteral("Folder Select Window");
    fileFieldsEnabled = files;
    closeAfter = store_.read(QStringLiteral("Auto Exit"), QStringLiteral("Auto Exit"), QStringLiteral("False")) ==
                 QStringLiteral("True");
    changeDrive(drive);
    selectFolder(treeFolder);
}

void BatchSettingsForm::changeDrive(const QString& text) {
    drive = text;
    const QString root = withTrailingSlash(text);
    // Text that does not start with a slash is refused without a scan. A scan that succeeds but
    // finds no entries also counts as unavailable.
    bool accessible = root.startsWith(QLatin1Char('/'));
    if (accessible) {
        DirEntries entries;
        accessible = fs_.ScanDirectory(root, QStringLiteral("*.*"), AttrFolder | AttrHidden | AttrSystem | AttrReadOnly,
                                       false, entries)
                         .ok() &&
                     !entries.empty();
    }
    if (accessible) {
        treeRoot = root;
        // The last good drive belongs to Selection, not to this form, so a drive accepted here is
        // also the one Selection sees as good.
        Selection::LastGoodDrive() = root;
        selectFolder(root);
        return;
    }
    prompt_.ask(root + QStringLiteral(" is unavailable."), QString(), PromptButtons::Ok, PromptIcon::Warning);
    const QString back = Selection::LastGoodDrive().isEmpty() ? kRoot : Selection::LastGoodDrive();
    // Going back to a drive that fails itself would never end.
    if (back == root) return;
    // The last good drive is kept as a root ("/media/usb/"); the selector
    // goes back to the mount point's own text, the entry it lists and the
    // value a save writes.
    QString mountPoint = back;
    while (mountPoint.size() > 1 && mountPoint.endsWith(QLatin1Char('/'))) mountPoint.chop(1);
    // The fallback is checked like any other drive. If "/media/a" fails and the last good one is
    // "/media/b/", the second call tries "/media/b"; should that fail too, it gives its own
    // message and stops, because its root equals the fallback.
    changeDrive(mountPoint);
}

void BatchSettingsForm::pickDrive(const QString& text) {
    if (text != drive) changeDrive(text);
}

bool BatchSettingsForm::selectFolder(const QString& folder) {
    std::uint32_t bits = 0;
    // Checked before anything is assigned, so a refused folder leaves tree and preview as they
    // were.
    if (folder.isEmpty() || !fs_.GetAttributes(folder, bits).ok() || !(bits & AttrFolder)) return false;
    treeFolder = folder;
    // Selecting the folder already previewed does not scan it again, so changes on disk since then
    // do not show up this way.
    if (treeFolder != previewFolder) {
        previewFolder = treeFolder;
        rebuildPreview();
    }
    return true;
}

void BatchSettingsForm::setFilter(const QString& text) {
    filter = text;
    rebuildPreview();
}

void BatchSettingsForm::rebuildPreview() {
    // Both lists are emptied first, so a folder that cannot be scanned shows nothing rather than
    // the entries of the one before.
    filePreview.clear();
    folderPreview.clear();
    const QString folder = withTrailingSlash(previewFolder);
    DirEntries entries;
    // Plain, read-only, archive and system files; hidden ones are left out.
    if (!previewFolder.isEmpty() && fs_.ScanDirectory(folder, QStringLiteral("*"), AttrSystem, false, entries).ok()) {
        // The filter applies to file names only; the folder preview lists each folder found.
        const Wildcard spec(filter);
        for (const DirEntry& entry : entries)
            if (!(entry.bits & AttrFolder) && spec.matches(entry.name)) filePreview.append(entry.name);
    }
    entries.clear();
    if (!previewFolder.isEmpty() &&
        fs_.ScanDirectory(folder, QStringLiteral("*"), AttrFolder | AttrHidden | AttrSystem, false, entries).ok()) {
        for (const DirEntry& entry : entries)
            if (entry.bits & AttrFolder) folderPreview.append(entry.name);
    }
    sortNamesIgnoringCase(filePreview);
    sortNamesIgnoringCase(folderPreview);
    for (QString& name : folderPreview) name.prepend(folder);
    // The file extent is passed into the folder extent's calculation, so it has to be computed
    // first.
    filePreviewExtent = horizontalExtent(filePreview, measure_);
    folderPreviewExtent = horizontalExtent(folderPreview, measure_, filePreviewExtent);
}

void BatchSettingsForm::pressPage(CommandPage shown) {
    // Set before the boxes change, because setRename() and renameFilesReaction() go by the page.
    // Leaving the text page with Copy As checked, for example, unchecks it and so checks Rename.
    page = shown;
    switch (shown) {
    case CommandPage::TextCommands:
        pageCaption = QStringLiteral("Rename Commands");
        simulationEnabled = getSettingEnabled = copyAsEnabled = renameFoldersEnabled = true;
        break;
    case CommandPage::NumberCommands:
        pageCaption = QStringLiteral("Number Commands");
        simulationEnabled = getSettingEnabled = true;
        setCopyAs(false);
        copyAsEnabled = false;
        setRenameFolders(false);
        renameFoldersEnabled = false;
        // Needed although unchecking the folders box checks this one: if both boxes were already
        // unchecked, setRenameFolders(false) returns early and runs no reaction.
        setRenameFiles(true);
        break;
    case CommandPage::AttributeCommands:
        pageCaption = QStringLiteral("Attribute Commands");
        // Cleared as well as disabled, so a save from this page does not carry a check mark the
        // user can no longer remove.
        simulation = false;
        simulationEnabled = false;
        setCopyAs(false);
        copyAsEnabled = false;
        setRenameFolders(false);
        renameFoldersEnabled = false;
        setRenameFiles(true);
        break;
    }
}

// Rename takes the opposite state on any page. Checking Copy As while Rename is checked unchecks
// Rename, whose own call back here finds the state already set and ends.
void BatchSettingsForm::setCopyAs(bool on) {
    if (copyAs == on) return;
    copyAs = on;
    setRename(!copyAs);
}

void BatchSettingsForm::setRename(bool on) {
    if (rename == on) return;
    rename = on;
    // Only the text page ties Copy As to Rename in this direction: unchecking Rename there checks
    // Copy As, while on the other pages Copy As stays as it is.
    if (page == CommandPage::TextCommands) setCopyAs(!rename);
}

void BatchSettingsForm::setRenameFiles(bool on) {
    if (renameFiles == on) return;
    renameFiles = on;
    renameFilesReaction();
}

void BatchSettingsForm::setRenameFolders(bool on) {
    if (renameFolders == on) return;
    renameFolders = on;
    renameFoldersReaction();
}

// Unchecking the files box on the text page checks the folders box, whose reaction then shows the
// folder preview. On the other pages the folders box is left alone.
void BatchSettingsForm::renameFilesReaction() {
    if (renameFiles) {
        folderPreviewShown = false;
        previewCaption = QStringLiteral("File Select Window");
        fileFieldsEnabled = true;
    }
    if (page == CommandPage::TextCommands) setRenameFolders(!renameFiles);
}

// Unchecking the folders box checks the files box on any page, and that box's reaction switches
// the preview back to files.
void BatchSettingsForm::renameFoldersReaction() {
    if (!renameFolders) {
        setRenameFiles(true);
        return;
    }
    // Runs before the folder preview is shown. The files box's reaction may call
    // setRenameFolders(true), which returns at once because the box is already checked.
    setRenameFiles(false);
    folderPreviewShown = true;
    previewCaption = QStringLiteral("Folder Select Window");
}

// The main window's filters with two exceptions of this window's own.
bool BatchSettingsForm::acceptsKey(CommandField field, QChar key) const {
    const bool pattern = patternModeSelected(commands);
    switch (field) {
    // Search For refuses the wildcards here, as Replace With does, unless
    // it holds a pattern.
    case CommandField::Search:
        return pattern ? acceptsTypedKey(field, key, renameFolders, true)
                       : acceptsTypedKey(CommandField::Replace, key, renameFolders, false);
    // Start Pos'n and Number of Characters To Remove take every key here.
    case CommandField::Remove:
    case CommandField::StartPos: return true;
    default: return acceptsTypedKey(field, key, renameFolders, pattern);
    }
}

// Replaces the command values with CommandSet's defaults. Drive, filter and the check boxes kept
// outside commands are untouched; ClearSetting() deals with those itself.
void BatchSettingsForm::ClearCommands() { commands = CommandSet{}; }

ProfileValues BatchSettingsForm::settingValues() const {
    ProfileValues values;
    // settingKeys() decides both which keys are written and their order. A new kind of target
    // needs its own case below, or its value is written empty.
    for (const SettingKey& key : settingKeys()) {
        QString value;
        switch (key.target) {
        case SettingTarget::Command: value = commandValue(commands, key); break;
        case SettingTarget::Drive: value = drive; break;
        case SettingTarget::Dir: value = previewFolder; break;
        case SettingTarget::Filter: value = filter; break;
        case SettingTarget::Recurse: value = yesNo(recurse); break;
        case SettingTarget::Simulate: value = yesNo(simulation); break;
        case SettingTarget::Rename: value = yesNo(rename); break;
        case SettingTarget::Copy: value = yesNo(copyAs); break;
        case SettingTarget::DisplayTab: value = displayTabValue(page); break;
        case SettingTarget::ShowFolders: value = yesNo(renameFolders); break;
        }
        values.push_back({QString::fromLatin1(key.key), value});
    }
    return values;
}

// The whole section is written in one replacement of the file, so a failure
// leaves the old setting whole and is reported once, instead of a success.
void BatchSettingsForm::SaveSetting() {
    const QString section = settingName;
    if (!file_.write(section, settingValues())) {
        prompt_.ask(QStringLiteral("Can't Find or Problem With ") + file_.path(), QStringLiteral("Error Saving Setting"),
                    PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    prompt_.ask(section + QStringLiteral(" has been saved!!"), kMessageTitle, PromptButtons::Ok,
                PromptIcon::Information);
}

// Names the value read last, so it must be called before the next read: a Dir of "/gone" that
// cannot be selected is reported as "/gone".
void BatchSettingsForm::getSettingError() {
    prompt_.ask(QStringLiteral("Can't Find ") + lastRead_ + QStringLiteral(" or Problem With ") + file_.path(),
                QStringLiteral("Error Getting Setting"), PromptButtons::Ok, PromptIcon::Error);
}

void BatchSettingsForm::GetSetting() {
    if (!file_.exists()) {
        prompt_.ask(QStringLiteral("Can't Find ") + file_.path() + QStringLiteral("\n\n(Save Some Settings First)"),
                    QStringLiteral("TessaVane Warning"), PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    // There but unreadable: every value would read as empty and wipe the
    // window, so nothing is loaded.
    if (!file_.readable()) {
        lastRead_.clear();
        getSettingError();
        return;
    }
    // The drive and folder are first listed unfiltered; the setting's own filter follows once its
    // folder is selected.
    if (filter != QStringLiteral("*.*")) setFilter(QStringLiteral("*.*"));
    const QString section = settingName;
    // Each read goes through here so that lastRead_ is up to date for an error message.
    auto read = [&](const char* key) {
        lastRead_ = file_.read(section, QString::fromLatin1(key));
        return lastRead_;
    };
    auto readCommands = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) applyCommandValue(commands, settingKey(key), read(key));
    };

    const QString driveValue = read("Drive");
    // Must come before Dir, since a drive change selects the drive's root. With Drive "/media/usb"
    // and Dir "/media/usb/music", the other order would end at the root. An empty or unchanged
    // drive skips the change.
    if (!driveValue.isEmpty() && driveValue != drive) changeDrive(driveValue);
    const QString dir = read("Dir");
    if (!selectFolder(dir.isEmpty() ? kRoot : dir)) getSettingError();
    const QString filterValue = read("Filter");
    if (filterValue != filter) setFilter(filterValue);
    recurse = isYes(read("Recurse"));
    readCommands({"Prefix", "Suffix", "Search", "Replace", "Mode", "Ext", "Case"});
    simulation = isYes(read("Simulate"));
    readCommands({"Prefix#", "Suffix#", "Search#", "End#", "Replace#", "IncBy", "Leading0", "Trailing0", "Ext#"});
    // Their reactions go by the page shown before the load.
    setRename(isYes(read("Rename")));
    setCopyAs(isYes(read("Copy")));
    // Only the page switches; its caption and the enabled states stay.
    page = pageFromDisplayTab(read("Display Tab"));
    if (isYes(read("Show Folders"))) {
        // The setters do nothing for a box already in the wanted state, so the reaction is also
        // called directly to make the preview and caption match.
        setRenameFolders(true);
        setRenameFiles(false);
        renameFoldersReaction();
    } else {
        setRenameFiles(true);
        // Needed off the text page, where checking the files box does not uncheck the folders box.
        setRenameFolders(false);
        renameFilesReaction();
    }
    readCommands({"Ext Mode", "Start Pos", "Remove", "SetReadOnly", "SetHidden", "SetArchive", "SetSystem",
                  "AddToAttrib", "WhileAddingNumb"});
    prompt_.ask(section + QStringLiteral(" has been loaded!!"), kMessageTitle, PromptButtons::Ok,
                PromptIcon::Information);
}

// Also writes the result to the file, replacing what was saved under the setting name shown.
void BatchSettingsForm::ClearSetting() {
    ClearCommands();
    if (drive != kRoot) changeDrive(kRoot);
    // changeDrive() is skipped when the drive is already "/", yet the tree may stand at a folder
    // such as "/home", so the root is selected here in either case.
    selectFolder(kRoot);
    if (filter != QStringLiteral("*.*")) setFilter(QStringLiteral("*.*"));
    simulation = false;
    recurse = false;
    setRename(false);
    setCopyAs(false);
    SaveSetting();
}

void BatchSettingsForm::Done() {
    // load() compares the stored text exactly with "True", so the spelling must match there and
    // here.
    store_.write(QStringLiteral("Auto Exit"), QStringLiteral("Auto Exit"),
                 closeAfter ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace tv
