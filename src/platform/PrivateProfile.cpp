#include "platform/PrivateProfile.h"

#include <cstring>
#include <optional>

#include <QUtf8StringView>

namespace tv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(QByteArray text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == '\r')) --end;
    return text.mid(begin, end - begin);
}

// The characters 0x80 to 0x9F of Windows-1252; the other bytes above 0x7F
// are those of Latin-1. The five bytes the code page leaves unassigned keep
// their own number, as Windows reads them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

bool isUtf8(QByteArrayView bytes) { return QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8(); }

// One line of the file: where its text starts and ends and where the next
// line starts (after its "\n"). The text leaves out the line end, and the
// "\r" of a CR LF end.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

std::vector<Line> splitLines(const QByteArray& ini) {
    std::vector<Line> lines;
    qsizetype pos = 0;
    // A UTF-8 byte order mark is no part of the first line's text.
    if (ini.startsWith("\xEF\xBB\xBF")) pos = 3;
    while (pos < ini.size()) {
        qsizetype newline = ini.indexOf('\n', pos);
        Line line;
        line.begin = pos;
        if (newline < 0) {
            line.end = ini.size();
            line.next = ini.size();
        } else {
            line.end = newline;
            if (line.end > pos && ini[line.end - 1] == '\r') --line.end;
            line.next = newline + 1;
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// A line is UTF-8 when its bytes are; a file written on Windows in its
// code page is not, and such a line reads as Windows-1252, so that "café"
// stays "café" and does not go into file names as "caf\uFFFD". Only the
// lines a change writes are written anew (as UTF-8); every other line keeps
// its bytes.
QString decoded(const QByteArray& ini, const Line& line, const QByteArray& piece) {
    const QByteArrayView text(ini.constData() + line.begin, line.end - line.begin);
    return isUtf8(text) ? QString::fromUtf8(piece) : fromWindows1252(piece);
}

// Where a line's text starts after its blanks (line.end for a blank line).
qsizetype textStart(const QByteArray& ini, const Line& line) {
    qsizetype pos = line.begin;
    while (pos < line.end && isBlank(ini[pos])) ++pos;
    return pos;
}

// A section line starts with "[" (after blanks). Only a few lines of a file
// are, so the names of the others are never made: a large file is read
// without building text for every line.
bool isSectionLine(const QByteArray& ini, const Line& line) {
    const qsizetype pos = textStart(ini, line);
    return pos < line.end && ini[pos] == '[';
}

// The name between "[" and the last "]" (or the line end), blanks trimmed.
QString sectionName(const QByteArray& ini, const Line& line) {
    const qsizetype pos = textStart(ini, line) + 1;
    const QByteArray text = ini.mid(pos, line.end - pos);
    const qsizetype close = text.lastIndexOf(']');
    return decoded(ini, line, trimmedBlanks(close < 0 ? text : text.left(close)));
}

// A key line: not a section or a comment (";"), and holding "=". Gives the
// key's name, blanks trimmed, and where its value starts (after the "=").
bool keyOf(const QByteArray& ini, const Line& line, QString& name, qsizetype& valueBegin) {
    const qsizetype pos = textStart(ini, line);
    if (pos >= line.end || ini[pos] == ';' || ini[pos] == '[') return false;
    const void* found = std::memchr(ini.constData() + pos, '=', std::size_t(line.end - pos));
    if (!found) return false;
    const qsizetype equals = static_cast<const char*>(found) - ini.constData();
    name = decoded(ini, line, trimmedBlanks(ini.mid(pos, equals - pos)));
    valueBegin = equals + 1;
    return true;
}

// Names in the file are read without their surrounding blanks, so a name
// asked for is matched without them too.
bool sameName(const QString& inFile, const QString& asked) {
    qsizetype begin = 0;
    qsizetype end = asked.size();
    while (begin < end && (asked[begin] == QLatin1Char(' ') || asked[begin] == QLatin1Char('\t'))) ++begin;
    while (end > begin && (asked[end - 1] == QLatin1Char(' ') || asked[end - 1] == QLatin1Char('\t'))) --end;
    return inFile.compare(QStringView(asked).mid(begin, end - begin), Qt::CaseInsensitive) == 0;
}

// Names are read from the file without their surrounding blanks, so they are
// looked up and written without them too: a setting typed with a trailing
// blank is found again by the same text.
QString trimmedName(const QString& name) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name[begin] == u' ' || name[begin] == u'\t')) ++begin;
    while (end > begin && (name[end - 1] == u' ' || name[end - 1] == u'\t')) --end;
    return name.mid(begin, end - begin);
}

