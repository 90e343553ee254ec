#include "core/DateFields.h"

#include <array>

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
        out += isDate ? stamp.date.toString(QStringLiteral("yyyy-MM-dd"))
                      : stamp.time.toString(QStringLiteral("HH-mm-ss"));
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
    const QString datePart = t.left(10).replace(QLatin1Char('-'), QLatin1Char(':'));
    if (t.at(10) != QLatin1Char(' ')) return {};
    LocalStamp stamp{QDate::fromString(datePart, QStringLiteral("yyyy:MM:dd")),
                     QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"))};
    return stamp.isValid() ? stamp : LocalStamp{};
}

}  // namespace tv
