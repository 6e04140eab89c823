#!/usr/bin/env bash
# The grown-ups' maze editor as a screen reader meets it: its own D-Bus session and accessibility
# bus on a virtual display, a real AT-SPI client (pyatspi, what Orca uses) that focuses the grid,
# moves its cursor and puts walls with real X keys, and reads back what the cursor stands on and
# the fewest turns after each.
#
#   maze-editor-assistive.sh CORNERPAGE OUTPUT_DIR
#
# Exits 77 (skipped) when Xvfb, xdotool, dbus-daemon, at-spi-bus-launcher or pyatspi is missing.
set -euo pipefail
page=$1 outdir=$2
here=$(dirname "$0")

for tool in Xvfb xdotool dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: apt-get install xvfb xdotool dbus)"; exit 77; }
done
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $l ]] && launcher=$l && break
done
[[ -n $launcher ]] || { echo "SKIP: at-spi-bus-launcher is missing (Debian: apt-get install at-spi2-core)"; exit 77; }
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
xdisplay_start 1280x1024
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
bus=$!
within 10 test -s "$tmp/bus-address" || { cat "$tmp/bus.log"; echo "FAIL: no session bus"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$tmp/a11y.log" 2>&1 &
a11y=$!
enable() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
}
within 10 enable || { cat "$tmp/a11y.log"; echo "FAIL: the accessibility bus did not start"; exit 1; }
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

mkdir -p "$tmp/maestra"
"$page" "$tmp/maestra" --editor >"$tmp/page.log" 2>"$tmp/program.log" &
app=$!
within 15 grep -q '^ready' "$tmp/page.log" || xdisplay_fail "$outdir/maze-editor-assistive-failure.png" "the page did not come up"
win=$(visibleWindow cornerpage)
timeout 5 xdotool windowfocus --sync "$win" || xdisplay_fail "$outdir/maze-editor-assistive-failure.png" "the page took no keyboard focus"
if ! "$python" "$here/maze-editor-assistive.py" >"$tmp/client.log" 2>&1; then
  cat "$tmp/client.log"
  xdisplay_fail "$outdir/maze-editor-assistive-failure.png" "the AT-SPI client's checks failed"
fi
cat "$tmp/client.log"
