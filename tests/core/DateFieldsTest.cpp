/*
 * Checks how bracketed date fields in typed text are filled from a modified and a taken stamp, and
 * how EXIF date text is read into such a stamp. Filling and the query for which stamps a text
 * needs run on the same rows, so both must agree on what counts as a field. A default LocalStamp
 * stands for "no time known" on both sides: the filler leaves its fields alone, and the parser
 * returns an invalid stamp for text it refuses.
 */
#include <gtest/gtest.h>

#include "core/DateFields.h"

namespace tv {
namespace {

// The two stamps differ in every part, so a field filled from the wrong one shows up. The single
// digits here also need padding: 3:04:05 becomes 03-04-05.
const LocalStamp kModified{QDate(2023, 1, 2), QTime(3, 4, 5)};
const LocalStamp kTaken{QDate(2024, 6, 1), QTime(18, 30, 0)};

TEST(DateFields, FillsTheFourFieldsAndLeavesOtherBracketsAsTyped) {
    struct Case {
        const char* text;
        const char* filled;
        bool modified;
        bool taken;
    };
    const Case cases[] = {
        {"<date>_", "2023-01-02_", true, false},
        {"_<time>", "_03-04-05", true, false},
        {"<taken>_<taken-time>", "2024-06-01_18-30-00", false, true},
        {"<date><date>", "2023-01-022023-01-02", true, false},
        {"a<taken>b<time>c", "a2024-06-01b03-04-05c", true, true},
        // Not fields: other names, other spellings, unclosed or nested brackets.
        {"<Date>", "<Date>", false, false},
        {"<dates>", "<dates>", false, false},
        {"<taken-date>", "<taken-date>", false, false},
        {"<date", "<date", false, false},
        {"<<date>>", "<2023-01-02>", true, false},
        {"<>", "<>", false, false},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both stamps are valid in every row, so a bracket left as typed is due to its spelling
        // and not to a missing time.
        EXPECT_EQ(fillDateFields(QString::fromUtf8(c.text), kModified, kTaken), QString::fromUtf8(c.filled));
        const DateFieldUse use = dateFieldsIn(QString::fromUtf8(c.text));
        EXPECT_EQ(use.modified, c.modified);
        EXPECT_EQ(use.taken, c.taken);
    }
}

TEST(DateFields, AFieldWithoutItsTimeStaysAsTyped) {
    EXPECT_EQ(fillDateFields("<date>_<taken>", kModified, LocalStamp{}), "2023-01-02_<taken>");
}

TEST(DateFields, DatesAndTimesKeepTheirWidthWhateverTheirDigits) {
    struct Case {
        LocalStamp stamp;
        const char* filled;
    };
    // Four digits are the least a year takes, not the most: 987 is padded to 0987, while 12345
    // keeps all five.
    const Case cases[] = {
        {{QDate(987, 7, 9), QTime(0, 0, 0)}, "0987-07-09 00-00-00"},
        {{QDate(1, 1, 1), QTime(9, 8, 7)}, "0001-01-01 09-08-07"},
        {{QDate(9999, 12, 31), QTime(23, 59, 59)}, "9999-12-31 23-59-59"},
        {{QDate(12345, 10, 11), QTime(12, 13, 14)}, "12345-10-11 12-13-14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        EXPECT_EQ(fillDateFields("<date> <time>", c.stamp, {}), QString::fromUtf8(c.filled));
        // The same rows go through the taken fields with no modified stamp, which holds both pairs
        // to one format.
        EXPECT_EQ(fillDateFields("<taken> <taken-time>", {}, c.stamp), QString::fromUtf8(c.filled));
    }
}

TEST(DateFields, ReadsExifDatesAndRefusesWhatIsNoDate) {
    struct Case {
        const char* text;
        LocalStamp expected;
    };
    // Outer spaces and a trailing zone are ignored, so 18:30:00+02:00 stays 18:30 and is not
    // shifted. Digits need a real check: ";" lies 11 places after "0", so plain subtraction would
    // read "0;" as day 11.
    const Case cases[] = {
        {"2024:06:01 18:30:00", kTaken},
        {"  2024:06:01 18:30:00 ", kTaken},
        {"2024-06-01 18:30:00", kTaken},
        {"2024-06:01 18:30:00", kTaken},
        {"2024:06:01 18:30:00+02:00", kTaken},
        {"0987:07:09 00:00:01", {QDate(987, 7, 9), QTime(0, 0, 1)}},
        // The EXIF way of saying "unknown", and things that are no date.
        {"0000:00:00 00:00:00", {}},
        {"    :  :     :  :  ", {}},
        {"2024:13:01 18:30:00", {}},
        {"2024:06:01 24:00:00", {}},
        {"2023:02:29 10:00:00", {}},
        {"2024:06:01 18:30:60", {}},
        {"2024:06:01 18:3a:00", {}},
        {"2024:06:0; 18:30:00", {}},
        {"2024/06/01 18:30:00", {}},
        {"2024:06:01T18:30:00", {}},
        {"2024:06:01", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LocalStamp stamp = parseExifDateTime(QString::fromUtf8(c.text));
        EXPECT_EQ(stamp.isValid(), c.expected.isValid());
        // For refused text only the invalid state is fixed, not what the date and time then hold.
        if (c.expected.isValid()) {
            EXPECT_EQ(stamp.date, c.expected.date);
            EXPECT_EQ(stamp.time, c.expected.time);
        }
    }
    // A value written with its terminating NUL still reads.
    EXPECT_TRUE(parseExifDateTime(QString::fromUtf8("2024:06:01 18:30:00") + QChar(0)).isValid());
}

}  // namespace
}  // namespace tv
