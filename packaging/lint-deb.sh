#!/bin/sh
# Builds the Debian package from the build tree and runs Debian's checker on it, pedantic and with
# its information tags: from a hardened build nothing may remain, from another no error and no
# warning (an override in the package needs a comment with its reason).
# Usage: lint-deb.sh BUILD_DIR OUT_DIR [HARDENED]   (HARDENED: ON or OFF, default ON)
# Exits 77 (skipped) where lintian is missing.
set -eu
build=$1 out=$2 hardened=${3:-ON}
command -v lintian >/dev/null || { echo "SKIP: lintian is missing (Debian: apt-get install lintian)"; exit 77; }
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
deb=$(ls "$out"/*.deb)
# lintian refuses nothing for root but says so on standard error; its findings are on standard output.
report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>/dev/null) || status=$?
echo "$report"
tags='^[EW]: '
[ "$hardened" = ON ] && tags='^[EWIPX]: '
if [ "${status:-0}" -ne 0 ] || echo "$report" | grep -E "$tags"; then
  echo "FAIL: lintian reports on $deb" >&2
  exit 1
fi
# An override stands only with the comment line above it that gives its reason.
overrides=usr/share/lintian/overrides/labirinti
if dpkg-deb --fsys-tarfile "$deb" | tar -tf - "./$overrides" >/dev/null 2>&1; then
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./$overrides" |
    awk '/^#/ { reason = 1; next } /^[[:space:]]*$/ { reason = 0; next }
         !reason { print "FAIL: lintian override without a reason: " $0; bad = 1 } END { exit bad }' >&2
fi
echo "lintian --pedantic --display-info: nothing$([ "$hardened" = ON ] || echo ' but information') on $deb"
