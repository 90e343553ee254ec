#include "support/PhotoFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace tv::test {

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

void setModified(const QString& path, const QDateTime& local) {
    const struct timespec times[2] = {{local.toSecsSinceEpoch(), 0}, {local.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

}  // namespace tv::test
