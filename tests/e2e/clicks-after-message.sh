#!/usr/bin/env bash
# Clicks after a message, on the real program with real X input, on a virtual display of its own:
# the maze window stays one X window through a message; after one wall bump, its message OK'd with
# a click, the first maze is traced and then played out with clicks on AVANZA, the direction
# options and RUOTA, to the praise; after a bump in the first maze and a switch, the second maze's
# hand is picked up with the pointer. The whole play is done twice: as the program makes its
# windows, and with every widget made a native X window (QT_USE_NATIVE_WINDOWS), where a frame
# that only its widget made transparent would take the clicks on the control it frames.
#
#   clicks-after-message.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool or xwininfo. On a failure it saves a screenshot of the
# whole display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool xwininfo
xdisplay_needs_imagemagick import convert compare

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
second="Secondo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/clicks-after-message-failure.png" "[$round] $*"; }

# The X windows of the maze window: itself and every window below it.
xWindows() { echo $(($(xwininfo -tree -id "$win" | grep -cE '^ +0x[0-9a-f]+ ') + 1)); }

# The first maze's hand (window 352, 496) carried down into the bottom wall; the message it opens
# is closed with a click on its OK button, at the box's lower right.
bumpAndClickOk() {
  xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 \
    mousemove --window "$win" 352 505 sleep 0.05 mousemove --window "$win" 352 514
  within 5 hasWindow "$messageTitle" || fail "carrying the hand into a wall brought no message window"
  xdotool mouseup 1
  local box
  box=$(visibleWindow "$messageTitle")
  sleep 0.3
  ((windowsDuring = $(xWindows)))
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove --window "$box" $((WIDTH - 50)) $((HEIGHT - 23)) click 1
  within 5 hasNoWindow "$messageTitle" || fail "a click on OK did not close the message window"
}

# Clicks the window point (X, Y) after the pointer rested there, as a child's click comes.
clickAt() { xdotool mousemove --window "$win" "$1" "$2" sleep 0.12 click 1 sleep 0.08; }

start() {
  "$program" >"$tmp/program.log" 2>&1 &
  app=$!
  within 15 hasWindow "$first" || fail "no window captioned \"$first\""
  win=$(visibleWindow "$first")
  sleep 0.5
}

stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}

play() {
  start
  local before
  before=$(xWindows)
  bumpAndClickOk
  local after
  after=$(xWindows)
  echo "[$round] X windows of the maze window: $before before the message, $windowsDuring while it is shown, $after after"
  if [[ $round == alien ]]; then
    ((before == 1 && windowsDuring == 1 && after == 1)) ||
      fail "the maze window is $before X windows before a message, $windowsDuring during it and $after after, not 1"
  fi

  # The first maze traced along its corridors, 5 pixels or more from every wall, into the exit.
  moves=(mousemove --window "$win" 352 496 mousedown 1 sleep 0.05)
  stepsAlong "${firstMazeRoute[@]}"
  moves+=(mouseup 1)
  xdotool "${moves[@]}"
  hasWindow "$messageTitle" && fail "the clean route bumped: a message window opened"
  within 5 avanzaShown || fail "the replay phase did not begin: no green AVANZA at (600, 168)"
  finished && fail "the title is red before the replay"

  # The fewest turns, 10, by clicks: U is AVANZA (Command1, window 608, 168); L and R choose
  # "antiorario" (596, 80) or "orario" (588, 56) in the rotation panel and press RUOTA (604, 128).
  local run key count i
  for run in U6 L1 U6 L1 U1 R1 U3 R1 U9 R1 U3 L1 U6 L1 U7 L1 U5 R1 U1 L1 U13; do
    key=${run:0:1} count=${run:1}
    for ((i = 0; i < count; i++)); do
      case $key in
        U) clickAt 608 168 ;;
        L) clickAt 596 80; clickAt 604 128 ;;
        R) clickAt 588 56; clickAt 604 128 ;;
      esac
    done
    hasWindow "$messageTitle" && fail "the turtle bumped at $run: a click went astray"
  done
  within 5 finished || fail "the clicks did not play the maze to its end: the title is not red"
  # Both end texts take four lines; the praise's last, "NUOVO CON ME", is about 140 pixels wide, the
  # other's, "NUMERO DI ROTAZIONI!", about 215.
  local width
  read -r width _ < <(redText 265x20+416+250)
  ((width > 60 && width < 180)) || fail "the end text's last line is $width pixels wide: not the praise"
  stop
}

# The second maze's hand (board 208, 232; its centre at window 248, 280) picked up: while it is
# carried the board no longer shows it there.
secondHand() {
  start
  bumpAndClickOk
  clickAt 470 44
  within 5 hasWindow "$second" || fail "the level button did not open \"$second\""
  within 5 hasNoWindow "$first" || fail "the first maze's window is still there"
  win=$(visibleWindow "$second")
  sleep 0.5
  local hx=248 hy=280
  import -window "$win" -crop 32x32+$((hx - 16))+$((hy - 16)) +repage "$tmp/hand-before.png"
  # Rested on first, as a child would; then carried up off its own picture, inside its corridor.
  xdotool mousemove --window "$win" "$hx" "$hy" sleep 0.3 mousedown 1 sleep 0.05 \
    mousemove --window "$win" "$hx" $((hy - 6)) sleep 0.05 mousemove --window "$win" "$hx" $((hy - 12)) sleep 0.05 \
    mousemove --window "$win" "$hx" $((hy - 18)) sleep 0.05 mousemove --window "$win" "$hx" $((hy - 24)) sleep 0.3
  import -window "$win" -crop 32x32+$((hx - 16))+$((hy - 16)) +repage "$tmp/hand-carried.png"
  xdotool mouseup 1
  local differ
  differ=$(compare -metric AE "$tmp/hand-before.png" "$tmp/hand-carried.png" null: 2>&1 || true)
  ((${differ%% *} > 100)) || fail "the second maze's hand was not picked up: $differ pixels of its place changed"
  stop
}

xdisplay_start 1280x1024
for round in alien native; do
  if [[ $round == native ]]; then export QT_USE_NATIVE_WINDOWS=1; fi
  play
  secondHand
done
echo "PASS: one X window through a message; after a bump and a clicked OK the first maze is played out by clicks, and the second maze's hand is picked up, alien and native alike"
