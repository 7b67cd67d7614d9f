#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds bowshot in Release with its benchmarks and runs them: the redraw of the scene, a
# flight and a drag on the offscreen platform; a flight step, a drag move and the idle program
# on a private 4K Xvfb screen; then start-up and memory on a private Xvfb screen. Prints every figure next to its floor, measured in the same run, with the ratio and
# its budget; ends with status 1 when a budget is exceeded. Extra arguments go to both
# benchmark programs (for instance --benchmark_repetitions=15).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBOWSHOT_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target bench_redraw bench_window bowshot bench_startup

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores;" \
    "Qt $(pkg-config --modversion Qt6Core); $(date -u '+%Y-%m-%d %H:%M UTC');" \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"

status=0
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_redraw "$@" || status=1

# Starts a private Xvfb screen of the size given and prints its display; its process id goes
# to the file named second.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$display_file" \
        >/dev/null 2>&1 &
    echo $! >"$2"
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    echo ":$(cat "$display_file")"
    rm -f "$display_file"
}

# The CPU time (user and system, all threads) that a process has used so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# What a user on a 4K screen meets: the real window on a 3840 x 2160 screen at three device
# pixels per logical pixel (its canvas 1923 x 1635 pixels). A flight step and a drag move, each
# handed to the X server, at most a quarter of the step's 15 ms; then the program left alone
# with its window open for 10 s, which must use under 1 % of a core.
xvfb_4k_pid=$(mktemp)
display_4k=$(start_xvfb 3840x2160x24 "$xvfb_4k_pid")
export_4k=(env DISPLAY="$display_4k" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=3)
"${export_4k[@]}" build-bench/bench/bench_window "$@" || status=1
"${export_4k[@]}" build-bench/src/bowshot >/dev/null 2>&1 &
program=$!
DISPLAY="$display_4k" timeout 60 xdotool search --sync --onlyvisible --pid "$program" >/dev/null
sleep 2
before=$(cpu_ticks "$program")
sleep 10
after=$(cpu_ticks "$program")
kill "$program" "$(cat "$xvfb_4k_pid")"
rm -f "$xvfb_4k_pid"
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {
    used = ticks / hz; share = 100 * used / 10
    printf "\nIdle, window open on the 4K screen: %.0f ms of CPU in 10 s = %.2f %% of a core " \
        "(budget 1 %%) %s\n", 1000 * used, share, share < 1 ? "kept" : "EXCEEDED"
    exit share < 1 ? 0 : 1
}' || status=1

# Start-up is measured on a real X server: Xvfb picks a free display and names it.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" \
    >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$display_file")" build-bench/bench/bench_startup "$@" || status=1
exit "$status"
