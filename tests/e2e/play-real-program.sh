#!/usr/bin/env bash
# Plays the real program on a virtual X display of its own, with real X input: the first maze's
# window and size, a wall bump and its message, a clean route to the exit, a level switch, ESCI.
#
#   play-real-program.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb or xdotool. On a failure it saves a screenshot of the whole
# display in OUTPUT_DIR and prints its path.
set -euo pipefail
program=$1 outdir=$2

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: apt-get install xvfb xdotool)"; exit 77; }
done
for tool in import convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: ImageMagick's $tool is missing (Debian: apt-get install imagemagick)"; exit 1; }
done

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
second="Secondo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
tmp=$(mktemp -d)
xvfb= app=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  local shot=$outdir/e2e-failure.png
  import -window root "$shot" 2>/dev/null && echo "screenshot of the display: $shot"
  echo "FAIL: $*"
  echo "--- program output:"; cat "$tmp/program.log" 2>/dev/null || true
  exit 1
}

# Runs the command every 50 ms until it succeeds, for at most $1 seconds.
within() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

visibleWindow() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
hasWindow() { [[ -n $(visibleWindow "$1") ]]; }
hasNoWindow() { [[ -z $(visibleWindow "$1") ]]; }
ended() { ! kill -0 "$app" 2>/dev/null; }

# "r g b" of one pixel of a window, in window coordinates.
pixel() {
  import -window "$1" "$tmp/window.png" 2>/dev/null &&
    convert "$tmp/window.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}
# The AVANZA button, shown only in the replay phase, is green RGB(0,255,0) where the window is
# white before.
avanzaShown() {
  local r g b
  read -r r g b < <(pixel "$win" 600 168) || return 1
  ((g > 200 && r < 170 && b < 170))
}

# A free display number, chosen by the server itself.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
within 10 test -s "$tmp/display" || { cat "$tmp/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$tmp/display")
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
# A sanitizer build checks for leaks at exit; the system's D-Bus library has one of its own.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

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

# A route through the corridors of the first maze, in window points, 5 pixels or more from
# every wall, ending inside the exit zone.
route=(352,496 352,334 262,334 262,398 160,398 160,227 262,227 262,72 114,72 114,167 64,167 64,452)
moves=(mousemove --window "$win" "${hand[@]}" mousedown 1 sleep 0.05)
IFS=, read -r x y <<<"${route[0]}"
for point in "${route[@]:1}"; do
  IFS=, read -r tx ty <<<"$point"
  while ((x != tx || y != ty)); do
    ((x < tx)) && x=$((x + 6 > tx ? tx : x + 6))
    ((x > tx)) && x=$((x - 6 < tx ? tx : x - 6))
    ((y < ty)) && y=$((y + 6 > ty ? ty : y + 6))
    ((y > ty)) && y=$((y - 6 < ty ? ty : y - 6))
    moves+=(mousemove --window "$win" "$x" "$y" sleep 0.004)
  done
done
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
