/*
 * Wraps POSIX write and fsync so that one result covers a whole buffer or folder.
 */
#include "platform/DurableWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tv {

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write is no failure: when 4 of 10 bytes are taken, the loop goes on with the
        // other 6.
        data += n;
        size -= n;
    }
    return true;
}

bool syncFolder(const QByteArray& nativeFolder) {
    const int fd = ::open(nativeFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace tv
