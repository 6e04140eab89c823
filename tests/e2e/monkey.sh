#!/usr/bin/env bash
# A seeded random walk of real X input over the real program under a window manager (openbox):
# clicks anywhere, on the top-right strip and on the buttons, keys, drags, and, weighted up, full
# screen (F11, Esc, the switch) and the language list, some of them hard on one another's heels.
# After every action exactly one maze window is shown, its own or the full-screen one, never two,
# and it is one X window: its widgets hold none of their own.
# The run ends with no sanitizer report in the program's output.
#
#   monkey.sh PROGRAM OUTPUT_DIR
#
# LABIRINTI_SEED=n replays one walk (the order of its actions; their timing is the machine's);
# LABIRINTI_SECONDS=n changes its length (60 by default). Exits 77 (skipped) without Xvfb,
# xdotool or openbox. On a failure it saves a screenshot of the display in OUTPUT_DIR, prints the
# last actions and the seed.
set -euo pipefail
program=$1 outdir=$2
seed=${LABIRINTI_SEED:-777}
seconds=${LABIRINTI_SECONDS:-60}

# shellcheck source=xdisplay.sh
source "$(dirname "$0")/xdisplay.sh"
xdisplay_needs Xvfb xdotool xwininfo openbox
xdisplay_needs_imagemagick import

screenW=1280 screenH=1024
mkdir -p "$outdir"
xdisplay_setup

actions=()
fail() {
  echo "seed $seed, action ${#actions[@]}; the last ones:"
  printf '  %s\n' "${actions[@]: -12}"
  xdisplay_fail "$outdir/monkey-failure.png" "$@"
}

# The program's shown windows as large as a maze window or larger: the maze in its own window
# (690 x 527 at the screen's scale) or full screen. Messages and the language list are smaller.
mazeWindows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    # xwininfo's corner is the client area's on the screen, inside the window manager's frame.
    xwininfo -id "$w" 2>/dev/null | awk -v id="$w" '
      /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
      /Width:/ { w = $2 } /Height:/ { h = $2 }
      END { if (w >= 690 && h >= 527) print id, x, y, w, h }'
  done
  return 0
}
oneMazeWindow() { [[ $(mazeWindows | wc -l) == 1 ]]; }

# The screen point of a window point of the maze shown: in its window, or full screen.
point() {
  local m
  m=$(mazeWindows | head -n1)
  [[ -n $m ]] || { echo "$(($1)) $(($2))"; return; }
  local id x y w h
  read -r id x y w h <<<"$m"
  if ((w == screenW && h == screenH)); then screenPoint $screenW $screenH "$1" "$2"
  else echo "$((x + $1)) $((y + $2))"; fi
}
zoom() {
  local m w
  m=$(mazeWindows | head -n1)
  read -r _ _ _ w _ <<<"$m"
  if [[ -n $m && $w == "$screenW" ]]; then echo $((screenH * 100 / 527)); else echo 100; fi
}

