#!/usr/bin/env bash
# The plan mode of the real program with the pointer alone, through real X clicks on a virtual
# display of its own: the first maze from --programma, its best program laid by clicks on the
# palette and run by a click on Via!, reaches the praise; after AGGIORNA a program whose first card
# is too long stops on that card, marked, with no message window, is mended by clicks (the card
# chosen in the strip, Togli) and runs to the exit.
#
#   plan-by-pointer.sh PROGRAM OUTPUT_DIR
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
messageTitle="Labirinti di GIROSFERA"

mkdir -p "$outdir"
xdisplay_setup

fail() { xdisplay_fail "$outdir/e2e-plan-failure.png" "$@"; }

# The box "WxH+X+Y" of what in a box of the window ("WxH+X+Y") is near `colour`: empty where none.
boxOf() {
  import -window "$win" "$tmp/window.png" 2>/dev/null || return 1
  local box
  box=$(convert "$tmp/window.png" -crop "$1" +repage -fill black -fuzz "$3" +opaque "$2" -fill white -opaque "$2" \
    -format '%@' info: 2>/dev/null) || return 1
  [[ $box == 0x0* || $box == 1x1* ]] || echo "$box"
}
# The title's box (416, 192, 265 x 102) shows red text at the end only.
finished() { [[ -n $(boxOf 265x102+416+192 red 25%) ]]; }
# The strip lies at (416, 322), 266 x 198; the card that met a wall is outlined in red (220, 0, 0).
wallCard() { boxOf 266x198+416+322 'rgb(220,0,0)' 12%; }

# The palette's cards, Via! and Togli, in window points.
forward=(558 56) left=(608 56) right=(658 56) go=(571 101) delete=(571 137) aggiorna=(472 107)
click() { xdotool mousemove --window "$win" "$1" "$2" click 1 sleep 0.05; }
# Clicks the palette for a run-length list ("F6 L1 ..."): one command a click.
lay() {
  local run kind count
  for run in "$@"; do
    kind=${run:0:1} count=${run:1}
    case $kind in F) point=("${forward[@]}") ;; L) point=("${left[@]}") ;; R) point=("${right[@]}") ;; esac
    for ((i = 0; i < count; i++)); do click "${point[@]}"; done
  done
}

# The first maze's fewest turns (10), and among those the fewest cards (21).
best=(F6 L1 F6 L1 F1 R1 F3 R1 F9 R1 F3 L1 F6 L1 F7 L1 F5 R1 F2 L1 F13)

xdisplay_start 1280x1024

"$program" --programma >"$tmp/program.log" 2>&1 &
app=$!

within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
eval "$(xdotool getwindowgeometry --shell "$win")"
[[ $WIDTH == 690 && $HEIGHT == 527 ]] || fail "client area is ${WIDTH} x ${HEIGHT}, not 690 x 527"
avanzaShown && fail "AVANZA is shown in the plan mode"

lay "${best[@]}"
click "${go[@]}"
# About three commands a second: 99 commands.
within 60 finished || fail "the best program did not reach the exit: the title is not red"
hasWindow "$messageTitle" && fail "the run opened a message window"
# Both end texts take four lines; the praise's last, "NUOVO CON ME", is about 140 pixels wide, the
# other's, "NUMERO DI ROTAZIONI!", about 215.
box=$(boxOf 265x20+416+250 red 25%)
[[ $box =~ ^([0-9]+)x ]] || fail "no end text"
width=${BASH_REMATCH[1]}
((width > 60 && width < 180)) || fail "the end text's last line is $width pixels wide: not the praise"
import -window "$win" "$outdir/plan-praise.png" 2>/dev/null || true

# AGGIORNA: no cards, the turtle at the start. Thirty steps up first meet the wall above.
click "${aggiorna[@]}"
within 5 eval '! finished' || fail "AGGIORNA left the end's text"
lay F30 "${best[@]:1}"
click "${go[@]}"
within 20 eval '[[ -n $(wallCard) ]]' || fail "the run did not stop on a card outlined in red"
sleep 0.5
hasWindow "$messageTitle" && fail "the wall brought a message window"
finished && fail "the run that met a wall ended the maze"
import -window "$win" "$outdir/plan-wall.png" 2>/dev/null || true

# The mend: a click on the right part of the marked card puts the cursor after it; Togli takes
# its steps off one by one, down to the best program's six.
IFS='x+' read -r w h x y <<<"$(wallCard)"
click $((416 + x + w * 3 / 4)) $((322 + y + h / 2))
for ((i = 0; i < 24; i++)); do click "${delete[@]}"; done
[[ -z $(wallCard) ]] || fail "the card is still marked after the mend"
click "${go[@]}"
within 60 finished || fail "the mended program did not reach the exit"
hasWindow "$messageTitle" && fail "the mended run opened a message window"
box=$(boxOf 265x20+416+250 red 25%)
[[ $box =~ ^([0-9]+)x ]] || fail "no end text after the mend"
width=${BASH_REMATCH[1]}
((width > 60 && width < 180)) || fail "the mended program's end is not the praise ($width pixels)"

kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
echo "PASS: the first maze's plan mode by the pointer alone, to the praise, and a wall mended"
