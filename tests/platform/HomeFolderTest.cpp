#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/HomeFolder.h"

namespace tv::test {
namespace {

// $HOME wins, cleaned; without it (unset or empty) the password database
// names the folder, as it does for a login shell.
TEST(HomeFolderTest, HomeVariableFirstThenThePasswordDatabase) {
    const QByteArray old = qgetenv("HOME");
    const bool wasSet = qEnvironmentVariableIsSet("HOME");
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const QString fromDatabase = QDir::cleanPath(QFile::decodeName(entry->pw_dir));

    qputenv("HOME", "/srv//people/ann/");
    EXPECT_EQ(userHomeFolder(), "/srv/people/ann");
    qputenv("HOME", "/");
    EXPECT_EQ(userHomeFolder(), "/");
    qputenv("HOME", "");
    EXPECT_EQ(userHomeFolder(), fromDatabase);
    qunsetenv("HOME");
    EXPECT_EQ(userHomeFolder(), fromDatabase);

    if (wasSet) qputenv("HOME", old);
}

}  // namespace
}  // namespace tv::test
