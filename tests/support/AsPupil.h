// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Files' permissions as a pupil meets them: the superuser reads and writes past them, so a suite
// that checks them, started as root, goes on as the unprivileged user "nobody". Called first in
// main, before any thread or file is made.
inline void RunAsPupil()
{
    if (::geteuid() != 0)
        return;
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
        std::perror("running as nobody");
        std::exit(1);
    }
    // A process that gave up the superuser's rights may not be looked into by itself, which the
    // leak checker of the sanitizer build does at its end.
    ::prctl(PR_SET_DUMPABLE, 1);
}
