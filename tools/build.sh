#!/bin/bash
# tools/build.sh [--sanitize] [BUILD-ARGS...]: configures and builds into build/ (or, with
# --sanitize, build-sanitize/); BUILD-ARGS go to `cmake --build`, e.g. --target kelvoro.
# Prints the build directory last.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
if [ "${1:-}" = --sanitize ]; then
  shift
  dir=build-sanitize
  flags=(-DKELVORO_SANITIZE=ON -DKELVORO_BENCH=OFF)
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "$@" >&2
echo "$dir"
