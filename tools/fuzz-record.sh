#!/bin/bash
# tools/fuzz-record.sh [SECONDS]: builds the record file reader's fuzz target with clang
# (libFuzzer, ASan, UBSan) and runs it for a bounded time (default 25 s).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -I. -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  $(pkg-config --cflags Qt6Core) tests/fuzz/record_fuzz.cpp core/record_image.cpp core/high_score_table.cpp \
  core/table_merge.cpp core/player_name.cpp $(pkg-config --libs Qt6Core) -o "$out/record_fuzz"
# Seeds: an empty file and a whole file of zero bytes, which is a valid empty table; bytes after
# the 223rd make the entry that is merged into the table read.
: > "$out/corpus/empty"
head -c 223 /dev/zero > "$out/corpus/zeros"
"$out/record_fuzz" -max_total_time="$seconds" -max_len=512 -print_final_stats=1 "$out/corpus"