pick() { echo $((RANDOM % $1)); }
clickWindowPoint() { local sx sy; read -r sx sy < <(point "$1" "$2"); xdotool mousemove "$sx" "$sy" click 1; }
# The strip: the next-maze arrow, the globe, the full-screen switch, the sound switch.
strip=(576,16 608,16 640,16 672,16)
# The buttons and controls: the level buttons, AGGIORNA, AVANZA, RUOTA, the two options, the hand.
buttons=(472,36 472,68 472,100 608,168 604,128 588,56 596,80 352,496)
pickLanguage() {
  clickWindowPoint 608 16
  sleep "0.$(pick 3)"
  # The list opens below the globe, one language a line of about 23 window pixels.
  local z sx sy
  z=$(zoom)
  read -r sx sy < <(point 600 30)
  xdotool mousemove $((sx + 20 * z / 100)) $((sy + (12 + 23 * $(pick 8)) * z / 100)) click 1
}
act() {
  local r=$(pick 100) what
  if ((r < 16)); then what="click anywhere"; xdotool mousemove "$(pick $screenW)" "$(pick $screenH)" click 1
  elif ((r < 28)); then
    local p=${strip[$(pick ${#strip[@]})]}
    what="strip $p"; clickWindowPoint "${p%,*}" "${p#*,}"
  elif ((r < 38)); then
    local p=${buttons[$(pick ${#buttons[@]})]}
    what="control $p"; clickWindowPoint "${p%,*}" "${p#*,}"
  elif ((r < 50)); then
    local keys=(Up Down Left Right Return space m Tab Up Up)
    local k=${keys[$(pick ${#keys[@]})]}
    what="key $k"; xdotool key "$k"
  elif ((r < 60)); then what="key F11"; xdotool key F11
  elif ((r < 66)); then what="key Escape"; xdotool key Escape
  elif ((r < 76)); then what="language"; pickLanguage
  elif ((r < 86)); then
    local sx sy n i
    # From anywhere on the board, or from where the hand starts in one of the three mazes.
    local hands=(352,496 248,280 368,488) h
    h=${hands[$(pick 3)]}
    if (($(pick 2))); then read -r sx sy < <(point "${h%,*}" "${h#*,}")
    else read -r sx sy < <(point $((24 + $(pick 377))) $((32 + $(pick 489)))); fi
    what="drag from $sx $sy"
    local moves=(mousemove "$sx" "$sy" mousedown 1)
    n=$((2 + $(pick 12)))
    for ((i = 0; i < n; i++)); do
      sx=$((sx + $(pick 61) - 30)) sy=$((sy + $(pick 61) - 30))
      sx=$((sx < 0 ? 0 : sx >= screenW ? screenW - 1 : sx)) sy=$((sy < 0 ? 0 : sy >= screenH ? screenH - 1 : sy))
      moves+=(mousemove "$sx" "$sy" sleep 0.01)
    done
    xdotool "${moves[@]}" mouseup 1
  elif ((r < 92)); then what="the arrow, then F11 at once"; clickWindowPoint 576 16; xdotool key F11
  elif ((r < 96)); then what="a language, then F11 at once"; pickLanguage; xdotool key F11
  else what="F11, then the arrow at once"; xdotool key F11; clickWindowPoint 576 16
  fi
  actions+=("$what")
}

start() {
  "$program" >>"$tmp/program.log" 2>&1 &
  app=$!
  within 20 oneMazeWindow || fail "the program showed no maze window"
}

xdisplay_start ${screenW}x${screenH}
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
sleep 0.5
RANDOM=$seed
start
starts=1 fullScreenSeen=0
declare -A titles=()
deadline=$((SECONDS + seconds))
while ((SECONDS < deadline)); do
  act
  sleep "0.0$(pick 10)"
  if ended; then
    # ESCI or the close box ended the program: it must have ended well, and it starts again.
    status=0
    wait "$app" || status=$?
    app=
    ((status == 0)) || fail "the program ended with status $status"
    start
    starts=$((starts + 1))
    continue
  fi
  shown=$(mazeWindows | wc -l)
  ((shown <= 1)) || fail "$shown maze windows are shown: $(mazeWindows | tr '\n' ';')"
  within 5 oneMazeWindow || ended || fail "$(mazeWindows | wc -l) maze windows are shown 5 s after the action"
  read -r id _ _ w _ < <(mazeWindows) || continue
  # Its widgets are drawn in its own surface: an X window of their own would take the pointer
  # from the controls under it, and the maze in it could be left behind as a window of its own.
  inner=$(xwininfo -tree -id "$id" 2>/dev/null | grep -cE '^ +0x' || true)
  ((inner == 0)) || fail "the maze window holds $inner X windows of its own"
  ((w == screenW)) && fullScreenSeen=$((fullScreenSeen + 1))
  titles[$(xdotool getwindowname "$id" 2>/dev/null || echo none)]=1
done
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
if grep -E "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer" "$tmp/program.log"; then
  fail "a sanitizer report"
fi
echo "PASS: seed $seed, ${#actions[@]} actions in $seconds s ($fullScreenSeen ended in full screen, ${#titles[@]} maze titles seen, $starts starts): one maze window after every action"
