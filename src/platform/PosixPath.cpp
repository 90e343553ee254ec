#include "platform/PosixPath.h"

#include <cerrno>
#include <cstring>

namespace tv::posix {

namespace {
constexpr QChar kReplacement(0xFFFD);
}

SplitPath splitPath(const QString& fullPath) {
    qsizetype slash = fullPath.lastIndexOf(u'/');
    return {fullPath.left(slash + 1), fullPath.mid(slash + 1)};
}

FsError encodePath(const QString& path, QByteArray& bytes) {
    if (path.contains(QChar(0)))
        return {FsInvalidName, QStringLiteral("The path holds a NUL character: %1").arg(path)};
    if (!QStringView(path).isValidUtf16())
        return {FsUndecodableName, QStringLiteral("The path holds characters that have no exact file name form: %1").arg(path)};
    bytes = path.toUtf8();
    return {};
}

QString decodeName(const char* bytes) { return QString::fromUtf8(bytes, static_cast<qsizetype>(std::strlen(bytes))); }

FsError errnoError(int error) { return {error, QString::fromLocal8Bit(std::strerror(error))}; }

FsError pathError(int error, const QString& path) {
    if ((error == ENOENT || error == ENOTDIR) && path.contains(kReplacement))
        return {FsUndecodableName,
                QStringLiteral("The name %1 was shown with \uFFFD for bytes that are not valid UTF-8; "
                               "it cannot be named exactly").arg(path)};
    if (error == ENAMETOOLONG)
        return {FsInvalidName, QStringLiteral("The name is longer than the file system allows: %1").arg(path)};
    return errnoError(error);
}

FsError checkNewName(const QString& name, long nameMax) {
    if (name.isEmpty()) return {FsInvalidName, QStringLiteral("The new name is empty")};
    if (name == u"." || name == u"..")
        return {FsInvalidName, QStringLiteral("\"%1\" cannot be a file name").arg(name)};
    if (name.contains(u'/') || name.contains(QChar(0)))
        return {FsInvalidName, QStringLiteral("A file name cannot hold \"/\" or NUL: %1").arg(name)};
    if (name.toUtf8().size() > nameMax)
        return {FsInvalidName,
                QStringLiteral("The name is longer than the file system allows (%1 bytes): %2").arg(nameMax).arg(name)};
    return {};
}

FsError nameInSameFolder(const QString& source, const QString& target, QString& name) {
    SplitPath from = splitPath(source);
    if (from.name.isEmpty() || from.name == u"." || from.name == u"..")
        return {FsInvalidName, QStringLiteral("Not the path of a file or folder: %1").arg(source)};
    if (!target.startsWith(from.folder))
        return {FsLeavesFolder, QStringLiteral("%1 is not in the folder %2").arg(target, from.folder)};
    // Whatever follows the folder must be a bare name; "../x" or "sub/x"
    // would move the entry elsewhere.
    name = target.mid(from.folder.size());
    return {};
}

bool isDotName(const QString& name) { return name.startsWith(u'.') && name != u"." && name != u".."; }

bool isDotName(const char* name) {
    return name[0] == '.' && name[1] != '\0' && !(name[1] == '.' && name[2] == '\0');
}

}  // namespace tv::posix
