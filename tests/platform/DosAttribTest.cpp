#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "platform/DosAttrib.h"

namespace tv {
namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// Blobs as Samba 4.17 writes them (taken from its own marshalling code):
// from version 4 on the text is empty; the version follows at an even
// offset, then the version again as the tag of the block, then the block at
// a multiple of four. This one is version 5 for an archived file: valid
// flags 0x11, attrib 0x20, an 8-byte creation time.
QByteArray fromHex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray sambaV5(const QByteArray& createTime = bytes({1, 2, 3, 4, 5, 6, 7, 8})) {
    return fromHex("00000500050000001100000020000000") + createTime;
}

// Older versions, laid out by the same rules.
QByteArray blob(const QByteArray& text, int version, const QByteArray& block) {
    QByteArray out = text + '\0';
    if (out.size() % 2) out.append('\0');
    for (int copy = 0; copy < 2; ++copy) out.append(static_cast<char>(version & 0xff)).append(static_cast<char>(version >> 8));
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
        {"Samba v4 blob", fromHex("000004000400000011000000020000000000000000000000" "0807060504030201"), 0x2u},
        {"Samba v3 blob", fromHex("30783230000003000300000011000000200000000000000000000000000000000000000000000000"
                                  "08070605040302010000000000000000"), 0x20u},
        {"Samba v3 blob, odd text length", fromHex("3078320003000300110000000200000000000000000000000000000000000000"
                                                   "0000000008070605040302010000000000000000"), 0x2u},
        {"Samba v1 blob", fromHex("307832000100010002000000000000000000000000000000000000000000000008070605040302"
                                  "010000000000000000"), 0x2u},
        {"tag disagrees with the version", fromHex("00000500040000001100000020000000") + QByteArray(8, '\0'), std::nullopt},
        {"blob without its tag", QByteArray("0x20", 4) + bytes({0, 0, 5, 0, 1, 0, 0, 0, 0x20, 0, 0, 0}) + QByteArray(8, '\0'),
         std::nullopt},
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

// Whatever another program or a damaged disk left in the attribute: decode
// never reads past its end, and encode always gives a value that reads back
// as the bits written, bare hex whenever the old value was unreadable.
// Random, damaged and truncated values; fixed seed and count, so repeatable.
TEST(DosAttribDecode, SurvivesDamagedAndRandomValues) {
    std::mt19937 random(7);
    const QByteArray seeds[] = {
        sambaV5(),
        blob("0x27", 2, le32(0) + le32(0x27) + QByteArray(44, '\0')),
        blob("0x4", 3, le32(1) + le32(0x4) + QByteArray(36, '\0')),
        blob("", 4, le32(1) + le32(0x2) + QByteArray(16, '\0')),
        blob("0x3", 1, le32(0x3) + QByteArray(36, '\0')),
        QByteArray("0x22\0", 5),
    };
    // Bytes that steer the parser: NULs, small versions, the text's own.
    const char likely[] = {'\0', '\1', '\2', '\3', '\4', '\5', '0', 'x', 'f', '\xff'};
    auto anyByte = [&]() {
        return random() % 2 ? likely[random() % sizeof likely] : static_cast<char>(random() & 0xff);
    };
    for (int i = 0; i < 30000; ++i) {
        QByteArray value;
        const QByteArray& seed = seeds[random() % std::size(seeds)];
        switch (i % 3) {
        case 0:
            for (int n = static_cast<int>(random() % 72); n > 0; --n) value.append(anyByte());
            break;
        case 1:
            value = seed.left(static_cast<qsizetype>(random() % (seed.size() + 1)));
            break;
        default:
            value = seed;
            for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) value[random() % value.size()] = anyByte();
            break;
        }
        const bool readable = dosattrib::decode(value).has_value();
        const std::uint32_t bits = random();
        const QByteArray written = dosattrib::encode(bits, value);
        ASSERT_EQ(dosattrib::decode(written), bits) << value.toHex().toStdString();
        if (!readable) {
            ASSERT_EQ(written, "0x" + QByteArray::number(bits, 16)) << value.toHex().toStdString();
        }
    }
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
    // The text now tells the attributes too (for readers of the text form);
    // the block is Samba's own with only the attributes changed.
    EXPECT_EQ(changed, fromHex("30783200" "05000500" "11000000" "02000000") + createTime);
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
