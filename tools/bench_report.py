#!/usr/bin/env python3
"""Turns Google Benchmark JSON (names FUNCTION/IMPLEMENTATION/MODE/SET) and callgrind counts
into the Markdown report of tools/bench-report.sh."""
import json
import statistics
import sys
from collections import defaultdict

LIBRARY = "ieee32"
NAMES = {
    "add": "ieee32_add_u", "mul": "ieee32_mul_u", "inv": "ieee32_inv_u",
    "to_ll": "ieee32_to_ll", "ll_to": "ll_to_ieee32",
    "to_str": "ieee32_to_str", "str_to": "str_to_ieee32",
}


def per_call(path):
    """(function, implementation, mode, set) -> list of ns per call, one per repetition."""
    with open(path) as f:
        data = json.load(f)
    times = defaultdict(list)
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        function, implementation, mode, operand_set = b["run_name"].split("/")[:4]
        ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]] / 4096
        times[(function, implementation, mode, operand_set)].append(ns)
    return times, data.get("context", {})


def main():
    times, context = {}, {}
    for path in sys.argv[1:3]:
        t, context = per_call(path)
        times.update(t)
    print(f"Host: {context.get('host_name', '?')}, {context.get('num_cpus', '?')} CPUs at "
          f"{context.get('mhz_per_cpu', '?')} MHz. Median of the repetitions, ns per call.\n")
    print("| function | mode | set | ieee32 ns | peer | peer ns | ratio ieee32 / peer |")
    print("|---|---|---|---:|---|---:|---:|")
    keys = sorted({(f, m, s) for (f, i, m, s) in times if f in NAMES}, key=lambda k: (list(NAMES).index(k[0]), k[1], k[2]))
    for function, mode, operand_set in keys:
        mine = times.get((function, LIBRARY, mode, operand_set))
        if not mine:
            continue
        mine_ns = statistics.median(mine)
        peers = sorted(i for (f, i, m, s) in times if (f, m, s) == (function, mode, operand_set) and i != LIBRARY)
        for peer in peers:
            peer_ns = statistics.median(times[(function, peer, mode, operand_set)])
            print(f"| `{NAMES[function]}` | {mode} | {operand_set} | {mine_ns:.2f} | {peer} | "
                  f"{peer_ns:.2f} | {mine_ns / peer_ns:.2f} |")
    floor = {k: statistics.median(v) for k, v in times.items() if k[0] == "call"}
    if floor:
        text = ", ".join(f"{m} {s} {ns:.2f} ns" for (_, _, m, s), ns in sorted(floor.items()))
        print(f"\nThe call alone (an empty out-of-line function, same harness): {text}.")
    if len(sys.argv) > 3:
        print("\n| function | instructions per call (callgrind, both sets; peers: `__*sf3` compiler-rt, "
              "`peer_from_chars` std::from_chars<float>, `peer_snprintf` snprintf \"%.5f\") |")
        print("|---|---:|")
        with open(sys.argv[3]) as f:
            for line in f:
                name, calls, total = line.split()
                print(f"| `{name}` | {int(total) / int(calls):.1f} |")


if __name__ == "__main__":
    main()
