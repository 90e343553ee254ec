/*
 * Asks getpwuid_r only when HOME is unset or empty, and then for the real user id, not the
 * effective one.
 */
#include "platform/HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include <QDir>
#include <QFile>

namespace tv {

namespace {

QString passwordDatabaseHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1, and then 16384 bytes serve; an entry too big for the buffer yields the
    // empty text.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

}  // namespace

QString userHomeFolder() {
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) home = passwordDatabaseHome();
    if (!home.startsWith(QLatin1Char('/'))) return home;
    return QDir::cleanPath(home);
}

}  // namespace tv
