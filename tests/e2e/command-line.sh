#!/usr/bin/env bash
# The real program's command line: help, version and wrong forms end at once with their status
# and first line and open no window; --livello opens that maze first.
#
#   command-line.sh PROGRAM OUTPUT_DIR
#
# The first part runs with no display at all and the X11 platform asked for, so a program that
# tried to open a window would end with the no-display status instead. The second part needs
# Xvfb and xdotool and is skipped (exit 77, after the first part passed) without them.
set -euo pipefail
program=$1 outdir=$2
mkdir -p "$outdir"
failures=0
# A sanitizer build checks for leaks at exit; the system's D-Bus library and Qt 6.8's desktop services have their own.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A home of its own, with no saved language: the terminal's words follow the locale.
home=$outdir/home
rm -rf "$home" && mkdir -p "$home"

# status  stream  first line  language  arguments...
check() {
  local status=$1 stream=$2 line=$3 lang=$4; shift 4
  local got out err
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u XDG_CONFIG_HOME HOME="$home" \
    LANG="$lang" QT_QPA_PLATFORM=xcb \
    timeout 10 "$program" "$@" >"$outdir/out" 2>"$outdir/err"
  got=$?
  set -e
  out=$(head -n1 "$outdir/out") err=$(head -n1 "$outdir/err")
  local first=$out other=$err
  [[ $stream == err ]] && first=$err other=$out
  if [[ $got != "$status" || $first != "$line" || -n $other ]]; then
    echo "FAIL: labirinti $* (LANG=$lang): status $got, stdout '$out', stderr '$err';" \
         "wanted status $status and '$line' on std$stream alone"
    failures=$((failures + 1))
  else
    echo "ok: labirinti $* -> $status, $line"
  fi
}

check 0 out "Usage: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]" C.UTF-8 --help
check 0 out "Uso: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODICE]" it_IT.UTF-8 --help
check 0 out "labirinti 1.3.0" C.UTF-8 --version
check 2 err "labirinti: there is no maze '9': choose 1 to 3." C.UTF-8 --livello 9
check 2 err "labirinti: il labirinto '9' non c'è: scegli da 1 a 3." it_IT.UTF-8 --livello 9
check 2 err "labirinti: unknown option '--bogus'." C.UTF-8 --bogus
check 2 err "labirinti: --livello needs the number of a maze: 1 to 3." C.UTF-8 --livello
check 2 err "labirinti: --fullscreen takes no value." C.UTF-8 --fullscreen=1
# A game with no display: one line and status 1, not Qt's abort.
check 1 err "labirinti: there is no display to show the game on (is DISPLAY set?)." C.UTF-8
check 1 err "labirinti: non c'è uno schermo su cui mostrare il gioco (DISPLAY è impostato?)." it_IT.UTF-8 --livello 2
check 2 err "labirinti: there is no language 'xx': choose one of it en es fr de ro sq uk ar zh." C.UTF-8 --lingua xx
check 0 out "Aufruf: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|DATEI] [--lingua CODE]" C.UTF-8 --lingua de --help
check 0 out "Використання: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|ФАЙЛ] [--lingua КОД]" uk_UA.UTF-8 --help
check 2 err "labirinti: nu există labirintul '9': alege de la 1 la 3." ro_RO.UTF-8 --livello 9
check 1 err "labirinti: nuk ka ekran ku të shfaqet loja (a është caktuar DISPLAY?)." it_IT.UTF-8 --lingua sq
check 0 out "الاستعمال: labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]" C.UTF-8 --lingua ar --help
check 0 out "用法：labirinti [--fullscreen] [--programma] [--classe] [--livello N | --labirinto N|FILE] [--lingua CODE]" zh_CN.UTF-8 --help
# Below our line, Qt's own reason: here, the display named that no server answers on.
set +e
env -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u XDG_CONFIG_HOME HOME="$home" LANG=C.UTF-8 DISPLAY=:7713 QT_QPA_PLATFORM=xcb \
  timeout 10 "$program" >"$outdir/out" 2>"$outdir/err"
got=$?
set -e
if [[ $got == 1 && $(sed -n 1p "$outdir/err") == "labirinti: there is no display to show the game on (is DISPLAY set?)." \
      && $(sed -n 2p "$outdir/err") == "qt.qpa.xcb: could not connect to display :7713" ]]; then
  echo "ok: no display: our line, then Qt's reason"
else
  echo "FAIL: no display on :7713: status $got, stderr:"; sed 's/^/  /' "$outdir/err"
  failures=$((failures + 1))
fi
((failures == 0)) || exit 1

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing: --livello is not tried on a display"; exit 77; }
done
xvfb= app=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
# A free display number, chosen by the server itself.
rm -f "$outdir/display"
exec 3>"$outdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$outdir/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 200); do [[ -s $outdir/display ]] && break; sleep 0.05; done
[[ -s $outdir/display ]] || { cat "$outdir/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$outdir/display")
export QT_QPA_PLATFORM=xcb
# xdotool matches window names as text of the locale: the Ukrainian one needs UTF-8, which a
# fresh system without a locale lacks.
export LC_ALL=C.UTF-8
# Waits until a window of the program is named $1 and prints its id.
window_named() {
  for _ in $(seq 200); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$app" 2>/dev/null || { echo "FAIL: the program ended" >&2; cat "$outdir/program.log" >&2; return 1; }
    sleep 0.05
  done
  echo "FAIL: no window named '$1'" >&2
  return 1
}
# Starts the program with these arguments, in a settings folder kept between starts.
start() {
  [[ -n $app ]] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; }
  HOME="$outdir/home" XDG_CONFIG_HOME="$outdir/home/.config" "$program" "$@" >"$outdir/program.log" 2>&1 &
  app=$!
}
rm -rf "$outdir/home"

start --livello 3
third="Terzo labirinto di GIROSFERA - di Brumilla e i suoi amici"
window_named "$third" >/dev/null || exit 1
echo "ok: --livello 3 shows '$third'"

start --lingua uk --livello 2
second_uk="Другий лабіринт GIROSFERA - Брумілла та її друзі"
window_named "$second_uk" >/dev/null || exit 1
echo "ok: --lingua uk shows '$second_uk'"

# The globe, then English in its list by the keyboard: the maze is built anew in English, and the
# next start, without --lingua, is in English too.
start
first=$(window_named "Primo labirinto di GIROSFERA - di Brumilla e i suoi amici") || exit 1
xdotool mousemove --window "$first" 608 16 click 1
sleep 0.3
xdotool key Down Down Return
first_en="First maze of GIROSFERA - by Brumilla and her friends"
window_named "$first_en" >/dev/null || exit 1
echo "ok: English chosen in the globe's list shows '$first_en'"
start
window_named "$first_en" >/dev/null || exit 1
echo "ok: the next start is in English"
exit 0
