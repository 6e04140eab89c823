#!/usr/bin/env bash
# A control's name heard through a private PulseAudio server's null sink, on a virtual X display
# with real X input, before a wall bump and after it (once its message is closed with OK): both
# times the word is spoken and ends, as long and as loud as before, and it is speech, not one
# short piece of sound said over and over. The first pointing says what the control does, the
# later ones its name alone: the name is compared, and the pointer leaves before it has rested
# long enough to hear the rest.
#
#   voice-after-bump.sh PROGRAM OUTPUT_DIR
#
# Leaves the recording in OUTPUT_DIR/voice-after-bump.wav when it fails. Exits 77 (skipped) when
# Xvfb, xdotool, pulseaudio, pactl, parec, pacat or sox is missing.
set -euo pipefail
program=$1 outdir=$2
here=$(dirname "$0")
# shellcheck source=private-sound-server.sh
source "$here/private-sound-server.sh"
# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"
xdisplay_needs Xvfb xdotool pulseaudio pactl parec pacat sox python3

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"
mkdir -p "$outdir"
xdisplay_setup
xdisplay_on_exit() { sound_server_stop; }
fail() { sound_fail "$outdir/voice-after-bump.wav" "$@"; }

sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start"; }
xdisplay_start 1280x1024
unset LABIRINTI_SOUND
sound_record_start "$tmp/rec.wav" || fail "parec recorded nothing"
marked=$(sound_mark)
sleep 0.3

"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no maze window"
win=$(visibleWindow "$first")
# The window's own surface, under no control that speaks; AGGIORNA.
away() { xdotool mousemove --window "$win" 600 515; }
pointAtReset() { xdotool mousemove --window "$win" 470 108; now; }
# The last second of the recording so far is silent (the pauses between sentences are shorter).
quiet() {
  python3 - "$tmp/rec.wav" <<'PY'
import math, os, struct, sys
with open(sys.argv[1], 'rb') as f:
    f.seek(max(44, os.path.getsize(sys.argv[1]) - 44100) // 2 * 2)
    d = f.read()
s = struct.unpack('<%dh' % (len(d) // 2), d)
sys.exit(0 if len(s) > 22000 and math.sqrt(sum(v * v for v in s) / len(s)) / 32768 < 0.002 else 1)
PY
}
# The pointer moved now and then on the surface: a child at work, whom the guide does not remind.
stir() {
  local until=$1 x=600
  while awk -v u="$until" -v n="$(now)" 'BEGIN { exit !(n < u) }'; do
    x=$((1201 - x))
    xdotool mousemove --window "$win" "$x" 515
    sleep 0.5
  done
}
# The instructions played out, and past the end the game reckons for them (75 ms for each of
# their 194 bytes), so that nothing cut comes back over the name.
shown=$(now)
away
sleep 1
within 30 quiet || fail "the instructions did not end within 30 s"
stir "$(awk -v s="$shown" 'BEGIN { printf "%.3f", s + 18.5 }')"
away
pointAtReset >/dev/null
sleep 3.5
away
sleep 0.5
before=$(pointAtReset)
sleep 1.5
away
sleep 0.5
# The hand carried into the bottom wall, the message's OK pressed.
xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 \
  mousemove --window "$win" 352 505 sleep 0.05 mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "the wall bump brought no message window"
xdotool mouseup 1
sleep 2
message=$(visibleWindow "$messageTitle")
timeout 5 xdotool windowfocus --sync "$message" || true
xdotool key Return
within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"
away
within 10 quiet || fail "the sound did not fall silent after the message closed"
after=$(pointAtReset)
sleep 1.5
away
sleep 0.5
sound_record_stop

at=$(sound_marker_at "$tmp/rec.wav")
[[ $at != -1 ]] || fail "the marker beep is not in the recording"
offset() { awk -v m="$at" -v a="$marked" -v t="$1" 'BEGIN { printf "%.3f", m + t - a }'; }
# Over 1.4 s from START: the seconds from the first to the last 20 ms window louder than 0.01 RMS,
# the seconds loud in its last 0.3 s (0 once the word has ended), the peak, and how alike the
# sound is to itself 10 ms later at its most alike (1 for one piece of 10 ms said over and over).
words() {
  python3 - "$tmp/rec.wav" "$1" <<'PY'
import math, struct, sys, wave
w = wave.open(sys.argv[1]); r = w.getframerate()
w.setpos(int(float(sys.argv[2]) * r))
d = w.readframes(int(1.4 * r))
s = struct.unpack('<%dh' % (len(d) // 2), d)
n = r // 50
loud = [math.sqrt(sum(v * v for v in s[i:i + n]) / n) / 32768 >= 0.01 for i in range(0, len(s) - n + 1, n)]
heard = [i for i, l in enumerate(loud) if l]
span = (heard[-1] - heard[0] + 1) * 0.02 if heard else 0
tail = sum(loud[-15:]) * 0.02
peak = max(abs(v) for v in s) / 32768
part = s[heard[0] * n:(heard[-1] + 1) * n] if heard else s
def alike(lag):
    a, b = part[:-lag], part[lag:]
    ab = sum(x * y for x, y in zip(a, b)); aa = sum(x * x for x in a); bb = sum(y * y for y in b)
    return ab / math.sqrt(aa * bb) if aa and bb else 0
print("%.2f %.2f %.3f %.2f" % (span, tail, peak, max(alike(l) for l in range(r // 100 - 2, r // 100 + 3))))
PY
}
read -r spanBefore tailBefore peakBefore alikeBefore < <(words "$(offset "$before")")
read -r spanAfter tailAfter peakAfter alikeAfter < <(words "$(offset "$after")")
echo "AGGIORNA's name: before the bump ${spanBefore} s, peak ${peakBefore}, alike 10 ms on ${alikeBefore};" \
  "after it ${spanAfter} s, peak ${peakAfter}, alike ${alikeAfter}; still sounding at the end: ${tailBefore} s, ${tailAfter} s"
awk -v s="$spanBefore" -v p="$peakBefore" 'BEGIN { exit !(s >= 0.3 && s <= 1.1 && p >= 0.1) }' ||
  fail "before the bump AGGIORNA's name was not heard as its word (${spanBefore} s, peak ${peakBefore})"
awk -v t="$tailBefore" -v u="$tailAfter" 'BEGIN { exit !(t == 0 && u == 0) }' ||
  fail "the name did not end within 1.1 s (still sounding: before ${tailBefore} s, after ${tailAfter} s)"
awk -v a="$spanAfter" -v b="$spanBefore" 'BEGIN { exit !(a >= 0.8 * b && a <= 1.2 * b) }' ||
  fail "after the bump the name lasted ${spanAfter} s against ${spanBefore} s before it"
awk -v a="$peakAfter" -v b="$peakBefore" 'BEGIN { exit !(a >= 0.6 * b) }' ||
  fail "after the bump the name peaked at ${peakAfter} against ${peakBefore} before it"
awk -v a="$alikeAfter" 'BEGIN { exit !(a < 0.8) }' ||
  fail "after the bump the name is one 10 ms piece said over and over (alike ${alikeAfter})"
echo "PASS: AGGIORNA's name after a bump is its word, as long and as loud as before, and it ends"
