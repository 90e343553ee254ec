#include "platform/BatchSettingsFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/DataFolder.h"

namespace tv {

const QStringList& batchSettingKeys() {
    static const QStringList keys = {
        QStringLiteral("Drive"),       QStringLiteral("Dir"),          QStringLiteral("Filter"),
        QStringLiteral("Recurse"),     QStringLiteral("Prefix"),       QStringLiteral("Suffix"),
        QStringLiteral("Search"),      QStringLiteral("Replace"),      QStringLiteral("Mode"),
        QStringLiteral("Ext"),         QStringLiteral("Case"),         QStringLiteral("Simulate"),
        QStringLiteral("Prefix#"),     QStringLiteral("Suffix#"),      QStringLiteral("Search#"),
        QStringLiteral("End#"),        QStringLiteral("Replace#"),     QStringLiteral("IncBy"),
        QStringLiteral("Leading0"),    QStringLiteral("Trailing0"),    QStringLiteral("Ext#"),
        QStringLiteral("Rename"),      QStringLiteral("Copy"),         QStringLiteral("Display Tab"),
        QStringLiteral("Show Folders"), QStringLiteral("Ext Mode"),    QStringLiteral("Start Pos"),
        QStringLiteral("Remove"),      QStringLiteral("SetReadOnly"),  QStringLiteral("SetHidden"),
        QStringLiteral("SetArchive"),  QStringLiteral("SetSystem"),    QStringLiteral("AddToAttrib"),
        QStringLiteral("WhileAddingNumb"),
    };
    return keys;
}

QString batchSectionName(int number) { return QStringLiteral("Setting #") + QString::number(number); }

QString yesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

bool isYes(const QString& value) { return value == QStringLiteral("Yes"); }

QString batchSettingsPath(const QString& folder) { return folder + QStringLiteral("/TessaVane.INI"); }

BatchSettingsFile::BatchSettingsFile() : BatchSettingsFile(dataFolder()) {}

BatchSettingsFile::BatchSettingsFile(const QString& folder) : path_(batchSettingsPath(folder)) {}

bool BatchSettingsFile::exists() const { return QFileInfo(path_).isFile(); }

namespace {

// The whole file, or nothing when it cannot be read (a missing file reads
// as empty values).
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

QString BatchSettingsFile::read(const QString& section, const QString& key) const {
    return profileValue(contents(path_), section, key);
}

bool BatchSettingsFile::write(const QString& section, const QString& key, const QString& value) {
    return write(section, ProfileValues{{key, value}});
}

bool BatchSettingsFile::write(const QString& section, const ProfileValues& values) {
    QByteArray ini;
    QFile file(path_);
    if (file.exists()) {
        // An existing file that cannot be read must not be replaced by one
        // holding only the new values.
        if (!file.open(QIODevice::ReadOnly)) {
            lastError_ = file.errorString();
            return false;
        }
        ini = file.readAll();
        file.close();
    }
    if (!setProfileValues(ini, section, values)) {
        lastError_ = QStringLiteral("section name holds a line break");
        return false;
    }
    QString error;
    if (!replaceFileAtomically(path_, ini, &error, fault_)) {
        lastError_ = error;
        return false;
    }
    return true;
}

}  // namespace tv
