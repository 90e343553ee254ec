#pragma once

#include <QFile>

#include "platform/RenameJournal.h"

// A rename journal as a run would leave it, written by a test: rename rows
// with the identity of the file a path names now, the blocks reached, later
// runs.
namespace tv::test {

class JournalBuilder {
public:
    explicit JournalBuilder(JournalSalt salt = {0x0123456789abcdefull}) : salt_(salt), bytes_(journalHeader(salt)) {}

    // The identity of the file at path, or none.
    static FileIdentity identityOf(const QString& path) {
        const std::optional<FileState> state = fileStateAt(QFile::encodeName(path));
        return state ? state->identity : FileIdentity{};
    }

    // A rename row; the identity is the file's at identityFrom (by default
    // whichever of from and to names a file now).
    JournalBuilder& rename(std::uint32_t pass, std::uint64_t entry, const QString& from, const QString& to,
                           std::optional<FileIdentity> identity = std::nullopt) {
        if (!identity) {
            identity = identityOf(from);
            if (*identity == FileIdentity{}) identity = identityOf(to);
        }
        return row(renameRow(pass, entry, *identity, QFile::encodeName(from), QFile::encodeName(to)));
    }
    static JournalRow renameRow(std::uint32_t pass, std::uint64_t entry, FileIdentity identity, QByteArray from,
                                QByteArray to) {
        JournalRow r;
        r.pass = pass;
        r.entry = entry;
        r.identity = identity;
        r.from = std::move(from);
        r.to = std::move(to);
        return r;
    }
    JournalBuilder& leftAlone(std::uint32_t pass, std::uint64_t entry) {
        JournalRow r;
        r.kind = RowKind::LeftAlone;
        r.pass = pass;
        r.entry = entry;
        return row(r);
    }
    JournalBuilder& reached(std::uint32_t pass, std::uint64_t start, std::uint64_t end,
                            JournalTime time = timeNow()) {
        JournalRow r;
        r.kind = RowKind::Reached;
        r.pass = pass;
        r.entry = start;
        r.end = end;
        r.time = time;
        return row(r);
    }
    JournalBuilder& laterRun(JournalTime time) {
        JournalRow r;
        r.kind = RowKind::LaterRun;
        r.time = time;
        return row(r);
    }
    JournalBuilder& row(const JournalRow& r) {
        rows_.push_back(r);
        bytes_ += journalRow(salt_, r);
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }
    const std::vector<JournalRow>& rows() const { return rows_; }
    const JournalSalt& salt() const { return salt_; }

private:
    JournalSalt salt_;
    QByteArray bytes_;
    std::vector<JournalRow> rows_;
};

}  // namespace tv::test
