#include "core/DateFields.h"

#include <array>
#include <optional>

namespace tv {

namespace {

enum class Field { Date, Time, Taken, TakenTime };

struct FieldName {
    Field field;
    QLatin1StringView text;
};

constexpr std::array<FieldName, 4> kFields = {{
    {Field::Date, QLatin1StringView(kDateField)},
    {Field::Time, QLatin1StringView(kTimeField)},
    {Field::Taken, QLatin1StringView(kTakenField)},
    {Field::TakenTime, QLatin1StringView(kTakenTimeField)},
}};

// The field that starts at position i of text, if any.
const FieldName* fieldAt(const QString& text, qsizetype i) {
    for (const FieldName& f : kFields)
        if (QStringView(text).sliced(i).startsWith(f.text)) return &f;
    return nullptr;
}

template <typename Visit>
void forEachField(const QString& text, Visit&& visit) {
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1)) {
        if (const FieldName* f = fieldAt(text, i)) visit(i, *f);
    }
}

// A run fills in a field per file: the digits are put down directly rather
// than through the locale-aware formatter, which costs more than the rest.
void appendDigits(QString& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = char('0' + value % 10);
    out += QLatin1StringView(digits, width);
}

void appendDate(QString& out, const QDate& date) {
    if (date.year() < 0 || date.year() > 9999) {
        out += date.toString(QStringLiteral("yyyy-MM-dd"));
        return;
    }
    appendDigits(out, date.year(), 4);
    out += QLatin1Char('-');
    appendDigits(out, date.month(), 2);
    out += QLatin1Char('-');
    appendDigits(out, date.day(), 2);
}

void appendTime(QString& out, const QTime& time) {
    appendDigits(out, time.hour(), 2);
    out += QLatin1Char('-');
    appendDigits(out, time.minute(), 2);
    out += QLatin1Char('-');
    appendDigits(out, time.second(), 2);
}

// The number of the digits at [from, from + width) of text, or -1.
int digitsAt(const QString& text, qsizetype from, qsizetype width) {
    int value = 0;
    for (qsizetype i = from; i < from + width; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The usual form, all digits in their places, read without the general
// date parser; anything else (also a date that does not exist) is left to
// it.
std::optional<LocalStamp> plainExifDateTime(const QString& t) {
    const auto dateSeparator = [&](qsizetype i) { return t.at(i) == QLatin1Char(':') || t.at(i) == QLatin1Char('-'); };
    if (!dateSeparator(4) || !dateSeparator(7) || t.at(13) != QLatin1Char(':') || t.at(16) != QLatin1Char(':'))
        return std::nullopt;
    const int year = digitsAt(t, 0, 4), month = digitsAt(t, 5, 2), day = digitsAt(t, 8, 2);
    const int hour = digitsAt(t, 11, 2), minute = digitsAt(t, 14, 2), second = digitsAt(t, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    const LocalStamp stamp{QDate(year, month, day), QTime(hour, minute, second)};
    if (!stamp.isValid()) return std::nullopt;
    return stamp;
}

}  // namespace

DateFieldUse dateFieldsIn(const QString& text) {
    DateFieldUse use;
    forEachField(text, [&](qsizetype, const FieldName& f) {
        if (f.field == Field::Date || f.field == Field::Time)
            use.modified = true;
        else
            use.taken = true;
    });
    return use;
}

QString fillDateFields(const QString& text, const LocalStamp& modified, const LocalStamp& taken) {
    QString out;
    qsizetype copied = 0;
    forEachField(text, [&](qsizetype i, const FieldName& f) {
        if (i < copied) return;  // inside a field already replaced
        const bool ofTaken = f.field == Field::Taken || f.field == Field::TakenTime;
        const LocalStamp& stamp = ofTaken ? taken : modified;
        if (!stamp.isValid()) return;
        out += QStringView(text).sliced(copied, i - copied);
        const bool isDate = f.field == Field::Date || f.field == Field::Taken;
        if (isDate)
            appendDate(out, stamp.date);
        else
            appendTime(out, stamp.time);
        copied = i + f.text.size();
    });
    out += QStringView(text).sliced(copied);
    return out;
}

LocalStamp parseExifDateTime(const QString& text) {
    // Writers pad with blanks or a NUL; some use "-" in the date part.
    QString t = text.trimmed();
    while (t.endsWith(QChar(0))) t.chop(1);
    if (t.size() < 19) return {};
    if (t.at(10) != QLatin1Char(' ')) return {};
    if (const std::optional<LocalStamp> plain = plainExifDateTime(t)) return *plain;
    const QString datePart = t.left(10).replace(QLatin1Char('-'), QLatin1Char(':'));
    LocalStamp stamp{QDate::fromString(datePart, QStringLiteral("yyyy:MM:dd")),
                     QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"))};
    return stamp.isValid() ? stamp : LocalStamp{};
}

}  // namespace tv
