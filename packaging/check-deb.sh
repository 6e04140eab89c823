#!/bin/sh
# Builds the Debian package from the build tree and checks what it carries and what it needs.
# Usage: check-deb.sh BUILD_DIR OUT_DIR APP_ID [HARDENED]
#   HARDENED: ON where the build took Debian's hardening flags, whose marks are then checked too.
set -eu
build=$1 out=$2 id=$3 hardened=${4:-ON}
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
deb=$(ls "$out"/*.deb)

fail() { echo "FAIL: $*" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/labirinti ./usr/share/applications/$id.desktop \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/man/man6/labirinti.6.gz ./usr/share/man/it/man6/labirinti.6.gz \
         ./usr/share/lintian/overrides/labirinti ./usr/share/doc/labirinti/copyright \
         ./usr/share/doc/labirinti/changelog.gz; do
  echo "$contents" | awk '{print $1, $NF}' | grep -q "^-.* $f\$" || fail "$deb does not carry $f"
done
echo "$contents" | grep -q '^-rwxr-xr-x .* ./usr/games/labirinti$' || fail "the binary is not executable"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
# The menu entry starts the program the package installs, by its path.
exec_line=$(grep '^Exec=' "$tmp/root/usr/share/applications/$id.desktop")
[ "$exec_line" = "Exec=/usr/games/labirinti" ] || fail "the menu entry has '$exec_line', not Exec=/usr/games/labirinti"
[ -x "$tmp/root${exec_line#Exec=}" ] || fail "the menu entry's program ${exec_line#Exec=} is not in the package"
# Built as Debian builds its own: bound at load time, with relro; no RUNPATH and no .comment.
for binary in "$tmp/root/usr/games/labirinti" $(find "$tmp/root/usr/lib" -name '*.so'); do
  dynamic=$(readelf -dW "$binary")
  if [ "$hardened" = ON ]; then
    echo "$dynamic" | grep -Eq 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' || fail "$binary is not bound now"
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "$binary has no relro"
  fi
  if echo "$dynamic" | grep -Eq 'RUNPATH|RPATH'; then fail "$binary carries a run path"; fi
  if readelf -SW "$binary" | grep -q '\.comment'; then fail "$binary carries a .comment section"; fi
done
# The manual page is a section 6 page for the program, and man reads it without complaint.
# So is the Italian one, beside it.
for page in man6 it/man6; do
  gzip -dc "$tmp/root/usr/share/man/$page/labirinti.6.gz" >"$tmp/labirinti.6"
  grep -q '^\.TH LABIRINTI 6 ' "$tmp/labirinti.6" || fail "the manual page $page is not the section 6 page of labirinti"
  for option in help version fullscreen livello lingua; do
    grep -qF -- "\\-\\-$option" "$tmp/labirinti.6" || fail "the manual page $page does not describe --$option"
  done
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/labirinti.6" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about the manual page $page: $warnings"
  fi
done
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$tmp/root/usr/share/doc/labirinti/copyright" || fail "the copyright file is not in the machine-readable format"
# The changelog's latest entry is this package's version.
if command -v dpkg-parsechangelog >/dev/null; then
  gzip -dc "$tmp/root/usr/share/doc/labirinti/changelog.gz" >"$tmp/changelog"
  logged=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
  [ "$logged" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the changelog's latest version is $logged, the package's $(dpkg-deb -f "$deb" Version)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = labirinti ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# Versioned entries come from dpkg-shlibdeps reading the binary's shared libraries: each under the
# name of the package that holds the library on this system (libqt6core6, or libqt6core6t64 where
# Debian renamed it).
for so in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
  lib=$(dpkg-query -S "*/$so" 2>/dev/null | sed -n '1s/:.*//p')
  [ -n "$lib" ] || fail "no installed package holds $so"
  echo "$depends" | grep -Eq "(^|, )$lib \(>= [0-9.]+\)" || fail "Depends does not name $lib from the shared libraries: $depends"
done
# The exact Qt build, for the private scaling interface full screen uses: dpkg-shlibdeps names the
# ABI that Qt's core library provides (qt6-base-abi, or qt6-base-private-abi) from the private
# symbols the program links, and only then.
core=$(dpkg-query -S '*/libQt6Core.so.6' 2>/dev/null | sed -n '1s/:.*//p')
abi=$(dpkg-query -W -f='${Provides}\n' "$core" | tr ',' '\n' | sed -n 's/^ *\(qt6-base[a-z-]*-abi\) (= \([^)]*\)).*/\1 (= \2)/p' | head -1)
[ -n "$abi" ] || fail "$core provides no Qt ABI"
if objdump -T "$tmp/root/usr/games/labirinti" | grep -q 'Qt_6_PRIVATE_API'; then
  echo "$depends" | grep -Fq "$abi" || fail "Depends does not pin $abi: $depends"
elif echo "$depends" | grep -Eq '(^|, )qt6-base[a-z-]*-abi '; then
  fail "Depends pins Qt's ABI without a private symbol in the program: $depends"
fi
# Loaded at run time, so named by hand: the X11 platform plugin.
for pkg in qt6-qpa-plugins; do
  echo "$depends" | grep -Eq "(^|, )$pkg(,|$| )" || fail "Depends does not name $pkg: $depends"
done
echo "$deb: Depends: $depends"
