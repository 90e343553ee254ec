#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>

#include <QByteArray>

#include "BenchUtil.h"

namespace tv::bench {

// Seconds to list the folder as a plain C program would, reading each
// entry's attributes with fstatat: the baseline of the listings.
inline double timeCWalk(const QByteArray& folder) {
    return timeOnce([&] {
        DIR* dir = ::opendir(folder.constData());
        if (!dir) return;
        std::size_t files = 0;
        while (dirent* d = ::readdir(dir)) {
            struct stat st {};
            if (d->d_name[0] == '.') continue;
            if (::fstatat(::dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) ++files;
        }
        ::closedir(dir);
        if (files == 0) std::fprintf(stderr, "walked no files\n");
    });
}

}  // namespace tv::bench
