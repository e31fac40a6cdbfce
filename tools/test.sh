#!/bin/bash
# tools/test.sh [--sanitize]: installs what is missing, builds and runs the whole test suite
# (with --sanitize: under AddressSanitizer and UndefinedBehaviorSanitizer). The tests that measure
# real time (label "real") run last and alone, so the others' load cannot upset them. The results
# go to test-results/ in the build directory; the end lists the skipped tests with their reasons
# and the pass's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
how=
[ "${1:-}" = --sanitize ] && how=" under the sanitizers"
echo "Building the game and the tests$how (several minutes the first time)…"
dir=$(tools/build.sh "$@" | tail -n 1)
# The real tools are installed now: a real-window or real-sound test that cannot set itself up
# fails instead of being skipped.
export KELVORO_REAL_TOOLS_INSTALLED=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Under the sanitizers one real-window game looks for memory faults on the real window's paths;
# the play test at desktop scale 2 and the keyboard layouts' and the display's loss' real-window
# tests add little to it (their code runs under the sanitizers in the headless tests) and run in
# the plain pass.
again=()
[ -n "$how" ] && again=(-E '/Scale2|^LayoutsInARealWindow\.|^ScoresInARealWindow\.')
status=0
rm -rf "$dir/test-results"
echo "Running the headless tests…"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -LE real --output-junit test-results/headless.xml || status=1
echo "Running the real-window and real-sound tests alone (a few minutes)…"
ctest --test-dir "$dir" --output-on-failure -L real "${again[@]}" --output-junit test-results/real.xml || status=1
tools/test-summary.sh "Tests$how" "$dir"
exit $status
