#!/usr/bin/env bash
# --esporta and --stampa in the real program, with no display at all: the teacher's file and the
# A4 page are written and read back by the program itself; a symbolic link, a fifo or a folder in
# the output's place is refused with one line, and nothing is written through it. Run as a user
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
for out in link.txt fifo.txt folder.txt; do
  set +e
  run --esporta 5 "$out"
  status=$?
  set -e
  if [[ $status == 1 && $(grep -v '^QStandardPaths:' "$work/err") == "labirinti: cannot write '$out'." && $(cat "$work/target") == keep ]]; then
    ok "--esporta to $out is refused"
  else
    bad "--esporta to $out: status $status"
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
