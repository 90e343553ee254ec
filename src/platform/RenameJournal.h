#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The journal a rename run keeps on disk while it works, so that a run cut
// short by a crash, a kill or a power cut can be undone after a restart.
//
// The file is a header line and then one row per line. A rename row holds
// the pass, the entry's position in the list and the old and new path as
// the bytes the rename gives the system (bytes outside printable ASCII, the
// blank and "%" written as %XX, so any name survives); a left-alone row says
// that the entry a rename row named was not renamed after all. Every row
// ends with a CRC-32 of its text, so a row cut short or damaged (a kill in
// the middle of a write, a power cut before the data reached the disk) is
// told from a whole one. Rows of one entry and pass: the last one counts.
namespace tv {

struct JournalRow {
    bool leftAlone = false;   // the entry was not renamed
    std::uint32_t pass = 0;
    std::uint64_t entry = 0;
    QByteArray from;          // empty in a left-alone row
    QByteArray to;
    bool operator==(const JournalRow&) const = default;
};

QByteArray journalHeader();
QByteArray journalRenameRow(std::uint32_t pass, std::uint64_t entry, const QByteArray& from, const QByteArray& to);
// The same row appended to out, in place: a run writes one per entry.
void appendJournalRenameRow(QByteArray& out, std::uint32_t pass, std::uint64_t entry, QByteArrayView from,
                            QByteArrayView to);
QByteArray journalLeftAloneRow(std::uint32_t pass, std::uint64_t entry);

// The whole rows of a journal, up to the first row that is cut short or
// damaged (or none, when the header is not this journal's). whole is false
// when anything was left unread.
struct JournalContents {
    std::vector<JournalRow> rows;
    bool whole = true;
};
JournalContents readJournal(QByteArrayView bytes);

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
    bool create(const QString& folder);
    bool isOpen() const { return fd_ >= 0; }
    QString path() const { return path_; }

    // Appends bytes; with durable, returns only once they are on the disk
    // (fdatasync). False on any failure.
    bool append(const QByteArray& bytes, bool durable);

    // Closes and removes the file.
    void remove();

private:
    int fd_ = -1;
    QString path_;
};

// The journals in folder that no running program holds: runs cut short.
// Newest first.
QStringList leftOverJournals(const QString& folder);

// Removes the temporary files of journals that a kill stopped while they
// were being made (no rename was done under them), where no program holds them.
void removeUnfinishedJournals(const QString& folder);

// A left-over journal opened for undoing: locked, so that two undos never
// work on it at once. An empty path() when it could not be opened or is in
// use.
class HeldJournal {
public:
    explicit HeldJournal(const QString& path);
    HeldJournal(const HeldJournal&) = delete;
    HeldJournal& operator=(const HeldJournal&) = delete;
    ~HeldJournal();

    bool isHeld() const { return fd_ >= 0; }
    const JournalContents& contents() const { return contents_; }

    // Keeps only rows (the ones still to undo), or removes the file when
    // there are none. False when the file could not be written.
    bool keepOnly(const std::vector<JournalRow>& rows, QString* error);

private:
    int fd_ = -1;
    QString path_;
    JournalContents contents_;
};

}  // namespace tv
