#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The float runtime on an emulated Cortex-M0: cycles per helper beside libgcc's, cycles of the
sample float programs with each, and flash.

    tools/m0_runtime_cycles.py BUILD_O2 BUILD_OS [CALLS]

Each BUILD is a Cortex-M0 build with IEEE32_FIRMWARE=ON (-O2 and -Os). The helpers are priced
in bench/cortex-m's ieee32-runtime-cycles.elf, which holds the runtime and a renamed copy of
libgcc's helpers (libgcc's are the same code in both builds; shown from -Os); the programs are
tests/baremetal's ieee32-floats-microbit-libgcc.elf and -runtime.elf, each program function
called once, its whole run priced (the float work and the loops around it, the same code in
both images). Instruction timings and the caller's BL as in tools/m0_cycles.py
(emulator/cortex_m0.py). Flash: the sample programs' images whole (their code sections), and
what an image calling every run-time ABI helper of the runtime reaches, counted as the size
report counts it (flash.py) in ieee32-runtime-cycles.elf. Prints Markdown tables; the figures
are no pass/fail.
"""
import os
import random
import sys

import flash
from emulator.cortex_m0 import Machine
from emulator.library import mean
from emulator.operands import operand_sets
from exported import exported

PROGRAM_LONGEST = 100_000_000  # instructions: a whole sample program is one call

# The best published Cortex-M0 figures (hand-written assembly, cycles per call with the call,
# correctly rounded, subnormals flushed): the bar to reach.
PUBLISHED = {"add": 76, "subtract": 78, "multiply": 62, "divide": 83, "square root": 67}

ROWS = [  # (what, helper without its prefix, operand set, target ratio)
    ("add", "aeabi_fadd", "normal", 0.8),
    ("add", "aeabi_fadd", "exponents within 16", 0.8),
    ("subtract", "aeabi_fsub", "normal", 0.8),
    ("subtract", "aeabi_fsub", "exponents within 16", 0.8),
    ("multiply", "aeabi_fmul", "normal", 0.8),
    ("multiply", "aeabi_fmul", "exponents within 16", 0.8),
    ("divide", "aeabi_fdiv", "normal", 0.8),
    ("divide", "aeabi_fdiv", "exponents within 16", 0.8),
    ("a == b", "aeabi_fcmpeq", "exponents within 16", 0.8),
    ("a < b", "aeabi_fcmplt", "normal", 0.8),
    ("a <= b", "aeabi_fcmple", "normal", 0.8),
    ("a >= b", "aeabi_fcmpge", "normal", 0.8),
    ("a > b", "aeabi_fcmpgt", "normal", 0.8),
    ("unordered", "aeabi_fcmpun", "normal", 0.8),
    ("a <= b, flags", "aeabi_cfcmple", "normal", 0.8),
    ("float → int32", "aeabi_f2iz", "1 ≤ magnitude < 2^31", 0.8),
    ("float → uint32", "aeabi_f2uiz", "1 ≤ y < 2^32", 0.8),
    ("float → int64", "aeabi_f2lz", "1 ≤ magnitude < 2^63", 0.8),
    ("float → uint64", "aeabi_f2ulz", "1 ≤ y < 2^64", 0.8),
    ("int32 → float", "aeabi_i2f", "random bit lengths", 0.8),
    ("uint32 → float", "aeabi_ui2f", "random bit lengths", 0.8),
    ("int64 → float", "aeabi_l2f", "random bit lengths", 0.8),
    ("uint64 → float", "aeabi_ul2f", "random bit lengths", 0.8),
    ("float → double", "aeabi_f2d", "normal", 0.8),
    ("double → float", "aeabi_d2f", "in the float range", 0.8),
]

# The library's functions on the same bodies (or kernels) under the library's contract: the
# runtime's cost beyond them is that of IEEE's rules.
LIBRARY = {"aeabi_fadd": "ieee32_add_u", "aeabi_fsub": "ieee32_sub_u", "aeabi_fmul": "ieee32_mul_u",
           "aeabi_fdiv": "ieee32_div_u"}

PROGRAMS = ["biquad", "pid", "vectors", "sums", "newton", "polynomials", "conversions"]


def helper_sets(calls):
    base = operand_sets(calls)
    rng = random.Random(17)
    doubles = []
    for _ in range(calls):
        e = rng.randint(1023 - 126, 1023 + 127)
        d = (rng.getrandbits(1) << 63) | (e << 52) | rng.getrandbits(52)
        doubles.append((d & 0xFFFFFFFF, d >> 32))
    one = lambda xs: [(x & 0xFFFFFFFF,) for x in xs]  # noqa: E731
    return {
        "normal": base["pairs"], "exponents within 16": base["close"],
        "1 ≤ magnitude < 2^31": one(base["in_int32"]), "1 ≤ y < 2^32": one(base["in_uint32"]),
        "1 ≤ magnitude < 2^63": one(base["in_range"]), "1 ≤ y < 2^64": one(base["in_uint64"]),
        "random bit lengths": None,  # per helper below
        "int32": one(base["int32"]), "uint32": one(base["uint32"]),
        "int64": [(n & 0xFFFFFFFF, (n >> 32) & 0xFFFFFFFF) for n in base["integers"]],
        "uint64": [(n & 0xFFFFFFFF, n >> 32) for n in base["uint64"]],
        "words": one(base["normal"]), "positive": one(base["positive"]),
        "in the float range": doubles,
    }


def operands(sets, helper, label):
    if label == "random bit lengths":
        return sets[{"aeabi_i2f": "int32", "aeabi_ui2f": "uint32", "aeabi_l2f": "int64",
                     "aeabi_ul2f": "uint64"}[helper]]
    if helper == "aeabi_f2d" or helper == "aeabi_fneg":
        return sets["words"]
    return sets[label]


def measure_helpers(path, sets, prefixes):
    m = Machine(path)
    out = {}
    for _, helper, label, _ in ROWS:
        for prefix in prefixes:
            out[(prefix + helper, label)] = mean([m.call(prefix + helper, args)[2]
                                                  for args in operands(sets, helper, label)])
    out["sqrtf"] = mean([m.call("sqrtf", args)[2] for args in sets["positive"]])
    out["ieee32_sqrt_u"] = mean([m.call("ieee32_sqrt_u", args)[2] for args in sets["positive"]])
    for _, helper, label, _ in ROWS:
        if helper in LIBRARY:
            out[(LIBRARY[helper], label)] = mean([m.call(LIBRARY[helper], args)[2] for args in sets[label]])
    return out


def measure_programs(build):
    out = {}
    for helpers in ("libgcc", "runtime"):
        m = Machine(os.path.join(build, "tests", "baremetal", f"ieee32-floats-microbit-{helpers}.elf"))
        for program in PROGRAMS:
            out[(program, helpers)] = m.call("program_" + program, (), longest=PROGRAM_LONGEST)[2]
    return out


def runtime_flash(build, image):
    """The bytes that an image calling every run-time ABI helper of the runtime holds, from
    ieee32-runtime-cycles.elf with flash.py's counter: the runtime's helpers and internal
    functions, the library's functions they call, and libgcc's helpers they reach."""
    tools = flash.binutils(build)
    archive = os.path.join(build, "src", "runtime", "libieee32-runtime.a")
    runtime = {name for _, name in flash.defined_symbols(archive, tools)}
    symbols = flash.defined_symbols(os.path.join(build, "src", "libieee32.a"), tools)
    library = {name for _, name in symbols}
    graph = flash.Image(image, tools, {name for kind, name in symbols if kind in "RrVvDdu"})
    nodes = graph.reached(sorted(n for n in runtime if n.startswith("__aeabi_")))
    own = {n for n in nodes if graph.names(n) & runtime}
    called = {n for n in nodes - own if graph.names(n) & library}
    return {"runtime": graph.size(own), "library": graph.size(called),
            "helpers": graph.size(nodes - own - called),
            "called": sorted({name for n in called for name in graph.names(n)} & set(exported()))}


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = helper_sets(calls)
    images = [os.path.join(b, "bench", "cortex-m", "ieee32-runtime-cycles.elf") for b in argv[1:3]]
    fast = measure_helpers(images[0], sets, ("__",))
    small = measure_helpers(images[1], sets, ("__", "libgcc_"))

    print("| helper | operands | runtime -O2 | runtime -Os | libgcc | ratio -O2 / -Os | target | best published | library -O2 / -Os |")
    print("|---|---|---:|---:|---:|---:|---:|---:|---:|")
    for what, helper, label, target in ROWS:
        ours_fast, ours_small = fast[("__" + helper, label)], small[("__" + helper, label)]
        peer = small[("libgcc_" + helper, label)]
        bar = PUBLISHED.get(what, "")
        body = (f"{fast[(LIBRARY[helper], label)]:.0f} / {small[(LIBRARY[helper], label)]:.0f}"
                if helper in LIBRARY else "")
        print(f"| {what} (`__{helper}`) | {label} | {ours_fast:.0f} | {ours_small:.0f} | {peer:.0f} | "
              f"{ours_fast / peer:.2f} / {ours_small / peer:.2f} | ≤ {target} | {bar} | {body} |")
    print(f"| square root (`sqrtf`, ieee32::runtime_sqrtf) | positive normal | {fast['sqrtf']:.0f} | "
          f"{small['sqrtf']:.0f} | | | | {PUBLISHED['square root']} | "
          f"{fast['ieee32_sqrt_u']:.0f} / {small['ieee32_sqrt_u']:.0f} |")
    print(f"\nMean cycles per call over {calls} operands a row, the caller's BL included; the last column"
          " is the library's function on the same body under its own contract (ieee32_add_u ...; for sqrtf"
          " ieee32_sqrt_u).\n")

    programs = [measure_programs(b) for b in argv[1:3]]
    print("| sample program | libgcc -O2 | runtime -O2 | ratio | libgcc -Os | runtime -Os | ratio |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    totals = [[0, 0], [0, 0]]
    for program in PROGRAMS:
        cells = []
        for i, p in enumerate(programs):
            g, r = p[(program, "libgcc")], p[(program, "runtime")]
            totals[i][0] += g
            totals[i][1] += r
            cells += [f"{g}", f"{r}", f"{r / g:.2f}"]
        print(f"| {program} | " + " | ".join(cells) + " |")
    cells = []
    for g, r in totals:
        cells += [f"{g}", f"{r}", f"{r / g:.2f}"]
    print("| all (target ≤ 0.65) | " + " | ".join(cells) + " |")

    print("\n| flash, Cortex-M0 | -O2 | -Os |")
    print("|---|---:|---:|")
    for helpers in ("libgcc", "runtime"):
        sizes = [flash.section_bytes(os.path.join(b, "tests", "baremetal", f"ieee32-floats-microbit-{helpers}.elf"),
                                     flash.binutils(b)) for b in argv[1:3]]
        print(f"| sample programs' image, {helpers} helpers (text) | {sizes[0]} | {sizes[1]} |")
    fast, small = (runtime_flash(b, path) for b, path in zip(argv[1:3], images))
    called = ", ".join(f"`{name}`" for name in sorted(set(fast["called"]) | set(small["called"])))
    print(f"| the runtime's run-time ABI helpers | {fast['runtime']} | {small['runtime']} |")
    print(f"| the library's functions they call ({called}) | {fast['library']} | {small['library']} |")
    print(f"| libgcc's helpers they reach | {fast['helpers']} | {small['helpers']} |")
    print(f"| together (target ≤ 2048 at -Os) | {sum(fast[k] for k in ('runtime', 'library', 'helpers'))} | "
          f"{sum(small[k] for k in ('runtime', 'library', 'helpers'))} |")


if __name__ == "__main__":
    main(sys.argv)
