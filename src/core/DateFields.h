#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Date fields in the Prefix, Suffix and Replace texts: "<date>" and "<time>"
// stand for the file's modification time, "<taken>" and "<taken-time>" for
// a photo's date taken. Only these four exact names are fields; any other
// text in angle brackets stays as typed.
namespace tv {

// A wall-clock date and time in local time. Kept apart rather than as a
// QDateTime so a time that falls into a daylight-saving gap stays as read.
struct LocalStamp {
    QDate date;
    QTime time;

    bool isValid() const { return date.isValid() && time.isValid(); }
};

// Where the fields' times come from. Each call reads the file again; the
// runs keep what they read per entry.
class FileDateSource {
public:
    virtual ~FileDateSource() = default;

    // The modification time; invalid when the file cannot be read.
    virtual LocalStamp modified(const QString& path) = 0;
    // Why modified(path) gave no time, asked after it gave none: the file
    // is read again for the reason. Empty when the time can be read now.
    virtual QString whyNoModified(const QString& path) {
        (void)path;
        return QStringLiteral("The modification time cannot be read");
    }
    // The photo's date taken as the file's metadata holds it; invalid when
    // the file has none or cannot be read as an image.
    virtual LocalStamp taken(const QString& path) = 0;

    // Both at once, for a source that can read them in one go.
    struct Both {
        LocalStamp modified;
        LocalStamp taken;
    };
    virtual Both modifiedAndTaken(const QString& path) { return {modified(path), taken(path)}; }

    // Whether two threads may read through this source at once, so a run
    // can read files ahead of itself on another core.
    virtual bool concurrentReads() const { return false; }
};

// Which kinds of field a text holds.
struct DateFieldUse {
    bool modified = false;  // <date>, <time>
    bool taken = false;     // <taken>, <taken-time>

    bool any() const { return modified || taken; }
};

DateFieldUse dateFieldsIn(const QString& text);

// The text with every field replaced: dates as YYYY-MM-DD, times as
// HH-MM-SS. A field whose stamp is invalid is left as typed.
QString fillDateFields(const QString& text, const LocalStamp& modified, const LocalStamp& taken);

// The four field texts, for the menus that insert them.
inline constexpr const char* kDateField = "<date>";
inline constexpr const char* kTimeField = "<time>";
inline constexpr const char* kTakenField = "<taken>";
inline constexpr const char* kTakenTimeField = "<taken-time>";

// An EXIF date and time ("YYYY:MM:DD HH:MM:SS"); invalid when the text is
// not one, the all-zero "unknown" date included.
LocalStamp parseExifDateTime(const QString& text);

}  // namespace tv
