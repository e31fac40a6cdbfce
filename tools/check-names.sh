#!/bin/bash
# tools/check-names.sh [BUILD-DIR]: checks that the product's names follow the convention of
# .clang-tidy (clang-tidy's readability-identifier-naming) in every source file of core/,
# platform/, screens/, shell/, chart/ and history/ and the headers they include from there. It
# reads the compile commands of a configured build (build/ by default), without its precompiled
# headers, which clang cannot read. Prints each wrong name and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "The naming check needs clang-tidy (Debian package clang-tidy)" >&2
  exit 1
fi
[ -f "$dir/CMakeCache.txt" ] || { echo "No configured build in $dir: run tools/build.sh first" >&2; exit 1; }
cmake -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$dir" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$dir/compile_commands.json" >"$work/compile_commands.json"
root=$(pwd)
grep -oE "\"file\": \"$root/(core|platform|screens|shell|chart|history)/[^\"]+\.cpp\"" "$work/compile_commands.json" |
  sed -E 's/^"file": "(.*)"$/\1/' | sort -u >"$work/files"
echo "Checking the names in $(wc -l <"$work/files") source files…"
status=0
xargs -P 6 -n 4 "$tidy" -p "$work" --quiet <"$work/files" >"$work/report" 2>/dev/null || status=1
if grep -q "readability-identifier-naming" "$work/report"; then
  grep -E "error: .*readability-identifier-naming" "$work/report" | sed -E 's/ \[readability-identifier-naming.*//' | sort -u
  exit 1
fi
[ $status -eq 0 ] || { cat "$work/report"; exit 1; }
echo "Every name follows the convention."
