#!/usr/bin/env bash
# Plays the real program on a virtual X display of its own, with real X input: the first maze's
# window and size, a wall bump and its message, a fast jump across a wall, a flick out of the
# window, a release on the dog, a clean route to the exit, a level switch, ESCI.
#
#   play-real-program.sh PROGRAM OUTPUT_DIR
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
second="Secondo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/e2e-failure.png" "$@"; }


# Where the hand shows on the board, in board pixels ("none" when it does not): the only
# near-white pixels of the first maze's board are the glove's, whose box starts 14 pixels right of
# and 7 below the hand's top-left corner.
handOnBoard() {
  import -window "$win" "$tmp/window.png" 2>/dev/null || return 1
  local box
  box=$(convert "$tmp/window.png" -crop 377x489+24+32 +repage -fuzz 15% -fill black +opaque white \
    -trim -format '%X %Y %w %h' info: 2>/dev/null) || return 1
  local x y w h
  read -r x y w h <<<"$box"
  if ((w < 5 || h < 5)); then echo none; else echo "$((x - 14)) $((y - 7))"; fi
}
handIs() { [[ $(handOnBoard) == "$*" ]]; }

# Closes the message window, which must be open, with Return.
answerMessage() {
  within 5 hasWindow "$messageTitle" || fail "$1 brought no message window"
  local message
  message=$(visibleWindow "$messageTitle")
  timeout 5 xdotool windowfocus --sync "$message" || true
  xdotool key Return
  within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"
}

xdisplay_start 1280x1024

"$program" >"$tmp/program.log" 2>&1 &
app=$!

within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
# No window manager: the window is its client area, without decorations.
eval "$(xdotool getwindowgeometry --shell "$win")"
[[ $WIDTH == 690 && $HEIGHT == 527 ]] || fail "client area is ${WIDTH} x ${HEIGHT}, not 690 x 527"
avanzaShown && fail "AVANZA is shown before the exit is reached"

# The hand: board left 24 + 312 + 16, board top 32 + 448 + 16. Below it, the bottom wall.
hand=(352 496)
xdotool mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05 \
  mousemove --window "$win" 352 505 sleep 0.05 mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "carrying the hand into a wall brought no message window"
message=$(visibleWindow "$messageTitle")
xdotool mouseup 1
timeout 5 xdotool windowfocus --sync "$message" || true
xdotool key Return
within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"

# The bump put the hand back at its start: window (336, 480), its centre (352, 496).
handIs 312 448 || fail "the hand is not at its start after the bump: $(handOnBoard)"

# One fast jump across Label19 (board x 264 to 269), from board (330, 400) to (226, 400).
moves=(mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05)
stepsTo "${hand[@]}" 354 432
xdotool "${moves[@]}"
sleep 0.2
handIs none || fail "the hand shows while it is carried: $(handOnBoard)"
hasWindow "$messageTitle" && fail "the way to the jump bumped"
xdotool mousemove --window "$win" 250 432
answerMessage "one jump across Label19"
xdotool mouseup 1
within 5 handIs 312 448 || fail "the hand is not back at its start after the jump's bump: $(handOnBoard)"

# A flick out of the window, let go out there: the frame's wall Label3 lies on the way.
moves=(mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05)
stepsTo "${hand[@]}" 354 432
moves+=(mousemove --window "$win" 800 420 sleep 0.05 mouseup 1)
xdotool "${moves[@]}"
answerMessage "a flick out of the window"
within 5 handIs 312 448 || fail "the hand is not on the board after a flick out of the window: $(handOnBoard)"

# Let go over the dog (board 272..304, 448..480): the hand shows where the pointer last was on the
# board, window (312, 474), board (288, 442).
moves=(mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05)
stepsTo "${hand[@]}" 314 462
stepsTo 314 462 312 496
moves+=(sleep 0.05 mouseup 1)
xdotool "${moves[@]}"
sleep 0.3
hasWindow "$messageTitle" && fail "letting go over the dog brought a message"
within 5 handIs 288 442 || fail "after a release on the dog the hand is at $(handOnBoard), not at the last board point"
# Back to the start, dropped there, for the route below: off the hand first, which has no drop.
moves=(mousemove --window "$win" 336 480 mousedown 1 sleep 0.05)
stepsTo 336 480 340 440
stepsTo 340 440 336 480
moves+=(sleep 0.05 mouseup 1)
xdotool "${moves[@]}"
within 5 handIs 312 448 || fail "the hand was not dropped back at its start: $(handOnBoard)"

# The route through the corridors of the first maze, ending inside the exit zone.
moves=(mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05)
stepsAlong "${firstMazeRoute[@]}"
moves+=(mouseup 1)
xdotool "${moves[@]}"
hasWindow "$messageTitle" && fail "the clean route bumped: a message window opened"
within 5 avanzaShown || fail "the replay phase did not begin: no green AVANZA at (600, 168)"

# Command3 of the first maze opens the second.
xdotool mousemove --window "$win" 470 44 click 1
within 5 hasWindow "$second" || fail "the level button did not open \"$second\""
within 5 hasNoWindow "$first" || fail "the first maze's window is still there"

win=$(visibleWindow "$second")
xdotool mousemove --window "$win" 470 140 click 1
within 10 ended || fail "ESCI did not end the program"
status=0
wait "$app" || status=$?
app=
((status == 0)) || fail "the program ended with status $status"
echo "PASS: played the first maze and left from the second"
