#!/usr/bin/env bash
# Announcements heard through Orca while the focus stays on a button of the probe window
# (tests/announceprobe.cpp): each is spoken once, a text said again is spoken again; the probe
# finds no screen reader while only the accessibility bus runs, finds one once Orca runs, and
# finds it gone when Orca ends.
#
#   orca-announce.sh PROBE OUTPUT_DIR [WAY]
#
# WAY (the probe's --way) compares other ways of announcing: then only the counts are printed.
# ANNOUNCE_RUNS (5 unless set) is how many announcements are made.
# Exits 77 (skipped) when Orca or what it needs is missing.
set -euo pipefail
probe=$1 outdir=$2 way=${3:-}
runs=${ANNOUNCE_RUNS:-5}

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
mkdir -p "$outdir"
orca_session_start 1024x768
fail() {
  echo "--- Orca said since the mark:"; orca_said
  xdisplay_fail "$outdir/e2e-orca-announce-failure.png" "$@"
}

"$probe" ${way:+--way=$way} >"$tmp/program.log" 2>&1 &
app=$!
within 15 hasWindow "Prova degli annunci" || fail "no probe window"
win=$(visibleWindow "Prova degli annunci")
timeout 5 xdotool windowfocus --sync "$win" || fail "the probe window took no keyboard focus"
# The accessibility bus alone is no screen reader.
sleep 1
grep -q "screen reader on" "$tmp/program.log" && fail "a screen reader was found before Orca started"

orca_start
within 10 grep -q "screen reader on" "$tmp/program.log" || fail "the probe did not find Orca running"
# Orca follows the focus from here: away to "Due" and back to "Uno".
orca_mark
xdotool key Tab
orca_wait_said 10 "Due" || fail "Orca did not follow the focus to \"Due\""
orca_mark
xdotool key shift+Tab
orca_wait_said 10 "Uno" || fail "Orca did not follow the focus back to \"Uno\""

# Each announcement, while the focus stays on "Uno": how many times Orca said it.
counts=()
for ((i = 1; i <= runs; i++)); do
  orca_mark
  xdotool key F5
  orca_wait_said 5 "Annuncio $i" || true
  sleep 1
  counts+=("$(orca_count "Annuncio $i")")
  ((i > 1)) || echo "after the first, Orca said: $(orca_said | paste -sd '|')"
done
orca_mark
xdotool key F6
orca_wait_said 5 "Annuncio $runs" || true
sleep 1
again=$(orca_count "Annuncio $runs")
echo "way ${way:-announce}: Orca said each of $runs announcements ${counts[*]} times; the last again $again times"
if [[ -z $way ]]; then
  for ((i = 1; i <= runs; i++)); do
    ((counts[i - 1] == 1)) || fail "Orca said \"Annuncio $i\" ${counts[i - 1]} times, not once"
  done
  ((again == 1)) || fail "Orca said the same announcement again $again times, not once"
fi

orca_stop
within 10 grep -q "screen reader off" "$tmp/program.log" || fail "the probe did not find Orca gone"
grep "screen reader" "$tmp/program.log"
echo "PASS: announcements heard through Orca"
