/*
 * Makes the photo files the tests read dates from. writePhoto() lets Qt and Exiv2 write a real
 * JPEG, while exifBlock(), boxedFile() and tiffWithExifAt() put TIFF and box structures together
 * byte by byte, so a test decides where the Exif data lies. Their offsets are worked out by hand
 * from the field widths, so a field added or resized moves all that follows. The last two
 * functions set file times, ordinary ones and one too far off for local time.
 */
#include "support/PhotoFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <QFile>
#include <QImage>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace tv::test {

// Without tags the JPEG stays as Qt saved it. A failed ASSERT only leaves this function, so the
// caller goes on.
void writePhoto(const QString& path, const ExifTags& tags) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "JPEG")) << "Qt could not write " << path.toStdString();
    if (tags.empty()) return;
    auto photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    photo->readMetadata();
    Exiv2::ExifData exif;
    for (const auto& [key, value] : tags) exif[key] = std::string(value);
    photo->setExifData(exif);
    photo->writeMetadata();
}

namespace {

// Most significant byte first, as box files want it: 8 in 4 bytes is 00 00 00 08. Bits beyond
// width are dropped.
void putBig(QByteArray& out, quint64 value, int width) {
    for (int i = width - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

// Least significant byte first, to match the "II" mark of the TIFF headers: 0x8769 in 2 bytes is
// 69 87.
void putLittle(QByteArray& out, quint64 value, int width) {
    for (int i = 0; i < width; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// The size counts its own 4 bytes and the 4 of the type, so type must have exactly four letters.
// An empty payload gives size 8.
QByteArray box(const char* type, const QByteArray& payload) {
    QByteArray out;
    putBig(out, quint64(8 + payload.size()), 4);
    return out + type + payload;
}

// A box with a version and flags (here always 0 but for the version).
QByteArray fullBox(const char* type, int version, const QByteArray& payload) {
    QByteArray head;
    // The version fills the top byte and the flags the other three: version 2 is 02 00 00 00.
    putBig(head, quint64(version) << 24, 4);
    return box(type, head + payload);
}

// One IFD entry: tag, type (2 ASCII, 4 LONG), count, value or offset.
void putEntry(QByteArray& out, int tag, int type, quint32 count, quint32 value) {
    putLittle(out, quint64(tag), 2);
    putLittle(out, quint64(type), 2);
    putLittle(out, count, 4);
    putLittle(out, value, 4);
}

// Cut or padded to 19 characters plus the closing NUL, always the 20 bytes that the date entries
// give as their count.
QByteArray dateText(const char* date) { return QByteArray(date).leftJustified(19, ' ', true) + '\0'; }

}  // namespace

// Offsets count from the start of the block, so it can be placed anywhere in a file. The header
// takes 8 bytes and each IFD 2 + 12 + 4 = 18, hence 8, 26 and 44; with the date the block is 64
// bytes.
QByteArray exifBlock(const char* taken) {
    QByteArray out("II*\0", 4);
    putLittle(out, 8, 4);
    putLittle(out, 1, 2);                // IFD0 at 8: the Exif IFD's place
    putEntry(out, 0x8769, 4, 1, 26);
    putLittle(out, 0, 4);
    putLittle(out, 1, 2);                // the Exif IFD at 26
    putEntry(out, 0x9003, 2, 20, 44);
    putLittle(out, 0, 4);
    return out + dateText(taken);        // at 44
}

QByteArray boxedFile(const QByteArrayList& brands, const QByteArray& exif, qsizetype before, qsizetype after) {
    // The first brand is the major one and appears again in the list of compatible brands.
    QByteArray kinds = brands.value(0);
    putBig(kinds, 0, 4);  // minor version
    kinds += brands.join();
    const QByteArray ftyp = box("ftyp", kinds);
    // The item: where the TIFF header starts after "Exif\0\0", then those.
    QByteArray item;
    putBig(item, 0, 4);
    item += QByteArray("Exif\0\0", 6) + exif;

    QByteArray hdlr;
    putBig(hdlr, 0, 4);
    hdlr += "pict" + QByteArray(12, '\0') + QByteArray(1, '\0');
    QByteArray infe;
    putBig(infe, 1, 2);  // item 1, no protection
    putBig(infe, 0, 2);
    infe += QByteArray("Exif\0", 5);  // its type, and an empty name
    QByteArray iinf;
    putBig(iinf, 1, 2);
    iinf += fullBox("infe", 2, infe);
    // Built twice, because the item's place depends on the size of this box. The offset field has
    // a fixed 4 bytes, so meta(0) is as long as the final one.
    const auto meta = [&](quint64 offset) {
        QByteArray iloc("\x44\x00", 2);  // 4-byte offsets and lengths, no base offset
        putBig(iloc, 1, 2);               // one item: item 1, this file, one extent
        putBig(iloc, 1, 2);
        putBig(iloc, 0, 2);
        putBig(iloc, 1, 2);
        putBig(iloc, offset, 4);
        putBig(iloc, quint64(item.size()), 4);
        return fullBox("meta", 0, fullBox("hdlr", 0, hdlr) + fullBox("iinf", 0, iinf) + fullBox("iloc", 0, iloc));
    };
    // Counted from the start of the file; the 8 is the header of mdat. With one four-letter brand
    // and before 0 this is 20 + 110 + 8 = 138.
    const qsizetype itemAt = ftyp.size() + meta(0).size() + 8 + before;
    return ftyp + meta(quint64(itemAt)) + box("mdat", QByteArray(before, '\x55') + item + QByteArray(after, '\x55'));
}

// exifAt must be at least 58, where the first date ends (38 + 20); the gap up to it is filled with
// zeros. With exifAt 100 the second date lies at 118.
QByteArray tiffWithExifAt(qsizetype exifAt, const char* changed, const char* taken) {
    QByteArray out("II*\0", 4);
    putLittle(out, 8, 4);
    putLittle(out, 2, 2);  // IFD0 at 8: DateTime, the Exif IFD's place
    putEntry(out, 0x0132, 2, 20, 38);
    putEntry(out, 0x8769, 4, 1, quint32(exifAt));
    putLittle(out, 0, 4);
    out += dateText(changed);  // at 38
    out += QByteArray(exifAt - out.size(), '\0');
    putLittle(out, 1, 2);
    putEntry(out, 0x9003, 2, 20, quint32(exifAt + 18));
    putLittle(out, 0, 4);
    return out + dateText(taken);
}

void setModified(const QString& path, const QDateTime& local) {
    // Access and modification time, both in whole seconds.
    const struct timespec times[2] = {{local.toSecsSinceEpoch(), 0}, {local.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

FarTimeFile::FarTimeFile() : dir_(QStringLiteral("/dev/shm/tessavane-test-XXXXXX")) {
    if (!dir_.isValid()) return;
    path_ = dir_.path() + QStringLiteral("/far.jpg");
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.close();
    // 2^60 seconds is some 36 billion years, a year that does not fit the int in struct tm.
    const time_t far = time_t(1) << 60;
    const struct timespec times[2] = {{far, 0}, {far, 0}};
    struct stat st {};
    struct tm local {};
    const QByteArray bytes = QFile::encodeName(path_);
    // Made only if the time was set, reads back unchanged (a file system may clamp it) and
    // localtime_r really refuses it.
    made_ = ::utimensat(AT_FDCWD, bytes.constData(), times, 0) == 0 && ::stat(bytes.constData(), &st) == 0 &&
            st.st_mtim.tv_sec == far && !::localtime_r(&far, &local);
}

}  // namespace tv::test
