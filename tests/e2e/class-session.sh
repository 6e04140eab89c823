#!/usr/bin/env bash
# A class of 25 at one board, on the real program, with real X input: the teacher types the names
# (M and W among their letters) on the class page of the grown-ups' corner, which --classe opens,
# starts the turns, each child plays the first maze by keys, at the fewest turns or with two more,
# two leave by ESCI; the corner, opened again by Ctrl+G held, shows the class page, whose tally
# read through AT-SPI is right for every turn; no chord on the board opens it; the export holds every turn; and the game's process, watched by strace, writes no
# file but its settings, and no file under the home or the temporary folder holds a child's name.
#
#   class-session.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) without Xvfb, xdotool, strace, dbus, the accessibility bus or pyatspi.
set -euo pipefail
program=$(readlink -f "$1") outdir=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool strace dbus-daemon dbus-send pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $l ]] && launcher=$l && break
done
[[ -n $launcher ]] || { echo "SKIP: at-spi-bus-launcher is missing"; exit 77; }
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing (Debian: apt-get install python3-pyatspi)"; exit 77; }

# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"
mkdir -p "$outdir"
xdisplay_setup
bus='' a11y=''
xdisplay_on_exit() {
  [[ -n $a11y ]] && kill "$a11y" 2>/dev/null || true
  [[ -n $bus ]] && kill "$bus" 2>/dev/null || true
}
fail() { xdisplay_fail "$outdir/class-session-failure.png" "$@"; }

xdisplay_start 1280x1024
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
bus=$!
within 10 test -s "$tmp/bus-address" || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$tmp/a11y.log" 2>&1 &
a11y=$!
enable() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
}
within 10 enable || fail "the accessibility bus did not start"

export HOME=$tmp/home LABIRINTI_SOUND=0
mkdir -p "$HOME" "$tmp/export"
first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
corner="Per i grandi"

names=("Mario" "Wanda" "Rossi, Anna" 'Bea "Bi"' "=1+1" "+39 Ugo" "-Ugo" "@Lia" "Luca" "Sara" "Marco"
       "Giulia" "Matteo" "Sofia" "Leo" "Emma" "Tommaso" "Alice" "Pietro" "Nina" "Davide" "Greta" "Samuele"
       "Aurora" "")
badgeName="Il cagnolino con il fiocco marrone"  # the 25th: no name, the badge the page gives it (24)
leaves=(7 19)  # these two leave by ESCI in the replay

# Every file syscall of the game and its threads; a write is an open for writing, a creation, a
# rename, a link or a removal.
strace -f -qq -o "$tmp/trace" -e trace=open,openat,openat2,creat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,mkdir,mkdirat,truncate \
  "$program" --classe >"$tmp/program.log" 2>&1 &
app=$!

centre() { "$python" "$here/class-session.py" centre "$@"; }
click() {
  local x y
  read -r x y < <(centre "$@") || fail "no control called \"$1\""
  [[ $x != none ]] || fail "no control called \"$1\""
  xdotool mousemove "$x" "$y" click 1
}
press() {
  local run key count keys=()
  for run in "$@"; do
    key=${run:0:1} count=${run:1}
    case $key in U) key=Up ;; D) key=Down ;; L) key=Left ;; R) key=Right ;; esac
    for ((i = 0; i < count; i++)); do keys+=("$key"); done
  done
  xdotool key --delay 8 "${keys[@]}"
}
hold() { xdotool keydown "$1" sleep 1.5 keyup "$1"; }

within 30 hasWindow "$corner" || fail "no window captioned \"$corner\""
pageWin=$(visibleWindow "$corner")
timeout 5 xdotool windowfocus --sync "$pageWin" || true
click "Nome" text
for name in "${names[@]}"; do
  [[ -n $name ]] && xdotool type --delay 15 -- "$name"
  xdotool key Return
  sleep 0.1
done
click "Inizia"
within 10 hasNoWindow "$corner" || fail "the corner stayed once the turns began"

mazeWindow() { xdotool search --onlyvisible --name "^$first\$" 2>/dev/null | head -n1; }
newWindow() { local w; w=$(mazeWindow) && [[ -n $w && $w != "$last" ]]; }
last=''
for ((child = 0; child < 25; child++)); do
  # Each turn is a new maze window; the one before it is gone.
  within 15 newWindow || fail "turn $child: no new maze window"
  win=$(mazeWindow)
  last=$win
  timeout 5 xdotool windowfocus --sync "$win" || true
  xdotool mousemove --window "$win" 5 520
  press L2 U33 L25 D4 L16 U32 R16 U40 L36 D13 L5 D73
  hold Down
  within 5 avanzaShown || fail "turn $child: the replay did not begin"
  hold Up
  if [[ " ${leaves[*]} " == *" $child "* ]]; then
    # ESCI ends the turn and the game goes on.
    xdotool mousemove --window "$win" 472 140 click 1
    continue
  fi
  (( child % 3 == 1 )) && press L1 R1  # two turns more than the fewest
  press U5
  hold Left
  press U6 L1 U1 R1 U3 R1 U9 R1 U3 L1 U6 L1 U7 L1 U5 R1 U1 L1 U13
  sleep 0.3
  # The name tag, the next child's now: pressed, the turn passes on. The last child's stays.
  ((child < 24)) && xdotool mousemove --window "$win" 420 16 click 1
