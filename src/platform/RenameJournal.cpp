#include "platform/RenameJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/DurableWrite.h"

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tv {

namespace {

constexpr char kHeaderStart[] = "TessaVane rename journal ";
constexpr int kVersion = 2;
const QString kPrefix = QStringLiteral("TessaVane-run-");
const QString kSuffix = QStringLiteral(".journal");

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crcUpdate(std::uint32_t c, QByteArrayView bytes) {
    const auto& table = crcTable();
    for (char b : bytes) c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c;
}

// The CRC-32 of the salt's eight bytes and then the row's text: a row of
// another journal, whole as it may be, does not pass as one of this one.
std::uint32_t rowSum(const JournalSalt& salt, QByteArrayView body) {
    char saltBytes[8];
    for (int k = 0; k < 8; ++k) saltBytes[k] = char((salt.value >> (8 * k)) & 0xFF);
    return crcUpdate(crcUpdate(0xFFFFFFFFu, QByteArrayView(saltBytes, 8)), body) ^ 0xFFFFFFFFu;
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

bool readHex(QByteArrayView field, qsizetype digits, std::uint64_t& value) {
    if (field.size() != digits) return false;
    value = 0;
    for (char c : field) {
        const int v = hexValue(c);
        if (v < 0) return false;
        value = value * 16 + std::uint64_t(v);
    }
    return true;
}

char* putHex(char* at, std::uint64_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *at++ = kHex[(value >> shift) & 15];
    return at;
}

// A row's fields but the sum, each followed by a blank; then the sum of
// them and the line's end.
class RowText {
public:
    RowText& field(QByteArrayView text) {
        text_.append(text).append(' ');
        return *this;
    }
    RowText& number(std::uint64_t value) { return field(QByteArray::number(quint64(value))); }
    QByteArray finish(const JournalSalt& salt) {
        text_.chop(1);
        const std::uint32_t sum = rowSum(salt, text_);
        char hex[8];
        putHex(hex, sum, 8);
        text_.append(' ').append(hex, 8).append('\n');
        return text_;
    }

private:
    QByteArray text_;
};

std::uint64_t timeSeconds(const JournalTime& t) { return std::uint64_t(t.seconds); }

// One line without its "\n"; false when it is not a whole row.
bool parseRow(const JournalSalt& salt, QByteArrayView line, JournalRow& row) {
    const qsizetype lastBlank = line.lastIndexOf(' ');
    std::uint64_t sum = 0;
    if (lastBlank < 0 || !readHex(line.sliced(lastBlank + 1), 8, sum)) return false;
    const QByteArrayView body = line.first(lastBlank);
    if (rowSum(salt, body) != sum) return false;

    std::array<QByteArrayView, 9> fields;
    std::size_t count = 0;
    for (qsizetype start = 0;;) {
        if (count == fields.size()) return false;
        const qsizetype blank = body.indexOf(' ', start);
        fields[count++] = body.sliced(start, (blank < 0 ? body.size() : blank) - start);
        if (blank < 0) break;
        start = blank + 1;
    }
    if (fields[0].size() != 1) return false;
    row = JournalRow{};
    row.kind = RowKind(fields[0][0]);
    std::uint64_t pass = 0, value = 0;
    auto passAndEntry = [&] {
        if (!readNumber(fields[1], 0xFFFFFFFFu, pass) || !readNumber(fields[2], ~std::uint64_t(0), row.entry))
            return false;
        row.pass = std::uint32_t(pass);
        return true;
    };
    auto time = [&](std::size_t at) {
        if (!readNumber(fields[at], ~std::uint64_t(0), value)) return false;
        row.time.seconds = std::int64_t(value);
        if (!readNumber(fields[at + 1], 999999999u, value)) return false;
        row.time.nanoseconds = std::uint32_t(value);
        return true;
    };
    switch (row.kind) {
    case RowKind::Rename:
        return count == 8 && passAndEntry() && readNumber(fields[3], ~std::uint64_t(0), row.identity.device) &&
               readNumber(fields[4], ~std::uint64_t(0), row.identity.inode) &&
               readNumber(fields[5], ~std::uint64_t(0), row.identity.size) && unescape(fields[6], row.from) &&
               unescape(fields[7], row.to) && !row.from.isEmpty() && !row.to.isEmpty();
    case RowKind::LeftAlone: return count == 3 && passAndEntry();
    case RowKind::Reached:
        return count == 6 && passAndEntry() && readNumber(fields[3], ~std::uint64_t(0), row.end) && time(4);
    case RowKind::LaterRun: return count == 3 && time(1);
    }
    return false;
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

QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString errorText(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// A rename that fails rather than replace what is at to.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A file system without the flag: a new link fails on a taken name too.
    if (::link(from.constData(), to.constData()) != 0) return errno;
    ::unlink(from.constData());
    return 0;
}

// Whether fd is still the file at path: nobody removed or replaced it
// since it was opened.
bool stillAt(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Why a journal file opened as fd cannot be trusted, or an empty text: it
// must be a plain file of this user that no other user can write.
QString fileDistrust(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errorText(errno);
    if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a plain file");
    if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return QStringLiteral("other users can write it");
    return {};
}

QByteArray readAll(int fd) {
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, n);
    }
    return bytes;
}

// Opens path for reading and writing (a lock on a network file system needs
// a file open for writing), never through a symbolic link, and locks it.
// -1 when it is in use (problem stays empty) or cannot be trusted.
int openAndLock(const QString& path, QString& problem) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ELOOP ? QStringLiteral("it is a symbolic link") : errorText(errno);
        return -1;
    }
    problem = fileDistrust(fd);
    if (problem.isEmpty() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

std::optional<FileState> fileStateAt(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return std::nullopt;
    FileState state;
    state.identity = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size)};
    state.folder = S_ISDIR(st.st_mode);
    state.regular = S_ISREG(st.st_mode);
    state.mine = st.st_uid == ::geteuid();
    state.changed = {std::int64_t(st.st_ctim.tv_sec), std::uint32_t(st.st_ctim.tv_nsec)};
    return state;
}

JournalTime timeNow() {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return {std::int64_t(now.tv_sec), std::uint32_t(now.tv_nsec)};
}

JournalSalt JournalSalt::fresh() {
    JournalSalt salt;
    if (::getrandom(&salt.value, sizeof salt.value, GRND_NONBLOCK) != ssize_t(sizeof salt.value)) {
        std::random_device device;
        salt.value = (std::uint64_t(device()) << 32) ^ device() ^
                     std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    return salt;
}

QByteArray journalHeader(const JournalSalt& salt) {
    QByteArray header = kHeaderStart + QByteArray::number(kVersion) + ' ';
    char hex[16];
    putHex(hex, salt.value, 16);
    return header.append(hex, 16).append('\n');
}

QByteArray journalRow(const JournalSalt& salt, const JournalRow& row) {
    RowText text;
    switch (row.kind) {
    case RowKind::Rename: {
        QByteArray out;
        appendJournalRenameRow(out, salt, row.pass, row.entry, row.identity, row.from, row.to);
        return out;
    }
    case RowKind::LeftAlone: return text.field("L").number(row.pass).number(row.entry).finish(salt);
    case RowKind::Reached:
        return text.field("B")
            .number(row.pass)
            .number(row.entry)
            .number(row.end)
            .number(timeSeconds(row.time))
            .number(row.time.nanoseconds)
            .finish(salt);
    case RowKind::LaterRun:
        return text.field("S").number(timeSeconds(row.time)).number(row.time.nanoseconds).finish(salt);
    }
    return {};
}

void appendJournalRenameRow(QByteArray& out, const JournalSalt& salt, std::uint32_t pass, std::uint64_t entry,
                            const FileIdentity& identity, QByteArrayView from, QByteArrayView to) {
    // Written through a pointer into room made beforehand (every byte may
    // grow to three), then cut to what was written: appending byte by byte
    // is what a run of a million renames would spend its journal time on.
    const qsizetype start = out.size();
    out.resize(start + 128 + 3 * (from.size() + to.size()));
    char* const first = out.data() + start;
    char* at = first;
    auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    auto number = [&at](std::uint64_t value) {
        at = std::to_chars(at, at + 20, value).ptr;
        *at++ = ' ';
    };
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
    number(entry);
    number(identity.device);
    number(identity.inode);
    number(identity.size);
    escaped(from);
    *at++ = ' ';
    escaped(to);
    const std::uint32_t sum = rowSum(salt, QByteArrayView(first, at - first));
    *at++ = ' ';
    at = putHex(at, sum, 8);
    *at++ = '\n';
    out.truncate(start + (at - first));
}

JournalContents readJournal(QByteArrayView bytes) {
    JournalContents contents;
    const QByteArrayView start(kHeaderStart, qsizetype(sizeof kHeaderStart - 1));
    const qsizetype headerEnd = bytes.indexOf('\n');
    if (headerEnd < 0 || !bytes.startsWith(start)) return contents;
    const QByteArrayView header = bytes.first(headerEnd).sliced(start.size());
    const qsizetype blank = header.indexOf(' ');
    std::uint64_t version = 0;
    if (!readNumber(blank < 0 ? header : header.first(blank), 0xFFFFFFFFu, version)) return contents;
    if (version < kVersion) {
        contents.state = JournalState::OlderFormat;
        return contents;
    }
    if (version > kVersion) {
        contents.state = JournalState::NewerFormat;
        return contents;
    }
    if (blank < 0 || !readHex(header.sliced(blank + 1), 16, contents.salt.value)) return contents;

    contents.state = JournalState::Whole;
    qsizetype at = headerEnd + 1;
    contents.wholeBytes = at;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) {
            // The last row, cut short: a kill or a power cut while it was
            // being written. The rename it names had not begun.
            contents.state = JournalState::CutAtEnd;
            break;
        }
        JournalRow row;
        if (!parseRow(contents.salt, bytes.sliced(at, end - at), row)) {
            contents.state = JournalState::Damaged;
            break;
        }
        contents.rows.push_back(std::move(row));
        at = end + 1;
        contents.wholeBytes = at;
    }
    return contents;
}

