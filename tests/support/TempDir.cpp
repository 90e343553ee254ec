/*
 * Builds and inspects a real folder tree through paths relative to the temporary root, with setup
 * problems reported as test failures that let the test run on.
 */
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tv::test {

TempDir::TempDir() : dir_(QDir::tempPath() + "/tessavane-test-XXXXXX") {
    EXPECT_TRUE(dir_.isValid());
}

QString TempDir::makeFile(const QString& relative, const QByteArray& content) {
    QString full = folder() + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << full.toStdString();
    f.write(content);
    return full;
}

QString TempDir::makeFolder(const QString& relative) {
    QString full = folder() + relative;
    EXPECT_TRUE(QDir().mkpath(full)) << full.toStdString();
    return full;
}

QStringList TempDir::names(const QString& relative) const {
    QDir d(folder() + relative);
    QStringList list = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
    // Case counts in this order: "B" comes before "a".
    list.sort();
    return list;
}

bool TempDir::exists(const QString& relative) const {
    // exists() follows links, so a dangling symlink is found only by isSymLink().
    return QFileInfo(folder() + relative).exists() || QFileInfo(folder() + relative).isSymLink();
}

QByteArray TempDir::read(const QString& relative) const {
    QFile f(folder() + relative);
    // An unopenable file reads like an empty one; exists() tells a missing file apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace tv::test
