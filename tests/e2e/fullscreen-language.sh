#!/usr/bin/env bash
# After one wall bump and its message, full screen and a language chosen in it, again and again,
# under a window manager (openbox): exactly one maze window is shown each time, full screen, in the
# language chosen; the maze does not stay behind as a window of its own beside the full-screen one.
#
#   fullscreen-language.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool, xwininfo or openbox. On a failure it saves a screenshot
# of the display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool xwininfo openbox
xdisplay_needs_imagemagick import

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
english="First maze of GIROSFERA - by Brumilla and her friends"
messageTitle="Labirinti di GIROSFERA"
screenW=1280 screenH=1024

mkdir -p "$outdir"
xdisplay_setup
fail() { xdisplay_fail "$outdir/fullscreen-language-failure.png" "$@"; }

# The program's shown windows as large as a maze window or larger, "id width height" each.
mazeWindows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk -v id="$w" '/Width:/ { w = $2 } /Height:/ { h = $2 }
      END { if (w >= 690 && h >= 527) print id, w, h }'
  done
  return 0
}
fullScreenIn() {
  local shown id w h
  shown=$(mazeWindows)
  [[ $(grep -c . <<<"$shown") == 1 ]] || return 1
  read -r id w h <<<"$shown"
  ((w == screenW && h == screenH)) && [[ $(xdotool getwindowname "$id") == "$1" ]]
}
windowIn() {
  local shown id w h
  shown=$(mazeWindows)
  [[ $(grep -c . <<<"$shown") == 1 ]] || return 1
  read -r id w h <<<"$shown"
  ((w == 690 && h == 527)) && [[ $(xdotool getwindowname "$id") == "$1" ]]
}
onScreen() { screenPoint $screenW $screenH "$1" "$2"; }

xdisplay_start ${screenW}x${screenH}
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 0.5
"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
sleep 0.5

# The hand of the first maze carried down into the bottom wall; Return closes the message.
xdotool mousemove --window "$win" 352 496 mousedown 1 sleep 0.05 mousemove --window "$win" 352 505 sleep 0.05 \
  mousemove --window "$win" 352 514
within 5 hasWindow "$messageTitle" || fail "carrying the hand into a wall brought no message window"
xdotool mouseup 1
timeout 5 xdotool windowfocus --sync "$(visibleWindow "$messageTitle")" || true
xdotool key Return
within 5 hasNoWindow "$messageTitle" || fail "Return did not close the message window"

title=$first
for round in 1 2 3 4; do
  xdotool key F11
  within 5 fullScreenIn "$title" || fail "round $round: F11 did not give one full-screen maze window: $(mazeWindows | tr '\n' ';')"
  # The globe, then the first (Italian) or second (English) line of its list, below it.
  read -r sx sy < <(onScreen 608 16)
  xdotool mousemove "$sx" "$sy" click 1
  sleep 0.4
  line=$((round % 2))
  title=$first
  ((line == 1)) && title=$english
  read -r sx sy < <(onScreen 620 $((42 + 23 * line)))
  xdotool mousemove "$sx" "$sy" click 1
  within 5 fullScreenIn "$title" ||
    fail "round $round: the language chosen in full screen did not give one full-screen maze window captioned \"$title\": $(mazeWindows | tr '\n' ';')"
  sleep 0.5
  fullScreenIn "$title" || fail "round $round: a second maze window appeared: $(mazeWindows | tr '\n' ';')"
  xdotool key Escape
  within 5 windowIn "$title" || fail "round $round: Esc did not give one maze window: $(mazeWindows | tr '\n' ';')"
done
echo "PASS: after a message, four rounds of full screen and a language chosen in it, one maze window each time"
