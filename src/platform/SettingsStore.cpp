#include "platform/SettingsStore.h"

#include <QSettings>

namespace tv {

namespace {
const QString kVyx = QStringLiteral("Vyx");

QString settingsKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }
}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kVyx, kVyx)) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const {
    const QVariant value = settings_->value(settingsKey(section, key));
    if (!value.isValid()) return defaultValue;
    // An INI line holding an unquoted comma reads back as a list; join it so a
    // value edited by hand still reaches the program as the text it was.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(settingsKey(section, key), value);
    // Other windows read the store right after a Done; make it visible at once.
    settings_->sync();
}

}  // namespace tv
