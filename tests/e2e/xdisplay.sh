# shellcheck shell=bash
# Sourced by the checks that run the real program on a virtual X display of their own.
#   xdisplay_setup          makes the temporary folder $tmp and, at exit, ends $app, $wm (a window
#                           manager, when the script starts one), calls xdisplay_on_exit when the
#                           script defines it, ends the display and removes $tmp
#   xdisplay_start WxH      starts Xvfb on a free display number chosen by the server itself;
#                           exports DISPLAY, Qt's xcb settings and a settings folder under $tmp
#   within SECONDS CMD...   runs CMD every 50 ms until it succeeds, for at most SECONDS
#   xdisplay_fail SHOT WHY  saves a screenshot of the whole display as SHOT, prints WHY and the
#                           program's output ($tmp/program.log), and exits with 1
#   visibleWindow TITLE     the id of a shown window captioned exactly TITLE (empty when none)
#   hasWindow TITLE, hasNoWindow TITLE
#   xdisplay_needs TOOL...  ends the check as skipped (77) when one of these programs is missing
#   xdisplay_needs_imagemagick TOOL...  ends it as failed when one of ImageMagick's is: the test
#                           packages bring them, so their absence is a fault of the set-up
#   ended                   the program ($app) is no longer running
#   pixel WIN X Y           "r g b" of one pixel of window WIN, in window coordinates
#   avanzaShown             AVANZA, shown only in the replay phase, is green at window (600, 168) of
#                           $win, where the window is white before
#   stepsTo X Y TX TY [OX OY]  appends to the array `moves` xdotool's pointer moves over window
#                           $win from window point (X, Y) to (TX, TY), 6 pixels at most each; with
#                           the window's origin OX OY on the screen, in screen points, so that the
#                           way may leave the window
#   stepsAlong [--screen OX OY] X,Y X,Y...  the same along a route's points, from the first
#   firstMazeRoute          the first maze's way out in window points, from the hand's centre
#                           (352, 496) along its corridors, 5 pixels or more from every wall, into
#                           the exit zone
#   redText WxH+X+Y         "width height" of the red text in that box of window $win: "0 0" where
#                           there is none
#   finished                the first maze's title box (416, 192, 265 x 102) of $win shows red
#                           text, as at the end only
#   screenPoint W H X Y     the device pixel under the window point (X, Y) in full screen on a
#                           W x H screen: z = min(W / 690, H / 527), the window centred in whole
#                           window pixels

xdisplay_here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck disable=SC2034,SC2054 # points "x,y", for the scripts that source this
firstMazeRoute=(352,496 352,334 262,334 262,398 160,398 160,227 262,227 262,72 114,72 114,167 64,167 64,452)

ended() { ! kill -0 "$app" 2>/dev/null; }

pixel() {
  import -window "$1" "$tmp/window.png" 2>/dev/null &&
    convert "$tmp/window.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}

avanzaShown() {
  local r g b
  read -r r g b < <(pixel "$win" 600 168) || return 1
  ((g > 200 && r < 170 && b < 170))
}

redText() {
  import -window "$win" "$tmp/window.png" 2>/dev/null || return 1
  local box
  box=$(convert "$tmp/window.png" -crop "$1" +repage -fill black -fuzz 25% +opaque red -fill white -opaque red \
    -format '%@' info: 2>/dev/null) || return 1
  [[ $box =~ ^([0-9]+)x([0-9]+)\+ ]] || return 1
  if [[ $box == 0x0* || $box == 1x1* ]]; then echo "0 0"; else echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"; fi
}

finished() { local w h; read -r w h < <(redText 265x102+416+192) && ((h > 0)); }

xdisplay_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: the test packages of scripts/install-deps.sh)"; exit 77; }
  done
}

xdisplay_needs_imagemagick() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: ImageMagick's $tool is missing (Debian: apt-get install imagemagick)"; exit 1; }
  done
}

xdisplay_setup() {
  tmp=$(mktemp -d)
  xvfb='' wm='' app=''
  trap xdisplay_cleanup EXIT
}

xdisplay_cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $wm ]] && kill "$wm" 2>/dev/null || true
  if declare -F xdisplay_on_exit >/dev/null; then xdisplay_on_exit; fi
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}

within() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

xdisplay_start() {
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  within 10 test -s "$tmp/display" || { cat "$tmp/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 "$tmp/display")
  export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
  # A settings folder of its own: the game starts in its window whatever the user chose last.
  export XDG_CONFIG_HOME=$tmp/config
  # A sanitizer build checks for leaks at exit; the system's D-Bus library and Qt 6.8's desktop services have their own.
  export LSAN_OPTIONS="suppressions=$xdisplay_here/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

xdisplay_fail() {
  local shot=$1; shift
  import -window root "$shot" 2>/dev/null && echo "screenshot of the display: $shot"
  echo "FAIL: $*"
  echo "--- program output:"; cat "$tmp/program.log" 2>/dev/null || true
  exit 1
}

visibleWindow() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
hasWindow() { [[ -n $(visibleWindow "$1") ]]; }
hasNoWindow() { [[ -z $(visibleWindow "$1") ]]; }
screenPoint() {
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
    a = w / 690; b = h / 527; z = (a < b ? a : b)
    ox = int((int(w / z + 0.5) - 690) / 2); oy = int((int(h / z + 0.5) - 527) / 2)
    printf "%d %d\n", int((ox + x + 0.5) * z), int((oy + y + 0.5) * z) }'
}

stepsTo() {
  local x=$1 y=$2 tx=$3 ty=$4
  while ((x != tx || y != ty)); do
    ((x < tx)) && x=$((x + 6 > tx ? tx : x + 6))
    ((x > tx)) && x=$((x - 6 < tx ? tx : x - 6))
    ((y < ty)) && y=$((y + 6 > ty ? ty : y + 6))
    ((y > ty)) && y=$((y - 6 < ty ? ty : y - 6))
    if (($# > 4)); then
      moves+=(mousemove "$(($5 + x))" "$(($6 + y))" sleep 0.004)
    else
      moves+=(mousemove --window "$win" "$x" "$y" sleep 0.004)
    fi
  done
}

stepsAlong() {
  local origin=()
  if [[ $1 == --screen ]]; then
    origin=("$2" "$3")
    shift 3
  fi
  local x y tx ty point
  IFS=, read -r x y <<<"$1"
  shift
  for point in "$@"; do
    IFS=, read -r tx ty <<<"$point"
    stepsTo "$x" "$y" "$tx" "$ty" "${origin[@]}"
    x=$tx y=$ty
  done
}
