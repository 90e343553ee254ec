#include "batch/CommandLineSteps.h"

#include <algorithm>

#include "batch/ListModeSetUp.h"
#include "batch/SettingValues.h"
#include "runs/Runs.h"

namespace tv {

namespace {

const QString kRoot = QStringLiteral("/");

// A drive or folder of the setting that cannot be chosen.
struct CannotSelect {};

bool isSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Reads the setting key by key; each value is applied before the next is
// read. The last value read from the drive on is what an error names.
class SettingLoader {
public:
    SettingLoader(BatchRun& run, const QString& section) : run_(run), section_(section) {}

    void load() {
        AppState& state = run_.state;
        Selection& selection = state.selection;

        // The filter box and the folder change before anything is shown, so
        // the select lists are rebuilt once, after the setting's filter,
        // instead of after each change.
        setFilter(QStringLiteral("*.*"));
        selection.RemoveAll();

        // A file that is there but cannot be read (a FIFO would even make
        // the run wait for good) is a problem with the settings file, not a
        // setting that was never saved.
        if (!run_.file.readable()) throw CannotSelect{};

        const QString drive = read("Drive");
        if (!drive.isEmpty() && drive != selection.driveText) selection.ChangeDrive(drive);

        const QString dir = read("Dir");
        selectFolder(dir.isEmpty() ? kRoot : dir);

        const QString filter = read("Filter");
        setFilter(filter.isEmpty() ? QStringLiteral("*.*") : filter);
        refreshListsIfStale();

        readCommands({"Prefix", "Suffix", "Search", "Replace", "Mode", "Ext Mode", "Ext", "Case"});
        state.simulationMode = isYes(read("Simulate"));
        readCommands({"Prefix#", "Suffix#", "Search#", "End#", "Replace#", "IncBy", "WhileAddingNumb", "Leading0",
                      "Trailing0", "Ext#", "Start Pos", "Remove"});
        state.page = pageFromDisplayTab(read("Display Tab"));
        // The search fills the select lists before the mode below decides
        // which of them is shown.
        if (isYes(read("Recurse"))) selection.RecurseFolders();
        setUpListMode(selection, state.status, isYes(read("Show Folders")) ? ListMode::Folders : ListMode::Files);
        readCommands({"SetReadOnly", "SetHidden", "SetArchive", "SetSystem", "AddToAttrib"});
    }

    void startActions() {
        const bool rename = isYes(run_.file.read(section_, QStringLiteral("Rename")));
        const bool copy = isYes(run_.file.read(section_, QStringLiteral("Copy")));
        if (run_.simulateOnly) run_.state.simulationMode = true;
        if (rename || copy) run_.state.selection.AddAll();
        if (rename) RenameRun(run_.state);
        if (copy) CopyAsRun(run_.state);
    }

    const QString& lastRead() const { return lastRead_; }

    void refreshListsIfStale() {
        if (!listsStale_) return;
        listsStale_ = false;
        run_.state.selection.RefreshSelectLists();
    }

private:
    QString read(const char* key) {
        lastRead_ = run_.file.read(section_, QString::fromLatin1(key));
        return lastRead_;
    }

    // Command keys in this order, each applied before the next is read.
    void readCommands(std::initializer_list<const char*> keys) {
        for (const char* key : keys) applyCommandValue(run_.state.commands, settingKey(key), read(key));
    }

    // Setting the text the filter box already holds is no change.
    void setFilter(const QString& text) {
        if (run_.state.selection.filter == text) return;
        run_.state.selection.filter = text;
        listsStale_ = true;
    }

    // The folder tree can only select a folder that is there.
    void selectFolder(const QString& folder) {
        std::uint32_t bits = 0;
        if (folder != kRoot && (!run_.state.fs.GetAttributes(folder, bits).ok() || !(bits & AttrFolder)))
            throw CannotSelect{};
        Selection& selection = run_.state.selection;
        selection.selectedFolder = folder;
        if (selection.selectedFolder == selection.listedFolder) return;
        selection.listedFolder = selection.selectedFolder;
        listsStale_ = true;
    }

