#include "runs/OpenedPaths.h"

#include <climits>
#include <cstdlib>

#include <QDir>
#include <QFile>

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

// A word that can only mean a file: a folder in it, or a dot (an extension,
// "./x") without being a number. "Setting #3" or "-x" are no such words.
bool looksLikePath(const QString& argument) {
    if (argument.startsWith(QLatin1Char('-'))) return false;
    if (argument.contains(QLatin1Char('/'))) return true;
    bool number = false;
    argument.toDouble(&number);
    return argument.contains(QLatin1Char('.')) && !number;
}

std::optional<std::uint32_t> attributesOf(FileSystem& fs, const QString& path) {
    std::uint32_t bits = 0;
    if (fs.GetAttributes(path, bits).ok()) return bits;
    return undecodableAttributes(fs, path);
}

}  // namespace

QString absoluteArgumentPath(const QString& argument, const QString& currentFolder) {
    if (argument.isEmpty()) return QString();
    const QString joined = argument.startsWith(QLatin1Char('/')) ? argument : currentFolder + QLatin1Char('/') + argument;
    const QStringList parts = joined.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.contains(QStringLiteral(".."))) return QDir::cleanPath(joined);
    // cleanPath would take "link/.." as the folder that holds the link; the
    // system means the parent of the folder the link points to. The folder
    // part goes to the system, the last name stays as written (it may be a
    // link itself, which is what the user opened).
    QStringList folderParts = parts;
    while (!folderParts.isEmpty() && folderParts.back() == QLatin1String(".")) folderParts.removeLast();
    QString last;
    if (!folderParts.isEmpty() && folderParts.back() != QLatin1String("..")) last = folderParts.takeLast();
    const QByteArray folder = QFile::encodeName(QLatin1Char('/') + folderParts.join(QLatin1Char('/')));
    char resolved[PATH_MAX];
    if (!::realpath(folder.constData(), resolved)) return QString();
    const QString real = QFile::decodeName(resolved);
    if (last.isEmpty()) return real;
    return real == QLatin1String("/") ? real + last : real + QLatin1Char('/') + last;
}

StartArguments splitStartArguments(FileSystem& fs, const QStringList& arguments, const QString& currentFolder) {
    StartArguments out;
    bool pathsOnly = false;
    for (const QString& argument : arguments) {
        if (!pathsOnly && argument == QLatin1String("--")) {
            pathsOnly = true;
            continue;
        }
        const QString path = absoluteArgumentPath(argument, currentFolder);
        if (!path.isEmpty() && attributesOf(fs, path)) {
            out.paths.append(path);
            continue;
        }
        if (pathsOnly || looksLikePath(argument))
            out.missing.append(argument);
        else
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
