#!/usr/bin/env bash
# Plays the first maze of the real program with the keyboard alone, through real X key presses on
# a virtual display of its own: the arrows carry the hand from its start to the exit, then Up,
# Left and Right drive the turtle out with the fewest turns, to the praise. The last tracing press
# and two of the replay's are held down for a while: the X server's repeats act on nothing.
#
#   play-by-keys.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb or xdotool. On a failure it saves a screenshot of the whole
# display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool
xdisplay_needs_imagemagick import convert

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/e2e-keys-failure.png" "$@"; }

# Presses the keys of a run-length list ("U6 L1 ..."), each after the one before has been handled.
press() {
  local run key count keys=()
  for run in "$@"; do
    key=${run:0:1} count=${run:1}
    case $key in U) key=Up ;; D) key=Down ;; L) key=Left ;; R) key=Right ;; esac
    for ((i = 0; i < count; i++)); do keys+=("$key"); done
  done
  xdotool key --delay 8 "${keys[@]}"
}
# Holds a key down for 1.5 s, long enough for the X server's own repeats.
hold() { xdotool keydown "$1" sleep 1.5 keyup "$1"; }

xdisplay_start 1280x1024

"$program" >"$tmp/program.log" 2>&1 &
app=$!

within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
# The pointer away from the window: the keys alone play.
xdotool mousemove 1200 1000
timeout 5 xdotool windowfocus --sync "$win" || fail "the maze window took no keyboard focus"
avanzaShown && fail "AVANZA is shown before the exit is reached"

# From the hand's centre, 4 pixels a press, at least 3 pixels clear of every wall, into the exit.
press L2 U33 L25 D4 L16 U32 R16 U40 L36 D13 L5 D73
# The last press, into the exit, held down: it belongs to the hand and leaves the turtle be.
hold Down
sleep 0.3
hasWindow "$messageTitle" && fail "the way by keys bumped: a message window opened"
within 5 avanzaShown || fail "the replay phase did not begin: no green AVANZA at (600, 168)"
finished && fail "the title is red before the replay"

# The fewest turns, 10: Up is AVANZA, Left and Right a quarter turn each way; held down, each is
# one step or one turn, or the turtle bumps and the turns are more than the fewest.
hold Up
press U5
hold Left
press U6 L1 U1 R1 U3 R1 U9 R1 U3 L1 U6 L1 U7 L1 U5 R1 U1 L1 U13
sleep 0.3
hasWindow "$messageTitle" && fail "the turtle bumped: a message window opened"
within 5 finished || fail "the game did not end: the title is not red"
# Both end texts take four lines; the praise's last, "NUOVO CON ME", is about 140 pixels wide, the
# other's, "NUMERO DI ROTAZIONI!", about 215.
read -r width _ < <(redText 265x20+416+250)
((width > 60 && width < 180)) || fail "the end text's last line is $width pixels wide: not the praise"
import -window "$win" "$outdir/keys-praise.png" 2>/dev/null || true

kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
echo "PASS: the first maze played by keys alone, to the praise"
