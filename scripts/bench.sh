#!/usr/bin/env bash
# Builds bowshot in Release with its benchmarks and runs them: the redraw of the scene, a
# flight and a drag on the offscreen platform, then start-up and memory on a private Xvfb
# screen. Prints every figure next to its floor, measured in the same run, with the ratio and
# its budget; ends with status 1 when a budget is exceeded. Extra arguments go to both
# benchmark programs (for instance --benchmark_repetitions=15).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBOWSHOT_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target bench_redraw bench_startup

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores;" \
    "Qt $(pkg-config --modversion Qt6Core); $(date -u '+%Y-%m-%d %H:%M UTC');" \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"

status=0
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_redraw "$@" || status=1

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
