#pragma once

#include <memory>

#include <QString>

class QSettings;

// Per-user text values by section and key, under organisation and
// application "Vyx". Reading an absent value gives the reader's default.
namespace tv {

class SettingsStore {
public:
    // The user's own store (QSettings, native format, user scope).
    SettingsStore();
    // A store in the given INI file; tests use this so they never touch the
    // user's real settings.
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore();

    QString read(const QString& section, const QString& key, const QString& defaultValue) const;
    // Whether anything is stored for section/key, even an empty text.
    bool contains(const QString& section, const QString& key) const;
    void write(const QString& section, const QString& key, const QString& value);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tv
