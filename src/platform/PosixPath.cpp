/*
 * Splits full paths at the last "/", turns them into bytes for system calls, and builds the errors
 * that belong to a path or a new name. A rename or copy passes through in order: splitPath parts
 * the source, nameInSameFolder takes the new name out of the target, encodePath makes the bytes,
 * and checkNewName judges the name by its encoded length. The functions keep no state, and an
 * FsError built from {} means success.
 */
#include "platform/PosixPath.h"

#include <cerrno>
#include <cstring>

#include <QStringEncoder>

namespace tv::posix {

namespace {
constexpr QChar kReplacement(0xFFFD);
}

// Without a "/" the search ends at -1, so the folder is empty and the whole text is the name;
// "/d/a.txt" stops at 2 and gives "/d/" and "a.txt".
SplitPath splitPath(QStringView fullPath) {
    // A plain loop: this runs several times per file of a run.
    qsizetype slash = fullPath.size() - 1;
    while (slash >= 0 && fullPath[slash] != u'/') --slash;
    return {fullPath.first(slash + 1), fullPath.sliced(slash + 1)};
}

FsError encodePath(QStringView path, QByteArray& bytes) {
    if (path.contains(QChar(0)))
        return {FsInvalidName, QStringLiteral("The path holds a NUL character: %1").arg(path)};
    if (!path.isValidUtf16())
        return {FsUndecodableName, QStringLiteral("The path holds characters that have no exact file name form: %1").arg(path)};
    // Into the room bytes has already: a caller that keeps its buffer
    // encodes a run's paths without asking for memory each time.
    QStringEncoder utf8(QStringEncoder::Utf8);
    // UTF-8 needs at most three bytes per UTF-16 unit: U+20AC is one unit and three bytes, a
    // surrogate pair two units and four bytes. The unused tail is cut off afterwards.
    bytes.resize(path.size() * 3);
    bytes.truncate(utf8.appendToBuffer(bytes.data(), path) - bytes.data());
    return {};
}

// Searching bytes is sound because UTF-8 never uses the value of "/" inside a longer character.
qsizetype folderLength(const QByteArray& pathBytes) {
    qsizetype slash = pathBytes.size() - 1;
    while (slash >= 0 && pathBytes[slash] != '/') --slash;
    return slash + 1;
}

QByteArray folderOf(const QByteArray& pathBytes) { return pathBytes.left(folderLength(pathBytes)); }

QString decodeName(const char* bytes) { return QString::fromUtf8(bytes, static_cast<qsizetype>(std::strlen(bytes))); }

FsError errnoError(int error) { return {error, QString::fromLocal8Bit(std::strerror(error))}; }

FsError pathError(int error, const QString& path) {
    // Other errors, such as EACCES, keep their own meaning even when the path holds U+FFFD.
    if ((error == ENOENT || error == ENOTDIR) && path.contains(kReplacement))
        return {FsUndecodableName,
                QStringLiteral("The name %1 was shown with \uFFFD for bytes that are not valid UTF-8; "
                               "it cannot be named exactly").arg(path)};
    if (error == ENAMETOOLONG)
        return {FsInvalidName, QStringLiteral("The name is longer than the file system allows: %1").arg(path)};
    return errnoError(error);
}

FsError checkNewName(QStringView name, qsizetype nameBytes, long nameMax) {
    if (name.isEmpty()) return {FsInvalidName, QStringLiteral("The new name is empty")};
    if (name == u"." || name == u"..")
        return {FsInvalidName, QStringLiteral("\"%1\" cannot be a file name").arg(name)};
    if (name.contains(u'/') || name.contains(QChar(0)))
        return {FsInvalidName, QStringLiteral("A file name cannot hold \"/\" or NUL: %1").arg(name)};
    // Bytes count here, not characters: 200 times "é" is 400 bytes and fails a limit of 255.
    // plainPaths passes 0 and 1 to test only the form of an old name.
    if (nameBytes > nameMax)
        return {FsInvalidName,
                QStringLiteral("The name is longer than the file system allows (%1 bytes): %2").arg(nameMax).arg(name)};
    return {};
}

FsError nameInSameFolder(const SplitPath& from, QStringView target, QStringView& name) {
    if (from.name.isEmpty() || from.name == u"." || from.name == u"..")
        return {FsInvalidName, QStringLiteral("Not the path of a file or folder: %1%2").arg(from.folder, from.name)};
    // The folder ends in "/", so "/a/bc" does not pass as lying in "/a/b/". The comparison is
    // case-sensitive.
    if (!target.startsWith(from.folder))
        return {FsLeavesFolder, QStringLiteral("%1 is not in the folder %2").arg(target, from.folder)};
    // Whatever follows the folder must be a bare name; "../x" or "sub/x"
    // would move the entry elsewhere.
    name = target.mid(from.folder.size());
    return {};
}

bool isDotName(QStringView name) { return name.startsWith(u'.') && name != u"." && name != u".."; }

bool isDotName(const char* name) {
    // The tests run left to right and stop at the terminator, so a short name is not read past its
    // end. "..." and "..a" count as dot names.
    return name[0] == '.' && name[1] != '\0' && !(name[1] == '.' && name[2] == '\0');
}

}  // namespace tv::posix
