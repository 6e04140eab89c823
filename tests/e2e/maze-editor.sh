#!/usr/bin/env bash
# The grown-ups' maze editor on a virtual X display, through real X input: maze 1 copied onto
# the grid by a click, saved; one wall's end taken out by a click on its line, where this script's
# own search (gridsearch.py) finds that the fewest turns change; Ctrl+Z puts it back and a second
# click takes it out again; the fewest turns the editor shows are checked against the script's
# search each time; saved under a new name, a link and a folder in a file's place refused with
# their reasons; then the saved file opened in the game with --labirinto and played by keys, the
# hand to the exit and the turtle out at those fewest turns, to the praise. The editor writes as a
# user who is not root (nobody, when started as root).
#
#   maze-editor.sh CORNERPAGE PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool or python3.
set -euo pipefail
page=$(realpath "$1") program=$(realpath "$2") outdir=$3
here=$(dirname "$0")
search="python3 $(realpath "$here/gridsearch.py")"

# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"
xdisplay_needs Xvfb xdotool python3
xdisplay_needs_imagemagick import convert

mkdir -p "$outdir"
xdisplay_setup
fail() { xdisplay_fail "$outdir/maze-editor-failure.png" "$@"; }

as=()
folder=$tmp/maestra
if [[ $(id -u) == 0 ]]; then
  command -v setpriv >/dev/null || { echo "SKIP: setpriv is missing: not run as root"; exit 77; }
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 0755 "$tmp"
  cp "$page" "$tmp/cornerpage"
  cp "$here/lsan-system.supp" "$tmp/lsan-system.supp"
  chmod 0755 "$tmp/cornerpage"
  chmod 0644 "$tmp/lsan-system.supp"
  page=$tmp/cornerpage
fi
mkdir -p "$folder"
chmod 0777 "$folder"

xdisplay_start 1280x1024
LSAN_OPTIONS="suppressions=$tmp/lsan-system.supp" HOME=$folder "${as[@]}" "$page" "$folder" --editor \
  >"$tmp/page.log" 2>"$tmp/program.log" &
app=$!
within 15 grep -q '^ready' "$tmp/page.log" || fail "the editor page did not come up"
win=$(visibleWindow cornerpage)
[[ -n $win ]] || fail "no window captioned cornerpage"
place() { awk -v n="$1" '$1 == "at" && $2 == n { print $3, $4 }' "$tmp/page.log"; }
read -r bx by < <(awk '$1 == "board" { print $2, $3 }' "$tmp/page.log")
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
clickOn() { local x y; read -r x y < <(place "$1"); [[ -n $x ]] || fail "no control $1"; click "$x" "$y"; }
# The last fewest turns the editor said, -1 for "Non si esce".
lastStatus() { grep '^status ' "$tmp/page.log" | tail -n1; }
shownFewest() {
  local line; line=$(lastStatus)
  if [[ $line =~ Si\ esce\ con\ ([0-9]+)\ rotazion ]]; then echo "${BASH_REMATCH[1]}"; elif [[ $line == *"Non si esce"* ]]; then echo -1; fi
}
# Read afresh at each try of `within`: an argument "$(shownFewest)" would be read once, before it.
fewestIs() { test "$(shownFewest)" = "$1"; }
saveAs() {
  clickOn editorName
  xdotool key ctrl+a type --delay 20 "$1"
  clickOn editorSave
}

clickOn editorLevel1
within 5 grep -q '^status Si esce' "$tmp/page.log" || fail "maze 1 copied shows no fewest turns: $(lastStatus)"
saveAs uno
within 5 test -s "$folder/uno.txt" || fail "uno.txt was not saved: $(tail -n1 "$tmp/page.log")"
first=$($search fewest "$folder/uno.txt")
(($(shownFewest) == first)) || fail "the editor shows $(shownFewest) turns for maze 1 copied, the script's search $first"

read -r kind line at ex ey changed < <($search pick "$folder/uno.txt")
click $((bx + ex)) $((by + ey))
within 5 fewestIs "$changed" ||
  fail "after opening the $kind edge $line $at the editor shows $(shownFewest) turns, the script's search $changed"
xdotool key ctrl+z
within 5 fewestIs "$first" || fail "Ctrl+Z did not bring back $first turns: $(lastStatus)"
click $((bx + ex)) $((by + ey))
within 5 fewestIs "$changed" || fail "the second click did not open the edge again: $(lastStatus)"

# Refused with its reason, the file in the way left as it is.
ln -s /nonexistent "$folder/collegamento.txt"
saveAs collegamento
within 5 grep -qx "answer Non riesco a salvare collegamento.txt: al suo posto c'è un collegamento simbolico." "$tmp/page.log" ||
  fail "a link in the file's place was not refused with its reason: $(tail -n1 "$tmp/page.log")"
mkdir "$folder/cartella.txt"
saveAs cartella
within 5 grep -qx "answer Non riesco a salvare cartella.txt: al suo posto c'è una cartella." "$tmp/page.log" ||
  fail "a folder in the file's place was not refused with its reason: $(tail -n1 "$tmp/page.log")"

saveAs due
within 5 test -s "$folder/due.txt" || fail "due.txt was not saved"
[[ -L $folder/collegamento.txt && -d $folder/cartella.txt ]] || fail "a save went through a link or a folder"
(($($search fewest "$folder/due.txt") == changed)) || fail "due.txt read back takes $($search fewest "$folder/due.txt") turns, not $changed"
diff <($search edges "$folder/uno.txt" | grep -vx "$kind $line $at") <($search edges "$folder/due.txt") >/dev/null ||
  fail "due.txt is not maze 1 copied less the edge $kind $line $at"
grep -qx "rotazioni: $changed" "$folder/due.txt" || fail "due.txt's praise line is not $changed"
import -window "$win" "$outdir/maze-editor.png" 2>/dev/null || true
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=

# The game, played by keys.
title="Labirinto due di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"
HOME=$tmp LABIRINTI_SOUND=0 "$program" --labirinto "$folder/due.txt" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$title" || fail "no window captioned \"$title\""
win=$(visibleWindow "$title")
xdotool mousemove 1200 1000
timeout 5 xdotool windowfocus --sync "$win" || fail "the maze window took no keyboard focus"
{ read -r fewest; read -r -a hand; read -r -a turtle; } < <($search keys "$folder/due.txt")
((fewest == changed)) || fail "the script's way takes $fewest turns, not $changed"
xdotool key --delay 8 "${hand[@]:0:${#hand[@]}-1}"
xdotool keydown "${hand[-1]}" sleep 1.5 keyup "${hand[-1]}"
sleep 0.3
hasWindow "$messageTitle" && fail "the hand's way by keys bumped: a message window opened"
within 5 avanzaShown || fail "the replay phase did not begin"
for key in "${turtle[@]}"; do xdotool keydown "$key" sleep 0.05 keyup "$key" sleep 0.05; done
sleep 0.3
hasWindow "$messageTitle" && fail "the turtle bumped: a message window opened"
within 5 finished || fail "the game did not end: the title is not red"
# The praise's last line, "NUOVO CON ME", is about 140 pixels wide, the other end's about 215.
read -r width _ < <(redText 265x20+416+250)
((width > 60 && width < 180)) || fail "the end text's last line is $width pixels wide: not the praise"
import -window "$win" "$outdir/maze-editor-praise.png" 2>/dev/null || true
echo "PASS: maze 1 in the editor, $first turns; the $kind edge $line $at opened: $changed turns, as the script's search finds; saved, played to the praise at $changed"
