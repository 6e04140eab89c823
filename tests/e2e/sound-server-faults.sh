#!/usr/bin/env bash
# The real program and a private PulseAudio server that fails under it, on a virtual X display
# with real X input: the server killed while the game speaks and started again is found at the
# next sound, within 2 s, with no word about a missing device; a server frozen with SIGSTOP
# leaves ESCI ending the program within 1 s.
#
#   sound-server-faults.sh PROGRAM OUTPUT_DIR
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

mkdir -p "$outdir"
xdisplay_setup
stopped=
xdisplay_on_exit() { [[ -n $stopped ]] && kill -CONT "$stopped" 2>/dev/null; sound_server_stop; }
fail() { sound_fail "$outdir/sound-faults.wav" "$@"; }
serverPid() { cat "$tmp/pulse/pid" 2>/dev/null || pgrep -u "$(id -u)" -n -x pulseaudio; }
title="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start"; }
xdisplay_start 1280x1024
unset LABIRINTI_SOUND
"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$title" || fail "no maze window"
win=$(visibleWindow "$title")
sleep 1.5   # the instructions are being spoken

# Killed while speaking, then started again in the same runtime folder.
kill -KILL "$(serverPid)"
sleep 0.5
sound_zeros=
# A killed daemon can stay a zombie here (no one reaps it), which its pid file would still name.
rm -f "$tmp/pulse/pid"
sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start again"; }
sound_record_start "$tmp/rec.wav" || fail "parec recorded nothing"
marked=$(sound_mark)
sleep 0.3
# The next clip: a wall bump, its buzz and its message's voice.
xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 mousemove --window "$win" 352 505 sleep 0.05
bumped=$(now)
xdotool mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "the wall bump brought no message window"
xdotool mouseup 1
sleep 2.2
sound_record_stop
at=$(sound_marker_at "$tmp/rec.wav")
[[ $at != -1 ]] || fail "the marker beep is not in the recording"
start=$(awk -v m="$at" -v a="$marked" -v t="$bumped" 'BEGIN { printf "%.3f", m + t - a }')
heard=$(sound_rms "$tmp/rec.wav" "$start" 2.0)
echo "RMS in the 2 s after the bump on the restarted server: $heard"
awk -v r="$heard" 'BEGIN { exit !(r >= 0.01) }' || fail "no sound within 2 s of the bump on the restarted server"
grep -q "sound device" "$tmp/program.log" && fail "the program spoke of a missing sound device"
message=$(visibleWindow "$messageTitle")
timeout 5 xdotool windowfocus --sync "$message" || true
xdotool key Return
within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"

# Frozen: the game goes on, and ESCI ends it at once.
stopped=$(serverPid)
kill -STOP "$stopped"
sleep 0.3
xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "with the server frozen the wall bump brought no message window"
xdotool mouseup 1
message=$(visibleWindow "$messageTitle")
timeout 5 xdotool windowfocus --sync "$message" || true
xdotool key Return
within 5 hasNoWindow "$messageTitle" || fail "with the server frozen Return did not close the message window"
sleep 0.5
clicked=$(now)
xdotool mousemove --window "$win" 470 140 click 1
within 5 ended || fail "ESCI did not end the program within 5 s with the server frozen"
took=$(awk -v a="$clicked" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }')
app=
echo "ESCI with the server frozen ended the program in $took s"
awk -v t="$took" 'BEGIN { exit !(t <= 1.0) }' || fail "ESCI took $took s with the server frozen"
kill -CONT "$stopped"; stopped=
echo "PASS: the restarted server heard within 2 s of the next clip; ESCI ended the program in $took s with the server frozen"
