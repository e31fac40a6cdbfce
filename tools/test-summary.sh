#!/bin/bash
# tools/test-summary.sh TITLE BUILD-DIR...: sums up the test results that tools/test.sh left in each
# build directory (CTest's JUnit files in test-results/): the skipped tests with their reasons, the
# failed ones, and last one line "TITLE: N passed, N failed".
set -uo pipefail
title=$1
shift
files=()
for dir in "$@"; do
  found=("$dir"/test-results/*.xml)
  if [ -e "${found[0]}" ]; then
    files+=("${found[@]}")
  else
    echo "No test results in $dir: its pass did not run to the end."
  fi
done
# A test case is counted by its status; a skipped one's reason is the line after GoogleTest's
# "Skipped", its first line when it has several.
awk -v title="$title" '
  function text(s) {
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
    gsub(/&amp;/, "\\&", s)
    return s
  }
  function pass(file) { n = split(file, parts, "/"); return parts[n - 2] }
  /<testcase / {
    match($0, /name="[^"]*"/); name = text(substr($0, RSTART + 6, RLENGTH - 7))
    match($0, /status="[^"]*"/); status = substr($0, RSTART + 8, RLENGTH - 9)
    reason = ""; next_is_reason = 0
    next
  }
  next_is_reason { reason = text($0); next_is_reason = 0 }
  /: Skipped$/ && reason == "" { next_is_reason = 1 }
  /<\/testcase>/ {
    where = name " (" pass(FILENAME) ")"
    if (status == "run") passed++
    else if (status == "fail") { failed++; failures = failures "  " where "\n" }
    else { skipped++; skips = skips "  " where ": " (reason == "" ? "no reason given" : reason) "\n" }
  }
  END {
    if (skipped) printf "Skipped, %d:\n%s", skipped, skips
    if (failed) printf "Failed, %d:\n%s", failed, failures
    printf "%s: %d passed, %d failed\n", title, passed, failed
  }
' "${files[@]}" /dev/null
