// A prefix pass of the Rename run over 10,000 small JPEGs with messages off:
// "<taken>_", which reads each photo's date taken, against the plain prefix
// "p_", on the same files while they are in the page cache.
//
// Each timing renames every file once; between timings the names are put
// back untimed, so both runs rename the same names in the same folder.

#include <cstdio>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include "BenchUtil.h"
#include "SelectionBench.h"
#include "platform/PosixFileSystem.h"
#include "runs/Runs.h"

namespace {

using namespace tv;

// The bytes of a tiny JPEG made by Qt, with a date taken in its EXIF.
QByteArray photo(const QString& scratch) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (!image.save(scratch, "JPEG")) std::fprintf(stderr, "cannot write %s\n", qPrintable(scratch));
    auto jpeg = Exiv2::ImageFactory::open(QFile::encodeName(scratch).toStdString());
    jpeg->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Photo.DateTimeOriginal"] = std::string("2024:06:01 10:20:30");
    exif["Exif.Image.Make"] = std::string("Bench");
    jpeg->setExifData(exif);
    jpeg->writeMetadata();
    QFile f(scratch);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class Bench {
public:
    Bench(const QString& folder, int count)
        : folder_(folder), state(fs, prompt, status, simulation, [](const QString& t) { return 7.0 * double(t.size()); }) {
        state.prefs.messagesEnabled = false;
        state.selection.selectedFolder = folder;
        state.selection.listedFolder = folder;
        const QByteArray bytes = photo(folder + QStringLiteral("scratch.jpg"));
        QFile::remove(folder + QStringLiteral("scratch.jpg"));
        for (int i = 0; i < count; ++i) {
            names_.push_back(QStringLiteral("f%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            QFile f(folder + names_.back());
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        }
    }

    // The run with prefix over every file; afterwards the names go back.
    double timeRun(const QString& prefix, const QString& added) {
        state.commands.prefix = prefix;
        auto setup = [&] {
            state.selection.renameList.clearFiles();
            for (const QString& name : names_) state.selection.renameList.appendFile({folder_ + name, name, folder_});
            state.history.lines.clear();
            state.journal.rows.clear();
        };
        const double seconds = tv::bench::timeBest(1, setup, [&] { RenameRun(state); });
        for (const QString& name : names_)
            if (!QFile::rename(folder_ + added + name, folder_ + name))
                std::fprintf(stderr, "cannot rename %s back\n", qPrintable(added + name));
        return seconds;
    }

private:
    QString folder_;
    std::vector<QString> names_;

public:
    PosixFileSystem fs;
    tv::bench::NoPrompt prompt;
    MemoryStatusReporter status;
    tv::bench::NoSimulation simulation;
    AppState state;
};

}  // namespace

int main() {
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tv-bench-dates-XXXXXX"));
    if (!root.isValid()) return 1;
    Bench bench(root.path() + QLatin1Char('/'), 10000);
    // One untimed dated run brings every photo into the page cache.
    bench.timeRun(QStringLiteral("<taken>_"), QStringLiteral("2024-06-01_"));

    constexpr int kRounds = 5;
    double dated = 1e300, plain = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        dated = std::min(dated, bench.timeRun(QStringLiteral("<taken>_"), QStringLiteral("2024-06-01_")));
        plain = std::min(plain, bench.timeRun(QStringLiteral("p_"), QStringLiteral("p_")));
    }
    tv::bench::printComparison("date_taken_prefix", dated, plain, 1.5);
    return 0;
}
