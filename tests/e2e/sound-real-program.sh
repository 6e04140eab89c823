#!/usr/bin/env bash
# The real program heard through a private PulseAudio server's null sink, on a virtual X display
# with real X input: sound after the first maze opens, after a wall bump and after its message
# (the cut instructions said again), silence after the
# key M and another bump with no stream left open at the server, sound again after M once more.
#
#   sound-real-program.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, pulseaudio, pactl, parec, pacat or sox is missing.
set -euo pipefail
program=$1 outdir=$2
here=$(dirname "$0")
# shellcheck source=private-sound-server.sh
source "$here/private-sound-server.sh"
# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"
xdisplay_needs Xvfb xdotool pulseaudio pactl parec pacat sox python3

messageTitle="Labirinti di GIROSFERA"
mkdir -p "$outdir"
xdisplay_setup
xdisplay_on_exit() { sound_server_stop; }
fail() { sound_fail "$outdir/sound-e2e.wav" "$@"; }

# With no sound server at all: the game starts, and says so in one line.
chmod 700 "$tmp"
HOME=$tmp XDG_RUNTIME_DIR=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data PULSE_SERVER=unix:$tmp/no-server \
  QT_QPA_PLATFORM=offscreen timeout 3 "$program" >"$tmp/silent.log" 2>&1 || true
# The game's own lines, each "labirinti: ..."; Qt's (a C locale switched to UTF-8, the runtime
# folder) are Qt's to write.
grep "^labirinti: " "$tmp/silent.log" >"$tmp/silent-lines" || true
[[ $(wc -l <"$tmp/silent-lines") -eq 1 ]] && grep -q "without sound" "$tmp/silent-lines" ||
  { cat "$tmp/silent.log"; fail "with no sound server the program did not print exactly one line about it"; }

sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start"; }
xdisplay_start 1280x1024
unset LABIRINTI_SOUND

sound_record_start "$tmp/rec.wav" || fail "parec recorded nothing"
marked=$(sound_mark)
sleep 0.3

"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici" || fail "no maze window"
win=$(visibleWindow "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici")
opened=$(now)
sleep 1.5

# The hand carried into the bottom wall: the buzz and the message's voice while its box is open.
bump() {
  xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 \
    mousemove --window "$win" 352 505 sleep 0.05 mousemove --window "$win" 352 514
  within 5 hasWindow "$messageTitle" || fail "the wall bump brought no message window"
  xdotool mouseup 1
}
closeMessage() {
  local message
  message=$(visibleWindow "$messageTitle")
  timeout 5 xdotool windowfocus --sync "$message" || true
  xdotool key Return
  within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"
}
# The first bump's message, closed at once, cuts the instructions: they come back in short.
bump
closeMessage
closed=$(now)
sleep 1.0
bump
bumped=$(now)
sleep 1.0
closeMessage
timeout 5 xdotool windowfocus --sync "$win" || true
xdotool key m
sleep 0.3
bump
silentBump=$(now)
sleep 1.0
closeMessage
sleep 0.3
# The program's own streams at the server (the recorder's zeros come from another process).
streams() { pactl list sink-inputs | grep -c "application.process.id = \"$app\"" || true; }
offStreams=$(streams)
grep -qx "suono=false" "$XDG_CONFIG_HOME/girosfera/labirinti.ini" 2>/dev/null ||
  fail "the key M was not remembered in $XDG_CONFIG_HOME/girosfera/labirinti.ini"
timeout 5 xdotool windowfocus --sync "$win" || true
xdotool key m
sleep 0.3
bump
onBump=$(now)
sleep 0.8
onStreams=$(streams)
closeMessage
sleep 0.3
sound_record_stop

at=$(sound_marker_at "$tmp/rec.wav")
[[ $at != -1 ]] || fail "the marker beep is not in the recording"
offset() { awk -v m="$at" -v a="$marked" -v t="$1" 'BEGIN { printf "%.3f", m + t - a }'; }
loud() { [[ -n $1 ]] && awk -v r="$1" 'BEGIN { exit !(r >= 0.01) }'; }
quiet() { [[ -n $1 ]] && awk -v r="$1" 'BEGIN { exit !(r < 0.001) }'; }
length=$(soxi -D "$tmp/rec.wav")
awk -v l="$length" -v e="$(offset "$onBump")" 'BEGIN { exit !(e + 0.8 <= l) }' ||
  fail "the recording ($length s) ends before the last bump"
opening=$(sound_rms "$tmp/rec.wav" "$(offset "$opened")" 1.2)
afterClose=$(sound_rms "$tmp/rec.wav" "$(offset "$closed")" 0.4 0.5)
afterBump=$(sound_rms "$tmp/rec.wav" "$(offset "$bumped")" 0.8)
afterM=$(sound_rms "$tmp/rec.wav" "$(offset "$silentBump")" 0.8)
afterOn=$(sound_rms "$tmp/rec.wav" "$(offset "$onBump")" 0.8)
echo "RMS: after the window opened $opening, after the message closed $afterClose, after a bump $afterBump," \
  "after M and a bump $afterM, after M again and a bump $afterOn; program streams: sound off $offStreams, on $onStreams"
loud "$opening" || fail "no sound after the first maze opened"
loud "$afterClose" || fail "the instructions the message cut did not come back after it closed"
loud "$afterBump" || fail "no sound after the wall bump"
quiet "$afterM" || fail "sound after the key M and another bump"
((offStreams == 0)) || fail "with the sound off the program still has $offStreams stream(s) open at the server"
loud "$afterOn" || fail "no sound after M once more and a bump"
((onStreams == 1)) || fail "after M once more and a bump the program has $onStreams streams open, not 1"
lines=$(grep -c "sound\|audio\|Pulse" "$tmp/program.log" || true)
((lines == 0)) || fail "the program printed about sound with a working server"
echo "PASS: heard the opening and a bump, silence and no stream after M, sound again after M once more"
