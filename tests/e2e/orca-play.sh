#!/usr/bin/env bash
# The first maze played by the arrows alone, never Tab, heard through Orca (see orca.sh): Orca
# says the replay's instructions once as the hand reaches the exit, each turn's count, where the
# turtle is with the steps left along the best way when W asks, and the end's text once; in the
# window, before the hand moves, flat review names the patience bar with its bumps left; the
# game's voice, stepping aside for the screen reader, speaks over Orca for at most a tenth of
# Orca's speech.
#
#   orca-play.sh PROGRAM OUTPUT_DIR [full|guarda]
#
# full: the game goes full screen first (F11) and plays there, then comes back (F11): Orca hears
# each once, and the focus never moves to ESCI.
# guarda: two turns more than the fewest, then Tab to the end's parts: Orca reads the program's
# cards and the tally with its numbers, and Guarda, pressed by Space, is told as it starts, at
# each of its turns and as it ends.
# Exits 77 (skipped) when Orca or what it needs is missing.
set -euo pipefail
program=$1 outdir=$2 mode=${3:-window}

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
mkdir -p "$outdir"
orca_session_start 1280x1024
fail() {
  echo "--- Orca said since the mark:"; orca_said
  [[ ! -f $tmp/sound.wav ]] || cp "$tmp/sound.wav" "$outdir/e2e-orca-play-$mode.wav" 
  xdisplay_fail "$outdir/e2e-orca-play-$mode-failure.png" "$@"
}

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
replay="BRAVISSIMO! Ora ripeti lo stesso percorso"
praise="GRAZIE!! SEI STATO BRAVISSIMO!!"
[[ $mode != guarda ]] || praise="GRAZIE!! PREMI AGGIORNA PER GIOCARE DI NUOVO CON ME"
"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window captioned \"$first\""
win=$(visibleWindow "$first")
xdotool mousemove 1270 1010
orca_start
timeout 5 xdotool windowfocus --sync "$win" || fail "the maze window took no keyboard focus"
sleep 3
orca_record_start "$tmp/sound.wav"
orca_mark

if [[ $mode == full ]]; then
  xdotool key F11
  orca_wait_said 10 "Il gioco è a schermo intero" || fail "Orca did not hear the game go full screen"
  sleep 2
  n=$(orca_count "Il gioco è a schermo intero")
  ((n == 1)) || fail "Orca said the full screen $n times, not once"
  orca_count "ESCI" | grep -qx 0 || fail "the focus went to ESCI"
fi

# Presses the keys of a run-length list ("U6 L1 ..."), each after the one before has been handled.
press() {
  local run key count keys=()
  for run in "$@"; do
    key=${run:0:1} count=${run:1}
    case $key in U) key=Up ;; D) key=Down ;; L) key=Left ;; R) key=Right ;; W) key=w ;; esac
    for ((i = 0; i < count; i++)); do keys+=("$key"); done
  done
  xdotool key --delay 8 "${keys[@]}"
}

if [[ $mode == window ]]; then
  # Flat review (the keypad, with Num Lock off: Orca takes those keys), line by line from the
  # focus: the patience bar on the exit's line is named with the bumps it takes, never a bare
  # percentage.
  orca_mark
  xdotool key KP_Up
  sleep 1.5
  for ((i = 0; i < 8; i++)); do
    orca_saidContains "Pazienza di Brumilla: regge ancora 11 urti" && break
    xdotool key KP_Prior
    sleep 1.5
  done
  orca_saidContains "Pazienza di Brumilla: regge ancora 11 urti" ||
    fail "flat review did not name the patience bar with the bumps it still takes"
  orca_count "percent" | grep -qx 0 || fail "flat review read the patience bar as a percentage"
fi

# The hand, from its start to the exit, 4 pixels a press, clear of every wall.
orca_mark
press L2 U33 L25 D4 L16 U32 R16 U40 L36 D13 L5 D74
orca_wait_said 10 "$replay" || fail "Orca did not say the replay's instructions at the exit"
sleep 4
n=$(orca_count "$replay")
((n == 1)) || fail "Orca said the replay's instructions $n times, not once"

# Where the turtle is at its start: the best way out has 10 turns and the 60 steps played below.
orca_mark
press W1
orca_wait_said 10 "mancano 60 passi lungo la strada migliore" ||
  fail "where am I did not tell the 60 steps left along the best way"
orca_count "con 10 rotazioni" | grep -qx 1 || fail "where am I did not tell the 10 turns left"
# As a listener does, each next key once Orca has finished speaking.
sleep 6

