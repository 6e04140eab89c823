#!/usr/bin/env bash
# --esporta, --stampa, --stampa-carte and --stampa-tappeto in the real program, with no display at
# all: the teacher's file, the A4 page, the card sheet and the floor mat are written and read back; a missing folder, a symbolic link, a
# fifo, a folder, a device, a folder closed to the user, an empty name and a full disk each get one
# line that says why, nothing is written through a link, and a file written before stays whole. Run as a user
# who is not root (nobody, when started as root): a write through a bad link as root could reach
# a device node of the machine.
#
#   write-maze.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$(realpath "$1") outdir=$2
suppressions=$(realpath "$(dirname "$0")/lsan-system.supp")
mkdir -p "$outdir"
as=()
if [[ $(id -u) == 0 ]]; then
  command -v setpriv >/dev/null || { echo "SKIP: setpriv is missing: not run as root"; exit 77; }
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  # nobody may not reach a clone in root's home: the folder and a copy of the program in /tmp.
  work=$(mktemp -d)
  cp "$program" "$work/labirinti"
  program=$work/labirinti
  chmod 0755 "$program"
  # So the sanitizer's list of the system's leaks: a sanitizer build that cannot read it stops.
  cp "$suppressions" "$work/lsan-system.supp"
  suppressions=$work/lsan-system.supp
  chmod 0644 "$suppressions"
else
  work=$(mktemp -d "$outdir/work.XXXXXX")
