#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Flash report of a bare-metal build (cmake/toolchain-cortex-m.cmake or
cmake/toolchain-riscv32.cmake, -DIEEE32_FIRMWARE=ON).

    tools/cortex-m-size.py BUILD_DIR

Reads the linked images, not the archive, with the build's own nm and objdump (flash.py): for
each exported function that the image's main calls (the exported functions are read from
ieee32.h) the bytes of its own code, of the library code and read-only tables it reaches and of
every helper it pulls in (libgcc's and the C library's), followed through the calls of the
disassembly (a table is reached when a reached function's literal pool, or on RISC-V its
address arithmetic, points into it); then each image's total. Fails when any function of the
library reaches a floating-point helper or a 64-bit division helper, or when an image holds a
helper's lookup table (libgcc's __clz_tab, which its C count of leading zeros reads).
"""
import re
import sys

import flash
from exported import exported

FORBIDDEN = re.compile(
    r"^__aeabi_([fd]|[il]2[fd]|[ul]*ldivmod)|^__(add|sub|mul|div|neg|cmp|eq|ne|lt|le|gt|ge|un)[sdt]f[23]"
    r"|^__(fix|float|extend|trunc)|^__u?divmoddi4$|^__u?divdi3$|^__u?moddi3$")


TABLES = ["__clz_tab"]


def main(build):
    tools = flash.binutils(build)
    symbols = flash.defined_symbols(f"{build}/src/libieee32.a", tools)
    data = {name for kind, name in symbols if kind in "RrVvDdu"}
    library = {name for kind, name in symbols if kind in "TtWw"} | data
    status = 0
    for name in ("ieee32-firmware", "ieee32-firmware-numeric", "ieee32-firmware-every"):
        image = flash.Image(f"{build}/tests/baremetal/{name}.elf", tools, data)
        roots = [f for f in exported() if f in image.calls("main")]
        print(f"{name}.elf: bytes of code and tables, helpers included")
        print(f"  {'function':<16} {'own':>5} {'reached':>8}  helpers (bytes)")
        for root in roots:
            nodes = image.reached([root])
            helpers = sorted((image.name(n), n) for n in nodes if not image.names(n) & library)
            listed = " ".join(f"{shown} ({image.own(n)})" for shown, n in helpers) or "none"
            print(f"  {root:<16} {image.size(image.at[root]):>5} {image.size(nodes):>8}  {listed}")
            for helper in sorted({alias for _, n in helpers for alias in image.names(n)}):
                if FORBIDDEN.search(helper):
                    print(f"error: {root} reaches {helper}", file=sys.stderr)
                    status = 1
        for table in sorted(image.defined() & set(TABLES)):
            print(f"error: {image.path} holds the lookup table {table}", file=sys.stderr)
            status = 1
        nodes = image.reached(roots)
        own = image.size(n for n in nodes if image.names(n) & library)
        helpers = image.size(n for n in nodes if not image.names(n) & library)
        print(f"  all {len(roots)}: {own + helpers} bytes ({own} library, {helpers} helpers)\n")
    return status


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
