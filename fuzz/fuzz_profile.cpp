// The batch settings file's reader and writer on any text: the input is the
// file, a section name and values; after the write every other section reads
// as before, and the written values read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/PrivateProfile.h"

namespace {

// The names under which a reader could find something: the text between "["
// and the last "]" of every line that starts a section, and the text before
// the first "=" of every other line. Found by a separate, simpler scan than
// the reader's own, so a line the reader mistakes for something else is
// still looked up.
struct Probe {
    QString section;
    QString key;
};

QList<Probe> probesOf(const QByteArray& ini) {
    QList<Probe> probes;
    QString section;
    for (QByteArray line : ini.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            qsizetype close = line.lastIndexOf(']');
            section = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1)).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && probes.size() < 64) probes.append({section, QString::fromUtf8(line.left(equals)).trimmed()});
    }
    return probes;
}

// Names are matched without their surrounding blanks and tabs.
QString blankTrimmed(QString name) {
    while (name.startsWith(u' ') || name.startsWith(u'\t')) name.remove(0, 1);
    while (name.endsWith(u' ') || name.endsWith(u'\t')) name.chop(1);
    return name;
}

bool sameName(const QString& a, const QString& b) {
    return blankTrimmed(a).compare(blankTrimmed(b), Qt::CaseInsensitive) == 0;
}

// Plain words read back exactly as written.
QString plainWord(const QByteArray& bytes) {
    QString word;
    for (char c : bytes)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) word.append(QLatin1Char(c));
    return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input: the section name, a line end, the values "key=value" separated
    // by "\x01", a "\x02", then the file.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype fileStart = input.indexOf('\x02');
    if (fileStart < 0) return 0;
    QByteArray ini = input.mid(fileStart + 1);
    const QByteArray head = input.left(fileStart);
    const qsizetype lineEnd = head.indexOf('\n');
    const QString section = QString::fromUtf8(head.left(lineEnd < 0 ? head.size() : lineEnd));
    tv::ProfileValues values;
    tv::ProfileValues plain;
    if (lineEnd >= 0) {
        for (const QByteArray& pair : head.mid(lineEnd + 1).split('\x01')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals <= 0) continue;
            const QString key = QString::fromUtf8(pair.left(equals));
            values.push_back({key, QString::fromUtf8(pair.mid(equals + 1))});
            const QString plainKey = plainWord(pair.left(equals));
            if (!plainKey.isEmpty()) plain.push_back({plainKey, plainWord(pair.mid(equals + 1))});
        }
    }

    const QList<Probe> probes = probesOf(ini);
    QList<QString> before;
    for (const Probe& p : probes) before.append(tv::profileValue(ini, p.section, p.key));

    if (!tv::setProfileValues(ini, section, values)) {
        // Refused: only a section name that cannot stand on one line, or a
        // key that would not read back as itself.
        bool refusable = section.contains(QLatin1Char('\n')) || section.contains(QLatin1Char('\r'));
        for (const auto& [key, value] : values) {
            const QString name = blankTrimmed(key);
            refusable = refusable || name.isEmpty() || name.contains(QLatin1Char('=')) ||
                        name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')) ||
                        name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';'));
        }
        if (!refusable) std::abort();
        return 0;
    }
    for (qsizetype i = 0; i < probes.size(); ++i) {
        if (sameName(probes[i].section, section)) continue;
        if (tv::profileValue(ini, probes[i].section, probes[i].key) != before[i]) std::abort();  // lost or changed
    }

    // A plain section name and plain keys and values read back as written.
    const QString plainSection = plainWord(section.toUtf8());
    if (plainSection.isEmpty() || plain.empty()) return 0;
    if (!tv::setProfileValues(ini, plainSection, plain)) std::abort();
    for (const auto& [key, value] : plain) {
        // The last value written for a key is the one that counts.
        QString expected;
        for (const auto& [k, v] : plain)
            if (sameName(k, key)) expected = v;
        if (tv::profileValue(ini, plainSection, key) != expected.left(tv::kProfileValueLimit)) std::abort();
    }
    return 0;
}
