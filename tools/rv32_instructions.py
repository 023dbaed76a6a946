#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Mean instructions retired per call on an emulated 32-bit RISC-V core, the library beside
libgcc's soft-float helpers and picolibc's functions in the same image.

    tools/rv32_instructions.py IMAGE_O2 IMAGE_OS [CALLS]
    tools/rv32_instructions.py --check MINSTRET_IMAGE   # the counting against minstret

Each IMAGE is bench/riscv32's ieee32-instructions.elf (cmake/toolchain-riscv32.cmake), with the
library built -O2 or -Os; the peers are the same code in both. The calls, the operand sets and
the rows are tools/m0_cycles.py's, with libgcc's RISC-V names for its helpers (__addsf3 for
__aeabi_fadd and so on; the comparisons are __eqsf2, __ltsf2, __lesf2 and __unordsf2, which
return an ordering rather than a truth value). Every instruction counts 1, as minstret would,
the caller's call included (emulator/rv32.py); RV32 cores differ in the cycles an instruction
takes (a taken branch, a load, a multiply), so this is the one core-independent figure. rv32e
and rv32ec images (ilp32e) are read from the ELF flags. Prints a Markdown table; the figures
are no pass/fail.

--check runs bench/riscv32's ieee32-minstret.elf on qemu-system-riscv32 -icount shift=0, which
reads minstret around calls, makes the same calls here and fails unless every count, less the
reading's overhead (measured on a function that only returns), is this tool's.
"""
import sys

from emulator import library
from emulator.operands import operand_sets
from emulator.rv32 import HELPERS, Machine, check

TEXT = ("ieee32_to_str", "str_to_ieee32", "ieee32_to_chars", "ieee32_from_chars")


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        sys.exit(check(argv[2]))
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = operand_sets(calls)
    machines = [Machine(path) for path in argv[1:3]]
    fast, small = (library.measure(m, sets) for m in machines)
    rve = machines[1].rve

    def target(lib, _):
        if rve:
            return "≤ 1.5" if lib == "ieee32_sqrt_u" else ""
        return "" if lib in TEXT else "≤ 0.8"

    library.table(fast, small, "instructions", lambda peer: library.shown_peer(peer, "picolibc", HELPERS),
                  target)
    print(f"\nMean instructions per call over {calls} operands a row ({max(calls // 4, 1)} for the"
          " text functions), the call included; peers from the -Os image.")


if __name__ == "__main__":
    main(sys.argv)
