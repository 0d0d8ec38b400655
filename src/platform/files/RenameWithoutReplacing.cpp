#include "platform/files/RenameWithoutReplacing.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace files {

int RenameWithoutReplacing(const char* from, const char* to) {
    // A file system that cannot rename without replacing is asked to link instead, which fails the same way.
    const int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    return result != 0 && errno == EINVAL ? link(from, to) : result;
}

}  // namespace files
