// The rename journal's reader on any bytes, as a crash, a power cut or a
// damaged disk can leave the file: it reads whole rows only, up to the first
// one that is not, and what it reads it would write again byte for byte. A
// file cut anywhere reads as a first part of the same rows.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include <QByteArray>

#include "platform/RenameJournal.h"

namespace {

QByteArray rewrite(const tv::JournalSalt& salt, const std::vector<tv::JournalRow>& rows) {
    QByteArray bytes = tv::journalHeader(salt);
    for (const tv::JournalRow& r : rows) bytes += tv::journalRow(salt, r);
    return bytes;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs would not get past the header; half of them get it for free.
    const tv::JournalSalt salt{0x5eed5eed5eed5eedull};
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && (data[0] & 1)) bytes = tv::journalHeader(salt) + bytes.mid(1);

    const tv::JournalContents read = tv::readJournal(bytes);
    if (!read.readable() && read.state != tv::JournalState::Damaged) {
        // Not a journal this program reads (or cut inside its first line): nothing.
        check(read.rows.empty());
        return 0;
    }
    for (const tv::JournalRow& row : read.rows)
        check(row.kind == tv::RowKind::Rename ? !row.from.isEmpty() && !row.to.isEmpty() : row.from.isEmpty());

    // What was read is what was there: written again it is the same bytes,
    // and it reads as the same rows.
    const QByteArray again = rewrite(read.salt, read.rows);
    check(bytes.startsWith(again));
    check(read.wholeBytes == again.size());
    check((read.state == tv::JournalState::Whole) == (again.size() == bytes.size()));
    // Only the last line can be cut short; a bad line before the end is damage.
    if (read.state == tv::JournalState::CutAtEnd) check(!bytes.sliced(again.size()).contains('\n'));
    const tv::JournalContents reread = tv::readJournal(again);
    check(reread.state == tv::JournalState::Whole && reread.rows == read.rows);

    // Cut anywhere, the file reads as a first part of the same rows.
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[size - 1]) * bytes.size() / 255;
    const tv::JournalContents part = tv::readJournal(QByteArrayView(bytes).first(cut));
    check(part.rows.size() <= read.rows.size());
    check(std::equal(part.rows.begin(), part.rows.end(), read.rows.begin()));
    return 0;
}
