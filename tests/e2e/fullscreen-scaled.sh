#!/usr/bin/env bash
# Full screen on scaled desktops: for each screen and each way a desktop sets Qt's scale
# (QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR, the X resource Xft.dpi), the real program on a virtual
# display with a window manager. The window is 690 x 527 at the desktop's scale; F11 fills the
# screen with the board z x 377 by z x 489 device pixels, z = min(W / 690, H / 527), measured in a
# screenshot; a click on the switch gives the window back at the desktop's scale, pixel for pixel.
# A window that does not fit its screen starts in full screen.
#
#   fullscreen-scaled.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool, openbox or xprop. On a failure it saves a screenshot of
# the display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool openbox xprop
xdisplay_needs_imagemagick import convert compare

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"

mkdir -p "$outdir"
xdisplay_setup

# The screen, the desktop's scale of a window pixel (what the variables below make of it), and the
# variables: "dpi=N" is the X resource Xft.dpi, the rest goes into the program's environment.
rows=(
  "3840x2160 2 QT_SCREEN_SCALE_FACTORS=2"
  "1920x1080 1.5 QT_SCREEN_SCALE_FACTORS=1.5"
  "1920x1080 2 QT_SCREEN_SCALE_FACTORS=2"
  "1366x768 2 QT_SCREEN_SCALE_FACTORS=2"
  "1920x1080 1.5 QT_SCALE_FACTOR=1.5"
  "3840x2160 2.5 QT_SCALE_FACTOR=1.25 QT_SCREEN_SCALE_FACTORS=2"
  "2560x1440 2 dpi=192"
  "1366x768 1.5 dpi=144"
  "1920x1080 1 QT_SCALE_FACTOR=1"
  "3840x2160 1 QT_SCALE_FACTOR=1"
)

row=''
fail() { xdisplay_fail "$outdir/fullscreen-scaled-failure.png" "$row: $*"; }

# Width and height of the shown window, in device pixels (the X server's pixels).
geometryOf() {
  local w
  w=$(visibleWindow "$first") && [[ -n $w ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$WIDTH $HEIGHT"
}
sizeIs() { [[ $(geometryOf) == "$1 $2" ]]; }
# Whether two lengths differ by at most `within`.
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !((a - b) <= d && (b - a) <= d) }'; }
sizeNear() {
  local w h
  read -r w h < <(geometryOf) || return 1
  near "$w" "$1" 1 && near "$h" "$2" 1
}

# The longest run of pixels that are not white on one line of a picture: "start length".
# A line is "row Y" or "column X"; the picture is W x H.
longestRun() {
  local picture=$1 kind=$2 at=$3 w=$4 h=$5 crop
  if [[ $kind == row ]]; then crop="${w}x1+0+$at"; else crop="1x${h}+$at+0"; fi
  convert "$picture" -crop "$crop" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk '{ white = ($1 >= 250 && $2 >= 250 && $3 >= 250) }
         !white { if (run == 0) start = NR - 1; run++; if (run > best) { best = run; bestStart = start } }
         white { run = 0 }
         END { print bestStart + 0, best + 0 }'
}

stopRow() {
  kill "$app" "$wm" "$xvfb" 2>/dev/null || true
  wait "$app" "$wm" "$xvfb" 2>/dev/null || true
  app='' wm='' xvfb=''
}

measured=()
for line in "${rows[@]}"; do
  read -r size scale vars <<<"$line"
  row="$size, $vars"
  screenW=${size%x*} screenH=${size#*x}
  environment=() dpi=''
  for v in $vars; do
    if [[ $v == dpi=* ]]; then dpi=${v#dpi=}; else environment+=("$v"); fi
  done
  z=$(awk -v w="$screenW" -v h="$screenH" 'BEGIN { a = w / 690; b = h / 527; printf "%.6f", (a < b ? a : b) }')
  read -r windowW windowH fits < <(awk -v s="$scale" -v w="$screenW" -v h="$screenH" \
    'BEGIN { x = 690 * s; y = 527 * s; printf "%d %d %d\n", x + 0.5, y + 0.5, (x <= w && y <= h) }')

  xdisplay_start "$size"
  openbox >"$tmp/openbox.log" 2>&1 &
  wm=$!
  sleep 0.5
  # After the window manager: the server forgets the root's properties when its last client goes.
  [[ -z $dpi ]] || xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  env "${environment[@]}" "$program" >"$tmp/program.log" 2>&1 &
  app=$!
  within 15 hasWindow "$first" || fail "no window captioned \"$first\""

  if ((fits)); then
    within 5 sizeNear "$windowW" "$windowH" || fail "the window is $(geometryOf), not $windowW x $windowH at start"
    sleep 0.3
    import -window "$(visibleWindow "$first")" "$tmp/before.png"
    read -r beforeW beforeH < <(geometryOf)
    xdotool windowactivate --sync "$(visibleWindow "$first")" 2>/dev/null || true
    xdotool key F11
  fi
  within 5 sizeIs "$screenW" "$screenH" || fail "full screen does not fill the screen: $(geometryOf)"
  sleep 0.5
  import -window root "$tmp/full.png"

  # The board is the widest thing on the screen's middle row, the tallest on its own middle column.
  read -r left width < <(longestRun "$tmp/full.png" row $((screenH / 2)) "$screenW" "$screenH")
  read -r _ height < <(longestRun "$tmp/full.png" column $((left + width / 2)) "$screenW" "$screenH")
  expectW=$(awk -v z="$z" 'BEGIN { printf "%.1f", z * 377 }')
  expectH=$(awk -v z="$z" 'BEGIN { printf "%.1f", z * 489 }')
  near "$width" "$expectW" "$(awk -v e="$expectW" 'BEGIN { print e / 100 }')" ||
    fail "the board is $width device pixels wide, not z x 377 = $expectW (z = $z)"
  near "$height" "$expectH" "$(awk -v e="$expectH" 'BEGIN { print e / 100 }')" ||
    fail "the board is $height device pixels high, not z x 489 = $expectH (z = $z)"
  measured+=("$row: z $z, board $width x $height (z x 377 = $expectW, z x 489 = $expectH)")

  if ((fits)); then
    # Out with a click on the switch (window 640, 16): the pointer meets it at the same scale.
    read -r sx sy < <(screenPoint "$screenW" "$screenH" 640 16)
    xdotool mousemove "$sx" "$sy" click 1
    within 5 sizeIs "$beforeW" "$beforeH" || fail "the switch gave the window back at $(geometryOf), not $beforeW x $beforeH"
    sleep 0.5
    import -window "$(visibleWindow "$first")" "$tmp/after.png"
    # The keyboard focus stays on the switch after it was used, where it had been on the first
    # level button: both lie in the window's top-right corner (window pixels 400..690 x 0..60),
    # left out of the comparison.
    mask=$(awk -v s="$scale" 'BEGIN { printf "rectangle %d,0 %d,%d", 400 * s, 690 * s, 60 * s }')
    for shot in before after; do convert "$tmp/$shot.png" -fill black -draw "$mask" "$tmp/$shot-masked.png"; done
    differing=$(compare -metric AE "$tmp/before-masked.png" "$tmp/after-masked.png" null: 2>&1 || true)
    [[ $differing == 0 ]] || { cp "$tmp/before.png" "$tmp/after.png" "$outdir/"; fail "the window after full screen differs from before in $differing pixels"; }
  fi
  stopRow
done
printf '%s\n' "${measured[@]}"
echo "PASS: full screen fills the screen at z x the window on ${#rows[@]} scaled desktops"
