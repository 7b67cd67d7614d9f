# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""What the kernel tells of the program under test: the processor time it has used, all its
threads together, and how far its main stack has ever grown."""

import os
import time

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time used so far, in seconds (fields 14 and 15 of /proc/<pid>/stat)."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name in parentheses may hold spaces; the fields after it start at 3.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND


def stack_kb(pid):
    """The size of the main thread's stack mapping; it grows with the deepest call chain so far
    and never shrinks."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmStk:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmStk in /proc/{pid}/status")


def busy_share(pid, window):
    """The share of one core that the program used over the next window seconds."""
    start = cpu_seconds(pid)
    time.sleep(window)
    return (cpu_seconds(pid) - start) / window


def wait_idle(pid, limit, window=3.0, timeout=45.0):
    """Waits until the program, left alone, uses at most limit of a core over window seconds.
    Returns the seconds it took; raises AssertionError with the shares seen if it never does."""
    started = time.monotonic()
    shares = []
    while True:
        shares.append(busy_share(pid, window))
        if shares[-1] <= limit:
            return time.monotonic() - started
        if time.monotonic() - started > timeout:
            raise AssertionError(
                f"the program left alone keeps busy: {', '.join(f'{s:.1%}' for s in shares)}"
                f" of a core in windows of {window:.0f} s")
