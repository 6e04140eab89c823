#!/usr/bin/env bash
# --esporta and --stampa in the real program, with no display at all: the teacher's file and the
# A4 page are written and read back by the program itself; a missing folder, a symbolic link, a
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
# Qt's own note about a missing XDG_RUNTIME_DIR aside, stderr holds the one line.
run() {
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" LANG=C.UTF-8 "${as[@]}" timeout 20 "$program" "$@") \
    >"$work/out" 2>"$work/err"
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

echo keep >"$work/target"
chmod 0666 "$work/target"
ln -s target "$work/link.txt"
mkfifo -m 0666 "$work/fifo.txt"
mkdir -m 0777 "$work/folder.txt"
# A folder the user may not write in (as root it is nobody who writes).
mkdir -m 0555 "$work/closed"
# Each place the maze cannot go, and the reason its one line gives.
while IFS='|' read -r out why; do
  for task in --esporta --stampa; do
    set +e
    run "$task" 5 "$out"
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
for task in --esporta --stampa; do
  set +e
  (trap '' XFSZ; ulimit -f 1; run "$task" 5 kept.pdf)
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
want="$work/fifo.txt: non è un file di testo, ma una cartella, una fifo o un dispositivo."
if [[ $status == 1 && $(grep -v '^QStandardPaths:' "$work/err") == "$want" ]]; then
  ok "--stampa of a fifo says so at once"
else
  bad "--stampa of a fifo: status $status"
fi
((failures == 0))
