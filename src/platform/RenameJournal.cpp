#include "platform/RenameJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/DurableWrite.h"

namespace tv {

namespace {

constexpr char kHeader[] = "TessaVane rename journal 1\n";
const QString kPrefix = QStringLiteral("TessaVane-run-");
const QString kSuffix = QStringLiteral(".journal");

std::uint32_t crc32(QByteArrayView bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr char kHex[] = "0123456789abcdef";

// Bytes outside printable ASCII, the blank and "%" as %XX: a row stays one
// line of blank-separated fields whatever a name holds.
bool keptAsIs(std::uint8_t b) { return b > 0x20 && b < 0x7F && b != '%'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Only the form a rename row is written in is read: a row is whole when it is
// exactly a row this program wrote.
bool unescape(QByteArrayView field, QByteArray& out) {
    out.clear();
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '%') {
            if (!keptAsIs(std::uint8_t(c))) return false;
            out.append(c);
            continue;
        }
        if (i + 2 >= field.size()) return false;
        const int hi = hexValue(field[i + 1]);
        const int lo = hexValue(field[i + 2]);
        if (hi < 0 || lo < 0 || keptAsIs(std::uint8_t(hi * 16 + lo))) return false;
        out.append(char(hi * 16 + lo));
        i += 2;
    }
    return true;
}

// Digits only, no sign, no leading zero but for "0" itself, within max.
bool readNumber(QByteArrayView field, std::uint64_t max, std::uint64_t& value) {
    if (field.isEmpty() || field.size() > 20 || (field.size() > 1 && field[0] == '0')) return false;
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        const std::uint64_t digit = std::uint64_t(c - '0');
        if (value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

QByteArray finishRow(QByteArray row) {
    const std::uint32_t sum = crc32(row);
    row.append(' ');
    for (int shift = 28; shift >= 0; shift -= 4) row.append(kHex[(sum >> shift) & 15]);
    row.append('\n');
    return row;
}

// One line without its "\n"; false when it is not a whole row.
bool parseRow(QByteArrayView line, JournalRow& row) {
    const qsizetype lastBlank = line.lastIndexOf(' ');
    if (lastBlank < 0 || line.size() - lastBlank - 1 != 8) return false;
    std::uint64_t sum = 0;
    for (char c : line.sliced(lastBlank + 1)) {
        const int v = hexValue(c);
        if (v < 0) return false;
        sum = sum * 16 + std::uint64_t(v);
    }
    const QByteArrayView body = line.first(lastBlank);
    if (crc32(body) != sum) return false;

    QList<QByteArrayView> fields;
    for (qsizetype start = 0;;) {
        const qsizetype blank = body.indexOf(' ', start);
        fields.append(body.sliced(start, (blank < 0 ? body.size() : blank) - start));
        if (blank < 0) break;
        start = blank + 1;
    }
    std::uint64_t pass = 0;
    if (fields.size() < 3 || !readNumber(fields[1], 0xFFFFFFFFu, pass) ||
        !readNumber(fields[2], ~std::uint64_t(0), row.entry))
        return false;
    row.pass = std::uint32_t(pass);
    if (fields[0] == "L" && fields.size() == 3) {
        row.leftAlone = true;
        row.from.clear();
        row.to.clear();
        return true;
    }
    if (fields[0] != "R" || fields.size() != 5) return false;
    row.leftAlone = false;
    return unescape(fields[3], row.from) && unescape(fields[4], row.to) && !row.from.isEmpty() && !row.to.isEmpty();
}

QString journalName() {
    return kPrefix + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
           QStringLiteral("-%1").arg(qint64(::getpid()), 10, 10, QLatin1Char('0')) + kSuffix;
}

bool writeAll(int fd, const QByteArray& bytes) { return tv::writeAll(fd, bytes.constData(), bytes.size()); }

bool syncFolder(const QString& folder) { return tv::syncFolder(QFile::encodeName(folder)); }

QString folderWithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QByteArray journalHeader() { return QByteArray(kHeader); }

QByteArray journalRenameRow(std::uint32_t pass, std::uint64_t entry, const QByteArray& from, const QByteArray& to) {
    QByteArray row;
    appendJournalRenameRow(row, pass, entry, from, to);
    return row;
}

void appendJournalRenameRow(QByteArray& out, std::uint32_t pass, std::uint64_t entry, QByteArrayView from,
                            QByteArrayView to) {
    // Written through a pointer into room made beforehand (every byte may
    // grow to three), then cut to what was written: appending byte by byte
    // is what a run of a million renames would spend its journal time on.
    const qsizetype start = out.size();
    out.resize(start + 64 + 3 * (from.size() + to.size()));
    char* const first = out.data() + start;
    char* at = first;
    auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    auto number = [&at](std::uint64_t value) { at = std::to_chars(at, at + 20, value).ptr; };
    auto escaped = [&at](QByteArrayView bytes) {
        for (char ch : bytes) {
            const auto b = std::uint8_t(ch);
            if (keptAsIs(b)) {
                *at++ = ch;
            } else {
                *at++ = '%';
                *at++ = kHex[b >> 4];
                *at++ = kHex[b & 15];
            }
        }
    };
    put("R ");
    number(pass);
    *at++ = ' ';
    number(entry);
    *at++ = ' ';
    escaped(from);
    *at++ = ' ';
    escaped(to);
    const std::uint32_t sum = crc32(QByteArrayView(first, at - first));
    *at++ = ' ';
    for (int shift = 28; shift >= 0; shift -= 4) *at++ = kHex[(sum >> shift) & 15];
    *at++ = '\n';
    out.truncate(start + (at - first));
}

QByteArray journalLeftAloneRow(std::uint32_t pass, std::uint64_t entry) {
    return finishRow("L " + QByteArray::number(pass) + ' ' + QByteArray::number(quint64(entry)));
}

JournalContents readJournal(QByteArrayView bytes) {
    JournalContents contents;
    const QByteArrayView header(kHeader, qsizetype(sizeof kHeader - 1));
    if (!bytes.startsWith(header)) {
        contents.whole = bytes.isEmpty();
        return contents;
    }
    qsizetype at = header.size();
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', at);
        JournalRow row;
        if (end < 0 || !parseRow(bytes.sliced(at, end - at), row)) {
            contents.whole = false;
            break;
        }
        contents.rows.push_back(std::move(row));
        at = end + 1;
    }
    return contents;
}

// ---- writing -------------------------------------------------------------------

RenameJournalFile::~RenameJournalFile() { remove(); }

bool RenameJournalFile::create(const QString& folder) {
    remove();
    const QString dir = folderWithSlash(folder);
    const QString name = journalName();
    // Made under a name the listing does not match, locked, and only then
    // given its own name: no undo can take it for a left-over journal.
    const QString temporary = dir + QLatin1Char('.') + name + QStringLiteral(".tmp");
    const QByteArray temporaryBytes = QFile::encodeName(temporary);
    fd_ = ::open(temporaryBytes.constData(), O_CREAT | O_EXCL | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) return false;
    path_ = dir + name;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || !writeAll(fd_, journalHeader()) || ::fdatasync(fd_) != 0 ||
        ::rename(temporaryBytes.constData(), QFile::encodeName(path_).constData()) != 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporaryBytes.constData());
        path_.clear();
        return false;
    }
    // The name itself must be on the disk before any rename it covers.
    if (!syncFolder(dir)) {
        remove();
        return false;
    }
    return true;
}

bool RenameJournalFile::append(const QByteArray& bytes, bool durable) {
    if (fd_ < 0) return false;
    if (!writeAll(fd_, bytes)) return false;
    return !durable || ::fdatasync(fd_) == 0;
}

void RenameJournalFile::remove() {
    if (fd_ < 0) return;
    // Unlinked before the lock goes with the descriptor. The last close
    // frees the file's blocks and waits for any of them still being
    // written: nothing the run's end needs, so it is left to a thread of its
    // own. Nobody can open the file once it is unlinked.
    ::unlink(QFile::encodeName(path_).constData());
    const int fd = fd_;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
    fd_ = -1;
    path_.clear();
}

// ---- left-over journals ----------------------------------------------------------

QStringList leftOverJournals(const QString& folder) {
    const QString dir = folderWithSlash(folder);
    QStringList names = QDir(dir).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Hidden);
    // The time in the name sorts them; the newest run is undone first.
    std::sort(names.begin(), names.end(), std::greater<>());
    QStringList paths;
    for (const QString& name : names) {
        const QString path = dir + name;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) paths << path;   // no running program holds it
        ::close(fd);
    }
    return paths;
}

