#include "platform/PhotoDates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
        return true;
    }();
    (void)ready;
}

LocalStamp takenFrom(Exiv2::Image& image) {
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
        if (stamp.isValid()) return stamp;
    }
    return {};
}

// Exiv2 throws its own errors and, on damaged input, standard ones
// (bad_alloc, out_of_range); none of them may end a run.
template <typename Open>
LocalStamp readTaken(Open&& open) {
    readyExiv2();
    try {
        auto image = open();
        if (!image.get()) return {};
        return takenFrom(*image);
    } catch (...) {
        return {};
    }
}

}  // namespace

LocalStamp dateTakenFromBytes(const QByteArray& data) {
    if (data.isEmpty()) return {};
    return readTaken([&] {
        return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(data.constData()),
                                         static_cast<long>(data.size()));
    });
}

namespace {

// A photo's metadata sits near its start: a JPEG's EXIF segment comes
// before the picture and is at most 64 KiB. Reading this much at once and
// parsing it in memory is several times quicker than letting the reader
// seek about in the file.
constexpr qsizetype kHeadBytes = 256 * 1024;

}  // namespace

namespace {

LocalStamp localStamp(time_t seconds) {
    // The C library's conversion: the same local time, without the cost of
    // a QDateTime per file.
    struct tm local {};
    if (!::localtime_r(&seconds, &local)) return {};
    return {QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59))};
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
            both.taken = dateTakenFromBytes(head);
        }
        // A larger file may keep its metadata further in (TIFF-based raw
        // formats point anywhere): then the reader gets the whole file.
        if (!both.taken.isValid() && st.st_size > kHeadBytes) {
            const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
            both.taken = readTaken([&] { return Exiv2::ImageFactory::open(fdPath, false); });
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

FileDateSource& diskFileDates() {
    static DiskFileDates reader;
    return reader;
}

}  // namespace tv
