#!/bin/sh
# Installs the build into a fresh staging root and validates what a desktop reads from it.
# Usage: check-install.sh BUILD_DIR STAGE_DIR APP_ID
set -eu
build=$1 stage=$2 id=$3
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in games/labirinti share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
         share/metainfo/$id.metainfo.xml share/man/man6/labirinti.6.gz share/man/it/man6/labirinti.6.gz \
         share/doc/labirinti/copyright; do
  [ -f "$stage/$f" ] || fail "not installed: $f"
done
[ -x "$stage/games/labirinti" ] || fail "games/labirinti is not executable"

# Both validators must have nothing at all to say: no error, warning, hint or pedantic remark.
out=$(desktop-file-validate "$stage/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop-file-validate on the desktop entry: $out"
grep -qx "Icon=$id" "$stage/share/applications/$id.desktop" || fail "desktop entry does not name the icon $id"
grep -qx "Exec=$stage/games/labirinti" "$stage/share/applications/$id.desktop" \
  || fail "desktop entry does not start $stage/games/labirinti: $(grep '^Exec=' "$stage/share/applications/$id.desktop")"

# Read under one locale whatever the machine's: without a UTF-8 locale appstreamcli marks success with
# '?' instead of its check mark (C.UTF-8 is part of every Debian's libc).
out=$(LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net "$stage/share/metainfo/$id.metainfo.xml" 2>&1) \
  || fail "metainfo does not validate: $out"
remarks=$(echo "$out" | grep -Ev '^(✔ Validation was successful\.?)?$' || true)
[ -z "$remarks" ] || fail "appstreamcli validate --pedantic on the metainfo: $out"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not launch the installed desktop entry"
if grep -n '@[A-Z_]*@' "$stage/share/metainfo/$id.metainfo.xml" "$stage/share/applications/$id.desktop"; then
  fail "unreplaced placeholders"
fi
echo "installed and valid: $stage"