done
ended && fail "the game ended during the session"

# A chord a child may hit brings nothing; the corner's held gesture brings the class page.
win=$(mazeWindow)
timeout 5 xdotool windowfocus --sync "$win" || true
xdotool key ctrl+alt+c
sleep 1
hasNoWindow "$corner" || fail "Ctrl+Alt+C opened the corner"
xdotool keydown ctrl+g sleep 3.6 keyup ctrl+g
within 10 hasWindow "$corner" || fail "Ctrl+G held three seconds did not open the corner"
click "Classe" button
"$python" "$here/class-session.py" table >"$tmp/table.txt" || fail "no table through AT-SPI"
cp "$tmp/table.txt" "$outdir/class-table.txt"
expected=$tmp/expected.txt
{
  echo "La tabella della classe"
  printf 'Bambino\tLabirinti\tRotazioni\tMinimo\tUrti\tStelle\n'
  for ((child = 0; child < 25; child++)); do
    name=${names[child]:-$badgeName}
    if [[ " ${leaves[*]} " == *" $child "* ]]; then
      printf '%s\t0\t0\t0\t0\t0\n' "$name"
    elif (( child % 3 == 1 )); then
      printf '%s\t1\t12\t10\t0\t0\n' "$name"
    else
      printf '%s\t1\t10\t10\t0\t1\n' "$name"
    fi
  done
} >"$expected"
diff "$expected" "$tmp/table.txt" >"$tmp/table.diff" || { cat "$tmp/table.diff"; fail "the tally read through AT-SPI is not the session's"; }

# The export, on request, into the folder the teacher types.
click "Cartella" text
xdotool key ctrl+a
xdotool type --delay 5 -- "$tmp/export"
click "Esporta"
day=$(date +%F)
within 10 test -s "$tmp/export/labirinti-classe-$day.csv" || fail "no CSV written"
within 10 test -s "$tmp/export/labirinti-classe-$day.pdf" || fail "no PDF written"
cp "$tmp/export/labirinti-classe-$day.csv" "$tmp/export/labirinti-classe-$day.pdf" "$outdir/"
"$python" - "$tmp/export/labirinti-classe-$day.csv" "$expected" <<'PY' || fail "the CSV does not hold every turn"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline="")))
want = [line.rstrip("\n").split("\t") for line in open(sys.argv[2], encoding="utf-8")][2:]
assert rows[0] == ["Turno n.", "Bambino", "Labirinto", "Finito", "Rotazioni", "Minimo", "Urti", "Stelle"], rows[0]
assert len(rows) == 26, len(rows)
for i, (row, w) in enumerate(zip(rows[1:], want)):
    name = w[0]
    shown = "'" + name if name[:1] in "=+-@" else name
    finished = w[1] == "1"
    assert row == [str(i + 1), shown, "1", "sì" if finished else "non ancora", w[2] if finished else "", "10", "0", w[5]], (row, w)
print("CSV: 25 turns read back")
PY
pdftotext -layout "$tmp/export/labirinti-classe-$day.pdf" "$tmp/page.txt"
for name in "Rossi, Anna" 'Bea "Bi"' "=1+1" "Aurora"; do
  grep -qF -- "$name" "$tmp/page.txt" || fail "the PDF lacks $name"
done
grep -q "^25\. " <(sed 's/^ *//' "$tmp/page.txt") || fail "the PDF lacks the 25th turn"

# Ending the session asks about the export; ended without, the class is gone, and ESCI ends the game.
click "Finisci la lezione"
click "Finisci senza esportare"
within 10 hasNoWindow "$corner" || fail "the corner stayed after the session ended"
win=$(mazeWindow)
xdotool mousemove --window "$win" 472 140 click 1
within 10 ended || fail "ESCI did not end the game after the session"
wait "$app" 2>/dev/null || true
app=

# What the game's process wrote: only its settings (and their temporary file), and what the
# teacher exported.
written=$tmp/written.txt
grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|rename|link\(|linkat|symlink|unlink|mkdir|truncate' "$tmp/trace" |
  grep -v ' = -1 ' >"$written" || true
cp "$written" "$outdir/class-written.txt"
unexpected=$(grep -vE "\"($XDG_CONFIG_HOME/girosfera/[^\"]*|$tmp/export/[^\"]*|/dev/(null|tty|dri/[^\"]*|shm/[^\"]*))\"" "$written" |
  grep -vE 'unlink(at)?\(.*"/dev/shm/' || true)
[[ -z $unexpected ]] || { echo "$unexpected"; fail "the game wrote files besides its settings"; }
# No file the game could have left holds a child's name, the export's folder apart.
for name in Wanda "Rossi, Anna" Tommaso Samuele Aurora; do
  if grep -rlaF -- "$name" "$HOME" "$XDG_CONFIG_HOME" 2>/dev/null | grep -v "^$tmp/export/"; then
    fail "a file holds the name $name"
  fi
done
echo "PASS: 25 children's turns, the tally through AT-SPI, the export read back; only the settings written"
