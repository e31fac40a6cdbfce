#!/bin/bash
# tools/build.sh [--game | --sanitize] [BUILD-ARGS...]: configures and builds into build/ (with
# --sanitize: build-sanitize/, under AddressSanitizer and UBSan); BUILD-ARGS go to `cmake --build`,
# e.g. --target kelvoro. --game needs only the game's packages: a new build/ is configured without
# the tests and benchmarks, an existing one keeps its choice. The output goes to build.log in the
# build directory and is shown only on failure; the error output shows how far the build is.
# Prints the build directory last.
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

# Passes the build's output on to the log and shows the build tool's own progress on the error
# output: one line rewritten in place on a terminal, a line at every tenth elsewhere (a CI log).
show_progress() {
  local line percent shown=-1
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then          # make: "[ 40%] Building CXX object …"
      percent=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then   # ninja: "[12/80] Building CXX object …"
      percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
    else
      continue
    fi
    if [ -t 2 ]; then
      [ "$percent" -ne "$shown" ] && printf '\rBuilding… %d %%' "$percent" >&2
      shown=$percent
    elif [ $((percent / 10)) -gt $((shown / 10)) ] || [ "$shown" -lt 0 ]; then
      printf 'Building… %d %%\n' "$percent" >&2
      shown=$percent
    fi
  done
  [ -t 2 ] && [ "$shown" -ge 0 ] && printf '\n' >&2
  return 0
}

: >"$log"
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >>"$log" 2>&1 &&
       cmake --build "$dir" -j "$(nproc)" "$@" 2>&1 | show_progress; }; then
  cat "$log" >&2
  echo "build.sh: the build failed; its output is above and in $log" >&2
  exit 1
fi
echo "$dir"
