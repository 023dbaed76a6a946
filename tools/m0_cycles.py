#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Mean cycles per call on an emulated Cortex-M0, the library beside libgcc's and newlib's peers.

    tools/m0_cycles.py IMAGE_O2 IMAGE_OS [CALLS]

Each IMAGE is bench/cortex-m's ieee32-cycles.elf, with the library built -O2 or -Os (the peers
are the same code in both). The functions are called one by one from here, on operands made
with a fixed seed (emulator/operands.py), and every instruction they execute is priced with the
Cortex-M0's timings (emulator/cortex_m0.py: zero-wait-state memory, single-cycle multiplier):
most instructions 1 cycle; LDR/STR 2; LDM/STM/PUSH 1 + N registers; POP 1 + N, plus 3 when it
loads PC; B and taken conditional branches 3, not taken 1; BL 4; BX/BLX 3; ADD or MOV into PC
3. The caller's BL (4) is counted in every call. Prints a Markdown table; the figures are no
pass/fail.
"""
import sys

from emulator import library
from emulator.cortex_m0 import Machine
from emulator.operands import operand_sets
from exported import exported


# Cycles aimed at on the headline sets, beside the ratio.
TARGETS = {"ieee32_add_u": 70, "ieee32_sub_u": 70, "ieee32_mul_u": 62, "ieee32_div_u": 80,
           "ieee32_inv_u": 75, "ieee32_sqrt_u": 65}


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    untimed = [f for f in exported() if f not in {row[1] for row in library.ROWS}]
    if untimed:
        print(f"not timed: {', '.join(untimed)}", file=sys.stderr)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = operand_sets(calls)
    fast, small = (library.measure(Machine(path), sets) for path in argv[1:3])
    library.table(fast, small, "cycles", lambda peer: library.shown_peer(peer, "newlib"),
                  lambda lib, ratio: f"≤ {ratio}" + (f", ≤ {TARGETS[lib]}" if lib in TARGETS else ""),
                  library.PUBLISHED["m0"])
    print(f"\nMean cycles per call over {calls} operands a row ({max(calls // 4, 1)} for the text"
          " functions), the caller's BL included; peers from the -Os image; best published: the best"
          " published hand-written Cortex-M library (its Cortex-M0 build flushes subnormals), on the"
          " headline set.")


if __name__ == "__main__":
    main(sys.argv)
