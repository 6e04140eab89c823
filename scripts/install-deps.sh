#!/bin/sh
# Installs what is missing on Debian 12 or 13 (the same names on both; Ubuntu 24.04 untested).
#   install-deps.sh run     what building and playing the game need (./run.sh)
#   install-deps.sh test    that, plus what the test suite uses (./test.sh; the default)
set -eu

# Building and playing: compiler, CMake, Qt (with its private headers, for the screen's scale in
# full screen), the sound server's client library, the X11 platform plugin, the window's fonts (Chinese too) and
# the Italian voice (libespeak-ng brings espeak-ng's data); for the Debian package (cmake --workflow
# --preset package), CPack's `file` and dpkg-shlibdeps with the hardening flags of dpkg-buildflags
# (dpkg-dev).
run_packages="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins \
  libgl-dev fonts-dejavu-core fonts-wqy-microhei libpulse-dev libespeak-ng-dev file dpkg-dev \
  qt6-l10n-tools"
# The test suite: a virtual X display, a window manager for full screen and real X input,
# screenshots, the desktop's validators, the Debian package's tools and checker, the licence
# checker, a sound server to record, xprop for a scaled desktop's X resources, pdftoppm to look
# at the printed page, a session bus with the accessibility bus and a screen reader's client
# library, and strace to watch that class mode writes nothing.
test_packages="xvfb openbox xdotool x11-utils imagemagick desktop-file-utils appstream lintian reuse \
  pulseaudio pulseaudio-utils sox poppler-utils dbus at-spi2-core python3-pyatspi orca speech-dispatcher-espeak-ng strace"

case "${1:-test}" in
  run) packages=$run_packages ;;
  test) packages="$run_packages $test_packages" ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
