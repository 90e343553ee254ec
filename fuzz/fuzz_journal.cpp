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

QByteArray rewrite(const std::vector<tv::JournalRow>& rows) {
    QByteArray bytes = tv::journalHeader();
    for (const tv::JournalRow& r : rows)
        bytes += r.leftAlone ? tv::journalLeftAloneRow(r.pass, r.entry)
                             : tv::journalRenameRow(r.pass, r.entry, r.from, r.to);
    return bytes;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Most inputs would not get past the header; half of them get it for free.
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && (data[0] & 1)) bytes = tv::journalHeader() + bytes.mid(1);

    const tv::JournalContents read = tv::readJournal(bytes);
    if (!bytes.startsWith(tv::journalHeader())) {
        // Not this program's journal (or cut inside its first line): nothing.
        check(read.rows.empty() && read.whole == bytes.isEmpty());
        return 0;
    }
    for (const tv::JournalRow& row : read.rows) check(row.leftAlone ? row.from.isEmpty() : !row.from.isEmpty());

    // What was read is what was there: written again it is the same bytes,
    // and it reads as the same rows.
    const QByteArray again = rewrite(read.rows);
    check(bytes.startsWith(again));
    check(read.whole == (again.size() == bytes.size()));
    const tv::JournalContents reread = tv::readJournal(again);
    check(reread.whole && reread.rows == read.rows);

    // Cut anywhere, the file reads as a first part of the same rows.
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[size - 1]) * bytes.size() / 255;
    const tv::JournalContents part = tv::readJournal(QByteArrayView(bytes).first(cut));
    check(part.rows.size() <= read.rows.size());
    check(std::equal(part.rows.begin(), part.rows.end(), read.rows.begin()));
    return 0;
}
