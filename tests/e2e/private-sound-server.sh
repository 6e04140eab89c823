# Sourced by the sound checks: a private PulseAudio server whose only sink is a null sink, in a
# temporary home (so nothing of the real user's is read or written), recorded with parec.
#   sound_server_start DIR   starts it under DIR; exports PULSE_SERVER, HOME, XDG_* for the program
#   sound_record_start FILE  records the sink to FILE (WAV, mono 22050 Hz); sound_record_stop ends it
#   sound_mark               plays a short loud beep at the sink and prints the wall-clock time
#                            it was started: the recording starts late by a variable amount, so the
#                            beep is what places a moment of the wall clock in the recording
#   sound_server_stop
#   sound_fail WAV WHY...    prints WHY, keeps the recording ($tmp/rec.wav, when there is one) as
#                            WAV, prints the program's output ($tmp/program.log) and exits with 1
#   now                      the wall-clock time in seconds, as sound_mark prints it
# Runs as root too: the server warns about it, and works with HOME and XDG_RUNTIME_DIR its own.

sound_server_start() {
  local dir=$1
  chmod 700 "$dir"
  export HOME=$dir XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
  pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=null" \
    --load="module-native-protocol-unix" >"$dir/pulse.log" 2>&1 || return 1
  export PULSE_SERVER=unix:$dir/pulse/native
  local i
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink null || return 1
  # A stream of zeros keeps the null sink running in real time, so the recording keeps time.
  pacat --playback /dev/zero >/dev/null 2>&1 &
  sound_zeros=$!
  sox -n -r 22050 -c 1 "$dir/marker.wav" synth 0.1 sine 1000 gain -0.1 2>/dev/null
  sound_dir=$dir
}

sound_record_start() {
  parec --latency-msec=20 -d null.monitor --file-format=wav --rate=22050 --channels=1 "$1" &
  sound_rec=$!
  # parec starts late, by up to a few seconds: wait until it has written a fifth of a second.
  local i size
  for i in $(seq 100); do
    size=$(stat -c %s "$1" 2>/dev/null || echo 0)
    ((size > 44 + 8820)) && return 0
    sleep 0.1
  done
  return 1
}

sound_record_stop() {
  [[ -n ${sound_rec:-} ]] || return 0
  kill -INT "$sound_rec" 2>/dev/null || true
  wait "$sound_rec" 2>/dev/null || true
  sound_rec=
}

sound_mark() {
  local at
  at=$(now)
  pacat --latency-msec=10 --file-format "$sound_dir/marker.wav"
  echo "$at"
}

sound_server_stop() {
  sound_record_stop
  [[ -n ${sound_zeros:-} ]] && kill "$sound_zeros" 2>/dev/null || true
  sound_zeros=
  pulseaudio --kill 2>/dev/null || true
}

# Seconds into the recording FILE of the marker beep: its first loud sample (nothing plays before it).
sound_marker_at() {
  python3 - "$1" <<'PY'
import struct, sys, wave
w = wave.open(sys.argv[1]); r = w.getframerate(); d = w.readframes(w.getnframes())
s = struct.unpack('<%dh' % (len(d) // 2), d)
print(next((i / r for i, v in enumerate(s) if abs(v) > 3000), -1))
PY
}

# The RMS (full scale 1) of FILE from START (plus SKIP) for LENGTH seconds.
sound_rms() {
  local start
  start=$(awk -v s="$2" -v k="${4:-0}" 'BEGIN { printf "%.3f", s + k }')
  sox "$1" -n trim "$start" "$3" stat 2>&1 | awk '/RMS +amplitude/ { printf "%.4f\n", $3 }'
}

sound_fail() {
  local wav=$1; shift
  echo "FAIL: $*"
  [[ -f $tmp/rec.wav ]] && cp "$tmp/rec.wav" "$wav" && echo "recording: $wav"
  echo "--- program output:"; cat "$tmp/program.log" 2>/dev/null || true
  exit 1
}

now() { date +%s.%N; }