void removeUnfinishedJournals(const QString& folder) {
    const QString dir = folderWithSlash(folder);
    const QStringList names =
        QDir(dir).entryList({QLatin1Char('.') + kPrefix + QLatin1Char('*') + kSuffix + QStringLiteral(".tmp")},
                            QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.constData());
        ::close(fd);
    }
}

HeldJournal::HeldJournal(const QString& path) : path_(path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, n);
    }
    contents_ = readJournal(bytes);
}

HeldJournal::~HeldJournal() {
    if (fd_ >= 0) ::close(fd_);
}

bool HeldJournal::keepOnly(const std::vector<JournalRow>& rows, QString* error) {
    if (fd_ < 0) return false;
    if (rows.empty()) {
        if (::unlink(QFile::encodeName(path_).constData()) != 0 && errno != ENOENT) {
            if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        const QString folder = path_.left(path_.lastIndexOf(QLatin1Char('/')) + 1);
        syncFolder(folder);
        return true;
    }
    QByteArray content = journalHeader();
    for (const JournalRow& row : rows)
        content += row.leftAlone ? journalLeftAloneRow(row.pass, row.entry)
                                 : journalRenameRow(row.pass, row.entry, row.from, row.to);
    return replaceFileAtomically(path_, content, error);
}

}  // namespace tv
