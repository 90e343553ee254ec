#include "platform/PhotoDates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include <exiv2/exiv2.hpp>

#include "platform/NameBytes.h"

namespace tv {

namespace {

void lockXmp(void* mutex, bool lock) {
    if (lock)
        static_cast<std::mutex*>(mutex)->lock();
    else
        static_cast<std::mutex*>(mutex)->unlock();
}

// Made ready once, before the first read on any thread; every read passes
// through here first. Exiv2 reports what it finds odd in a file on stderr:
// a run over a folder of damaged files would fill it, and its errors still
// arrive as exceptions. Its XMP toolkit would set itself up on the first
// packet it meets, which is not safe on two threads at once; set up here,
// with a lock, it also registers the namespaces it meets one at a time.
void readyExiv2() {
    static const bool ready = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        static std::mutex xmpMutex;
        Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
#if EXIV2_TEST_VERSION(0, 27, 4)
        // Phones' HEIC and AVIF photos and Canon's CR3 are ISO base media
        // files, whose reader is built in but off until asked for. Only
        // still images are ever handed to it (see boxedKind below).
        Exiv2::enableBMFF(true);
#endif
        return true;
    }();
    (void)ready;
}

// A date taken as read, and whether it is the moment the picture was taken
// (DateTimeOriginal) rather than a later one standing in for it.
struct TakenRead {
    LocalStamp stamp;
    bool original = false;
};

TakenRead takenFrom(Exiv2::Image& image) {
    image.readMetadata();
    const Exiv2::ExifData& exif = image.exifData();
    // Made once: a key looks its tag up by name in the reader's tables.
    static const Exiv2::ExifKey keys[] = {Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"),
                                          Exiv2::ExifKey("Exif.Photo.DateTimeDigitized"),
                                          Exiv2::ExifKey("Exif.Image.DateTime")};
    for (const Exiv2::ExifKey& key : keys) {
        const auto it = exif.findKey(key);
        if (it == exif.end()) continue;
        const LocalStamp stamp = parseExifDateTime(QString::fromStdString(it->toString()));
        if (stamp.isValid()) return {stamp, &key == &keys[0]};
    }
    return {};
}

// Exiv2 throws its own errors and, on damaged input, standard ones
// (bad_alloc, out_of_range); none of them may end a run.
template <typename Open>
TakenRead readTaken(Open&& open) {
    readyExiv2();
    try {
        auto image = open();
        if (!image.get()) return {};
        return takenFrom(*image);
    } catch (...) {
        return {};
    }
}

TakenRead takenFromMemory(const QByteArray& data) {
    if (data.isEmpty()) return {};
    return readTaken([&] {
        return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()),
                                         static_cast<long>(data.size()));
    });
}

std::uint64_t bigEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

void putBigEndian(QByteArray& bytes, qsizetype at, int width, std::uint64_t value) {
    for (int i = width - 1; i >= 0; --i, value >>= 8) bytes[at + i] = char(value & 0xFF);
}

// ISO base media files (HEIC, AVIF, CR3, but also MP4 and most other
// videos) are a row of boxes, the first of which, "ftyp", names the brands
// the file conforms to. Their reader takes every box it passes into memory
// whole, a video's media data of gigabytes included, so only a file that
// says it is a still image is handed to it. An image sequence (burst,
// animation) is one only when it also names a still-image brand.
enum class Boxed { No, StillImage, Other };

Boxed boxedKind(const QByteArray& head) {
    if (head.size() < 12) return Boxed::No;
    // A JPEG XL container opens with its own signature box instead.
    if (head.mid(4, 4) == "JXL ") return Boxed::StillImage;
    if (head.mid(4, 4) != "ftyp") return Boxed::No;
    static constexpr std::array<const char*, 11> kStillBrands = {"heic", "heix", "heim", "heis", "mif1", "mif2",
                                                                 "miaf", "avif", "avci", "crx ", "jxl "};
    const std::uint64_t declared = bigEndian(head, 0, 4);
    qsizetype at = 8;
    std::uint64_t size = declared;
    if (declared == 1) {
        if (head.size() < 16) return Boxed::Other;
        size = bigEndian(head, 8, 8);
        at = 16;
    }
    const qsizetype end =
        declared == 0 ? head.size() : qsizetype(std::min<std::uint64_t>(size, std::uint64_t(head.size())));
    // The major brand, a version number, then the compatible brands.
    for (qsizetype b = at; b + 4 <= end; b += 4) {
        if (b == at + 4) continue;  // the minor version
        const QByteArray brand = head.mid(b, 4);
        for (const char* still : kStillBrands)
            if (brand == still) return Boxed::StillImage;
    }
    return Boxed::Other;
}

