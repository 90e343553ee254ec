#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>

namespace tv {

namespace {
const QString kVyx = QStringLiteral("Vyx");

QString settingsKey(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A section or key name as the file spells it: "%XX" stands for the
// character XX, "%UXXXX" for the code point XXXX, the rest for itself.
QString unescapedName(const QByteArray& raw) {
    QString name;
    QByteArray plain;
    auto flush = [&] {
        name += QString::fromUtf8(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int digits = i + 1 < raw.size() && raw[i + 1] == 'U' ? 4 : 2;
        const qsizetype first = digits == 4 ? i + 2 : i + 1;
        int value = raw[i] == '%' && first + digits <= raw.size() ? 0 : -1;
        for (int d = 0; value >= 0 && d < digits; ++d) {
            const int h = hexValue(raw[first + d]);
            value = h < 0 ? -1 : value * 16 + h;
        }
        if (value < 0) {
            plain += raw[i];
            continue;
        }
        flush();
        name += QChar(char16_t(value));
        i = first + digits - 1;
    }
    flush();
    return name;
}

// The text after "=" as one value: quotes and backslash escapes resolved as
// the settings file writes them, blanks around the whole trimmed, and every
// comma kept where it stands with the blanks beside it. An unquoted ";"
// starts a comment.
QString unescapedValue(const QByteArray& raw) {
    const QString text = QString::fromUtf8(raw).trimmed();
    QString value;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (c == u';' && !quoted) {  // the rest of the line is a comment
            while (value.endsWith(u' ') || value.endsWith(u'\t')) value.chop(1);
            break;
        }
        if (c != u'\\' || i + 1 == text.size()) {
            value += c;
            continue;
        }
        const QChar e = text[++i];
        switch (e.unicode()) {
        case 'a': value += u'\a'; break;
        case 'b': value += u'\b'; break;
        case 'f': value += u'\f'; break;
        case 'n': value += u'\n'; break;
        case 'r': value += u'\r'; break;
        case 't': value += u'\t'; break;
        case 'v': value += u'\v'; break;
        case 'x': {
            int code = 0;
            while (i + 1 < text.size() && text[i + 1].unicode() < 128 && hexValue(char(text[i + 1].unicode())) >= 0)
                code = code * 16 + hexValue(char(text[++i].unicode()));
            value += QChar(char16_t(code));
            break;
        }
        default: value += e; break;  // \" \' \? \\ and the rest stand for themselves
        }
    }
    return value;
}

// The value of section/key exactly as the settings file holds it, or a null
// string when the file does not have it on a line of its own.
QString rawValue(const QString& file, const QString& section, const QString& key) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QString found;
    QString current;
    for (QByteArray line : in.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            current = unescapedName(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (current != section || equals <= 0 || line.startsWith(';')) continue;
        if (unescapedName(line.left(equals).trimmed()) == key) found = unescapedValue(line.mid(equals + 1));
    }
    return found;
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kVyx, kVyx)) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const {
    const QVariant value = settings_->value(settingsKey(section, key));
    if (!value.isValid()) return defaultValue;
    // A line edited by hand with an unquoted comma reads as a list, which
    // loses the blanks around each comma; the value is then read from the
    // file's own line, so it reaches the program exactly as it stands there.
    if (value.typeId() == QMetaType::QStringList) {
        const QString exact = rawValue(settings_->fileName(), section, key);
        return exact.isNull() ? value.toStringList().join(QLatin1Char(',')) : exact;
    }
    return value.toString();
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
    return settings_->contains(settingsKey(section, key));
}

void SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(settingsKey(section, key), value);
    // Other windows read the store right after a Done; make it visible at once.
    settings_->sync();
}

}  // namespace tv
