/*
 * Turns a command line of setting numbers into lines of text that tell what each setting's run
 * would do. SimulateCommandLine checks the arguments, then brackets each RunBatchSetting call with
 * beginSetting and endSetting; the simulations opened in between arrive at openSimulation, which
 * runs them and passes the results down to writeLine. The state pointer, the section name and the
 * simulation count are carried from call to call, so setState comes first and beginSetting before
 * each setting. The escaping functions keep an entry on one line with one real tab.
 */
#include "batch/DryRun.h"

#include "platform/NameBytes.h"
#include "simulation/RunSimulation.h"

namespace tv {

namespace {

const QString kUnchanged = QStringLiteral("Unchanged");

// Length of the valid UTF-8 sequence that starts at bytes[i], or 0.
qsizetype utf8SequenceLength(const QByteArray& bytes, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    qsizetype n = 0;
    // The smallest code point that needs n bytes. A longer form of a smaller one is refused by it
    // below: C0 80 decodes to 0, which is under 0x80.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + n > bytes.size()) return 0;
    // The mask leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For E2 82 AC the code goes 0x2, 0x82, 0x20AC, six bits joining per continuation byte.
    char32_t code = lead & (0x7F >> n);
    for (qsizetype k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

QString byteEscaped(char byte) {
    static const char kHex[] = "0123456789ABCDEF";
    // A plain char may be signed; without the cast a byte from 0x80 up could shift to a negative
    // index into kHex.
    const auto b = static_cast<unsigned char>(byte);
    return QStringLiteral("\\x") + QLatin1Char(kHex[b >> 4]) + QLatin1Char(kHex[b & 0xF]);
}

// \xNN for each UTF-8 byte of c.
QString bytesEscaped(QChar c) {
    QString out;
    for (const char byte : QString(c).toUtf8()) out += byteEscaped(byte);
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

QString escapeLineBytes(const QByteArray& bytes) {
    QString out;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = utf8SequenceLength(bytes, i);
        if (n == 0) {
            // Only one byte is passed over, so the next one is tried as a lead of its own: the
            // bytes E2 41 give \xE2 followed by A.
            out += byteEscaped(bytes[i]);
            ++i;
            continue;
        }
        // A four-byte sequence gives two surrogate halves, and escapeLineField copies both as they
        // are. A real U+FFFD, the bytes EF BF BD, comes out as \xEF\xBF\xBD.
        out += escapeLineField(QString::fromUtf8(bytes.mid(i, n)));
        i += n;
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
    if (folders) {
        writeFolders(results);
        return;
    }
    // Written before the list takes its new names, since the old paths in the output are built
    // from the list's own entries.
    writeFiles(kind, results);
    // A setting that renames and copies copies the renamed files: the list
    // takes the simulated names, as the run leaves its list (in memory only).
    if (kind == SimulationKind::Rename) {
        RenameList& list = state_->selection.renameList;
        for (std::size_t i = 0; i < list.files().size(); ++i) {
            const RenameEntry entry = list.files()[i];
            const QString name = results.lines.value(qsizetype(i), entry.name);
            if (name != entry.name && !cannotBeNamed(entry.fullPath))
                list.replaceFile(i, entry.folder + name, name);
        }
    }
}

void PrintingSimulations::writeFiles(SimulationKind kind, const SimulationResults& results) {
    const FileEntries& entries = state_->selection.renameList.files();
    const qsizetype n = qsizetype(entries.size());
    // The copy simulation lists the copies after the names only when it
    // went to its end; otherwise it lists no copy at all. A run that stops
    // at an entry keeps the copies it made before it.
    const bool copy = kind == SimulationKind::Copy;
    const bool stopped = results.stoppedAt >= 0;
    const bool copiesListed = copy && (results.lines.size() > n || stopped);
    for (qsizetype i = 0; i < n; ++i) {
        const RenameEntry entry = entries[std::size_t(i)];
        QString name = entry.name;
        if (!copy)
            name = results.lines.value(i, entry.name);
        else if (copiesListed)
            name = results.workingNames.value(i, entry.name);
        const QString oldPath = entry.folder + entry.name;
        // With five entries and a stop at 2, entries 0 and 1 are written as usual, 2 is refused,
        // and 3 and 4 are not reached unless the results give them another name, which is then
        // written.
        if (stopped && i == results.stoppedAt) {
            // Where the run stops with its error; the message says why.
            writeLine(oldPath, cannotBeNamed(oldPath) ? QStringLiteral("Refused: the name is not valid UTF-8")
                                                      : QStringLiteral("Refused: the run stops here"));
        } else if (stopped && i > results.stoppedAt && name == entry.name) {
            writeLine(oldPath, QStringLiteral("Not reached"));
        } else {
            writeEntry(oldPath, entry.folder + name, results.takenTarget(i), results.refusal(i));
        }
    }
}

void PrintingSimulations::writeFolders(const SimulationResults& results) {
    const std::vector<FolderEntry>& folders = state_->selection.renameList.folders();
    for (qsizetype i = 0; i < qsizetype(folders.size()); ++i) {
        const QString& path = folders[std::size_t(i)].path;
        writeEntry(path, results.lines.value(i, path), results.takenTarget(i), results.refusal(i));
    }
}

void PrintingSimulations::writeEntry(const QString& oldPath, const QString& newPath, const QString& taken,
                                     const QString& refusal) {
    // The order decides: a changed path wins over a taken target or a refusal, so these two only
    // explain a path that stayed the same. A path that cannot be named is refused only when a
    // change was due.
    QString second;
    if (newPath != oldPath && cannotBeNamed(oldPath))
        second = QStringLiteral("Refused: the name is not valid UTF-8");
    else if (newPath != oldPath)
        second = escapeLineField(newPath);
    else if (!taken.isEmpty())
        second = QStringLiteral("Already Exists: ") + escapeLineField(taken);
    else if (!refusal.isEmpty())
        second = QStringLiteral("Refused: ") + escapeLineField(refusal);
    else
        second = kUnchanged;
    writeLine(oldPath, second);
}

void PrintingSimulations::writeLine(const QString& oldPath, const QString& second) {
    // second goes out as it is: the callers have escaped any path or reason in it, and another
    // pass would double its backslashes.
    out_(escapeLineBytes(nameBytesOnDisk(oldPath)) + QLatin1Char('\t') + second);
}

void SimulateCommandLine(BatchRun& run, PrintingSimulations& simulations, const QStringList& arguments) {
    run.simulateOnly = true;
    simulations.setState(run.state);
    const QStringList args = arguments.mid(0, kMaxArgs);
    if (!allSettingNumbers(args)) {
        RefuseCommandLine(run, QStringLiteral("Invalid Command Line Parameter"));
        return;
    }
    for (const QString& arg : args) {
        // allSettingNumbers has checked the same arguments, so the optional holds a value. 0,
        // negative numbers and 100 upward pass that check but are skipped here without a heading.
        const int number = *settingNumber(arg);
        if (number <= 0 || number >= 100) continue;
        const QString section = batchSectionName(number);
        simulations.beginSetting(section);
        // Set again for each setting, so each starts with messages off whatever the one before did
        // to the preferences.
        run.state.prefs.messagesEnabled = false;
        RunBatchSetting(run, section);
        simulations.endSetting();
    }
}

}  // namespace tv
