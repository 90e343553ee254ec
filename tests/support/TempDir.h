#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tv::test {

// A real temporary folder for one test, removed afterwards. path() ends
// without "/"; folder() ends with it, as the rename list keeps folders.
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString folder() const { return dir_.path() + '/'; }

    // Creates a file (and missing parent folders) with the given content.
    QString makeFile(const QString& relative, const QByteArray& content = {});
    QString makeFolder(const QString& relative);
    // Names in a folder (relative to this one), sorted, hidden included.
    QStringList names(const QString& relative = {}) const;
    bool exists(const QString& relative) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

}  // namespace tv::test
