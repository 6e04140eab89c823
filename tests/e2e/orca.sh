# shellcheck shell=bash
# Sourced by the checks that hear the real program through Orca, the screen reader of the Linux
# desktops: a virtual display with a window manager, a D-Bus session bus of its own with the
# accessibility bus on it, a private sound server with two null sinks (the game's, "game", and the
# speech's, "orca"), speech-dispatcher on a socket of its own, and Orca with a fresh settings
# folder. What Orca says is read from its debug file, whose "SPEECH OUTPUT" lines are written
# whether or not a voice is heard; with speech-dispatcher's espeak-ng module the same speech also
# sounds on "orca", beside the game's "game", so that a check can measure the two speaking at once.
# No session, user bus or systemd is needed: it runs as root in a bare container.
#
#   orca_needs              ends the check as skipped (77) when a program it needs is missing
#   orca_session_start WxH  xdisplay_setup, the display, openbox, the buses, the sound server;
#                           exports what the program must inherit (start it after this, as $app)
#   orca_start              starts Orca (within 30 s) and waits until it listens; fails otherwise.
#                           Then sets AT-SPI's ScreenReaderEnabled, as a desktop does when it
#                           starts its screen reader (Orca 43 started by hand leaves it false)
#   orca_mark               remembers how much Orca has said
#   orca_said               prints what Orca said since the mark, one utterance a line
#   orca_wait_said SECONDS TEXT   waits for an utterance since the mark that contains TEXT
#   orca_count TEXT         how many utterances since the mark contain TEXT
#   orca_record_start FILE  records both sinks, in step, to FILE (WAV, 22050 Hz, the game's
#                           sink left, the speech's right); orca_record_stop ends it
#   orca_sounding FILE      "GAME ORCA BOTH": seconds of FILE in which the game sounds, the speech
#                           sounds, both sound (in 20 ms frames above a floor)
#   orca_overlap FILE       the share, in percent, of the speech's sounding time in which the
#                           game sounds too (0 when the speech never sounds)
#   orca_screen_reader_flag true|false   sets ScreenReaderEnabled on the accessibility bus
#   orca_stop               clears ScreenReaderEnabled, ends Orca and speech-dispatcher (orca_session_start's exit trap also
#                           ends them, and everything else it started)
#
# Orca refuses to start while any process of the same user is named "orca", and can kill them:
# it is started through a small launcher that keeps its own process name and skips that check,
# so that checks running side by side, or a user's own Orca, are left alone.
# ORCA_DEBUG_COPY=FILE keeps a copy of Orca's debug file when the check ends.

orca_here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=xdisplay.sh
source "$orca_here/xdisplay.sh"
# shellcheck source=private-sound-server.sh
source "$orca_here/private-sound-server.sh"

orca_python=/usr/bin/python3
[[ -x $orca_python ]] || orca_python=python3

orca_needs() {
  local tool
  for tool in Xvfb openbox xdotool dbus-daemon dbus-send pulseaudio pactl pacat parec sox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (Debian: the test packages of scripts/install-deps.sh)"; exit 77; }
  done
  [[ -x /usr/bin/orca ]] || { echo "SKIP: orca is missing (Debian: apt-get install orca)"; exit 77; }
  command -v speech-dispatcher >/dev/null || { echo "SKIP: speech-dispatcher is missing (Debian: apt-get install orca)"; exit 77; }
  orca_launcher=""
  local l
  for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $l ]] && orca_launcher=$l && break
  done
  [[ -n $orca_launcher ]] || { echo "SKIP: at-spi-bus-launcher is missing (Debian: apt-get install at-spi2-core)"; exit 77; }
  "$orca_python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing (Debian: apt-get install python3-pyatspi)"; exit 77; }
}

# The processes whose parent is PID (from /proc: a bare container may have no pgrep).
orca_children() {
  local status
  for status in /proc/[0-9]*/status; do
    awk -v p="$1" '/^PPid:/ { if ($2 == p) { split(FILENAME, f, "/"); print f[3] } exit }' "$status" 2>/dev/null
  done
}

