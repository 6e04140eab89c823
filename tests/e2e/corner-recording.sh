#!/usr/bin/env bash
# A parent's recording made in the grown-ups' corner of the real program, heard in the game: a
# private PulseAudio server whose default source plays a 440 Hz tone, the corner's "Registra" for
# "BRRRR! hai bruciato!" pressed through AT-SPI and stopped after 2 s, the corner closed, then a
# wall bump in the maze made with real X input: what the null sink plays after it is a 440 Hz
# tone, as loud as the game's own voice saying the same phrase (measured the same way, over the
# 20 ms windows that hold sound). First, with only the sink's monitor for a source: the page says
# its one line and writes no file.
#
#   corner-recording.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, pulseaudio's tools, sox, dbus-daemon, the accessibility
# bus or pyatspi is missing.
set -euo pipefail
program=$1 outdir=$2
here=$(dirname "$0")
for tool in Xvfb xdotool pulseaudio pactl parec pacat sox dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: xvfb xdotool pulseaudio pulseaudio-utils sox dbus)"; exit 77; }
done
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $l ]] && launcher=$l && break
done
[[ -n $launcher ]] || { echo "SKIP: at-spi-bus-launcher is missing (Debian: apt-get install at-spi2-core)"; exit 77; }
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing (Debian: apt-get install python3-pyatspi)"; exit 77; }
# shellcheck source=private-sound-server.sh
source "$here/private-sound-server.sh"
# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"
mkdir -p "$outdir"
xdisplay_setup
bus='' a11y=''
xdisplay_on_exit() {
  sound_server_stop
  [[ -n $a11y ]] && kill "$a11y" 2>/dev/null || true
  [[ -n $bus ]] && kill "$bus" 2>/dev/null || true
}
fail() {
  echo "FAIL: $*"
  [[ -f $tmp/rec.wav ]] && cp "$tmp/rec.wav" "$outdir/corner-recording.wav" && echo "recording: $outdir/corner-recording.wav"
  echo "--- client:"; cat "$tmp/client.log" 2>/dev/null || true
  echo "--- program output:"; cat "$tmp/program.log" 2>/dev/null || true
  exit 1
}

sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start"; }
xdisplay_start 1280x1024
unset LABIRINTI_SOUND
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
bus=$!
within 10 test -s "$tmp/bus-address" || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$tmp/a11y.log" 2>&1 &
a11y=$!
enable() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
}
within 10 enable || fail "the accessibility bus did not start"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
voiceFile=$XDG_DATA_HOME/labirinti/voce/bruciato.wav

# No microphone: the default source is the monitor of the null sink.
pactl set-default-source null.monitor
"$program" --grandi >"$tmp/program.log" 2>&1 &
app=$!
"$python" "$here/corner-recording.py" nosource "$voiceFile" >"$tmp/client.log" 2>&1 || fail "without a microphone"
cat "$tmp/client.log"
kill "$app"; wait "$app" 2>/dev/null || true
app=

# The tone as the default source.
pactl load-module module-sine-source source_name=tone frequency=440 rate=44100 >/dev/null ||
  { echo "SKIP: PulseAudio has no module-sine-source"; exit 77; }
pactl set-default-source tone
sound_record_start "$tmp/rec.wav" || fail "parec recorded nothing"
marked=$(sound_mark)
sleep 0.3
"$program" --grandi >"$tmp/program.log" 2>&1 &
app=$!
"$python" "$here/corner-recording.py" record "$voiceFile" >"$tmp/client.log" 2>&1 || fail "the recording"
cat "$tmp/client.log"
listened=$(awk '$1 == "listen" { print $2 }' "$tmp/client.log")
within 10 hasWindow "$first" || fail "closing the corner gave no maze window back"
win=$(visibleWindow "$first")
sleep 1
# The hand carried into the bottom wall.
bumped=$(date +%s.%N)
xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 \
  mousemove --window "$win" 352 505 sleep 0.05 mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "the wall bump brought no message window"
xdotool mouseup 1
sleep 3
sound_record_stop

at=$(sound_marker_at "$tmp/rec.wav")
[[ $at != -1 ]] || fail "the marker beep is not in the recording"
offset() { awk -v m="$at" -v a="$marked" -v t="$1" 'BEGIN { printf "%.3f", m + t - a }'; }
# From START for LENGTH seconds: the loudness of the 20 ms windows that hold sound (those within
# 20 dB of the loudest, as the game measures speech), and the strongest frequency between 100 and
# 2000 Hz, by a DFT in 5 Hz steps over the loud part.
measure() {
  python3 - "$tmp/rec.wav" "$1" "$2" <<'PY'
import math, struct, sys, wave
w = wave.open(sys.argv[1]); r = w.getframerate()
w.setpos(int(float(sys.argv[2]) * r))
d = w.readframes(int(float(sys.argv[3]) * r))
s = struct.unpack('<%dh' % (len(d) // 2), d)
n = r // 50
e = [sum(v * v for v in s[i:i + n]) / n / 32768 ** 2 for i in range(0, len(s) - n + 1, n)]
top = max(e)
loud = [x for x in e if x > 0 and x >= top * 0.01]
loudness = math.sqrt(sum(loud) / len(loud)) if loud else 0
part = [v for i in range(len(e)) if e[i] >= top * 0.01 for v in s[i * n:(i + 1) * n]][: r // 2]
def power(f):
    c = sum(v * math.cos(2 * math.pi * f * k / r) for k, v in enumerate(part))
    q = sum(v * math.sin(2 * math.pi * f * k / r) for k, v in enumerate(part))
    return c * c + q * q
best = max(range(100, 2001, 5), key=power)
print("%.4f %d" % (loudness, best))
PY
}
read -r voiceLoudness voiceFrequency < <(measure "$(offset "$listened")" 3)
# The buzz of the bump comes first and is over within half a second.
read -r toneLoudness toneFrequency < <(measure "$(awk -v s="$(offset "$bumped")" 'BEGIN { printf "%.3f", s + 0.6 }')" 1.2)
echo "the game's voice: loudness ${voiceLoudness}; after the bump: loudness ${toneLoudness}, strongest at ${toneFrequency} Hz"
awk -v f="$toneFrequency" 'BEGIN { exit !(f >= 430 && f <= 450) }' || fail "after the bump the strongest sound is at ${toneFrequency} Hz, not 440"
awk -v t="$toneLoudness" -v v="$voiceLoudness" 'BEGIN { exit !(v > 0.01 && t >= 0.7 * v && t <= 1.4 * v) }' ||
  fail "the recording plays at ${toneLoudness} against the voice's ${voiceLoudness}"
echo "PASS: the corner's recording is what the game says after a bump, a 440 Hz tone at the voice's loudness"
