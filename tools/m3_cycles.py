#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Mean cycles per call on an emulated Cortex-M3 (ARMv7-M), the library beside libgcc's Thumb-2
helpers and newlib's functions in the same image.

    tools/m3_cycles.py IMAGE_O2 IMAGE_OS [CALLS]
    tools/m3_cycles.py --check      # the model on hand-counted instruction sequences

Each IMAGE is bench/cortex-m's ieee32-cycles.elf built with -DIEEE32_CORTEX_CPU=cortex-m3, the
library -O2 or -Os. The calls, the operand sets and the rows are tools/m0_cycles.py's; only the
price of each instruction differs: the Cortex-M3 TRM's timings, with the pipeline refill after
a taken branch taken as 2 cycles, and the model's simplifications, are listed in
emulator/cortex_m3.py. The caller's BL (1 + 2) is counted in every call. Prints a Markdown
table; the figures are no pass/fail.
"""
import sys

from emulator import library
from emulator.cortex_m3 import CortexM3, check
from emulator.operands import operand_sets

# Cycles aimed at on the headline sets, beside the ratio.
TARGETS = {"ieee32_add_u": 36, "ieee32_sub_u": 36, "ieee32_mul_u": 33, "ieee32_div_u": 55,
           "ieee32_inv_u": 50, "ieee32_sqrt_u": 45}


def main(argv):
    if argv[1:] == ["--check"]:
        sys.exit(check())
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = operand_sets(calls)
    fast, small = (library.measure(CortexM3(path), sets) for path in argv[1:3])
    library.table(fast, small, "cycles", lambda peer: library.shown_peer(peer, "newlib"),
                  lambda lib, _: "≤ 0.9" + (f", ≤ {TARGETS[lib]}" if lib in TARGETS else ""),
                  library.PUBLISHED["m3"])
    print(f"\nMean Cortex-M3 cycles per call over {calls} operands a row ({max(calls // 4, 1)} for"
          " the text functions), the caller's BL included; peers from the -Os image; best published:"
          " the best published hand-written Cortex-M library, on the headline set.")


if __name__ == "__main__":
    main(sys.argv)
