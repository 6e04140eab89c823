#!/usr/bin/env bash
# The guide and the two ends of the real program, on a virtual X display under a window manager,
# heard through a private PulseAudio server's null sink: the hand carried past the exit, off the
# board and out of the window gives no scolding and keeps the trail; the praise end and the "too
# many turns" end differ on the screen and in the sound; F11 shows each end full screen; Guarda
# draws the best program's own track.
#
#   guide-real-program.sh PROGRAM OUTPUT_DIR
#
# Leaves end-praise.png, end-fewer.png, end-praise-fullscreen.png, end-fewer-fullscreen.png,
# end-watch.png (Guarda under way) and the recording guide-e2e.wav in OUTPUT_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1 outdir=$2
here=$(dirname "$0")
# shellcheck source=private-sound-server.sh
source "$here/private-sound-server.sh"
# shellcheck source=xdisplay.sh
source "$here/xdisplay.sh"
xdisplay_needs Xvfb xdotool openbox pulseaudio pactl parec pacat sox python3
xdisplay_needs_imagemagick import convert compare

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
messageTitle="Labirinti di GIROSFERA"
mkdir -p "$outdir"
xdisplay_setup
xdisplay_on_exit() { sound_server_stop; }
fail() {
  [[ -f $tmp/rec.wav ]] && cp "$tmp/rec.wav" "$outdir/guide-e2e.wav"
  xdisplay_fail "$outdir/guide-failure.png" "$@"
}

# Pixels of the first maze's trail, pure green RGB(0, 255, 0), on the board (window 24..401, 32..521).
trailPixels() {
  import -window "$win" "$tmp/window.png" 2>/dev/null || return 1
  convert "$tmp/window.png" -crop 377x489+24+32 +repage -fill black -fuzz 10% +opaque "rgb(0,255,0)" \
    -fill white -opaque "rgb(0,255,0)" -format "%[fx:int(mean*w*h)]\n" info:
}

# The route of the first maze in window points, from the hand's centre into the exit zone, then
# (when $1 is "past") on to the board's left edge and out of the window before letting go.
trace() {
  local route=("${firstMazeRoute[@]}")
  [[ ${1:-} == past ]] && route+=(24,452 -20,452)
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win")"
  winX=$X winY=$Y
  moves=(mousemove --window "$win" 352 496 mousedown 1 sleep 0.05)
  stepsAlong --screen "$winX" "$winY" "${route[@]}"
  moves+=(sleep 0.05 mouseup 1)
  xdotool "${moves[@]}"
}

# The turtle's moves: F for AVANZA, C and A for RUOTA clockwise and counter-clockwise.
play() {
  local program=$1 i m
  for ((i = 0; i < ${#program}; i++)); do
    m=${program:i:1}
    case $m in
      F) xdotool mousemove --window "$win" 608 168 click 1 ;;
      C) xdotool mousemove --window "$win" 588 56 click 1 mousemove --window "$win" 588 128 click 1 ;;
      A) xdotool mousemove --window "$win" 596 80 click 1 mousemove --window "$win" 588 128 click 1 ;;
    esac
    sleep 0.03
  done
}
# The first maze at its fewest, ten turns, without a bump.
fewest=FFFFFFAFFFFFFAFCFFFCFFFFFFFFFCFFFAFFFFFFAFFFFFFFAFFFFFCFAFFFFFFFFFFFFF

sound_server_start "$tmp" || { cat "$tmp/pulse.log"; fail "the PulseAudio server did not start"; }
xdisplay_start 1920x1080
openbox >"$tmp/openbox.log" 2>&1 &
wm=$!
unset LABIRINTI_SOUND
sound_record_start "$tmp/rec.wav" || fail "parec recorded nothing"
marked=$(sound_mark)
sleep 0.3

"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
sleep 1

