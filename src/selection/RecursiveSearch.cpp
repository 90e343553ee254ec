#include "selection/Selection.h"

#include <algorithm>
#include <exception>

#include <QLocale>

#include "selection/PathText.h"

namespace tv {

QString groupedNumber(std::uint64_t value) {
    const QString digits = QString::number(value);
    const QString separator = QLocale().groupSeparator();
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

void Selection::RecurseFolders() {
    bool search = true;
    if (prefs_.messagesEnabled)
        search = prompt_.ask(QStringLiteral("Get SubFolders and Files That Matches File Spec..??"), QString(),
                             PromptButtons::YesNo) == PromptAnswer::Yes;
    if (search) {
        status_.setStatusText(QStringLiteral("Recursing SubFolder Files, Please Wait!!"));
        status_.setBusy(true);
        dropListingWidths();
        selectList.files.clear();
        selectList.folders.clear();
        std::uint64_t FileCount = 0;
        std::uint64_t DirCount = 0;
        // The total is carried in 64 bits, so a library of many gigabytes
        // still gets its counts and total reported.
        const std::uint64_t total = FindFiles(selectedFolder, filter, FileCount, DirCount);
        try {
            status_.setStatusText(QString::number(FileCount) + QStringLiteral(" Files Found In ") +
                                  QString::number(DirCount + 1) + QStringLiteral(" Folders") +
                                  QStringLiteral("   Total Size = ") + groupedNumber(total) +
                                  QStringLiteral(" Bytes"));
        } catch (const std::exception&) {
            status_.setStatusText(QStringLiteral("Recursion Complete"));
        }
        status_.setBusy(false);
    }
    updateSelectListExtents();
}

// Each found folder goes to the top of the folder select list, so the list
// reads in the reverse of the order found. The search appends and the list
// is turned around before and after, which leaves the same order as
// inserting every folder at the top without moving the list each time.
std::uint64_t Selection::FindFiles(const QString& path, const QString& SearchStr, std::uint64_t& FileCount,
                                   std::uint64_t& DirCount) {
    std::reverse(selectList.folders.begin(), selectList.folders.end());
    const std::uint64_t total = findFilesInto(path, SearchStr, FileCount, DirCount);
    std::reverse(selectList.folders.begin(), selectList.folders.end());
    return total;
}

// One folder: its subfolders, then its matching files, then each subfolder
// in the order found, so only one listing is open at a time. A failure ends
// this folder's search with what it found so far; the caller goes on.
std::uint64_t Selection::findFilesInto(const QString& path, const QString& SearchStr, std::uint64_t& FileCount,
                                       std::uint64_t& DirCount) {
    const QString folder = withTrailingSlash(path);
    std::uint64_t total = 0;
    auto unexpected = [this](const FsError& error) {
        prompt_.ask(QStringLiteral("Error: ") + QString::number(error.code) + QStringLiteral(" - ") +
                        error.description,
                    QStringLiteral("Unexpected Error"), PromptButtons::Ok);
    };

    // The scan leaves system folders out itself, from the entries' own
    // bytes: a name that cannot be shown exactly costs at most its own
    // subtree, never its siblings. Files are not looked at here. The scan's
    // folder bit comes from the entry itself, so a symbolic link to a folder
    // is never followed: no cycles, and nothing outside the chosen tree.
    // A listing that fails part way (a share dropping, an I/O error) still
    // gives the entries read before; they are added and counted, and only
    // then is the failure reported.
    DirEntries entries;
    const FsError folderError =
        fs_.ScanDirectory(folder, QStringLiteral("*"), AttrFolder | AttrHidden | AdmitFoldersOnly, false, entries);
    QStringList subfolders;
    for (const DirEntry& entry : entries) {
        if (entry.name == QLatin1String(".") || entry.name == QLatin1String("..")) continue;
        if (!(entry.bits & AttrFolder) || (entry.bits & AttrSystem)) continue;
        subfolders.append(entry.name);
        ++DirCount;
        selectList.folders.push_back(tv::SelectFolder{folder + entry.name, false});
    }
    if (folderError) {
        unexpected(folderError);
        return total;
    }

    entries.clear();
    const FsError fileError =
        fs_.ScanDirectory(folder, SearchStr, AttrHidden | AttrSystem | AttrReadOnly, true, entries);
    for (const DirEntry& entry : entries) {
        if (entry.bits & AttrFolder) continue;
        total += entry.length;
        ++FileCount;
        selectList.files.push_back(SelectFile{entry.name, folder, false});
    }
    if (fileError) {
        unexpected(fileError);
        return total;
    }

    for (const QString& name : subfolders) total += findFilesInto(folder + name + QLatin1Char('/'), SearchStr, FileCount, DirCount);
    return total;
}

}  // namespace tv