# Ends PID, after its descendants, so that each is reaped by its own parent (a container's first
# process may reap nobody): each is asked to end, then killed after GRACE tenths of a second
# (50 unless told).
orca_end() {
  local pid=$1 child
  [[ -n $pid ]] || return 0
  for child in $(orca_children "$pid"); do orca_end_other "$child"; done
  orca_end_own "$pid" "${2:-50}"
}
orca_end_other() {
  local pid=$1 child i
  for child in $(orca_children "$pid"); do orca_end_other "$child"; done
  kill "$pid" 2>/dev/null || return 0
  # Gone once its parent has reaped it.
  for i in $(seq 50); do [[ -e /proc/$pid ]] || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  for i in $(seq 20); do [[ -e /proc/$pid ]] || return 0; sleep 0.1; done
}
orca_end_own() {
  local pid=$1 grace=$2
  kill "$pid" 2>/dev/null || return 0
  local i
  for i in $(seq "$grace"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

xdisplay_on_exit() {
  orca_stop
  # ORCA_DEBUG_COPY=FILE keeps Orca's debug file for a look at what it received.
  [[ -n ${ORCA_DEBUG_COPY:-} && -f $tmp/orca.debug ]] && cp "$tmp/orca.debug" "$ORCA_DEBUG_COPY"
  sound_server_stop
  orca_end "${orca_a11y:-}"
  orca_end "${orca_bus:-}"
}

orca_session_start() {
  orca_needs
  xdisplay_setup
  orca_bus='' orca_a11y='' orca_pid='' orca_speechd='' orca_mark_at=0
  xdisplay_start "$1"
  openbox >"$tmp/openbox.log" 2>&1 &
  wm=$!

  mkdir -p "$tmp/home"
  sound_server_start "$tmp/home" || { cat "$tmp/home/pulse.log"; echo "FAIL: the sound server did not start"; exit 1; }
  # One stereo sink heard as two: the game on the left, the speech on the right, so that one
  # recording holds both in step.
  pactl load-module module-null-sink sink_name=both channels=2 channel_map=front-left,front-right >/dev/null &&
    pactl load-module module-remap-sink sink_name=game master=both channels=1 master_channel_map=front-left \
      channel_map=mono remix=no >/dev/null &&
    pactl load-module module-remap-sink sink_name=orca master=both channels=1 master_channel_map=front-right \
      channel_map=mono remix=no >/dev/null || { cat "$tmp/home/pulse.log"; echo "FAIL: the sound server made no sinks"; exit 1; }
  # sound_server_start moved the settings folder into the sound server's home.
  export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache
  export PULSE_SINK=game

  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
  orca_bus=$!
  within 10 test -s "$tmp/bus-address" || { cat "$tmp/bus.log"; echo "FAIL: no session bus"; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  "$orca_launcher" --launch-immediately >"$tmp/a11y.log" 2>&1 &
  orca_a11y=$!
  orca_enable() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
  }
  within 10 orca_enable || { cat "$tmp/a11y.log"; echo "FAIL: the accessibility bus did not start"; exit 1; }
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  # GTK (Orca) must not look for a desktop's settings daemon or portal.
  export GSETTINGS_BACKEND=memory GTK_USE_PORTAL=0 NO_AT_BRIDGE=0
}

orca_start() {
  # speech-dispatcher in the foreground on a socket of its own, speaking Italian through
  # espeak-ng into the sink "orca" (when the module is there; without it the debug file still
  # says every utterance).
  local sd=$tmp/speechd
  mkdir -p "$sd/config" "$sd/log"
  cat >"$sd/config/speechd.conf" <<EOF
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "it"
DefaultRate 30
EOF
  [[ -f /etc/speech-dispatcher/modules/espeak-ng.conf ]] &&
    mkdir -p "$sd/config/modules" && cp /etc/speech-dispatcher/modules/espeak-ng.conf "$sd/config/modules/"
  export SPEECHD_ADDRESS=unix_socket:$sd/socket
  PULSE_SINK=orca speech-dispatcher -s -t 0 -c unix_socket -S "$sd/socket" -P "$sd/pid" -C "$sd/config" \
    -L "$sd/log" >"$sd/out.log" 2>&1 &
  orca_speechd=$!
  within 10 test -S "$sd/socket" || { cat "$sd/out.log"; echo "FAIL: speech-dispatcher did not start"; exit 1; }

  mkdir -p "$tmp/orca-prefs"
  : >"$tmp/orca.debug"
  "$orca_python" - --user-prefs "$tmp/orca-prefs" --debug-file "$tmp/orca.debug" >"$tmp/orca.log" 2>&1 <<'PY' &
import builtins, sys
debug_file = sys.argv[sys.argv.index('--debug-file') + 1]
# The debug file line by line, so that it tells at once what was said.
plain_open = builtins.open
def line_buffered_open(file, mode='r', *args, **kwargs):
    if file == debug_file and 'w' in mode and not args and 'buffering' not in kwargs:
        kwargs['buffering'] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
source = plain_open('/usr/bin/orca').read()
launcher = {'__name__': 'orca_launcher', '__file__': '/usr/bin/orca'}
exec(compile(source, '/usr/bin/orca', 'exec'), launcher)
sys.argv[0] = 'orca'
if 'main' not in launcher:
    # A launcher of another shape: run it as it is.
    launcher['__name__'] = '__main__'
    exec(compile(source, '/usr/bin/orca', 'exec'), launcher)
    sys.exit(0)
if 'otherOrcas' in launcher:
    launcher['otherOrcas'] = lambda: []
if 'setProcessName' in launcher:
    launcher['setProcessName'] = lambda name: None
sys.exit(launcher['main']())
PY
  orca_pid=$!
  # Orca 43 writes "Starting registry" as it starts listening, Orca 48 "Starting Atspi main event loop".
  if ! within 30 grep -qE "ORCA: Starting (registry|Atspi main event loop)" "$tmp/orca.debug" ||
    ! kill -0 "$orca_pid" 2>/dev/null; then
    echo "--- Orca's output:"; cat "$tmp/orca.log"; tail -n 30 "$tmp/orca.debug"
    echo "FAIL: Orca did not start"
    exit 1
  fi
  orca_screen_reader_flag true || { echo "FAIL: ScreenReaderEnabled could not be set"; exit 1; }
  orca_mark
}

orca_screen_reader_flag() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:"$1" >/dev/null 2>&1
}

orca_stop() {
  [[ -n ${orca_pid:-} ]] && { orca_screen_reader_flag false || true; }
  # Orca's own handler of SIGTERM can take seconds; it holds nothing that needs a clean end.
  orca_end "${orca_pid:-}" 10
  orca_pid=''
  # speech-dispatcher ends its output modules itself, at once; any left are then killed.
  if [[ -n ${orca_speechd:-} ]]; then
    local modules module
    modules=$(orca_children "$orca_speechd")
    orca_end_own "$orca_speechd" 50
    for module in $modules; do kill -KILL "$module" 2>/dev/null || true; done
  fi
  orca_speechd=''
}

orca_mark() { orca_mark_at=$(wc -l <"$tmp/orca.debug"); }

# Speech with its own voice settings, as flat review's, ends in a list of them ('...'[{...}]).
orca_said() {
  tail -n +"$((orca_mark_at + 1))" "$tmp/orca.debug" |
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *\(voice=[a-z]*\)\?\[\?{.*$/\1/p"
}

orca_record_start() {
  parec --latency-msec=20 -d both.monitor --file-format=wav --rate=22050 --channels=2 "$1" &
  sound_rec=$!
  # parec starts late: wait until it has written a fifth of a second.
  within 10 orca_recorded "$1" || { echo "FAIL: the recording did not start"; exit 1; }
}
orca_recorded() { local size; size=$(stat -c %s "$1" 2>/dev/null || echo 0); ((size > 44 + 17640)); }
orca_record_stop() { sound_record_stop; }

orca_sounding() {
  "$orca_python" - "$1" <<'PY'
import array, math, sys, wave
w = wave.open(sys.argv[1])
rate, frames = w.getframerate(), array.array('h', w.readframes(w.getnframes()))
step = rate // 50
game = speech = both = 0
for start in range(0, len(frames) // 2 - step + 1, step):
    chunk = frames[2 * start:2 * (start + step)]
    loud = [math.sqrt(sum(v * v for v in chunk[c::2]) / step) > 150 for c in (0, 1)]
    game += loud[0]; speech += loud[1]; both += loud[0] and loud[1]
print('%.2f %.2f %.2f' % (game / 50, speech / 50, both / 50))
PY
}

orca_overlap() {
  local game speech both
  read -r game speech both < <(orca_sounding "$1")
  awk -v s="$speech" -v b="$both" 'BEGIN { printf "%.0f\n", (s > 0 ? 100 * b / s : 0) }'
}

orca_saidContains() { orca_said | grep -qF -- "$1"; }
orca_wait_said() { within "$1" orca_saidContains "$2"; }
orca_count() { orca_said | grep -cF -- "$1" || true; }
