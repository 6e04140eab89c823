#!/usr/bin/env bash
# Full screen on a 1920 x 1080 virtual display (or SIZE) with a window manager, with real X input:
# F11 fills the screen with the maze scaled and centred, F11 again gives back the 690 x 527
# window, pixel for pixel as it was, a route traced at the scale reaches the exit, and
# --fullscreen starts in it.
#
#   fullscreen.sh PROGRAM OUTPUT_DIR [SIZE]     SIZE: the screen, WxH; 1920x1080 unless given
#
# Exits 77 (skipped) without Xvfb, xdotool or openbox. On a failure it saves a screenshot of the
# display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2 size=${3:-1920x1080}

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool openbox
xdisplay_needs_imagemagick import convert compare

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
screenW=${size%x*} screenH=${size#*x}

mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/fullscreen-failure.png" "$@"; }

sizeIs() {
  local w
  w=$(visibleWindow "$first") && [[ -n $w ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  [[ $WIDTH == "$1" && $HEIGHT == "$2" ]]
}
# "r g b" of one pixel of a picture.
pixelOf() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}

# The scale and where the window's pixel (x, y) lands on the screen: the full-screen window is the
# screen's size over the scale, in whole window pixels, with the 690 x 527 window in its middle.
z=$(awk -v w=$screenW -v h=$screenH 'BEGIN { a = w / 690; b = h / 527; printf "%.6f", (a < b ? a : b) }')
offX=$(awk -v w=$screenW -v z="$z" 'BEGIN { printf "%d", int((int(w / z + 0.5) - 690) / 2) }')
offY=$(awk -v h=$screenH -v z="$z" 'BEGIN { printf "%d", int((int(h / z + 0.5) - 527) / 2) }')
onScreen() { awk -v x="$1" -v y="$2" -v z="$z" -v ox="$offX" -v oy="$offY" \
  'BEGIN { printf "%d %d\n", int((ox + x + 0.5) * z), int((oy + y + 0.5) * z) }'; }

xdisplay_start ${screenW}x${screenH}
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 0.5

"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window captioned \"$first\""
within 5 sizeIs 690 527 || fail "the window is not 690 x 527 at start"
sleep 0.3
win=$(visibleWindow "$first")
import -window "$win" "$tmp/before.png"

xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key F11
within 5 sizeIs $screenW $screenH || fail "F11 did not fill the ${screenW} x ${screenH} screen"
sleep 0.5
import -window root "$tmp/full.png"
cp "$tmp/full.png" "$outdir/fullscreen.png"

# The board scaled and centred: wall 9 of the first maze (window x 96..101, y 200..425) and wall
# 13 (x 184..189, y 256..369) dark green, the white margins left and right, the red level button.
check() {
  local x y r g b
  read -r x y < <(onScreen "$1" "$2")
  read -r r g b < <(pixelOf "$tmp/full.png" "$x" "$y")
  [[ "$r $g $b" == "$3" ]] || fail "screen point ($x, $y) for window point ($1, $2) is $r $g $b, not $3"
}
check 98 300 "0 128 0"
check 186 310 "0 128 0"
read -r r g b < <(pixelOf "$tmp/full.png" 10 $((screenH / 2)))
[[ "$r $g $b" == "255 255 255" ]] || fail "the left margin is $r $g $b, not white"
read -r r g b < <(pixelOf "$tmp/full.png" $((screenW - 10)) $((screenH / 2)))
[[ "$r $g $b" == "255 255 255" ]] || fail "the right margin is $r $g $b, not white"
check 475 36 "255 0 0"

# F11 again gives the window back exactly as it was: size, places, every pixel.
xdotool key F11
within 5 sizeIs 690 527 || fail "F11 again did not give back the 690 x 527 window"
sleep 0.5
win=$(visibleWindow "$first")
import -window "$win" "$tmp/after.png"
differing=$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1 || true)
[[ $differing == 0 ]] || { cp "$tmp/before.png" "$tmp/after.png" "$outdir/"; fail "the window after full screen differs from before in $differing pixels"; }
xdotool key F11
within 5 sizeIs $screenW $screenH || fail "F11 did not fill the screen the second time"
sleep 0.3
# The route of the first maze, in window points, traced at the scale with real pointer moves.
avanzaShown() {
  local x y r g b
  read -r x y < <(onScreen 600 168)
  import -window root "$tmp/now.png" 2>/dev/null
  read -r r g b < <(pixelOf "$tmp/now.png" "$x" "$y")
  ((g > 200 && r < 170 && b < 170))
}
avanzaShown && fail "AVANZA is shown before the exit is reached"
route=(352,496 352,334 262,334 262,398 160,398 160,227 262,227 262,72 114,72 114,167 64,167 64,452)
IFS=, read -r x y <<<"${route[0]}"
read -r sx sy < <(onScreen "$x" "$y")
moves=(mousemove "$sx" "$sy" mousedown 1 sleep 0.05)
for point in "${route[@]:1}"; do
  IFS=, read -r tx ty <<<"$point"
  while ((x != tx || y != ty)); do
    ((x < tx)) && x=$((x + 3 > tx ? tx : x + 3))
    ((x > tx)) && x=$((x - 3 < tx ? tx : x - 3))
    ((y < ty)) && y=$((y + 3 > ty ? ty : y + 3))
    ((y > ty)) && y=$((y - 3 < ty ? ty : y - 3))
    read -r sx sy < <(onScreen "$x" "$y")
    moves+=(mousemove "$sx" "$sy" sleep 0.004)
  done
done
moves+=(mouseup 1)
xdotool "${moves[@]}"
hasWindow "Labirinti di GIROSFERA" && fail "the clean route bumped: a message window opened"
within 5 avanzaShown || fail "the replay phase did not begin: no green AVANZA"

xdotool key F11
within 5 sizeIs 690 527 || fail "F11 after the trace did not give back the 690 x 527 window"

# The next start, asked for full screen on the command line, fills the screen at once.
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
"$program" --fullscreen >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window after --fullscreen"
within 5 sizeIs $screenW $screenH || fail "--fullscreen did not start full screen"
echo "PASS: full screen at $z, traced to the exit, the window given back unchanged, --fullscreen"
