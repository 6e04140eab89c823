#!/bin/sh
# Builds the optimised game and its benchmarks, runs them all and prints each figure (a median)
# against its budget. Start-up runs each program as a process of its own, RUNS times, alternating.
#   scripts/bench.sh [RUNS]      (default 31; QT_QPA_PLATFORM defaults to offscreen)
set -eu
cd "$(dirname "$0")/.."
runs="${1:-31}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_SCALE_FACTOR=1
[ -f build/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build --target bench_bare bench_startup bench_compare bench_operations bench_fullscreen >/dev/null

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "machine: $(nproc) cores, ${cpu:-unknown CPU}; Qt platform $QT_QPA_PLATFORM; $runs start-up runs each"
printf '%-36s %-32s %-12s %s\n' figure median budget result
status=0
./build/bench/bench_compare "$runs" 2>/dev/null || status=1
./build/bench/bench_operations 2>/dev/null || status=1
./build/bench/bench_fullscreen 2>/dev/null || status=1
exit $status
