#include "platform/PrivateProfile.h"

#include <optional>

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

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name;              // section or key name, blanks trimmed
    qsizetype valueBegin = 0;  // for a key: just after its "="
};

ParsedLine parse(const QByteArray& ini, const Line& line) {
    ParsedLine parsed;
    qsizetype pos = line.begin;
    while (pos < line.end && isBlank(ini[pos])) ++pos;
    if (pos >= line.end || ini[pos] == ';') return parsed;
    const QByteArray text = ini.mid(pos, line.end - pos);
    if (text.startsWith('[')) {
        qsizetype close = text.lastIndexOf(']');
        if (close < 0) close = text.size();
        parsed.kind = LineKind::Section;
        parsed.name = QString::fromUtf8(trimmedBlanks(text.mid(1, close - 1)));
        return parsed;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) return parsed;
    parsed.kind = LineKind::Key;
    parsed.name = QString::fromUtf8(trimmedBlanks(text.left(equals)));
    parsed.valueBegin = pos + equals + 1;
    return parsed;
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
        const ParsedLine parsed = parse(ini, lines[i]);
        if (parsed.kind != LineKind::Section || !sameName(parsed.name, section)) continue;
        SectionRange range{i, i + 1, i + 1};
        while (range.last < lines.size() && parse(ini, lines[range.last]).kind != LineKind::Section) ++range.last;
        return range;
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const QByteArray& ini, const std::vector<Line>& lines, const SectionRange& range,
                                   const QString& key, qsizetype& valueBegin) {
    for (std::size_t i = range.first; i < range.last; ++i) {
        const ParsedLine parsed = parse(ini, lines[i]);
        if (parsed.kind == LineKind::Key && sameName(parsed.name, key)) {
            valueBegin = parsed.valueBegin;
            return i;
        }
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
    const std::optional<SectionRange> range = findSection(ini, lines, section);
    if (!range) return {};
    qsizetype valueBegin = 0;
    const std::optional<std::size_t> at = findKey(ini, lines, *range, key, valueBegin);
    if (!at) return {};
    QByteArray value = trimmedBlanks(ini.mid(valueBegin, lines[*at].end - valueBegin));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return cutToLimit(QString::fromUtf8(value));
}

bool setProfileValues(QByteArray& ini, const QString& section, const ProfileValues& values) {
    if (section.contains(QLatin1Char('\n')) || section.contains(QLatin1Char('\r'))) return false;
    for (const auto& [key, value] : values) setOne(ini, section, key, oneLine(value));
    return true;
}

}  // namespace tv
