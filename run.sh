#!/bin/sh
# Installs what building and playing need, builds the game alone and starts it.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh run
[ -f build/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build build --target labirinti
exec ./build/src/labirinti "$@"
