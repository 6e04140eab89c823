#!/bin/sh
# Installs the build into a fresh staging root and validates what a desktop reads from it.
# Usage: check-install.sh BUILD_DIR STAGE_DIR APP_ID
set -eu
build=$1 stage=$2 id=$3
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/labirinti share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
         share/metainfo/$id.metainfo.xml; do
  [ -f "$stage/$f" ] || fail "not installed: $f"
done
[ -x "$stage/bin/labirinti" ] || fail "bin/labirinti is not executable"

# desktop-file-validate exits 0 on warnings too: treat them as failures. Hints are advice
# (the three categories are wanted, and it hints that two of them are main ones).
out=$(desktop-file-validate "$stage/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $out"
if echo "$out" | grep -E ': (error|warning):'; then fail "desktop entry has warnings"; fi
grep -qx "Icon=$id" "$stage/share/applications/$id.desktop" || fail "desktop entry does not name the icon $id"
grep -qx "Exec=labirinti" "$stage/share/applications/$id.desktop" || fail "desktop entry does not start labirinti"

appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml" || fail "metainfo does not validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not launch the installed desktop entry"
if grep -n '@[A-Z_]*@' "$stage/share/metainfo/$id.metainfo.xml"; then fail "metainfo has unreplaced placeholders"; fi
echo "installed and valid: $stage"