# The fewest turns, 10: each run of steps, then its turn, whose count Orca says once. Guarda's
# play turns twice more at the start: back and forth, as many turns left after them.
legs=("U6 L1" "U6 L1" "U1 R1" "U3 R1" "U9 R1" "U3 L1" "U6 L1" "U7 L1" "U5 R1" "U1 L1")
[[ $mode != guarda ]] || legs=("L1" "R1" "${legs[@]}")
turn=0 extra=0
[[ $mode != guarda ]] || extra=2
for leg in "${legs[@]}"; do
  orca_mark
  # shellcheck disable=SC2086
  press $leg
  turn=$((turn + 1))
  orca_wait_said 10 "Sei alla rotazione numero $turn" || fail "Orca did not say the count of turn $turn"
  sleep 2.5
  n=$(orca_count "Sei alla rotazione numero $turn")
  ((n == 1)) || fail "Orca said the count of turn $turn $n times, not once"
  if ((turn == 5 + extra)); then
    # Halfway: 5 turns and 6 + 6 + 1 + 3 + 9 steps behind of the start's 60.
    orca_mark
    press W1
    orca_wait_said 10 "mancano 35 passi lungo la strada migliore con 5 rotazioni" ||
      fail "where am I did not tell the 35 steps and 5 turns left after the fifth turn"
    sleep 6
  fi
done
orca_mark
press U13
orca_wait_said 15 "$praise" || fail "Orca did not say the end's text"
sleep 6
n=$(orca_count "$praise")
((n == 1)) || fail "Orca said the end's text $n times, not once"
if [[ $mode == guarda ]]; then
  # Tab, each once Orca has spoken, to each of the end's parts in turn.
  saidAny() { [[ -n $(orca_said) ]]; }
  tabTo() {
    local i
    for ((i = 0; i < 25; i++)); do
      orca_mark
      xdotool key Tab
      within 5 saidAny || true
      sleep 1
      orca_saidContains "$1" && return 0
    done
    return 1
  }
  tour=$(wc -l <"$tmp/orca.debug")
  # The last turn was anticlockwise: Tab comes to that option, chosen, and never to the other.
  tabTo "Verso antiorario" || fail "Tab never came to the direction chosen"
  orca_saidContains "selected radio button" || fail "Orca did not hear the direction chosen as selected"
  tabTo "Il tuo programma" || fail "Tab never came to the program's cards"
  sleep 1
  orca_saidContains "23 items" || fail "Orca did not hear the program as a list of its 23 cards"
  sleep 2
  tabTo "Le tue rotazioni, e le meno possibili: 12, 10" || fail "Tab never came to the tally with its numbers"
  sleep 3
  tabTo "Guarda" || fail "Tab never came to Guarda"
  sleep 3
  tail -n +"$((tour + 1))" "$tmp/orca.debug" | grep -qF "SPEECH OUTPUT: 'Verso orario" &&
    fail "Tab came to the direction not chosen"
  orca_mark
  xdotool key space
  orca_wait_said 10 "Guarda: la tartaruga ti mostra la strada con meno rotazioni" || fail "Orca did not hear Guarda start"
  for ((n = 1; n <= 10; n++)); do
    orca_wait_said 15 "Sei alla rotazione numero $n" || fail "Orca did not hear Guarda's turn $n"
  done
  orca_wait_said 20 "La tartaruga ha finito di mostrarti la strada" || fail "Orca did not hear Guarda end"
  sleep 4
  for words in "Guarda: la tartaruga ti mostra" "La tartaruga ha finito di mostrarti la strada"; do
    n=$(orca_count "$words")
    ((n == 1)) || fail "Orca said \"$words\" $n times, not once"
  done
fi
if [[ $mode == full ]]; then
  orca_mark
  xdotool key F11
  orca_wait_said 10 "Il gioco è in una finestra" || fail "Orca did not hear the game leave full screen"
  sleep 3
  n=$(orca_count "Il gioco è in una finestra")
  ((n == 1)) || fail "Orca said the window $n times, not once"
  orca_count "ESCI" | grep -qx 0 || fail "the focus went to ESCI as the game left full screen"
fi
orca_record_stop
cp "$tmp/sound.wav" "$outdir/e2e-orca-play-$mode.wav"

read -r game speech both < <(orca_sounding "$tmp/sound.wav")
overlap=$(orca_overlap "$tmp/sound.wav")
echo "sounding: the game ${game} s, Orca ${speech} s, both at once ${both} s (${overlap}% of Orca's)"
awk -v s="$speech" 'BEGIN { exit !(s >= 10) }' || fail "Orca's speech sounded only ${speech} s"
awk -v o="$overlap" 'BEGIN { exit !(o <= 10) }' || fail "the game's voice spoke over Orca ${overlap}% of Orca's speech"
echo "PASS: the first maze played by the arrows, heard through Orca ($mode)"