    BatchRun& run_;
    const QString& section_;
    QString lastRead_;
    bool listsStale_ = false;
};

void showSettingError(AppState& state, const QString& value) {
    state.prompt.ask(QStringLiteral("Can't Find ") + value + QStringLiteral(" or Problem With TessaVane.ini File "),
                     QStringLiteral("Error Getting Setting"), PromptButtons::Ok, PromptIcon::Error);
}

void waitAndExit(BatchRun& run) {
    run.host.showState();
    if (run.host.wait(kBatchWaitMilliseconds)) run.host.exitProgram();
}

}  // namespace

QStringList splitCommandLine(const QString& text, int MaxArgs) {
    QStringList args;
    bool afterSeparator = true;
    for (QChar c : text) {
        if (isSeparator(c)) {
            afterSeparator = true;
            continue;
        }
        if (afterSeparator) {
            if (args.size() >= MaxArgs) break;
            args.append(QString());
            afterSeparator = false;
        }
        args.back().append(c);
    }
    return args;
}

void RunBatchSetting(BatchRun& run, const QString& section) {
    SettingLoader loader(run, section);
    try {
        loader.load();
        run.host.showState();
        loader.startActions();
    } catch (...) {
        // A folder that cannot be chosen, or anything a run did not handle.
        loader.refreshListsIfStale();
        run.host.showState();
        showSettingError(run.state, loader.lastRead());
        return;
    }
    run.state.prefs.messagesEnabled = true;
    run.host.showState();
}

std::optional<int> settingNumber(const QString& argument) {
    // QString::toInt would also take blanks around the digits; an argument
    // is one word of the shell, and "3 " is a file's name, not a number.
    qsizetype digits = argument.startsWith(QLatin1Char('+')) || argument.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (digits == argument.size()) return std::nullopt;
    for (qsizetype i = digits; i < argument.size(); ++i)
        if (argument[i] < QLatin1Char('0') || argument[i] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const int number = argument.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return number;
}

bool allSettingNumbers(const QStringList& arguments, int MaxArgs) {
    const QStringList read = arguments.mid(0, MaxArgs);
    return std::all_of(read.begin(), read.end(), [](const QString& arg) { return settingNumber(arg).has_value(); });
}

void RefuseCommandLine(BatchRun& run, const QString& message) {
    run.host.showState();
    run.state.prompt.ask(message, QStringLiteral("TessaVane Command Line Error"), PromptButtons::Ok, PromptIcon::Error);
    if (run.unattended) waitAndExit(run);
}

QStringList GetCommandLine(BatchRun& run, const QStringList& arguments, std::optional<int> MaxArgs) {
    // However the run ends, also on a setting that stopped with its error
    // while messages were off, the program that stays open asks again as
    // the user chose.
    struct RestoreMessages {
        Preferences& prefs;
        ~RestoreMessages() { prefs.messagesEnabled = prefs.messagesPreferred; }
    } restore{run.state.prefs};
    const QStringList args = arguments.mid(0, std::max(0, MaxArgs.value_or(kMaxArgs)));
    if (args.isEmpty()) {
        if (run.unattended) run.host.exitProgram();
        return args;
    }
    // Every argument is looked at before anything runs: a shell glob or a
    // mistyped word must not run the settings that happen to come first.
    if (!allSettingNumbers(args, static_cast<int>(args.size()))) {
        RefuseCommandLine(run, QStringLiteral("Invalid Command Line Parameter"));
        return args;
    }
    int last = 0;
    for (const QString& arg : args) {
        const int number = *settingNumber(arg);
        last = number;
        if (number <= 0 || number >= 100) continue;
        run.state.prefs.messagesEnabled = false;
        RunBatchSetting(run, batchSectionName(number));
        if (run.state.simulationMode) {
            // A program that ends during the wait runs nothing more.
            if (!run.host.wait(kBatchWaitMilliseconds)) return args;
            run.state.simulation.closeSimulation();
            run.host.showState();
        }
    }
    if ((last > 0 && run.state.prefs.autoExit == QStringLiteral("True")) || run.unattended) waitAndExit(run);
    return args;
}

QStringList GetCommandLine(BatchRun& run, const QString& commandLine, std::optional<int> MaxArgs) {
    const int max = MaxArgs.value_or(kMaxArgs);
    return GetCommandLine(run, splitCommandLine(commandLine, max), max);
}

}  // namespace tv
