#include "platform/PhotoDates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string>

#include <QDateTime>

#include <exiv2/exiv2.hpp>

#include "platform/NameBytes.h"

namespace tv {

namespace {

// Exiv2 reports what it finds odd in a file on stderr; a run over a folder
// of damaged files would fill it. Its errors still arrive as exceptions.
void silenceExiv2() {
    static const bool silenced = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return true;
    }();
    (void)silenced;
}

LocalStamp takenFrom(Exiv2::Image& image) {
    image.readMetadata();
    const Exiv2::ExifData& exif = image.exifData();
    for (const char* key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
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
    silenceExiv2();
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

LocalStamp dateTakenOfFile(const QString& path) {
    // Opened here without waiting (a FIFO would wait for a writer) and
    // checked to be a regular file; the reader then opens that same file
    // through its descriptor, so nothing can swap it in between.
    const int fd = ::open(nameBytesOnDisk(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    LocalStamp stamp;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
        stamp = readTaken([&] { return Exiv2::ImageFactory::open(fdPath, false); });
    }
    ::close(fd);
    return stamp;
}

LocalStamp DiskFileDates::modified(const QString& path) {
    struct stat st {};
    if (::stat(nameBytesOnDisk(path).constData(), &st) != 0) return {};
    const QDateTime local = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).toLocalTime();
    return {local.date(), local.time()};
}

FileDateSource& diskFileDates() {
    static DiskFileDates reader;
    return reader;
}

}  // namespace tv
