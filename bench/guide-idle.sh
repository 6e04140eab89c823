#!/usr/bin/env bash
# The guide waiting: the real program on a virtual X display, left alone until the guide has said
# its three reminders (three times ten seconds, and the speech), then its CPU ticks (user and
# system, from /proc/PID/stat) over ten more seconds. Budget: 0.
#
#   bench/guide-idle.sh PROGRAM      prints "guide idle after three reminders: N ticks over 10 s"
#
# The sound is off (LABIRINTI_SOUND=0): the guide's timers run all the same, and no sound device
# pulls samples meanwhile.
set -euo pipefail
program=$1
# shellcheck source=../tests/e2e/xdisplay.sh
source "$(dirname "$0")/../tests/e2e/xdisplay.sh"
xdisplay_setup
xdisplay_start 1280x1024
LABIRINTI_SOUND=0 "$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici" || { echo "FAIL: no window"; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
# Three reminders ten seconds apart, after ten seconds of quiet from the opening.
sleep 33
before=$(ticks)
sleep 10
after=$(ticks)
spent=$((after - before))
echo "guide idle after three reminders: $spent ticks over 10 s (budget 0)"
((spent == 0))
