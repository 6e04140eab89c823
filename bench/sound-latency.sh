#!/usr/bin/env bash
# Time from a wall bump to the first sample of its sound at the sound server: the real program on
# a virtual X display, a private PulseAudio server with a null sink recorded by parec. The bump's
# moment is taken just before xdotool moves the carried hand onto the wall, so the figure holds
# the X input's way too; a marker beep places the wall clock in the recording, and the marker's
# own way to the sink (a few ms with a 10 ms latency) makes the figure that much smaller.
# Prints "<median ms> <max ms>" over BUMPS bumps; exits 77 when a tool is missing.
#   sound-latency.sh PROGRAM [BUMPS]
set -euo pipefail
program=$1 bumps=${2:-9}
here=$(cd "$(dirname "$0")/.." && pwd)
for tool in Xvfb xdotool pulseaudio pactl parec pacat sox python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 77; }
done
source "$here/tests/e2e/private-sound-server.sh"
tmp=$(mktemp -d)
xvfb= app=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  sound_server_stop
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
sound_server_start "$tmp"
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$tmp/display") QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
unset LABIRINTI_SOUND
sound_record_start "$tmp/rec.wav"
marked=$(sound_mark)
"$program" >/dev/null 2>&1 &
app=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name "^Primo labirinto" 2>/dev/null | head -n1 || true)
  [[ -n $win ]] && break
  sleep 0.05
done
message() { xdotool search --onlyvisible --name "^Labirinti di GIROSFERA\$" 2>/dev/null | head -n1 || true; }
close() {
  local m
  for _ in $(seq 100); do m=$(message); [[ -n $m ]] && break; sleep 0.02; done
  xdotool mouseup 1
  timeout 5 xdotool windowfocus --sync "$m" || true
  xdotool key Return
  for _ in $(seq 100); do [[ -z $(message) ]] && break; sleep 0.02; done
}
bump() { # hand up, near the wall; the time; onto the wall
  xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 mousemove --window "$win" 352 505 sleep 0.05
  date +%s.%N >>"$tmp/times"
  xdotool mousemove --window "$win" 352 514
}
sleep 1
# A bump cuts the instructions short; once its message is closed the guide says them again in
# their short form, a few seconds: each bump waits for silence after it.
quiet=4.5
bump; close; sleep "$quiet"
: >"$tmp/times"
for _ in $(seq "$bumps"); do bump; sleep 0.4; close; sleep "$quiet"; done
sound_record_stop
python3 - "$tmp/rec.wav" "$(sound_marker_at "$tmp/rec.wav")" "$marked" "$tmp/times" <<'PY'
import struct, sys, wave
w = wave.open(sys.argv[1]); r = w.getframerate(); d = w.readframes(w.getnframes())
s = struct.unpack('<%dh' % (len(d) // 2), d)
marker, marked = float(sys.argv[2]), float(sys.argv[3])
lat = []
for line in open(sys.argv[4]):
    t = float(line)
    i = int((marker + t - marked) * r)
    j = next((k for k in range(max(i, 0), len(s)) if abs(s[k]) > 300), None)
    if j is not None:
        lat.append((j - i) * 1000.0 / r)
lat.sort()
print("%.1f %.1f" % (lat[len(lat) // 2], lat[-1]) if lat else "nan nan")
PY
