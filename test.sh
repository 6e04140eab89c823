#!/bin/sh
# Installs what is missing, builds, and runs every test headless: the optimised build, then the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
for preset in release sanitize; do
  echo "== $preset"
  cmake --workflow --preset "$preset"
done
