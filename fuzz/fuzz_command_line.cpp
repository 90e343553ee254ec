// The command-line run on any command-line text: the text is split into at
// most MaxArgs arguments of characters other than blank and tab, and every
// setting it names runs (against a settings file and a file service that
// hold nothing to rename) without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "batch/CommandLineSteps.h"
#include "platform/BatchSettingsFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompt.h"
#include "platform/StatusReporter.h"

namespace {

// A machine with one empty folder, "/".
class EmptyFileSystem : public tv::FileSystem {
public:
    QString FindName(const QString&, Lookup) override { return {}; }
    tv::FsError GetAttributes(const QString& path, std::uint32_t& bits) override {
        if (path != QStringLiteral("/")) return {2, QStringLiteral("No such file or directory")};
        bits = tv::AttrFolder;
        return {};
    }
    tv::FsError SetAttributes(const QString&, std::uint32_t) override { return missing(); }
    tv::FsError RenamePath(const QString&, const QString&) override { return missing(); }
    tv::FsError CopyFile(const QString&, const QString&) override { return missing(); }
    tv::FsError FileLength(const QString&, std::uint64_t&) override { return missing(); }
    tv::FsError ListFiles(const QString&, const QString&, bool, QStringList& names) override {
        names.clear();
        return {};
    }
    tv::FsError ListSubfolders(const QString&, QStringList& paths) override {
        paths.clear();
        return {};
    }
    tv::FsError ScanDirectory(const QString&, const QString&, std::uint32_t, bool,
                              tv::DirEntries& entries) override {
        entries.clear();
        return {};
    }
    QStringList ListDrives() override { return {QStringLiteral("/")}; }

private:
    static tv::FsError missing() { return {2, QStringLiteral("No such file or directory")}; }
};

class SilentPrompt : public tv::Prompt {
public:
    tv::PromptAnswer ask(const QString&, const QString&, tv::PromptButtons, tv::PromptIcon) override {
        return tv::PromptAnswer::Ok;
    }
};

class NoWindow : public tv::SimulationOpener {
public:
    void openSimulation(tv::SimulationKind) override {}
};

class InstantHost : public tv::BatchHost {
public:
    bool wait(int) override { return true; }
    void showState() override {}
    void exitProgram() override { ++exits; }
    int exits = 0;
};

// A settings file with a few settings, made once: settings 1 to 3 rename in
// "/", setting 4 names a folder that is not there.
const QString& programFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        tv::BatchSettingsFile file(dir.path());
        for (int n = 1; n <= 3; ++n)
            file.write(tv::batchSectionName(n), {{"Dir", "/"}, {"Prefix", "p"}, {"Rename", "Yes"}, {"Copy", "Yes"},
                                                 {"Display Tab", "Rename"}, {"Simulate", n == 3 ? "Yes" : "No"}});
        file.write(tv::batchSectionName(4), {{"Dir", "/gone"}, {"Rename", "Yes"}});
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte chooses MaxArgs (0 for "not given"); the rest is the text.
    const int maxArgs = data[0] % 8;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    EmptyFileSystem fs;
    SilentPrompt prompt;
    tv::MemoryStatusReporter status;
    NoWindow simulation;
    tv::AppState state(fs, prompt, status, simulation, [](const QString& t) { return double(t.size()); });
    tv::BatchSettingsFile file(programFolder());
    InstantHost host;
    tv::BatchRun run{state, file, host, false};

    const QStringList args =
        maxArgs == 0 ? tv::GetCommandLine(run, text) : tv::GetCommandLine(run, text, maxArgs);
    if (args.size() > (maxArgs == 0 ? 100 : maxArgs)) std::abort();
    QString joined;
    for (const QString& arg : args) {
        if (arg.isEmpty() || arg.contains(QLatin1Char(' ')) || arg.contains(QLatin1Char('\t'))) std::abort();
        joined += arg;
    }
    // The arguments are the text without its separators, in order, up to
    // where the limit cut it off.
    QString bare = text;
    bare.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    if (!bare.startsWith(joined)) std::abort();
    if (args.size() < (maxArgs == 0 ? 100 : maxArgs) && bare != joined) std::abort();
    if (host.exits > 1) std::abort();
    return 0;
}
