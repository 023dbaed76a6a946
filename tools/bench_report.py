#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns Google Benchmark JSON (names FUNCTION/IMPLEMENTATION/MODE/SET), one file per suite and
pass, and callgrind counts into the Markdown report of tools/bench-report.sh.
  bench_report.py [--instructions FILE] PASS.json ..."""
import json
import statistics
import sys
from collections import defaultdict

from exported import exported

LIBRARY = "ieee32"


def short_name(function):
    """The benchmarks' name of an exported function: add for ieee32_add_u, to_ll for
    ieee32_to_ll, to_u for ieee32_to_u, ll_to for ll_to_ieee32."""
    if function.endswith("_to_ieee32"):
        return function[:-len("_ieee32")]
    name = function[len("ieee32_"):]
    return name if name.startswith("to_") else name[:-len("_u")]


# short name -> exported function, in the header's order
NAMES = {short_name(f): f for f in exported()}


def per_call(path):
    """(function, implementation, mode, set) -> ns per call in this pass."""
    with open(path) as f:
        data = json.load(f)
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        function, implementation, mode, operand_set = b["run_name"].split("/")[:4]
        ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]] / 4096
        times[(function, implementation, mode, operand_set)] = ns
    return times, data.get("context", {})


def main():
    args = sys.argv[1:]
    instructions = None
    if args[:1] == ["--instructions"]:
        instructions, args = args[1], args[2:]

    times = defaultdict(list)   # key -> ns per call, one per pass
    ratios = defaultdict(list)  # (function, mode, set, peer) -> ratio within each pass
    context = {}
    for path in args:
        run, context = per_call(path)
        for key, ns in run.items():
            times[key].append(ns)
        for (function, implementation, mode, operand_set), ns in run.items():
            mine = run.get((function, LIBRARY, mode, operand_set))
            if function in NAMES and implementation != LIBRARY and mine:
                ratios[(function, mode, operand_set, implementation)].append(mine / ns)

    passes = max((len(v) for v in times.values()), default=0)
    print(f"Host: {context.get('host_name', '?')}, {context.get('num_cpus', '?')} CPUs at "
          f"{context.get('mhz_per_cpu', '?')} MHz. {passes} passes; ns per call and the ratio "
          "ieee32 / peer are medians over the passes, each ratio taken within one pass.\n")
    print("| function | mode | set | ieee32 ns | peer | peer ns | ratio ieee32 / peer | lowest – highest |")
    print("|---|---|---|---:|---|---:|---:|---:|")
    order = list(NAMES)
    for function, mode, operand_set, peer in sorted(ratios, key=lambda k: (order.index(k[0]), k[1], k[2], k[3])):
        r = ratios[(function, mode, operand_set, peer)]
        mine_ns = statistics.median(times[(function, LIBRARY, mode, operand_set)])
        peer_ns = statistics.median(times[(function, peer, mode, operand_set)])
        print(f"| `{NAMES[function]}` | {mode} | {operand_set} | {mine_ns:.2f} | {peer} | "
              f"{peer_ns:.2f} | {statistics.median(r):.2f} | {min(r):.2f} – {max(r):.2f} |")

    floor = {k: statistics.median(v) for k, v in times.items() if k[0] == "call"}
    if floor:
        text = ", ".join(f"{m} {s} {ns:.2f} ns" for (_, _, m, s), ns in sorted(floor.items()))
        print(f"\nThe call alone (an empty out-of-line function, same harness): {text}.")

    if instructions:
        print("\n| function | instructions per call (callgrind, both sets; peers: `__*sf3` compiler-rt, "
              "`peer_from_chars` std::from_chars<float>, `peer_snprintf` snprintf \"%.5f\") |")
        print("|---|---:|")
        with open(instructions) as f:
            for line in f:
                name, calls, total = line.split()
                # A function inlined into its callers (link-time optimisation) is never entered.
                count = f"{int(total) / int(calls):.1f}" if total.isdigit() and int(calls) else "inlined, not counted"
                print(f"| `{name}` | {count} |")


if __name__ == "__main__":
    main()
