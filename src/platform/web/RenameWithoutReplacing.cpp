// The page's C library has no renameat2, and its file system no hard links. The game is the only program
// using the page's files, so nothing can take the name between the look and the rename.

#include "platform/files/RenameWithoutReplacing.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace files {

int RenameWithoutReplacing(const char* from, const char* to) {
    struct stat st;
    if (lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
}

}  // namespace files
