#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Flash report of a bare-metal build (cmake/toolchain-cortex-m.cmake or
cmake/toolchain-riscv32.cmake, -DIEEE32_FIRMWARE=ON).

    tools/cortex-m-size.py BUILD_DIR

Reads the linked images, not the archive, with the build's own nm and objdump: for each exported
function that the image's main calls (the exported functions are read from ieee32.h) the bytes
of its own code, of the library code and read-only tables it reaches and of every helper it
pulls in (libgcc's and the C library's), followed through the calls of the disassembly (a table
is reached when a reached function's literal pool, or on RISC-V its address arithmetic, points
into it); then each image's total. Fails when any function of the library reaches a floating-point helper or a
64-bit division helper, or when an image holds a helper's lookup table (libgcc's __clz_tab,
which its C count of leading zeros reads).
"""
import re
import subprocess
import sys

from exported import exported

FORBIDDEN = re.compile(
    r"^__aeabi_([fd]|[il]2[fd]|[ul]*ldivmod)|^__(add|sub|mul|div|neg|cmp|eq|ne|lt|le|gt|ge|un)[sdt]f[23]"
    r"|^__(fix|float|extend|trunc)|^__u?divmoddi4$|^__u?divdi3$|^__u?moddi3$")


TABLES = ["__clz_tab"]
TOOLS = {}  # "nm" and "objdump" of the build, from its CMake cache


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def defined(image):
    return {line.split()[-1] for line in run(TOOLS["nm"], "--defined-only", image).splitlines()}


def functions(image, data_names):
    """{name: (bytes, callees)} for the code symbols of image, callees taken from its branches
    (Arm's B and BL forms, RISC-V's JAL and J), and for the data objects named in data_names
    (bytes, no callees), each the callee of the functions that point into it."""
    sizes, objects = {}, []
    for line in run(TOOLS["nm"], "-S", "-C", "--defined-only", image).splitlines():
        parts = line.split(maxsplit=3)
        if len(parts) == 4 and parts[3] in data_names:  # before the code: a linker may put
            sizes[parts[3]] = int(parts[1], 16)           # small tables in a text section
            objects.append((int(parts[0], 16), int(parts[1], 16), parts[3]))
        elif len(parts) == 4 and parts[2] in "TtWw":
            sizes[parts[3]] = int(parts[1], 16)
    calls, current, high = {}, None, {}
    for line in run(TOOLS["objdump"], "-d", "-C", image).splitlines():
        header = re.match(r"^[0-9a-f]+ <(.+)>:$", line)
        if header:
            current = header.group(1)
            calls.setdefault(current, set())
            continue
        branch = re.search(
            r"\s(bl|b|b\.n|b\.w|blx|jal|j)\s+(?:[a-z0-9]+,)?[0-9a-f]+ <([^>+]+)(\+0x[0-9a-f]+)?>", line)
        if current and branch and branch.group(2) != current and branch.group(3) is None:
            calls[current].add(branch.group(2))
        # A pointer: an Arm literal-pool word, an address objdump names, or RISC-V's LUI and ADDI.
        addresses = []
        pointer = re.search(r"\.word\s+0x([0-9a-f]+)|#\s*([0-9a-f]+) <", line)
        if pointer:
            addresses.append(int(pointer.group(1) or pointer.group(2), 16))
        upper = re.search(r"\slui\s+(\w+),0x([0-9a-f]+)", line)
        if upper:
            high[upper.group(1)] = int(upper.group(2), 16) << 12
        lower = re.search(r"\saddi\s+\w+,(\w+),(-?\d+)$", line)
        if lower and lower.group(1) in high:
            addresses.append((high[lower.group(1)] + int(lower.group(2))) & 0xFFFFFFFF)
        if current:
            calls[current].update(n for start, size, n in objects for a in addresses
                                  if start <= a < start + size)
    return {name: (sizes.get(name, 0), calls.get(name, set())) for name in set(sizes) | set(calls)}


def reached(graph, roots):
    seen, stack = set(), list(roots)
    while stack:
        name = stack.pop()
        if name not in seen and name in graph:
            seen.add(name)
            stack.extend(graph[name][1])
    return seen


def main(build):
    with open(f"{build}/CMakeCache.txt") as cache:
        for line in cache:
            tool = re.match(r"CMAKE_(NM|OBJDUMP):FILEPATH=(.+)$", line.strip())
            if tool:
                TOOLS[tool.group(1).lower()] = tool.group(2)
    archive = f"{build}/src/libieee32.a"
    symbols = [line.split(maxsplit=2) for line in run(
        TOOLS["nm"], "-C", "--defined-only", archive).splitlines()]
    symbols = [parts for parts in symbols if len(parts) == 3]
    data = {name for _, kind, name in symbols if kind in "RrVvDdu"}
    library = {name for _, kind, name in symbols if kind in "TtWw"} | data
    status = 0
    for name in ("ieee32-firmware", "ieee32-firmware-numeric", "ieee32-firmware-every"):
        image = f"{build}/tests/baremetal/{name}.elf"
        graph = functions(image, data)
        roots = [f for f in exported() if f in graph["main"][1]]
        print(f"{image.rsplit('/', 1)[1]}: bytes of code and tables, helpers included")
        print(f"  {'function':<16} {'own':>5} {'reached':>8}  helpers (bytes)")
        for root in roots:
            names = reached(graph, [root])
            helpers = sorted(n for n in names if n not in library)
            total = sum(graph[n][0] for n in names)
            listed = " ".join(f"{n} ({graph[n][0]})" for n in helpers) or "none"
            print(f"  {root:<16} {graph[root][0]:>5} {total:>8}  {listed}")
            for n in helpers:
                if FORBIDDEN.search(n):
                    print(f"error: {root} reaches {n}", file=sys.stderr)
                    status = 1
        for table in sorted(defined(image) & set(TABLES)):
            print(f"error: {image} holds the lookup table {table}", file=sys.stderr)
            status = 1
        names = reached(graph, roots)
        own = sum(graph[n][0] for n in names if n in library)
        helpers = sum(graph[n][0] for n in names if n not in library)
        print(f"  all {len(roots)}: {own + helpers} bytes ({own} library, {helpers} helpers)\n")
    return status


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
