#include "runs/OpenedPaths.h"

#include <QDir>

#include "runs/StartupFolder.h"

namespace tv {

namespace {

// The folder that holds path; "/" for an entry of the root and the root.
QString parentFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// A name that is not UTF-8 arrives as the lists show it, with U+FFFD, and
// cannot be looked up by that text. Its folder is listed instead: when
// exactly one entry there is shown under that name, that is the one meant
// (the select window would add the same entry).
std::optional<std::uint32_t> undecodableAttributes(FileSystem& fs, const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!name.contains(QChar::ReplacementCharacter)) return std::nullopt;
    QString folder = parentFolder(path);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    DirEntries entries;
    if (!fs.ScanDirectory(folder, QStringLiteral("*"), AttrFolder | AttrHidden | AttrSystem, false, entries).ok())
        return std::nullopt;
    std::optional<std::uint32_t> found;
    for (const DirEntry& entry : entries) {
        if (entry.name != name) continue;
        if (found) return std::nullopt;   // two entries look alike: none is meant for sure
        found = entry.bits;
    }
    return found;
}

std::optional<std::uint32_t> attributesOf(FileSystem& fs, const QString& path) {
    std::uint32_t bits = 0;
    if (fs.GetAttributes(path, bits).ok()) return bits;
    return undecodableAttributes(fs, path);
}

}  // namespace

StartArguments splitStartArguments(FileSystem& fs, const QStringList& arguments) {
    StartArguments out;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('/'))) {
            const QString path = QDir::cleanPath(argument);
            if (attributesOf(fs, path)) {
                out.paths.append(path);
                continue;
            }
        }
        out.others.append(argument);
    }
    return out;
}

void OpenPaths(AppState& state, const QStringList& paths) {
    if (paths.isEmpty()) return;
    ShowFolder(state, parentFolder(paths.first()));
    bool anyFile = false;
    bool anyFolder = false;
    std::vector<std::optional<std::uint32_t>> attributes;
    attributes.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) {
        attributes.push_back(attributesOf(state.fs, path));
        if (attributes.back()) (*attributes.back() & AttrFolder ? anyFolder : anyFile) = true;
    }
    Selection& selection = state.selection;
    const ListMode wanted = anyFolder && !anyFile ? ListMode::Folders : ListMode::Files;
    if (selection.renameList.mode() != wanted) selection.ToggleFolderMode(state.commands);
    selection.AddDropped(paths, attributes);
}

}  // namespace tv
