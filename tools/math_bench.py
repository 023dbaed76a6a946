#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The math functions on an emulated core: cycles (Cortex-M0, Cortex-M3) or instructions
(RV32) per call of ieee32's functions beside the C library's of the same names in one image,
then the flash of images that call only some of them.

    tools/math_bench.py IMAGE_O2 IMAGE_OS [CALLS]

Each IMAGE is bench/math's ieee32-math-calls.elf of a bare-metal build with -DIEEE32_FIRMWARE=ON,
the library built -O2 or -Os; the core is the build's (IEEE32_CORTEX_CPU cortex-m0 or
cortex-m3, priced as tools/m0_cycles.py and tools/m3_cycles.py price it, or
IEEE32_RISCV_ARCH, counted as tools/rv32_instructions.py counts). The peers are newlib's libm
on Arm and picolibc's on RISC-V, on libgcc's soft-float helpers, renamed newlib_expf,
picolibc_expf ... in the image (bench/math/CMakeLists.txt) and shown from the -Os image. The
rows are bench/math/functions.txt, read from beside the image: one line a function and
operand set (its name, arity, operands, the ieee32 target that defines it, and where there
are any the best published figure and the target ratio, per core); its `image` lines name the
flash rows. Each row calls the function on CALLS operands (300 by default) drawn uniformly from
its intervals with a seed of their text (emulator/operands.py), the call included in the
figure. A function whose target this build lacks shows only its peer.

After the table, the results more than one unit in the last place from Python's double-precision
function rounded to binary32, where Python's math module has one: a wrong call shows there.
Flash: bytes of code and of the tables reached, helpers included, in the -Os image, counted as
the size report counts them (flash.py). Fails when an image links ieee32's float runtime
(its map file names libieee32-runtime.a), since the peers must run on libgcc's helpers; a
function that the map shows coming from no ieee32 archive is priced for its peer alone.
Prints Markdown tables; the figures are no pass/fail.
"""
import math
import pathlib
import re
import sys

import flash
from emulator.cortex_m0 import Machine as CortexM0
from emulator.cortex_m0 import STOP as M0_STOP
from emulator.cortex_m3 import CortexM3
from emulator.library import mean
from emulator.operands import interval_operands, operand_kinds, value_of, word_of
from emulator.rv32 import Machine as RV32
from emulator.rv32 import STOP as RV32_STOP

# The build's core: the key of the list's per-core fields, the machine, the unit, the peers' C
# library and what the figure includes.
CORES = {
    "cortex-m0": ("m0", CortexM0, "cycles", "newlib", "the caller's BL included"),
    "cortex-m3": ("m3", CortexM3, "cycles", "newlib", "the caller's BL included"),
    "rv32imc": ("rv32", RV32, "instructions", "picolibc", "the call included"),
    "rv32ec": ("rv32e", RV32, "instructions", "picolibc", "the call included"),
}

# Where a function that stores through a pointer (frexpf's exponent, modff's integral part)
# stores: a word above the calls' return address, which no call's stack reaches.
SCRATCH = {"m0": M0_STOP + 0x40, "m3": M0_STOP + 0x40, "rv32": RV32_STOP + 0x40, "rv32e": RV32_STOP + 0x40}


class Row:
    """One line of functions.txt."""

    def __init__(self, line):
        fields = line.split()
        if len(fields) < 4:
            raise ValueError(f"functions.txt: too few fields in {line!r}")
        self.name, self.operands, self.target = fields[0], fields[2], fields[3]
        self.arity = int(fields[1])
        self.bar, self.ratio = (per_core(f) for f in (fields[4:] + ["-", "-"])[:2])
        if self.operands.count("x") + 1 != self.arity:
            raise ValueError(f"functions.txt: {self.name} takes {self.arity} operands, not {self.operands}")


def per_core(field):
    """{core: figure} of "m0=67,m3=40", {"": figure} of one figure for every core, {} of "-"."""
    if field == "-":
        return {}
    return dict(part.split("=", 1) if "=" in part else ("", part) for part in field.split(","))


def for_core(figures, core):
    return figures.get(core, figures.get("", ""))


def read_list(path):
    rows, images = [], []
    for line in pathlib.Path(path).read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.split()[0] == "image":
            images.append(line.split()[1:])
        else:
            rows.append(Row(line))
    return rows, images


def build_setting(build, name):
    with open(build / "CMakeCache.txt") as cache:
        for line in cache:
            if line.startswith(name + ":"):
                return line.strip().split("=", 1)[1]
    return None


def definitions(map_path):
    """{symbol: the input file (archive(member)) whose section defines it}, from a GNU ld map."""
    defined, current = {}, None
    for line in pathlib.Path(map_path).read_text().splitlines():
        section = re.match(r"^\s*\S*\s+0x[0-9a-f]+\s+0x[0-9a-f]+\s+(\S+)$", line)
        if section:
            current = section.group(1)
            continue
        symbol = re.match(r"^\s+0x[0-9a-f]+\s+([A-Za-z_.$][\w.$]*)$", line)
        if symbol and current:
            defined[symbol.group(1)] = current
    return defined


def ieee32_functions(image, rows):
    """(the names of rows that the image takes from an ieee32 archive, {name: archive} of those
    it takes from another); exits when the image links the float runtime. Where the listed
    target lacks a function, picolibc's libc.a, which holds its libm, supplies its own under
    ieee32's name: such a row is priced for the peer alone."""
    map_path = pathlib.Path(image).with_suffix(".map")
    if "libieee32-runtime.a(" in map_path.read_text():
        sys.exit(f"{image} links ieee32's float runtime (libieee32-runtime.a): the C library's "
                 "functions must run on libgcc's helpers")
    defined = definitions(map_path)
    present, foreign = set(), {}
    for name in {row.name for row in rows} & set(defined):
        archive = defined[name].split("(")[0]
        if re.search(r"(^|/)libieee32[\w-]*\.a$", archive):
            present.add(name)
        else:
            foreign[name] = pathlib.Path(archive).name
    return present, foreign


