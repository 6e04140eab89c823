#!/usr/bin/env bash
# The real program as a screen reader meets it: its own D-Bus session and accessibility bus on a
# virtual display with a window manager, a real AT-SPI client (pyatspi, what Orca uses) that
# toggles the sound switch and finds it named and saved, toggles the full-screen switch twice and
# finds its state and the places on the screen each time, and walks the tree without meeting a
# wall.
#
#   assistive.sh PROGRAM OUTPUT_DIR
#
# Exits 77 (skipped) when Xvfb, openbox, dbus-daemon, at-spi-bus-launcher or pyatspi is missing.
set -euo pipefail
program=$1 outdir=$2
here=$(dirname "$0")

for tool in Xvfb openbox xdotool dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: apt-get install xvfb openbox xdotool dbus)"; exit 77; }
done
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $l ]] && launcher=$l && break
done
[[ -n $launcher ]] || { echo "SKIP: at-spi-bus-launcher is missing (Debian: apt-get install at-spi2-core)"; exit 77; }
# Debian's pyatspi is for the system's Python.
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
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!

# A session bus of our own, and on it the accessibility bus, switched on as a screen reader does.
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

"$program" >"$tmp/program.log" 2>&1 &
app=$!
settings="$XDG_CONFIG_HOME/girosfera/labirinti.ini"
if ! "$python" "$here/assistive.py" "$settings" 1280 1024 >"$tmp/client.log" 2>&1; then
  cat "$tmp/client.log"
  xdisplay_fail "$outdir/assistive-failure.png" "the AT-SPI client's checks failed"
fi
cat "$tmp/client.log"
