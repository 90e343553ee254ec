#include "batch/DryRun.h"

#include "simulation/RunSimulation.h"

namespace tv {

namespace {

const QString kUnchanged = QStringLiteral("Unchanged");

// \xNN for each UTF-8 byte of c.
QString bytesEscaped(QChar c) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    for (const char byte : QString(c).toUtf8()) {
        const auto b = static_cast<unsigned char>(byte);
        out += QStringLiteral("\\x");
        out += QLatin1Char(kHex[b >> 4]);
        out += QLatin1Char(kHex[b & 0xF]);
    }
    return out;
}

}  // namespace

QString escapeLineField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0xFFFD)
                out += bytesEscaped(c);
            else
                out += c;
        }
    }
    return out;
}

void PrintingSimulations::beginSetting(const QString& section) {
    section_ = section;
    simulated_ = 0;
}

void PrintingSimulations::endSetting() {
    if (simulated_ == 0) out_(section_ + QStringLiteral(": nothing to simulate"));
}

void PrintingSimulations::openSimulation(SimulationKind kind) {
    if (!state_) return;
    ++simulated_;
    const bool folders = state_->selection.renameList.mode() == ListMode::Folders;
    // The folder run has no Copy As: in folders mode the simulation is the folder one.
    const QString action = folders ? QStringLiteral("Rename Folders")
                           : kind == SimulationKind::Copy ? QStringLiteral("Copy As")
                                                          : QStringLiteral("Rename");
    out_(section_ + QStringLiteral(": ") + action);
    const SimulationResults results = RunSimulation(*state_, kind, state_->commands, measure_);
    if (folders)
        writeFolders(results);
    else
        writeFiles(kind, results);
}

void PrintingSimulations::writeFiles(SimulationKind kind, const SimulationResults& results) {
    const std::vector<RenameEntry>& entries = state_->selection.renameList.files();
    const qsizetype n = qsizetype(entries.size());
    // The copy simulation lists the copies after the names only when it
    // went to its end; otherwise it lists no copy at all.
    const bool copy = kind == SimulationKind::Copy;
    const bool copiesListed = copy && results.lines.size() > n;
    for (qsizetype i = 0; i < n; ++i) {
        const RenameEntry& entry = entries[std::size_t(i)];
        QString name = entry.name;
        if (!copy)
            name = results.lines.value(i, entry.name);
        else if (copiesListed)
            name = results.workingNames.value(i, entry.name);
        writeEntry(entry.folder + entry.name, entry.folder + name, results.takenTarget(i));
    }
}

void PrintingSimulations::writeFolders(const SimulationResults& results) {
    const std::vector<FolderEntry>& folders = state_->selection.renameList.folders();
    for (qsizetype i = 0; i < qsizetype(folders.size()); ++i) {
        const QString& path = folders[std::size_t(i)].path;
        writeEntry(path, results.lines.value(i, path), results.takenTarget(i));
    }
}

void PrintingSimulations::writeEntry(const QString& oldPath, const QString& newPath, const QString& taken) {
    QString second;
    if (newPath != oldPath)
        second = escapeLineField(newPath);
    else if (!taken.isEmpty())
        second = QStringLiteral("Already Exists: ") + escapeLineField(taken);
    else
        second = kUnchanged;
    out_(escapeLineField(oldPath) + QLatin1Char('\t') + second);
}

void SimulateCommandLine(BatchRun& run, PrintingSimulations& simulations, const QString& commandLine) {
    run.simulateOnly = true;
    simulations.setState(run.state);
    for (const QString& arg : splitCommandLine(commandLine, 100)) {
        bool ok = false;
        const int number = arg.toInt(&ok, 10);
        if (!ok) {
            run.state.prompt.ask(QStringLiteral("Invalid Command Line Parameter"),
                                 QStringLiteral("TessaVane Command Line Error"), PromptButtons::Ok, PromptIcon::Error);
            return;
        }
        if (number <= 0 || number >= 100) continue;
        const QString section = batchSectionName(number);
        simulations.beginSetting(section);
        run.state.prefs.messagesEnabled = false;
        RunBatchSetting(run, section);
        simulations.endSetting();
    }
}

}  // namespace tv
