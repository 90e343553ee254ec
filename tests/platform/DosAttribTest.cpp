#include <gtest/gtest.h>

#include <optional>

#include "platform/DosAttrib.h"

namespace tv {
namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// A version 5 blob as Samba writes it for an archived file: "0x20", NUL,
// one byte of padding, version 5, then valid flags 1, attrib 0x20 and an
// 8-byte creation time.
QByteArray sambaV5(const QByteArray& createTime = bytes({1, 2, 3, 4, 5, 6, 7, 8})) {
    return QByteArray("0x20", 4) + bytes({0, 0, 5, 0, 1, 0, 0, 0, 0x20, 0, 0, 0}) + createTime;
}

// Older versions, laid out by hand: the text and its NUL, the version at
// the next even offset, the block at the next multiple of four.
QByteArray blob(const QByteArray& text, int version, const QByteArray& block) {
    QByteArray out = text + '\0';
    if (out.size() % 2) out.append('\0');
    out.append(static_cast<char>(version)).append('\0');
    while (out.size() % 4) out.append('\0');
    return out + block;
}

QByteArray le32(unsigned v) { return bytes({int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff), int(v >> 24)}); }

TEST(DosAttribDecode, ReadsTheFormsOtherProgramsWrite) {
    struct Case {
        const char* what;
        QByteArray value;
        std::optional<std::uint32_t> bits;
    };
    const Case cases[] = {
        {"bare hex", "0x22", 0x22u},
        {"bare hex with NUL", QByteArray("0x22\0", 5), 0x22u},
        {"upper-case digits", "0x2A", 0x2au},
        {"zero", "0x0", 0u},
        {"eight digits", "0x00002020", 0x2020u},
        {"Samba v5 blob", sambaV5(), 0x20u},
        {"v1 blob", blob("0x3", 1, le32(0x3) + QByteArray(36, '\0')), 0x3u},
        {"v2 blob", blob("0x27", 2, le32(0) + le32(0x27) + QByteArray(44, '\0')), 0x27u},
        {"v3 blob", blob("0x4", 3, le32(1) + le32(0x4) + QByteArray(36, '\0')), 0x4u},
        {"v4 blob", blob("0x2", 4, le32(1) + le32(0x2) + QByteArray(16, '\0')), 0x2u},
        {"v3 blob, attrib not marked valid", blob("0x4", 3, le32(0) + le32(0x4) + QByteArray(36, '\0')), 0u},
        {"binary part disagrees with text: binary wins", blob("0x0", 5, le32(1) + le32(0x6) + QByteArray(8, '\0')), 0x6u},
        {"empty", "", std::nullopt},
        {"no 0x", "22", std::nullopt},
        {"0x alone", "0x", std::nullopt},
        {"capital X", "0X22", std::nullopt},
        {"not hex", "0x2g", std::nullopt},
        {"nine digits", "0x123456789", std::nullopt},
        {"words", "hidden", std::nullopt},
        {"trailing newline", "0x22\n", std::nullopt},
        {"short junk after NUL", QByteArray("0x22\0ab", 7), std::nullopt},
        {"truncated v5 blob", sambaV5().left(20), std::nullopt},
        {"unknown version", blob("0x2", 9, QByteArray(64, '\0')), std::nullopt},
        {"version FFFF in a blob", blob("0x2", 0xff, QByteArray(64, '\0')).replace(5, 1, "\xff"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dosattrib::decode(c.value), c.bits) << c.what;
}

TEST(DosAttribEncode, WritesBareLowerCaseHex) {
    EXPECT_EQ(dosattrib::encode(0x22), QByteArray("0x22"));
    EXPECT_EQ(dosattrib::encode(0x2a), QByteArray("0x2a"));
    EXPECT_EQ(dosattrib::encode(0), QByteArray("0x0"));
    // Text and garbage are replaced wholesale: nothing but valid hex is written.
    EXPECT_EQ(dosattrib::encode(0x2, "0x20"), QByteArray("0x2"));
    EXPECT_EQ(dosattrib::encode(0x2, "garbage\0\1\2"), QByteArray("0x2"));
    EXPECT_EQ(dosattrib::encode(0x2, sambaV5().left(20)), QByteArray("0x2"));
}

TEST(DosAttribEncode, ChangesOnlyTheAttributeFieldOfABlob) {
    const QByteArray createTime = bytes({9, 8, 7, 6, 5, 4, 3, 2});
    QByteArray changed = dosattrib::encode(0x2, sambaV5(createTime));
    // "0x2" is one byte shorter than "0x20": the padding moves, the block stays.
    EXPECT_EQ(changed, QByteArray("0x2", 3) + bytes({0, 5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}) + createTime);
    EXPECT_EQ(dosattrib::decode(changed), 0x2u);

    // A longer text, and a block whose attribute field was not marked valid.
    QByteArray v3 = blob("0x0", 3, le32(0x30) + le32(0) + QByteArray(36, '\x5a'));
    QByteArray rewritten = dosattrib::encode(0x2027, v3);
    EXPECT_TRUE(rewritten.startsWith(QByteArray("0x2027\0", 7)));
    EXPECT_EQ(dosattrib::decode(rewritten), 0x2027u);
    EXPECT_EQ(rewritten.right(36), QByteArray(36, '\x5a'));
    EXPECT_EQ(rewritten.mid(rewritten.size() - 44, 4), le32(0x31));  // other valid flags kept

    // Versions whose attribute sits first (1) or after a flags word (2).
    QByteArray v1 = blob("0x1", 1, le32(0x1) + QByteArray(36, '\x11'));
    EXPECT_EQ(dosattrib::decode(dosattrib::encode(0x20, v1)), 0x20u);
    EXPECT_EQ(dosattrib::encode(0x20, v1).right(36), QByteArray(36, '\x11'));
    QByteArray v2 = blob("0x1", 2, le32(0x77) + le32(0x1) + QByteArray(44, '\x22'));
    QByteArray v2changed = dosattrib::encode(0x4, v2);
    EXPECT_EQ(dosattrib::decode(v2changed), 0x4u);
    EXPECT_EQ(v2changed.right(52), le32(0x77) + le32(0x4) + QByteArray(44, '\x22'));
}

}  // namespace
}  // namespace tv
