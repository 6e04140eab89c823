#!/usr/bin/env bash
# A message in full screen under a window manager that minimises a dialog with the window it
# belongs to (openbox): the window manager is asked to minimise the message a bump opened, and the
# message and the full-screen game are both shown again at once; OK then gives back the game.
#
#   fullscreen-message.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool or openbox. On a failure it saves a screenshot of the
# display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: apt-get install xvfb xdotool openbox)"; exit 77; }
done
command -v import >/dev/null || { echo "FAIL: ImageMagick's import is missing (Debian: apt-get install imagemagick)"; exit 1; }

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
message="Labirinti di GIROSFERA"
screenW=1920 screenH=1080

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/fullscreen-message-failure.png" "$@"; }
fullScreenShown() {
  local w
  w=$(visibleWindow "$first") && [[ -n $w ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [[ $WIDTH == "$screenW" && $HEIGHT == "$screenH" ]]
}
onScreen() { screenPoint $screenW $screenH "$1" "$2"; }

xdisplay_start ${screenW}x${screenH}
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 0.5
"$program" --fullscreen >"$tmp/program.log" 2>&1 &
app=$!
within 15 fullScreenShown || fail "--fullscreen did not fill the screen"
sleep 0.5

# The hand of the first maze (window 352, 496) dragged down into the bottom wall.
read -r sx sy < <(onScreen 352 496)
moves=(mousemove "$sx" "$sy" mousedown 1 sleep 0.05)
for y in 499 502 505 508 511 514 517; do
  read -r sx sy < <(onScreen 352 "$y")
  moves+=(mousemove "$sx" "$sy" sleep 0.02)
done
moves+=(mouseup 1)
xdotool "${moves[@]}"
within 5 hasWindow "$message" || fail "the bump opened no message"
box=$(visibleWindow "$message")

xdotool windowminimize "$box"
sleep 1
hasWindow "$message" || fail "the message stayed minimised"
fullScreenShown || fail "the full-screen game stayed hidden after the message was minimised"

xdotool windowactivate --sync "$(visibleWindow "$message")" 2>/dev/null || true
xdotool key Return
within 5 hasNoWindow "$message" || fail "OK did not close the message"
fullScreenShown || fail "the game is not full screen after the message"
echo "PASS: a minimised message and its full-screen game come straight back"