fi
trap 'rm -rf "$work"' EXIT
chmod 0777 "$work"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failures=0
# Qt's own note about a missing XDG_RUNTIME_DIR aside, stderr holds the one line. The settings are
# the work folder's own (none, until a test writes one); NAME=VALUE words first set the locale.
run() {
  local envs=()
  while [[ $# -gt 0 && $1 =~ ^[A-Z_]+= ]]; do envs+=("$1"); shift; done
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u XDG_CONFIG_HOME \
     HOME="$work" LANG=C.UTF-8 "${envs[@]}" "${as[@]}" timeout 20 "$program" "$@") >"$work/out" 2>"$work/err"
}
# The language saved by the globe, as the game keeps it; none for an empty code.
saved() {
  rm -rf "$work/.config"
  [[ -z $1 ]] && return
  mkdir -p "$work/.config/girosfera"
  echo "lingua=$1" >"$work/.config/girosfera/labirinti.ini"
  chmod -R a+rX "$work/.config"
}
ok() { echo "ok: $*"; }
bad() { echo "FAIL: $*"; sed 's/^/  stderr: /' "$work/err"; failures=$((failures + 1)); }

if run --esporta 4711 m4711.txt && grep -qx 'rotazioni: 4' "$work/m4711.txt"; then
  ok "--esporta 4711 writes a teacher's file with its 4 turns"
else
  bad "--esporta 4711"
fi
if run --stampa m4711.txt pagina.pdf && [[ $(head -c 5 "$work/pagina.pdf") == %PDF- ]]; then
  ok "--stampa of the exported file writes a PDF"
else
  bad "--stampa m4711.txt"
fi

if run --stampa-carte carte.pdf && [[ $(head -c 5 "$work/carte.pdf") == %PDF- ]]; then
  ok "--stampa-carte writes a PDF"
else
  bad "--stampa-carte"
fi
# The pages the mat takes, said on the terminal, are the pages written.
if run --stampa-tappeto 4711 --colonne 1-3 --righe 1-1 tappeto.pdf && [[ $(head -c 5 "$work/tappeto.pdf") == %PDF- ]] \
   && [[ $(cat "$work/out") == "labirinti: the mat takes 2 A4 pages." ]] \
   && { ! command -v pdfinfo >/dev/null || pdfinfo "$work/tappeto.pdf" | grep -qx 'Pages: *2'; }; then
  ok "--stampa-tappeto writes the 2 pages it says"
else
  bad "--stampa-tappeto: said '$(cat "$work/out")'"
fi

echo keep >"$work/target"
chmod 0666 "$work/target"
ln -s target "$work/link.txt"
mkfifo -m 0666 "$work/fifo.txt"
mkdir -m 0777 "$work/folder.txt"
# A folder the user may not write in (as root it is nobody who writes).
mkdir -m 0555 "$work/closed"
# Each place the maze cannot go, and the reason its one line gives.
writers=("--esporta 5" "--stampa 5" "--stampa-carte" "--stampa-tappeto 5 --colonne 1-2")
while IFS='|' read -r out why; do
  for task in "${writers[@]}"; do
    read -ra words <<<"$task"
    set +e
    run "${words[@]}" "$out"
    status=$?
    set -e
    if [[ $status == 1 && $(grep -v '^QStandardPaths:' "$work/err") == "labirinti: cannot write '$out': $why." && $(cat "$work/target") == keep ]]; then
      ok "$task to '$out' is refused: $why"
    else
      bad "$task to '$out': status $status"
    fi
  done
done <<'TABLE'
|the file has no name
nowhere/m.txt|its folder is not there
link.txt|a symbolic link stands in its place
fifo.txt|a fifo stands in its place
folder.txt|a folder stands in its place
/dev/full|a device stands in its place
closed/m.txt|writing there is not allowed
TABLE
# A disk that fills up half-way (a limit on the size of a file written, the signal ignored): the
# page printed before stays whole, and nothing half-written is left beside it.
head -c 300 /dev/urandom >"$work/kept.pdf"
chmod 0666 "$work/kept.pdf"
cp "$work/kept.pdf" "$work/kept.before"
for task in "${writers[@]}"; do
  read -ra words <<<"$task"
  set +e
  (trap '' XFSZ; ulimit -f 1; run "${words[@]}" kept.pdf)
  status=$?
  set -e
  if [[ $status == 1 && $(grep -v '^QStandardPaths:' "$work/err") == "labirinti: cannot write 'kept.pdf': the disk is full." ]] \
     && cmp -s "$work/kept.pdf" "$work/kept.before" && [[ -z $(find "$work" -name '.kept.pdf.*') ]]; then
    ok "$task on a full disk leaves the old file whole"
  else
    bad "$task on a full disk: status $status"
  fi
done
set +e
run --stampa "$work/fifo.txt" pagina2.pdf
status=$?
set -e
want="$work/fifo.txt: this is not a text file, but a folder, a fifo or a device."
if [[ $status == 1 && $(grep -v '^QStandardPaths:' "$work/err") == "$want" ]]; then
  ok "--stampa of a fifo says so at once"
else
  bad "--stampa of a fifo: status $status"
fi

# The page's words: --lingua's language, else the saved one, else Italian whatever the locale.
# pdftotext reads back the words the page holds, as text.
if command -v pdftotext >/dev/null; then
  while IFS='|' read -r row saved lang args title target; do
    saved "$saved"
    read -ra words <<<"$args"
    rm -f "$work/lingua.pdf"
    set +e
    run LANG="$lang" "${words[@]}" --stampa 4711 lingua.pdf
    status=$?
    set -e
    text=$(pdftotext "$work/lingua.pdf" - 2>/dev/null | sed '/^[[:space:]]*$/d')
    if [[ $status == 0 && $text == "$title"$'\n'"$target" ]]; then
      ok "page $row: $title / $target"
    else
      bad "page $row: status $status, text '$text'; wanted '$title' then '$target'"
    fi
  done <<'TABLE'
it||C.UTF-8|--lingua it|Labirinto 4711|Si esce con 4 rotazioni.
en||C.UTF-8|--lingua en|Maze 4711|The way out takes 4 turns.
es||C.UTF-8|--lingua es|Laberinto 4711|Se sale con 4 giros.
fr||C.UTF-8|--lingua fr|Labyrinthe 4711|On sort avec 4 rotations.
de||C.UTF-8|--lingua de|Labyrinth 4711|Hinaus geht es mit 4 Drehungen.
ro||C.UTF-8|--lingua ro|Labirintul 4711|Se iese cu 4 rotiri.
sq||C.UTF-8|--lingua sq|Labirinti 4711|Dilet me 4 rrotullime.
uk||C.UTF-8|--lingua uk|Лабіринт 4711|Вийти можна за 4 повороти.
saved|uk|C.UTF-8||Лабіринт 4711|Вийти можна за 4 повороти.
flag over saved|uk|C.UTF-8|--lingua=ro|Labirintul 4711|Se iese cu 4 rotiri.
C locale, nothing saved||C.UTF-8||Labirinto 4711|Si esce con 4 rotazioni.
a German locale, nothing saved||de_DE.UTF-8||Labirinto 4711|Si esce con 4 rotazioni.
a saved code not a language|xx|de_DE.UTF-8||Labirinto 4711|Si esce con 4 rotazioni.
TABLE
else
  echo "note: pdftotext is missing: the page's words are not read back"
fi

# The terminal's words: --lingua's language, else the saved one, else the locale's where it is
# one of the game's, else English; a teacher's file's line as the command line's.
while IFS='|' read -r row saved lang args want; do
  saved "$saved"
  read -ra words <<<"$args"
  set +e
  run LANG="$lang" "${words[@]}"
  status=$?
  set -e
  # Qt's own lines (its folders, and Qt 6.8's four about a C locale) are not the game's.
  got=$(grep -v -e '^QStandardPaths:' -e '^Detected locale' -e '^Qt depends on a UTF-8 locale' \
              -e '^If this causes problems, reconfigure your locale' -e '^for more information\.$' "$work/err" | head -n1)
  if [[ $got == "$want" ]]; then
    ok "terminal $row: $want"
  else
    bad "terminal $row: status $status, first line '$got'; wanted '$want'"
  fi
done <<TABLE
flag over saved and locale|uk|de_DE.UTF-8|--lingua fr --livello 9|labirinti : il n'y a pas de labyrinthe '9' : choisis de 1 à 3.
saved over locale|uk|de_DE.UTF-8|--livello 9|labirinti: лабіринту '9' немає: вибери від 1 до 3.
locale over English||de_DE.UTF-8|--livello 9|labirinti: es gibt kein Labyrinth '9': wähle 1 bis 3.
a locale not the game's||pt_BR.UTF-8|--livello 9|labirinti: there is no maze '9': choose 1 to 3.
a wrong code, in the locale's||ro_RO.UTF-8|--lingua xx|labirinti: nu există limba 'xx': alege dintre it en es fr de ro sq uk ar zh.
a teacher's file, locale||sq_AL.UTF-8|--stampa $work/fifo.txt pagina3.pdf|$work/fifo.txt: nuk është skedar teksti, por dosje, fifo ose pajisje.
a teacher's file, flag||it_IT.UTF-8|--lingua es --stampa $work/fifo.txt pagina3.pdf|$work/fifo.txt: no es un archivo de texto, sino una carpeta, una fifo o un dispositivo.
a teacher's file, saved|de|C.UTF-8|--stampa $work/fifo.txt pagina3.pdf|$work/fifo.txt: keine Textdatei, sondern ein Ordner, ein FIFO oder ein Gerät.
TABLE
saved ""
((failures == 0))
