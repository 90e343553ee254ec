#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

#include <QDir>
#include <QFile>

#include "platform/FileSystem.h"
#include "platform/Prompt.h"
#include "platform/StatusReporter.h"
#include "runs/SimulationOpener.h"
#include "selection/Selection.h"

// What the selection benchmarks share: a Selection with no window behind
// it, and a file service that answers from memory where the disk is not
// what is measured.
namespace tv::bench {

class NoPrompt : public Prompt {
public:
    PromptAnswer ask(const QString& text, const QString&, PromptButtons, PromptIcon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return PromptAnswer::Ok;
    }
};

// The runs of the benchmarks never open the simulation window.
class NoSimulation : public SimulationOpener {
public:
    void openSimulation(SimulationKind) override {}
};

// Every path is a plain file, or a folder when it ends in a name without a
// dot; listings are empty.
class MemoryFileSystem : public FileSystem {
public:
    QString FindName(const QString&, Lookup) override { return {}; }
    FsError GetAttributes(const QString& path, std::uint32_t& bits) override {
        bits = path.mid(path.lastIndexOf(QLatin1Char('/'))).contains(QLatin1Char('.')) ? 0u : std::uint32_t(AttrFolder);
        return {};
    }
    FsError SetAttributes(const QString&, std::uint32_t) override { return {}; }
    FsError RenamePath(const QString&, const QString&) override { return {}; }
    FsError CopyFile(const QString&, const QString&) override { return {}; }
    FsError FileLength(const QString&, std::uint64_t& length) override {
        length = 0;
        return {};
    }
    FsError ListFiles(const QString&, const QString&, bool, QStringList& names) override {
        names.clear();
        return {};
    }
    FsError ListSubfolders(const QString&, QStringList& paths) override {
        paths.clear();
        return {};
    }
    FsError ScanDirectory(const QString&, const QString&, std::uint32_t, bool, DirEntries& entries) override {
        entries.clear();
        return {};
    }
    QStringList ListDrives() override { return {QStringLiteral("/")}; }
};

// A Selection over fs whose lists are measured seven pixels a character.
struct SelectionRig {
    explicit SelectionRig(FileSystem& fs)
        : selection(fs, status, prompt, prefs, [](const QString& t) { return 7.0 * double(t.size()); }) {}
    MemoryStatusReporter status;
    NoPrompt prompt;
    Preferences prefs;
    Selection selection;
};

// CPU seconds of one call of fn, kernel time included. The machine the
// benchmarks share is often busy with builds; time spent waiting for a
// processor says nothing about the code, while wall time would count it.
inline double cpuTimeOnce(const std::function<void()>& fn) {
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    const double t0 = now();
    fn();
    return now() - t0;
}

// Best CPU time of reps turns of two calls taking turns, so a busy moment
// hits both alike.
inline std::pair<double, double> bestOfTurns(int reps, const std::function<double()>& first,
                                             const std::function<double()>& second) {
    double a = 1e300, b = 1e300;
    for (int i = 0; i < reps; ++i) {
        a = std::min(a, first());
        b = std::min(b, second());
    }
    return {a, b};
}

// Creates an empty file; the benchmarks make many, so plain system calls.
inline void touch(const QByteArray& path) {
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(path.constData());
        return;
    }
    ::close(fd);
}

}  // namespace tv::bench