def ulps(a, b):
    """The distance of two finite words in units in the last place."""
    def ordered(w):
        return w if w < 0x80000000 else 0x80000000 - w
    return abs(ordered(a) - ordered(b))


def reference(name, args, kinds):
    """Python's double-precision function rounded to binary32, where there is one (of the
    float and int arguments; none for a function that stores through a pointer)."""
    function = getattr(math, name[:-1], None) if name.endswith("f") and "pointer" not in kinds else None
    try:
        value = float(function(*(value_of(w) if kind == "float" else w - (w >> 31 << 32)
                                 for w, kind in zip(args, kinds))))
        return word_of(value) if math.isfinite(value) else None
    except (TypeError, ValueError, OverflowError, ZeroDivisionError):
        return None


def price(machine, name, operands):
    """(mean cost per call, the results)."""
    costs, results = [], []
    for args in operands:
        r0, _, cost = machine.call(name, args)
        costs.append(cost)
        results.append(r0)
    return mean(costs), results


def far(name, operands, kinds, results):
    """How many results lie more than one unit in the last place from the reference."""
    count = 0
    for args, r in zip(operands, results):
        expected = reference(name, args, kinds)
        count += expected is not None and ulps(expected, r) > 1
    return count


def cell(figure, digits=0):
    return "–" if figure is None else f"{figure:.{digits}f}"


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    images = argv[1:3]
    calls = int(argv[3]) if len(argv) == 4 else 300
    builds = [flash.build_of(image) for image in images]
    cpus = {build_setting(b, "IEEE32_CORTEX_CPU") or build_setting(b, "IEEE32_RISCV_ARCH") for b in builds}
    if len(cpus) != 1 or next(iter(cpus)) not in CORES:
        sys.exit(f"the images are of {', '.join(sorted(map(str, cpus)))}: one of {', '.join(CORES)} needed")
    core, machine_of, unit, libc, call_note = CORES[cpus.pop()]
    rows, flash_rows = read_list(pathlib.Path(images[1]).parent / "functions.txt")
    (present_fast, foreign), (present_small, _) = (ieee32_functions(image, rows) for image in images)
    present = [present_fast, present_small]
    fast, small = (machine_of(image) for image in images)

    absent = sorted({row.name for row in rows} - present[0] - present[1])
    if absent:
        supplied = "".join(f"; {archive} supplies {', '.join(sorted(n for n in foreign if foreign[n] == archive))}"
                           for archive in sorted(set(foreign.values())))
        print(f"not from ieee32 in these images (the build lacks their target, or it lacks them): "
              f"{', '.join(absent)}{supplied}", file=sys.stderr)
    print(f"| function | operands | ieee32 -O2 | ieee32 -Os | peer | peer {unit} | ratio -O2 / -Os | "
          "target | best published |")
    print("|---|---|---:|---:|---|---:|---:|---:|---:|")
    wrong = []
    for row in rows:
        operands = interval_operands(row.operands, calls, SCRATCH[core])
        kinds = operand_kinds(row.operands)
        peer, results = price(small, f"{libc}_{row.name}", operands)
        wrong.append((f"{libc} `{row.name}`", row.operands, far(row.name, operands, kinds, results)))
        figures = []
        for machine, names, opt in ((fast, present[0], "-O2"), (small, present[1], "-Os")):
            if row.name in names:
                figure, results = price(machine, row.name, operands)
                figures.append(figure)
                wrong.append((f"ieee32 {opt} `{row.name}`", row.operands, far(row.name, operands, kinds, results)))
            else:
                figures.append(None)
        ratio = ("–" if None in figures else f"{figures[0] / peer:.2f} / {figures[1] / peer:.2f}")
        target = for_core(row.ratio, core)
        print(f"| `{row.name}` ({row.target}) | {row.operands} | {cell(figures[0])} | {cell(figures[1])} | "
              f"{libc} `{row.name}` | {peer:.0f} | {ratio} | {'≤ ' + target if target else ''} | "
              f"{for_core(row.bar, core)} |")
    print(f"\nMean {unit} per call over {calls} operands a row, uniform in the intervals, {call_note}; "
          f"the peers from the -Os image ({libc}'s libm on libgcc's soft-float helpers).")
    far_rows = [f"{who} on {operands} {count}" for who, operands, count in wrong if count]
    print("Results more than one unit in the last place from the double-precision function: "
          + ("; ".join(far_rows) if far_rows else "none") + ".")

    tools = flash.binutils(builds[1])
    data = {name for kind, name in flash.defined_symbols(images[1], tools) if kind in "RrVvDd"}
    graph = flash.Image(images[1], tools, data)
    print(f"\n| an image calling only | ieee32 -Os | {libc} | ratio |")
    print("|---|---:|---:|---:|")
    listed = list(dict.fromkeys(row.name for row in rows))
    for names in flash_rows + [listed]:
        ours = graph.size(graph.reached(names)) if set(names) <= present[1] else None
        theirs = graph.size(graph.reached([f"{libc}_{name}" for name in names]))
        shown = "every listed function" if names is listed else ", ".join(f"`{n}`" for n in names)
        print(f"| {shown} | {cell(ours)} | {theirs} | {'–' if ours is None else f'{ours / theirs:.2f}'} |")
    print("\nBytes of code and of the tables reached, helpers included (tools/flash.py); "
          "– : not in this build.")


if __name__ == "__main__":
    main(sys.argv)
