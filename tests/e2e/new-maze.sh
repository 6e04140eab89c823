#!/usr/bin/env bash
# Plays a generated maze in the real program on a virtual X display, with real X input:
# --labirinto 4711 opens it, the hand is traced to the exit, the turtle is driven out at the
# maze's own target (4 turns), then after AGGIORNA again with two turns more; the praise is the
# shorter of the two red end texts.
#
#   new-maze.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
program=$1 outdir=$2

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool
xdisplay_needs_imagemagick import convert

title="Labirinto 4711 di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
xdisplay_setup
fail() { xdisplay_fail "$outdir/new-maze-failure.png" "$@"; }
# The red pixels of the title (the rabbit's layout: 408, 200, 273 x 102): the end text's size.
redInTitle() {
  import -window "$win" "$tmp/window.png" 2>/dev/null || return 1
  convert "$tmp/window.png" -crop 273x102+408+200 +repage -fill black +opaque "rgb(255,0,0)" -fill white \
    -opaque "rgb(255,0,0)" -format "%[fx:int(mean*w*h)]\n" info:
}

avanzaHidden() { ! avanzaShown; }

# The hand from its centre along the turtle's way (board + 24, 32), into the exit.
trace() {
  local route=(352,496 352,481 221,481 221,501 61,501 61,461)
  moves=(mousemove --window "$win" 352 496 mousedown 1 sleep 0.05)
  stepsAlong "${route[@]}"
  moves+=(mouseup 1)
  xdotool "${moves[@]}"
  hasWindow "$messageTitle" && fail "the traced way bumped: a message window opened"
  within 5 avanzaShown || fail "the replay phase did not begin"
}

# The turtle's moves as the turtle search finds them: A AVANZA, O orario then RUOTA, N antiorario
# then RUOTA.
drive() {
  local moves=() k
  for ((k = 0; k < ${#1}; ++k)); do
    case ${1:k:1} in
      A) moves+=(mousemove --window "$win" 608 168 click 1 sleep 0.03) ;;
      O) moves+=(mousemove --window "$win" 588 56 click 1 sleep 0.03 mousemove --window "$win" 604 128 click 1 sleep 0.03) ;;
      N) moves+=(mousemove --window "$win" 596 80 click 1 sleep 0.03 mousemove --window "$win" 604 128 click 1 sleep 0.03) ;;
    esac
  done
  xdotool "${moves[@]}"
  sleep 0.3
  hasWindow "$messageTitle" && fail "the turtle met a wall"
  return 0
}

xdisplay_start 1280x1024
HOME=$tmp LABIRINTI_SOUND=0 "$program" --labirinto 4711 >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$title" || fail "no window captioned \"$title\""
win=$(visibleWindow "$title")

fewest=NAAAAAAANAOAAAAAAAAOAA
trace
drive "$fewest"
praised=$(redInTitle)
((praised > 200)) || fail "no red end text after the turtle's way at the target ($praised red pixels)"

xdotool mousemove --window "$win" 472 108 click 1
within 5 avanzaHidden || fail "AGGIORNA did not begin the tracing again"
trace
drive "ON$fewest"
fewer=$(redInTitle)
((fewer > praised)) || fail "two turns more should end with the longer try-fewer text ($fewer against $praised red pixels)"

xdotool mousemove --window "$win" 472 140 click 1
within 10 ended || fail "ESCI did not end the program"
status=0
wait "$app" || status=$?
app=
((status == 0)) || fail "the program ended with status $status"
echo "PASS: maze 4711 praised at 4 turns ($praised red pixels), try-fewer at 6 ($fewer)"