// A key that, written as a line, reads back as that key: not empty, no "="
// or line break in it, not starting like a section or a comment.
bool keyCanBeWritten(const QString& key) {
    const QString name = trimmedName(key);
    return !name.isEmpty() && !name.contains(u'=') && !name.contains(u'\n') && !name.contains(u'\r') &&
           !name.startsWith(u'[') && !name.startsWith(u';');
}

// Index range [first, last) of the lines after the section's header line, up
// to the next section; nothing when the section is missing.
struct SectionRange {
    std::size_t header = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

std::optional<SectionRange> findSection(const QByteArray& ini, const std::vector<Line>& lines,
                                        const QString& section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isSectionLine(ini, lines[i]) || !sameName(sectionName(ini, lines[i]), section)) continue;
        SectionRange range{i, i + 1, i + 1};
        while (range.last < lines.size() && !isSectionLine(ini, lines[range.last])) ++range.last;
        return range;
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const QByteArray& ini, const std::vector<Line>& lines, const SectionRange& range,
                                   const QString& key, qsizetype& valueBegin) {
    QString name;
    for (std::size_t i = range.first; i < range.last; ++i) {
        if (keyOf(ini, lines[i], name, valueBegin) && sameName(name, key)) return i;
    }
    return std::nullopt;
}

QByteArray lineEndOf(const QByteArray& ini) {
    const qsizetype newline = ini.indexOf('\n');
    if (newline > 0 && ini[newline - 1] == '\r') return "\r\n";
    return "\n";
}

QByteArray oneLine(const QString& value) {
    QByteArray bytes = value.toUtf8();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

QString cutToLimit(const QString& value) {
    // Characters, not UTF-16 units: a character outside the BMP counts once
    // and is never split.
    qsizetype units = 0;
    int characters = 0;
    while (units < value.size() && characters < kProfileValueLimit) {
        units += (value[units].isHighSurrogate() && units + 1 < value.size() && value[units + 1].isLowSurrogate()) ? 2
                                                                                                                  : 1;
        ++characters;
    }
    return value.left(units);
}

void setOne(QByteArray& ini, const QString& section, const QString& key, const QByteArray& value) {
    const std::vector<Line> lines = splitLines(ini);
    const QByteArray eol = lineEndOf(ini);
    const std::optional<SectionRange> range = findSection(ini, lines, section);
    if (!range) {
        if (!ini.isEmpty() && !ini.endsWith('\n')) ini += eol;
        ini += '[' + section.toUtf8() + ']' + eol + key.toUtf8() + '=' + value + eol;
        return;
    }
    qsizetype valueBegin = 0;
    if (std::optional<std::size_t> at = findKey(ini, lines, *range, key, valueBegin)) {
        const Line& line = lines[*at];
        ini.replace(valueBegin, line.end - valueBegin, value);
        return;
    }
    // After the section's last line that holds anything, so the blank lines
    // that part it from the next section stay between them.
    std::size_t after = range->header;
    for (std::size_t i = range->first; i < range->last; ++i)
        if (!trimmedBlanks(ini.mid(lines[i].begin, lines[i].end - lines[i].begin)).isEmpty()) after = i;
    const Line& line = lines[after];
    qsizetype insertAt = line.next;
    QByteArray text = key.toUtf8() + '=' + value + eol;
    if (line.next == line.end) text.prepend(eol);  // the last line of the file had no line end
    ini.insert(insertAt, text);
}

}  // namespace

QString profileValue(const QByteArray& ini, const QString& section, const QString& key) {
    const std::vector<Line> lines = splitLines(ini);
    const std::optional<SectionRange> range = findSection(ini, lines, trimmedName(section));
    if (!range) return {};
    qsizetype valueBegin = 0;
    const std::optional<std::size_t> at = findKey(ini, lines, *range, trimmedName(key), valueBegin);
    if (!at) return {};
    QByteArray value = trimmedBlanks(ini.mid(valueBegin, lines[*at].end - valueBegin));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return cutToLimit(decoded(ini, lines[*at], value));
}

bool setProfileValues(QByteArray& ini, const QString& section, const ProfileValues& values) {
    if (section.contains(QLatin1Char('\n')) || section.contains(QLatin1Char('\r'))) return false;
    for (const auto& [key, value] : values)
        if (!keyCanBeWritten(key)) return false;
    const QString name = trimmedName(section);
    for (const auto& [key, value] : values) setOne(ini, name, trimmedName(key), oneLine(value));
    return true;
}

}  // namespace tv
