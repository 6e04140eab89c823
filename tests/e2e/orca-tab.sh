#!/usr/bin/env bash
# The real program heard through Orca: on a session of its own (see orca.sh), Tab moves the focus
# along the buttons and Orca says each one's name and role once, then its description (or, Orca 48,
# judges it too like the name to say); the
# instructions are read when the tour comes back round to them; the speech sounds on its own sink
# while the game's voice is recorded beside it. The game's voice steps aside for the screen reader:
# it says none of the names Orca says. With fullvoice, the settings' voceIntera=true gives it back
# its full voice, heard beside Orca's, and how much the two overlap is printed.
#
#   orca-tab.sh PROGRAM OUTPUT_DIR [fullvoice]
#
# Exits 77 (skipped) when Orca or what it needs is missing.
set -euo pipefail
program=$1 outdir=$2 voice=${3:-aside}

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
mkdir -p "$outdir"
orca_session_start 1280x1024
fail() {
  echo "--- Orca said since the mark:"; orca_said
  xdisplay_fail "$outdir/e2e-orca-failure.png" "$@"
}

first="Primo labirinto di GIROSFERA - di Brumilla e i suoi amici"
if [[ $voice == fullvoice ]]; then
  mkdir -p "$XDG_CONFIG_HOME/girosfera"
  echo "voceIntera=true" >"$XDG_CONFIG_HOME/girosfera/labirinti.ini"
fi
"$program" >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "$first" || fail "no window captioned \"$first\""
orca_start
orca_record_start "$tmp/sound.wav"

# What Orca printed to its debug file since the mark.
orca_debug_since_mark() { tail -n +"$((orca_mark_at + 1))" "$tmp/orca.debug"; }
# Orca 48 leaves out a description it finds too like the name, and writes why: "Similarity
# between 'NAME', 'DESCRIPTION': S (threshold: T)" with S at least T.
orca_judged_alike() {
  orca_debug_since_mark | grep -F -- "Similarity between '$1', '$2'" |
    sed -n 's/.*: \([0-9.]*\) (threshold: \([0-9.]*\)).*/\1 \2/p' | awk '$1 >= $2 { found = 1 } END { exit !found }'
}
# Orca 43 calls a push button "push button", Orca 48 "button".
said_count() {
  local n said
  for said in "$1 $2" "$1 ${2#push }"; do
    n=$(orca_count "$said")
    ((n > 0)) && break
  done
  echo "$n"
}
# The name and role said, and the description said or judged too like the name (Orca 48 judges
# while it makes the braille line, before it speaks).
heard() { (($(said_count "$1" "$2") > 0)) && { orca_saidContains "$3" || orca_judged_alike "$1" "${3%.}"; }; }

# Each Tab: the control's name and role, said once, and its description.
tab() {
  local name=$1 role=$2 described=$3
  orca_mark
  xdotool key Tab
  within 10 heard "$name" "$role" "$described" || fail "after Tab Orca did not say \"$name $role\" and \"$described\""
  local n
  n=$(said_count "$name" "$role")
  ((n == 1)) || fail "after Tab Orca said \"$name $role\" $n times, not once"
}
tab "Secondo labirinto" "push button" "Apre il secondo labirinto."
tab "Terzo labirinto" "push button" "Apre il terzo labirinto."
tab "AGGIORNA" "push button" "Ricomincia questo labirinto da capo."
tab "ESCI" "push button" "Chiude il gioco."
tab "Un labirinto nuovo" "push button" "Apre il prossimo labirinto."
tab "Lingua" "push button" "Sceglie la lingua delle scritte e della voce."
tab "Schermo intero" "check box not checked" "Ingrandisce il gioco a tutto lo schermo, o lo rimpicciolisce."
tab "Suono acceso" "check box checked" "Accende e spegne la voce e i suoni; anche il tasto M."
tab "https://girosfera.it" "link" "Apre il sito nel browser."
orca_mark
xdotool key Tab
orca_wait_said 10 "Traccia la strada al cagnolino Arci" || fail "the instructions were not read when the tour came back to them"
sleep 3
orca_record_stop

read -r game speech both < <(orca_sounding "$tmp/sound.wav")
# The speech is heard (not only written to the debug file), and so is the game's own voice.
awk -v s="$speech" 'BEGIN { exit !(s >= 3) }' || fail "Orca's speech sounded only ${speech} s"
if [[ $voice == fullvoice ]]; then
  awk -v g="$game" 'BEGIN { exit !(g >= 1) }' || fail "the game's full voice sounded only ${game} s"
else
  awk -v g="$game" 'BEGIN { exit !(g < 0.2) }' || fail "the game's voice said ${game} s of what Orca says"
fi
echo "sounding: the game ${game} s, Orca ${speech} s, both at once ${both} s ($(orca_overlap "$tmp/sound.wav")% of Orca's)"
echo "PASS: Orca heard the Tab tour ($voice)"