# Past the exit, off the board and out of the window: no message, the trail stays, the replay is on.
trace past
sleep 0.5
hasWindow "$messageTitle" && fail "going on past the exit brought a message"
avanzaShown || fail "the replay phase is not shown after the exit"
trail=$(trailPixels)
echo "trail pixels after going on past the exit: $trail"
((trail > 100)) || fail "the trail was wiped after going on past the exit ($trail pixels left)"
import -window "$win" "$outdir/past-exit.png"

shot() {
  import -window "$win" "$outdir/$1.png"
  # Full screen with F11, the whole screen captured, and back.
  timeout 5 xdotool windowfocus --sync "$win" || true
  xdotool key F11
  sleep 1.2
  import -window root "$outdir/$1-fullscreen.png"
  xdotool key F11
  sleep 1.2
  win=$(visibleWindow "$first")
}

play "$fewest"
praised=$(now)
sleep 6
hasWindow "$messageTitle" && fail "the fewest route bumped"
shot end-praise

# AGGIORNA, the route again, and two turns too many: a turn and its undoing first.
xdotool mousemove --window "$win" 470 108 click 1
sleep 1
trace
sleep 0.5
avanzaShown || fail "the replay phase did not begin the second time"
play "CA$fewest"
fewer=$(now)
sleep 7
hasWindow "$messageTitle" && fail "the route with two turns more bumped"
shot end-fewer
# "Guarda" (the eye beside the turn cards): the best program draws its own blue track.
xdotool mousemove --window "$win" 650 356 click 1
sleep 4
import -window "$win" "$outdir/end-watch.png"
blue=$(convert "$outdir/end-watch.png" -crop 377x489+24+32 +repage -fill black -fuzz 8% +opaque "rgb(0,90,255)" \
  -fill white -opaque "rgb(0,90,255)" -format "%[fx:int(mean*w*h)]" info:)
echo "pixels of the best program's track after 4 s of Guarda: $blue"
((blue > 50)) || fail "Guarda drew no track of its own"
sound_record_stop
cp "$tmp/rec.wav" "$outdir/guide-e2e.wav"

different=$(compare -metric AE "$outdir/end-praise.png" "$outdir/end-fewer.png" null: 2>&1 || true)
echo "pixels that differ between the two ends: $different"
((${different%% *} > 2000)) || fail "the two ends differ in only $different pixels"

at=$(sound_marker_at "$tmp/rec.wav")
[[ $at != -1 ]] || fail "the marker beep is not in the recording"
offset() { awk -v m="$at" -v a="$marked" -v t="$1" 'BEGIN { printf "%.3f", m + t - a }'; }
# Seconds of sound in the six seconds after each end, in tenths: the voice says more at the other end.
loudTenths() {
  python3 - "$tmp/rec.wav" "$1" 6 <<'PY'
import array, sys, wave
w = wave.open(sys.argv[1]); r = w.getframerate()
w.setpos(int(float(sys.argv[2]) * r)); d = array.array('h', w.readframes(int(float(sys.argv[3]) * r)))
step = r // 10
print(sum(1 for i in range(0, len(d) - step, step) if max(abs(s) for s in d[i:i + step]) > 300))
PY
}
praiseLoud=$(loudTenths "$(offset "$praised")")
fewerLoud=$(loudTenths "$(offset "$fewer")")
praiseRms=$(sound_rms "$tmp/rec.wav" "$(offset "$praised")" 2)
fewerRms=$(sound_rms "$tmp/rec.wav" "$(offset "$fewer")" 2)
echo "sound after the praise: $praiseLoud tenths loud, RMS $praiseRms; after too many turns: $fewerLoud tenths, RMS $fewerRms"
((praiseLoud > 10 && fewerLoud > 10)) || fail "an end was nearly silent"
((fewerLoud - praiseLoud >= 5)) || fail "the two ends sound alike ($praiseLoud and $fewerLoud tenths)"
echo "PASS: no scolding past the exit, the trail kept; the praise and the too-many-turns ends differ on screen and in sound"
