#!/usr/bin/env bash
# The guide waiting: the real program on a virtual X display, left alone until the guide has said
# its three reminders (three times ten seconds after ten of quiet, and their speech), then, over 60
# more seconds, its CPU ticks (user and system, from /proc/PID/stat) and how often any of its
# threads woke (the timeslices each ran, from /proc/PID/task/*/schedstat). Budget: 0 and 0.
#
#   bench/guide-idle.sh PROGRAM      prints "guide idle after three reminders, sound on: ..."
#
# The sound is on, through a private PulseAudio server on a null sink, when pulseaudio is here
# (the sound client's thread stays connected to it while idle); otherwise off (LABIRINTI_SOUND=0),
# where the guide's timers run all the same.
set -euo pipefail
program=$1
here=$(dirname "$0")
# shellcheck source=../tests/e2e/xdisplay.sh
source "$here/../tests/e2e/xdisplay.sh"
# shellcheck source=../tests/e2e/private-sound-server.sh
source "$here/../tests/e2e/private-sound-server.sh"
xdisplay_setup
xdisplay_start 1280x1024
sound=0
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null && command -v pacat >/dev/null; then
  mkdir "$tmp/sound"
  xdisplay_on_exit() { sound_server_stop; }
  sound_server_start "$tmp/sound" >/dev/null 2>&1 && sound=1
fi
LABIRINTI_SOUND=$sound "$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici" || { echo "FAIL: no window"; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
wakes() { cat /proc/"$app"/task/*/schedstat | awk '{ n += $3 } END { print n }'; }
# The reminders end about 50 s in with the sound on; then the stream closes after two seconds.
sleep 60
before=$(ticks) woken=$(wakes)
sleep 60
spent=$(($(ticks) - before)) woken=$(($(wakes) - woken))
echo "guide idle after three reminders, sound $( ((sound)) && echo on || echo off): $spent ticks, $woken wake-ups over 60 s (budget 0)"
((spent == 0 && woken == 0))
