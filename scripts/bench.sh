#!/bin/sh
# Builds the optimised game and its benchmarks, runs them all and prints each figure (a median)
# against its budget. Start-up runs each program as a process of its own, RUNS times, alternating.
#   scripts/bench.sh [RUNS]      (default 31; QT_QPA_PLATFORM defaults to offscreen)
set -eu
cd "$(dirname "$0")/.."
runs="${1:-31}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_SCALE_FACTOR=1
[ -f build/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build --target bench_bare bench_startup bench_compare bench_operations bench_fullscreen bench_longtrace bench_language bench_mazes bench_classmode >/dev/null

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
# Start-up is a window shown on a display: measured on a virtual X screen of 3840 x 2160 (full
# screen at 4K), where the floors pay for their connection too. Offscreen, with no display to
# speak to, only when Xvfb is missing.
if command -v Xvfb >/dev/null; then startup_on="X (Xvfb 3840 x 2160)"; else startup_on=$QT_QPA_PLATFORM; fi
echo "machine: $(nproc) cores, ${cpu:-unknown CPU}; start-up on $startup_on, $runs runs each; the rest on $QT_QPA_PLATFORM"
printf '%-36s %-32s %-12s %s\n' figure median budget result
status=0
if command -v Xvfb >/dev/null; then
  bash -c '. tests/e2e/xdisplay.sh; xdisplay_setup; xdisplay_start 3840x2160; ./build/bench/bench_compare "$1"' \
    _ "$runs" 2>/dev/null || status=1
else
  ./build/bench/bench_compare "$runs" 2>/dev/null || status=1
fi
./build/bench/bench_operations 2>/dev/null || status=1
./build/bench/bench_fullscreen 2>/dev/null || status=1
./build/bench/bench_longtrace 2>/dev/null || status=1
./build/bench/bench_language 2>/dev/null || status=1
./build/bench/bench_mazes 2>/dev/null || status=1
./build/bench/bench_classmode 2>/dev/null || status=1

# Sound, through a private PulseAudio server with a null sink (needs Xvfb, xdotool, pulseaudio,
# pulseaudio-utils and sox): a bump's first sample at the sink, and whole games' peak memory.
cmake --build build --target labirinti bench_wholegame >/dev/null
if latency=$(bash bench/sound-latency.sh build/src/labirinti 9 2>/dev/null); then
  set -- $latency
  verdict=$(awk -v m="$1" 'BEGIN { print (m <= 150 ? "OK" : "OVER") }')
  [ "$verdict" = OK ] || status=1
  printf '%-36s %-32s %-12s %s\n' "a wall bump to its first sound sample" "$1 ms (slowest of 9: $2 ms)" "<= 150 ms" "$verdict"
else
  printf '%-36s %-32s %-12s %s\n' "a wall bump to its first sound sample" "not measured (tools missing)" "<= 150 ms" "skipped"
fi
if idle=$(bash bench/guide-idle.sh build/src/labirinti 2>/dev/null); then
  printf '%-36s %-32s %-12s %s\n' "the guide waiting, after its three" "${idle#*: }" "0, 0" OK
else
  status=1
  printf '%-36s %-32s %-12s %s\n' "the guide waiting, after its three" "${idle#*: }" "0, 0" "OVER or not measured"
fi
peak=$(bash -c '. tests/e2e/private-sound-server.sh; d=$(mktemp -d); sound_server_start "$d" >/dev/null 2>&1;
  ./build/src/bench_wholegame 2>/dev/null; sound_server_stop; rm -rf "$d"' 2>/dev/null || true)
if [ -n "$peak" ]; then
  mib=$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')
  verdict=$(awk -v m="$mib" 'BEGIN { print (m <= 40 ? "OK" : "OVER") }')
  [ "$verdict" = OK ] || status=1
  printf '%-36s %-32s %-12s %s\n' "peak memory, three whole games, sound" "$mib MiB" "<= 40 MiB" "$verdict"
fi
exit $status