// The head of a boxed file cuts its last box short; its reader would refuse
// the whole file for it. Said to end where the head does, that box is read
// as far as it goes: metadata that lies in it is found, metadata past it is
// not, and the file is then read as a whole.
void endBoxesWithHead(QByteArray& head) {
    qsizetype at = 0;
    while (at + 8 <= head.size()) {
        const std::uint64_t declared = bigEndian(head, at, 4);
        const bool large = declared == 1;
        if (large && at + 16 > head.size()) return;
        const std::uint64_t size = large ? bigEndian(head, at + 8, 8) : declared;
        if (size < (large ? 16u : 8u)) return;  // to the end of the file, or damaged: left to the reader
        const std::uint64_t room = std::uint64_t(head.size() - at);
        if (size > room) {
            if (large)
                putBigEndian(head, at + 8, 8, room);
            else
                putBigEndian(head, at, 4, room);
            return;
        }
        at += qsizetype(size);
    }
}

}  // namespace

LocalStamp dateTakenFromBytes(const QByteArray& data) {
    if (boxedKind(data) == Boxed::Other) return {};
    return takenFromMemory(data).stamp;
}

namespace {

// A photo's metadata sits near its start: a JPEG's EXIF segment comes
// before the picture and is at most 64 KiB. Reading this much at once and
// parsing it in memory is several times quicker than letting the reader
// seek about in the file.
constexpr qsizetype kHeadBytes = 256 * 1024;

LocalStamp localStamp(time_t seconds) {
    // The C library's conversion: the same local time, without the cost of
    // a QDateTime per file.
    struct tm local {};
    if (!::localtime_r(&seconds, &local)) return {};
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59))};
}

// The date taken of the regular file open as fd, head being its first
// bytes (all of them when it fits).
LocalStamp takenOfOpenFile(int fd, QByteArray& head, off_t size) {
    const Boxed boxed = boxedKind(head);
    if (boxed == Boxed::Other) return {};
    const bool whole = size <= off_t(head.size());
    if (boxed == Boxed::StillImage && !whole) endBoxesWithHead(head);
    const TakenRead read = takenFromMemory(head);
    // The head may hold a later date only (a TIFF-based file keeps the
    // date taken wherever it likes, the file's last change near the start):
    // then the reader gets the whole file, and its answer counts.
    if (read.original || whole) return read.stamp;
    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    const TakenRead inFile = readTaken([&] { return Exiv2::ImageFactory::open(fdPath, false); });
    return inFile.stamp.isValid() ? inFile.stamp : read.stamp;
}

}  // namespace

LocalStamp dateTakenOfFile(const QString& path) { return diskFileDates().modifiedAndTaken(path).taken; }

FileDateSource::Both DiskFileDates::modifiedAndTaken(const QString& path) {
    // Opened without waiting (a FIFO would wait for a writer) and checked
    // to be a regular file; everything after reads that same file through
    // its descriptor, so nothing can swap it in between.
    //
    // Reading a photo's date leaves its access time as it was, where the
    // system lets us (our own files): a run does not mark every photo of a
    // folder as looked at, nor make each read a write to the disk's journal.
    const QByteArray bytes = nameBytesOnDisk(path);
    int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {modified(path), {}};  // unreadable, yet it may have a time
    Both both;
    struct stat st {};
    if (::fstat(fd, &st) == 0) both.modified = localStamp(st.st_mtim.tv_sec);
    if (both.modified.isValid() && S_ISREG(st.st_mode)) {
        QByteArray head(qsizetype(std::min<off_t>(st.st_size, kHeadBytes)), Qt::Uninitialized);
        const ssize_t got = head.isEmpty() ? 0 : ::pread(fd, head.data(), size_t(head.size()), 0);
        if (got > 0) {
            head.truncate(qsizetype(got));
            both.taken = takenOfOpenFile(fd, head, st.st_size);
        }
    }
    ::close(fd);
    return both;
}

LocalStamp DiskFileDates::modified(const QString& path) {
    struct stat st {};
    if (::stat(nameBytesOnDisk(path).constData(), &st) != 0) return {};
    return localStamp(st.st_mtim.tv_sec);
}

QString DiskFileDates::whyNoModified(const QString& path) {
    struct stat st {};
    if (::stat(nameBytesOnDisk(path).constData(), &st) != 0)
        return QStringLiteral("The modification time cannot be read: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    // Far outside the years a calendar date can hold (a file system keeps
    // any 64-bit count of seconds).
    if (!localStamp(st.st_mtim.tv_sec).isValid())
        return QStringLiteral("The modification time cannot be read as a local date and time");
    return {};
}

FileDateSource& diskFileDates() {
    static DiskFileDates reader;
    return reader;
}

}  // namespace tv
