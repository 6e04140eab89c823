#!/bin/sh
# Builds the Debian package from the build tree and checks what it carries and what it needs.
# Usage: check-deb.sh BUILD_DIR OUT_DIR APP_ID
set -eu
build=$1 out=$2 id=$3
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; exit 1; }
deb=$(ls "$out"/*.deb)

fail() { echo "FAIL: $*" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/labirinti ./usr/share/applications/$id.desktop \
         ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/metainfo/$id.metainfo.xml; do
  echo "$contents" | awk '{print $1, $NF}' | grep -q "^-.* $f\$" || fail "$deb does not carry $f"
done
echo "$contents" | grep -q '^-rwxr-xr-x .* ./usr/bin/labirinti$' || fail "the binary is not executable"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = labirinti ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# Versioned entries come from dpkg-shlibdeps reading the binary's shared libraries.
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  echo "$depends" | grep -Eq "(^|, )$lib \(>= [0-9.]+\)" || fail "Depends does not name $lib from the shared libraries: $depends"
done
# Loaded at run time, so named by hand: the X11 platform plugin.
for pkg in qt6-qpa-plugins; do
  echo "$depends" | grep -Eq "(^|, )$pkg(,|$| )" || fail "Depends does not name $pkg: $depends"
done
echo "$deb: Depends: $depends"
