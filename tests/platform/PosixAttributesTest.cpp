/*
 * Tests how DOS attribute bits are kept on a POSIX file system. Read-only shows in the write
 * permissions, the folder bit comes from the kind of entry, a leading dot means hidden, and the
 * remaining bits live in an extended attribute. The tests go both ways: they set bits through the
 * file service and inspect the mode and the raw attribute, or plant those and read them through
 * the service. Tests that need a stored attribute skip where the temporary folder keeps none,
 * while refused or failing storage is simulated by overriding the file service.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "PosixTestSupport.h"
#include "support/TempDir.h"

namespace tv {
namespace {

using test::dosAttrib;
using test::modeOf;

// GoogleTest builds a new fixture for each test, so no test sees the files or the service object
// of another.
class PosixAttributes : public ::testing::Test {
protected:
    test::TempDir dir;
    PosixFileSystem fs;

    std::uint32_t attributes(const QString& path) {
        // Starts from a value no test expects, so a call that reports success without filling in
        // the bits is noticed.
        std::uint32_t bits = 0xdead;
        FsError e = fs.GetAttributes(path, bits);
        EXPECT_TRUE(e.ok()) << e.description.toStdString();
        return bits;
    }
};

TEST_F(PosixAttributes, EachBitSetsAndClears) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    for (std::uint32_t bit : {AttrReadOnly, AttrHidden, AttrSystem, AttrArchive}) {
        QString file = dir.makeFile(QStringLiteral("f%1.txt").arg(bit));
        ASSERT_EQ(attributes(file), 0u) << bit;
        ASSERT_TRUE(fs.SetAttributes(file, bit).ok()) << bit;
        EXPECT_EQ(attributes(file), bit);
        ASSERT_TRUE(fs.SetAttributes(file, 0).ok()) << bit;
        EXPECT_EQ(attributes(file), 0u) << bit;
        // Matters most for the read-only round: clearing the bit has to give the owner write
        // permission back, not just change what is reported.
        EXPECT_NE(modeOf(file) & S_IWUSR, 0u) << bit;
    }
}

TEST_F(PosixAttributes, ReadOnlyIsTheWritePermission) {
    QString file = dir.makeFile("a.txt");
    test::setMode(file, 0644);
    ASSERT_TRUE(fs.SetAttributes(file, AttrReadOnly).ok());
    EXPECT_EQ(modeOf(file), 0444u);
    // Clearing gives back owner write, and group/other write as the umask allows.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // This service object never saw the file at 0644, so the restored mode has to come from the
    // file and the umask, not from anything the first object remembers.
    PosixFileSystem fresh;
    ASSERT_TRUE(fresh.SetAttributes(file, 0).ok());
    // With umask 0022 this is 0444 + 0200 = 0644; with umask 0002 the group gets its write bit
    // back too, giving 0664.
    EXPECT_EQ(modeOf(file), (0444u | S_IWUSR | (0022u & ~mask)));
    // A file made read-only elsewhere reads as read-only.
    test::setMode(file, 0555);
    // Only the write bits count: the execute bits in 0555 change nothing.
    EXPECT_EQ(attributes(file), std::uint32_t(AttrReadOnly));
    // Any write bit at all makes it writable.
    test::setMode(file, 0464);
    EXPECT_EQ(attributes(file), 0u);
}

TEST_F(PosixAttributes, StoresTheTextFormOtherProgramsRead) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    QString file = dir.makeFile("a.txt");
    ASSERT_TRUE(fs.SetAttributes(file, AttrHidden | AttrArchive).ok());
    // Hidden is 0x02 and archive 0x20, written together as one hexadecimal number.
    EXPECT_EQ(dosAttrib(file), QByteArray("0x22"));
    ASSERT_TRUE(fs.SetAttributes(file, AttrReadOnly | AttrHidden | AttrSystem).ok());
    // Read-only (0x1) is stored along with hidden (0x2) and system (0x4), although the mode
    // already shows it.
    EXPECT_EQ(dosAttrib(file), QByteArray("0x7"));
    EXPECT_EQ(modeOf(file) & 0222, 0u);
    // Nothing asked for and nothing stored: no attribute is created.
    QString plain = dir.makeFile("plain.txt");
    ASSERT_TRUE(fs.SetAttributes(plain, 0).ok());
    EXPECT_FALSE(test::hasDosAttrib(plain));
}

TEST_F(PosixAttributes, ReadsTheFormsFoundOnDisk) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    struct Case {
        const char* what;
        QByteArray stored;
        std::uint32_t bits;
    };
    // Read-only counts when it is only stored, even if the file is writable. Of 0x2020 only
    // archive (0x20) is reported, and text that is no number reads as no bits, not as an error.
    // The blob's numbers are little-endian: the 02 00 00 00 before its last eight bytes is hidden.
    const Case cases[] = {
        {"text", "0x22", AttrHidden | AttrArchive},
        {"text with NUL", QByteArray("0x4\0", 4), AttrSystem},
        {"stored read-only", "0x1", AttrReadOnly},
        {"other programs' bits", "0x2020", AttrArchive},
        {"garbage", "hidden!", 0},
        {"Samba blob", QByteArray::fromHex("000005000500000011000000020000000807060504030201"), AttrHidden},
    };
    int i = 0;
    for (const Case& c : cases) {
        QString file = dir.makeFile(QStringLiteral("f%1").arg(i++));
        ASSERT_TRUE(test::setDosAttrib(file, c.stored));
        EXPECT_EQ(attributes(file), c.bits) << c.what;
    }
}

TEST_F(PosixAttributes, KeepsABlobAndOtherProgramsBits) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    QString file = dir.makeFile("a.txt");
    const QByteArray createTime("\x11\x22\x33\x44\x55\x66\x77\x08", 8);
    // As Samba writes it: no text, version 5 twice, valid flags 0x11, attrib 0x2020.
    const QByteArray blob = QByteArray::fromHex("00000500050000001100000020200000") + createTime;
    ASSERT_TRUE(test::setDosAttrib(file, blob));
    ASSERT_TRUE(fs.SetAttributes(file, AttrHidden).ok());
    QByteArray now = dosAttrib(file);
    EXPECT_EQ(dosattrib::decode(now), 0x2002u);  // not-indexed kept, archive cleared, hidden set
    // 0x2002 is stored little-endian as 02 20 00 00. The flags before it and the creation time
    // after it must come back unchanged, since a rewrite as text would lose them.
    EXPECT_TRUE(now.endsWith(QByteArray::fromHex("1100000002200000") + createTime));
    EXPECT_EQ(attributes(file), std::uint32_t(AttrHidden));
    // Garbage is replaced by valid text.
    ASSERT_TRUE(test::setDosAttrib(file, "junk"));
    ASSERT_TRUE(fs.SetAttributes(file, AttrSystem).ok());
    EXPECT_EQ(dosAttrib(file), QByteArray("0x4"));
}

TEST_F(PosixAttributes, FoldersAndDotNames) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    QString folder = dir.makeFolder("sub");
    EXPECT_EQ(attributes(folder), std::uint32_t(AttrFolder));
    ASSERT_TRUE(fs.SetAttributes(folder, AttrHidden | AttrFolder).ok());
    EXPECT_EQ(attributes(folder), std::uint32_t(AttrFolder | AttrHidden));
    // The folder bit (0x10) is stored with hidden (0x02), though a folder reports it with nothing
    // stored, as the first check shows.
    EXPECT_EQ(dosAttrib(folder), QByteArray("0x12"));

    QString dotFile = dir.makeFile(".profile");
    EXPECT_EQ(attributes(dotFile), std::uint32_t(AttrHidden));
    // A dot-name stays hidden: only a rename could change that.
    ASSERT_TRUE(fs.SetAttributes(dotFile, AttrArchive).ok());
    EXPECT_EQ(attributes(dotFile), std::uint32_t(AttrHidden | AttrArchive));
    EXPECT_EQ(attributes(dir.makeFolder(".config")), std::uint32_t(AttrFolder | AttrHidden));
}

TEST_F(PosixAttributes, ReadOnlyFilesStillGetTheirAttributeWritten) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    QString file = dir.makeFile("locked.txt");
    QString other = dir.makeFile("other.txt");
    test::setMode(file, 0444);
    test::setMode(other, 0444);
    ASSERT_TRUE(test::setDosAttrib(other, "0x3"));
    // As root nothing would stop the writes; run as an ordinary user.
    QString outcome = test::runUnprivileged(dir.path(), [&]() -> QString {
        // The outcome travels back as text: empty when all steps held, otherwise what went wrong.
        // An FsError tests true when it holds a failure.
        PosixFileSystem userFs;
        if (FsError e = userFs.SetAttributes(file, AttrReadOnly | AttrHidden)) return "set: " + e.description;
        if (dosAttrib(file) != "0x3") return "stored " + QString::fromLatin1(dosAttrib(file));
        // The file was read-only before and must be so again: the mode has to open for the
        // attribute write and close afterwards.
        if (modeOf(file) & 0222) return QStringLiteral("still writable");
        // Clearing read-only must make it writable before writing the attribute.
        if (FsError e = userFs.SetAttributes(other, AttrHidden)) return "clear: " + e.description;
        if (dosAttrib(other) != "0x2") return "stored " + QString::fromLatin1(dosAttrib(other));
        if (!(modeOf(other) & S_IWUSR)) return QStringLiteral("not writable");
        return {};
    });
    if (outcome.startsWith("skip:")) GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome.toStdString(), "");
}

// The disk refuses the attribute (full, or over its quota): the entry keeps
// the mode and the stored bits it had, whichever way the mode had to move.
TEST_F(PosixAttributes, AFailedWriteLeavesModeAndBitsAsTheyWere) {
    TV_SKIP_WITHOUT_XATTRS(dir.path());
    // Only the attribute write fails here; mode changes still work, so a mode altered before the
    // write really has to be put back.
    struct FullDisk : PosixFileSystem {
        int writeDosAttrib(const QByteArray&, const QByteArray&) override { return ENOSPC; }
    } full;
    struct Case {
        const char* what;
        mode_t mode;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {"clearing read-only", 0444, AttrHidden},
        {"setting read-only", 0644, AttrReadOnly | AttrHidden},
        {"staying read-only", 0444, AttrReadOnly | AttrSystem},
    };
    for (const Case& c : cases) {
        QString file = dir.makeFile(QString::fromLatin1(c.what));
        ASSERT_TRUE(test::setDosAttrib(file, "0x20"));
        test::setMode(file, c.mode);
        EXPECT_EQ(full.SetAttributes(file, c.bits).code, ENOSPC) << c.what;
        EXPECT_EQ(modeOf(file), c.mode) << c.what;
        EXPECT_EQ(dosAttrib(file), QByteArray("0x20")) << c.what;
    }
}

TEST_F(PosixAttributes, SymbolicLinksHoldNoStoredBits) {
    QString target = dir.makeFolder("real");
    QString link = dir.path() + "/link";
    ASSERT_EQ(::symlink("real", test::enc(link).constData()), 0);
    EXPECT_EQ(attributes(link), 0u);  // not a folder: the link itself is the entry
    FsError e = fs.SetAttributes(link, AttrHidden);
    EXPECT_EQ(e.code, FsCannotStoreAttribute);
    EXPECT_TRUE(e.description.startsWith("cannot store")) << e.description.toStdString();
    // Read-only is refused as well, because a link has no write permission of its own to take
    // away.
    EXPECT_EQ(fs.SetAttributes(link, AttrReadOnly).code, FsCannotStoreAttribute);
    EXPECT_TRUE(fs.SetAttributes(link, 0).ok());
    // The refused requests must not have reached through the link to the folder it points to.
    EXPECT_EQ(attributes(target), std::uint32_t(AttrFolder));

    QString dotLink = dir.path() + "/.dotlink";
    ASSERT_EQ(::symlink("real", test::enc(dotLink).constData()), 0);
    EXPECT_TRUE(fs.SetAttributes(dotLink, AttrHidden).ok());  // hidden by its name already
}

TEST_F(PosixAttributes, WithoutExtendedAttributes) {
    // vfat and many FUSE mounts keep no extended attributes; such a mount
    // cannot be made here, so the file service is told the calls fail.
    test::NoXattrFileSystem noXattrs;
    QString file = dir.makeFile("a.txt");
    if (test::xattrsWork(dir.path())) {
        // Hidden and system (0x2 + 0x4) are really on the disk here, so reading 0 below shows that
        // a failed attribute read counts as nothing stored.
        ASSERT_TRUE(test::setDosAttrib(file, "0x6"));
    }
    std::uint32_t bits = 0xdead;
    ASSERT_TRUE(noXattrs.GetAttributes(file, bits).ok());
    EXPECT_EQ(bits, 0u);

    test::setMode(file, 0644);
    for (std::uint32_t bit : {std::uint32_t(AttrHidden), std::uint32_t(AttrSystem), std::uint32_t(AttrArchive),
                              std::uint32_t(AttrReadOnly | AttrHidden)}) {
        // The last value mixes read-only, which the mode could hold, with hidden, which it cannot:
        // the request fails as a whole and the mode stays 0644.
        FsError e = noXattrs.SetAttributes(file, bit);
        EXPECT_EQ(e.code, FsCannotStoreAttribute) << bit;
        EXPECT_TRUE(e.description.startsWith("cannot store")) << e.description.toStdString();
        EXPECT_EQ(modeOf(file), 0644u) << "nothing changes when the request fails";
    }
    // Read-only alone needs nothing but the mode, so it succeeds without stored attributes.
    EXPECT_TRUE(noXattrs.SetAttributes(file, AttrReadOnly).ok());
    EXPECT_EQ(modeOf(file), 0444u);
    EXPECT_TRUE(noXattrs.SetAttributes(file, 0).ok());  // clearing is a no-op but for the mode
    ASSERT_TRUE(noXattrs.GetAttributes(file, bits).ok());
    EXPECT_EQ(bits, 0u);

    QString dotFile = dir.makeFile(".rc");
    EXPECT_TRUE(noXattrs.SetAttributes(dotFile, AttrHidden).ok());
    ASSERT_TRUE(noXattrs.GetAttributes(dotFile, bits).ok());
    EXPECT_EQ(bits, std::uint32_t(AttrHidden));
    // The folder bit is already true of a folder, so asking for it needs no storage.
    EXPECT_TRUE(noXattrs.SetAttributes(dir.makeFolder("d"), AttrFolder).ok());
}

TEST_F(PosixAttributes, FailuresCarryANumberAndADescription) {
    std::uint32_t bits = 0;
    FsError missing = fs.GetAttributes(dir.path() + "/absent", bits);
    // The codes of failed system calls are plain errno values.
    EXPECT_EQ(missing.code, ENOENT);
    EXPECT_FALSE(missing.description.isEmpty());
    EXPECT_EQ(fs.SetAttributes(dir.path() + "/absent", AttrHidden).code, ENOENT);
    std::uint64_t length = 0;
    EXPECT_EQ(fs.FileLength(dir.path() + "/absent", length).code, ENOENT);
    ASSERT_TRUE(fs.FileLength(dir.makeFile("five", "12345"), length).ok());
    EXPECT_EQ(length, 5u);
    // A folder has no length to give and is refused, rather than reported with the size of its
    // directory entry.
    EXPECT_EQ(fs.FileLength(dir.path(), length).code, EISDIR);
}

}  // namespace
}  // namespace tv
