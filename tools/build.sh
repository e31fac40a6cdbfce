#!/bin/bash
# tools/build.sh [--game | --sanitize] [BUILD-ARGS...]: configures and builds into build/ (with
# --sanitize: build-sanitize/, under AddressSanitizer and UBSan); BUILD-ARGS go to `cmake --build`,
# e.g. --target kelvoro. --game needs only the game's packages: a new build/ is configured without
# the tests and benchmarks, an existing one keeps its choice. The output goes to build.log in the
# build directory and is shown only on failure. Prints the build directory last.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DKELVORO_TESTS=ON -DKELVORO_BENCH=ON)
case "${1:-}" in
  --game)
    shift
    flags=()
    [ -f build/CMakeCache.txt ] || flags=(-DKELVORO_TESTS=OFF -DKELVORO_BENCH=OFF)
    ;;
  --sanitize)
    shift
    dir=build-sanitize
    flags=(-DKELVORO_SANITIZE=ON -DKELVORO_TESTS=ON -DKELVORO_BENCH=OFF)
    ;;
esac
mkdir -p "$dir"
log=$dir/build.log
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" &&
       cmake --build "$dir" -j "$(nproc)" "$@"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "build.sh: the build failed; its output is above and in $log" >&2
  exit 1
fi
echo "$dir"
