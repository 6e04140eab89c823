#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build
exec ./build/src/labirinti