QString journalStateText(JournalState state) {
    switch (state) {
    case JournalState::Whole:
    case JournalState::CutAtEnd: return {};
    case JournalState::Damaged: return QStringLiteral("the journal is damaged: rows after the last whole one cannot be read");
    case JournalState::OlderFormat: return QStringLiteral("the journal is of an earlier version of the program");
    case JournalState::NewerFormat: return QStringLiteral("the journal is of a later version of the program");
    case JournalState::NotAJournal: return QStringLiteral("the file is not a journal this program can read");
    }
    return {};
}

// ---- writing -------------------------------------------------------------------

RenameJournalFile::~RenameJournalFile() { remove(); }

bool RenameJournalFile::create(const QString& folder, const JournalSalt& salt) {
    remove();
    const QString dir = folderWithSlash(folder);
    // Another program's undo may remove an unfinished journal of ours in the
    // moment between its making and its lock: then it is made again.
    int error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const QString name = journalName();
        // Made under a name the listing does not match, locked, and only then
        // given its own name: no undo can take it for a left-over journal.
        const QByteArray temporary = QFile::encodeName(dir + QLatin1Char('.') + name + QStringLiteral(".tmp"));
        const QByteArray named = QFile::encodeName(dir + name);
        fd_ = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error = errno;
            if (error == EEXIST) continue;
            break;
        }
        const bool made = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 && stillAt(fd_, temporary) &&
                          writeAll(fd_, journalHeader(salt)) && ::fdatasync(fd_) == 0;
        error = made ? renameNoReplace(temporary, named) : (errno ? errno : EIO);
        if (made && error == 0) {
            path_ = dir + name;
            // The name itself must be on the disk before any rename it covers.
            if (!syncFolder(dir)) {
                error = errno;
                remove();
                break;
            }
            return true;
        }
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary.constData());
    }
    errno = error ? error : EIO;
    return false;
}

