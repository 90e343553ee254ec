#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The journal a rename run keeps on disk while it works, so that a run cut
// short by a crash, a kill or a power cut can be undone after a restart.
//
// The file is a header line and then one row per line:
// - a rename row: the pass, the entry's position in the list, the file's
//   identity when the row was written (device, inode, size) and the old and
//   new path as the bytes the rename gives the system (bytes outside
//   printable ASCII, the blank and "%" written as %XX, so any name survives);
// - a left-alone row: the entry a rename row named was not renamed after all;
// - a reached row: the run came to a block of entries of a pass, at a time;
//   no entry past the last block reached was renamed by the run, and every
//   entry before that block was renamed before that time;
// - a later-run row: another run began at that time, when the run of this
//   journal had ended: what changed from then on is not this run's doing.
// Every row ends with a CRC-32 of the journal's salt (a random number in the
// header) and its text, so a row cut short or damaged (a kill in the middle
// of a write, a power cut before the data reached the disk) is told from a
// whole one, and so is a whole row of another journal. Rows of one entry and
// pass: the last one counts.
namespace tv {

// Which file a row's rename moves, as the system tells files apart.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct JournalTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    auto operator<=>(const JournalTime&) const = default;
};

// What the disk shows at a path, without following a symbolic link.
struct FileState {
    FileIdentity identity;
    bool folder = false;
    bool regular = false;
    bool mine = false;         // owned by this user
    JournalTime changed;       // the status-change time: a rename sets it
};
std::optional<FileState> fileStateAt(const QByteArray& path);

// The time now, for a reached row: no time stamp a file got before it is
// later than it.
JournalTime timeNow();

struct JournalSalt {
    std::uint64_t value = 0;
    static JournalSalt fresh();
    bool operator==(const JournalSalt&) const = default;
};

enum class RowKind : char { Rename = 'R', LeftAlone = 'L', Reached = 'B', LaterRun = 'S' };

struct JournalRow {
    RowKind kind = RowKind::Rename;
    std::uint32_t pass = 0;    // not in a later-run row
    std::uint64_t entry = 0;   // a reached row: the block's first entry
    std::uint64_t end = 0;     // a reached row: the entry after the block
    FileIdentity identity;     // a rename row
    JournalTime time;          // a reached or later-run row
    QByteArray from;           // a rename row
    QByteArray to;
    bool operator==(const JournalRow&) const = default;
};

QByteArray journalHeader(const JournalSalt& salt);
QByteArray journalRow(const JournalSalt& salt, const JournalRow& row);
// A rename row appended to out, in place: a run writes one per entry.
void appendJournalRenameRow(QByteArray& out, const JournalSalt& salt, std::uint32_t pass, std::uint64_t entry,
                            const FileIdentity& identity, QByteArrayView from, QByteArrayView to);

enum class JournalState {
    Whole,         // every byte read
    CutAtEnd,      // the last row cut short, as a kill while writing leaves it
    Damaged,       // a row that is not whole before the end
    OlderFormat,   // a journal of an earlier version of the program
    NewerFormat,   // a journal of a later version of the program
    NotAJournal,
};

// The whole rows of a journal, up to the first row that is cut short or
// damaged (or none, when the header is not one this program reads).
struct JournalContents {
    std::vector<JournalRow> rows;
    JournalSalt salt;
    JournalState state = JournalState::NotAJournal;
    qsizetype wholeBytes = 0;   // the header and the whole rows
    bool readable() const { return state == JournalState::Whole || state == JournalState::CutAtEnd; }
};
JournalContents readJournal(QByteArrayView bytes);

// What is wrong with a journal that is not readable, in words.
QString journalStateText(JournalState state);

// A journal file being written by this program. Its name is new for every
// run, so two copies of the program never share one; the program holds a
// lock on it while it writes, which a crash or a kill lets go.
class RenameJournalFile {
public:
    RenameJournalFile() = default;
    RenameJournalFile(const RenameJournalFile&) = delete;
    RenameJournalFile& operator=(const RenameJournalFile&) = delete;
    ~RenameJournalFile();   // removes the file

    // Creates the file with its header in folder and makes its name durable.
    // errno tells why not.
    bool create(const QString& folder, const JournalSalt& salt);
    bool isOpen() const { return fd_ >= 0; }
    QString path() const { return path_; }

    // Appends bytes; with durable, returns only once they are on the disk
    // (fdatasync). False on any failure, with errno set.
    bool append(const QByteArray& bytes, bool durable);

    // Closes and removes the file.
    void remove();

private:
    int fd_ = -1;
    QString path_;
};

// Why the journals of folder cannot be trusted (the folder belongs to
// another user, or others can write it), or an empty text.
QString journalFolderDistrust(const QString& folder);

// The journals in folder that no running program holds: runs cut short.
// Newest first.
QStringList leftOverJournals(const QString& folder);

// Removes the temporary files of journals that a kill stopped while they
// were being made (no rename was done under them), where no program holds them.
void removeUnfinishedJournals(const QString& folder);

// A run is about to begin: every left-over journal in folder gets a
// later-run row, so that an undo of it takes no file this run renames for
// one that run renamed.
void markLaterRun(const QString& folder);

// A left-over journal opened for undoing: locked, so that two undos never
// work on it at once. Not held when it is in use or could not be opened;
// then problem() says why, unless it is in use.
class HeldJournal {
public:
    explicit HeldJournal(const QString& path);
    HeldJournal(const HeldJournal&) = delete;
    HeldJournal& operator=(const HeldJournal&) = delete;
    ~HeldJournal();

    bool isHeld() const { return fd_ >= 0; }
    QString problem() const { return problem_; }
    const QString& path() const { return path_; }
    const JournalContents& contents() const { return contents_; }

    // Keeps only rows (in the order given), or removes the file when there
    // is no rename row among them. False when the file could not be written.
    bool keepOnly(const std::vector<JournalRow>& rows, QString* error);

    // Removes the file.
    bool discard(QString* error);

private:
    int fd_ = -1;
    QString path_;
    QString problem_;
    JournalContents contents_;
};

}  // namespace tv
