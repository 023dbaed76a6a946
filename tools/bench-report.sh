#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks, runs them and prints a Markdown report: ns per call and the ratio
# library / peer for every peer, with the instructions per call of each function under
# callgrind. The suite runs in PASSES short passes; in each pass a function and its peers are
# timed one after the other, the ratio is taken within the pass, and the report gives the
# median over the passes (and the lowest and highest): on a shared machine whose speed drifts
# by tens of per cent over minutes, a pairwise ratio is steadier than a ratio of medians.
#   tools/bench-report.sh [BUILD_DIR] [PASSES] [CMAKE_ARGUMENTS...]
# e.g. tools/bench-report.sh build-lto 15 -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON times the
# functions inlined into their callers by link-time optimisation.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
passes=${2:-15}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIEEE32_BENCH=ON -DIEEE32_TESTS=OFF "${@:3}" >/dev/null
cmake --build "$build" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for pass in $(seq "$passes"); do
  for suite in arith text; do
    "$build/bench/ieee32_bench_$suite" --benchmark_min_time=0.05 --benchmark_format=json \
      --benchmark_out="$out/$suite.$pass.json" --benchmark_out_format=json >/dev/null
  done
done

: > "$out/instructions.txt"
if command -v valgrind >/dev/null; then
  # The exported functions (from ieee32.h) that ieee32_bench_count calls, then the peers; it
  # refuses the functions it does not call.
  for f in $(python3 tools/exported.py) __addsf3 __mulsf3 __divsf3 peer_snprintf peer_from_chars; do
    calls=$(valgrind --tool=callgrind --callgrind-out-file="$out/cg.$f" --toggle-collect="$f" \
      "$build/bench/ieee32_bench_count" "$f" 2 2>/dev/null | awk '{print $2}') || continue
    total=$(callgrind_annotate "$out/cg.$f" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    echo "$f ${calls:-0} ${total:--}" >> "$out/instructions.txt"
  done
fi

python3 tools/bench_report.py --instructions "$out/instructions.txt" "$out"/arith.*.json "$out"/text.*.json
