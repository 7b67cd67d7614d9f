#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds bowshot in Release with its benchmarks and runs them, each figure next to its floor
# measured in the same run (or against an absolute budget), and ends with status 1 when a budget
# is exceeded:
#   - the redraw of the scene, a flight and a drag on the offscreen platform, shown next to a
#     copy of a picture of the canvas's size (no budget: no frame a user sees);
#   - what a user on a 4K screen feels (a private 3840 x 2160 Xvfb, the form fitted): a flight
#     step (also with the Lab's vectors, and with them and air resistance), a drag move, the
#     first drag move after the target is grabbed, a new sentence on the status line and the
#     last frame of a flight, each at most a quarter of the 15 ms step; a paced flight on time;
#     the program left alone using no CPU;
#   - start-up from process spawn to the first frame on the X server, fitted and at --zoom 1,
#     and peak memory, against a frameless full-screen floor started in turn with it, on
#     private Xvfb screens of 1920 x 1080 and 3840 x 2160;
#   - the Lab's answers found by trying (Possible Angles, Best Angle, a speed too slow) with air
#     resistance on each world, each at most 200 ms;
# Extra arguments go to every benchmark program (for instance --benchmark_repetitions=15).
# It takes about 9 minutes on 2 cores.
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages are asked for only when a tool is missing.
if ! command -v Xvfb xdotool >/dev/null || ! pkg-config --exists benchmark; then
    scripts/setup-deps.sh
fi

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBOWSHOT_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target bench_redraw bench_window bench_instrument bench_lab bowshot \
    bench_startup

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores;" \
    "Qt $(pkg-config --modversion Qt6Core); $(date -u '+%Y-%m-%d %H:%M UTC');" \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"

status=0
# The Xvfb servers started, ended on the way out.
xvfbs=()
trap 'for p in "${xvfbs[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

# Starts a private Xvfb screen of the size given (WIDTHxHEIGHT) and sets display to its name.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$display_file" \
        >/dev/null 2>&1 &
    xvfbs+=($!)
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    display=":$(cat "$display_file")"
    rm -f "$display_file"
}

# The CPU time (user and system, all threads) that a process has used so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

heading() {
    printf '\n== %s\n' "$1"
}

heading "Redraw, flight and drag on the offscreen platform"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_redraw "$@" || status=1

# What a user on a 4K screen meets: the real window fitted to a 3840 x 2160 screen (its canvas
# about 2200 x 1870 pixels), every frame handed to the X server before the clock stops.
start_xvfb 3840x2160
display_4k=$display
heading "The window on a 3840 x 2160 screen, fitted"
DISPLAY="$display_4k" QT_QPA_PLATFORM=xcb build-bench/bench/bench_window "$@" || status=1

# The program itself left alone with its window open for 10 s: under 1 % of a core.
DISPLAY="$display_4k" QT_QPA_PLATFORM=xcb build-bench/src/bowshot >/dev/null 2>&1 &
program=$!
DISPLAY="$display_4k" timeout 60 xdotool search --sync --onlyvisible --pid "$program" >/dev/null
sleep 2
before=$(cpu_ticks "$program")
sleep 10
after=$(cpu_ticks "$program")
kill "$program"
wait "$program" 2>/dev/null || true
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {
    used = ticks / hz; share = 100 * used / 10
    printf "\nIdle, window open on the 4K screen: %.0f ms of CPU in 10 s = %.2f %% of a core " \
        "(budget 1 %%) %s\n", 1000 * used, share, share < 1 ? "kept" : "EXCEEDED"
    exit share < 1 ? 0 : 1
}' || status=1

# Start-up and peak memory at each screen size: the program fitted and at --zoom 1 and the
# floor take turns at random, each started afresh.
for size in 1920x1080 3840x2160; do
    if [ "$size" = 3840x2160 ]; then
        display=$display_4k
    else
        start_xvfb "$size"
    fi
    heading "Start-up and memory on a $size screen"
    DISPLAY="$display" build-bench/bench/bench_startup "$@" || status=1
done

# Further benchmarks go here, each one run as `command || status=1`.
heading "Kept trails, the dot read-out and the shot table"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_instrument "$@" || status=1
heading "The Lab's answers found by trying, air resistance on"
build-bench/bench/bench_lab "$@" || status=1
heading "The web page in headless Chromium"
scripts/bench-web.sh || status=1

if [ "$status" -ne 0 ]; then
    echo "bench.sh: a budget was exceeded (see EXCEEDED above)"
fi
exit "$status"
