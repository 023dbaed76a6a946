#!/usr/bin/env bash
# Builds the benchmarks, runs them and prints a Markdown report: ns per call (median of the
# repetitions, all peers from the same run) with the ratio library / peer, and the
# instructions per call of each library function under callgrind.
#   tools/bench-report.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
repetitions=${2:-9}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DIEEE32_BENCH=ON -DIEEE32_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for suite in arith text; do
  "$build/bench/ieee32_bench_$suite" --benchmark_repetitions="$repetitions" --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true --benchmark_format=json \
    --benchmark_out="$out/$suite.json" --benchmark_out_format=json >/dev/null
done

: > "$out/instructions.txt"
if command -v valgrind >/dev/null; then
  for f in ieee32_add_u __addsf3 ieee32_mul_u __mulsf3 ieee32_inv_u __divsf3 ieee32_to_ll ll_to_ieee32 ieee32_to_str peer_snprintf str_to_ieee32 peer_from_chars; do
    calls=$(valgrind --tool=callgrind --callgrind-out-file="$out/cg.$f" --toggle-collect="$f" \
      "$build/bench/ieee32_bench_count" "$f" 2 2>/dev/null | awk '{print $2}')
    total=$(callgrind_annotate "$out/cg.$f" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    echo "$f $calls $total" >> "$out/instructions.txt"
  done
fi

python3 tools/bench_report.py "$out/arith.json" "$out/text.json" "$out/instructions.txt"
