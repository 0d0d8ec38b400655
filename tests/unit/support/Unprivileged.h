#pragma once
// For tests of what a user without rights meets: permissions do not bind the superuser, so a test that
// runs as root becomes the unprivileged user "nobody" first. Only ever in a child process (the statement
// of a death test), since there is no way back.

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

inline void BecomeUnprivileged() {
    if (::geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        std::perror("becoming nobody");
        std::_Exit(2);
    }
}