bool RenameJournalFile::append(const QByteArray& bytes, bool durable) {
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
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

QString journalFolderDistrust(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return {};   // nothing there to trust
    if (st.st_uid != ::geteuid()) return QStringLiteral("the folder %1 belongs to another user").arg(folder);
    // Others may make files in a folder with the sticky bit, but may not
    // move or remove this user's: each journal is checked on its own.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return QStringLiteral("other users can write the folder %1").arg(folder);
    return {};
}

QStringList leftOverJournals(const QString& folder) {
    const QString dir = folderWithSlash(folder);
    QStringList names = QDir(dir).entryList({kPrefix + QLatin1Char('*') + kSuffix},
                                            QDir::Files | QDir::Hidden | QDir::System);
    // The time in the name sorts them; the newest run is undone first.
    std::sort(names.begin(), names.end(), std::greater<>());
    QStringList paths;
    for (const QString& name : names) {
        const QString path = dir + name;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // One that cannot be opened is still there: the undo says why.
            if (errno != ENOENT) paths << path;
            continue;
        }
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
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (fileDistrust(fd).isEmpty() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
}

void markLaterRun(const QString& folder) {
    if (folder.isEmpty() || !journalFolderDistrust(folder).isEmpty()) return;
    for (const QString& path : leftOverJournals(folder)) {
        QString problem;
        const int fd = openAndLock(path, problem);
        if (fd < 0) continue;
        const JournalContents contents = readJournal(readAll(fd));
        if (contents.readable()) {
            // The file system stamps a file with the coarse clock: no file
            // this run renames gets a time before this one.
            timespec now {};
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
            JournalRow row;
            row.kind = RowKind::LaterRun;
            row.time = {std::int64_t(now.tv_sec), std::uint32_t(now.tv_nsec)};
            const QByteArray bytes = journalRow(contents.salt, row);
            // A row cut short at the end goes first: the new one follows the
            // last whole row.
            if (::ftruncate(fd, off_t(contents.wholeBytes)) == 0)
                (void)!::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(contents.wholeBytes));
        }
        ::close(fd);
    }
}

HeldJournal::HeldJournal(const QString& path) : path_(path) {
    fd_ = openAndLock(path, problem_);
    if (fd_ >= 0) contents_ = readJournal(readAll(fd_));
}

HeldJournal::~HeldJournal() {
    if (fd_ >= 0) ::close(fd_);
}

bool HeldJournal::discard(QString* error) {
    if (fd_ < 0) return false;
    const QByteArray path = QFile::encodeName(path_);
    if (stillAt(fd_, path) && ::unlink(path.constData()) != 0 && errno != ENOENT) {
        if (error) *error = errorText(errno);
        return false;
    }
    syncFolder(folderOf(path_));
    return true;
}

bool HeldJournal::keepOnly(const std::vector<JournalRow>& rows, QString* error) {
    if (fd_ < 0) return false;
    if (std::none_of(rows.begin(), rows.end(), [](const JournalRow& r) { return r.kind == RowKind::Rename; }))
        return discard(error);
    QByteArray content = journalHeader(contents_.salt);
    for (const JournalRow& row : rows) content += journalRow(contents_.salt, row);
    // Written whole beside it, under the name of an unfinished journal and
    // locked, then renamed over it: a kill leaves the old rows or the new.
    const QByteArray target = QFile::encodeName(path_);
    const QByteArray temporary =
        QFile::encodeName(folderOf(path_) + QLatin1Char('.') + path_.mid(path_.lastIndexOf(QLatin1Char('/')) + 1) +
                          QStringLiteral(".tmp"));
    const int fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error) *error = errorText(errno);
        return false;
    }
    const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && writeAll(fd, content) && ::fdatasync(fd) == 0 &&
                    stillAt(fd_, target) && ::rename(temporary.constData(), target.constData()) == 0;
    const int e = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temporary.constData());
        if (error) *error = errorText(e);
        return false;
    }
    syncFolder(folderOf(path_));
    return true;
}

}  // namespace tv
