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
the caller's call included; RV32 cores differ in the cycles an instruction takes (a taken
branch, a load, a multiply), so this is the one core-independent figure. rv32e and rv32ec
images (ilp32e) are read from the ELF flags. Prints a Markdown table; the figures are no
pass/fail.

--check runs bench/riscv32's ieee32-minstret.elf on qemu-system-riscv32 -icount shift=0, which
reads minstret around calls, makes the same calls here and fails unless every count, less the
reading's overhead (measured on a function that only returns), is this tool's.
"""
import struct
import subprocess
import sys
import tempfile

from elftools.elf.elffile import ELFFile
from unicorn import UC_ARCH_RISCV, UC_HOOK_CODE, UC_MODE_RISCV32, Uc
from unicorn import riscv_const as rv

import m0_cycles as m0

STACK = 0x7F000000, 0x100000  # base and size of the stack the calls run on
STOP = STACK[0] + STACK[1] - 0x100  # return address of every call
ARGUMENTS = [rv.UC_RISCV_REG_A0 + i for i in range(8)]
EF_RISCV_RVE = 0x8
# Functions returning an 8-byte struct: the Arm EABI passes a pointer to it as the first
# argument, both RISC-V ABIs return it in a0 and a1.
STRUCT_RETURNS = {"ieee32_from_chars"}

# The Arm EABI names tools/m0_cycles.py calls, and libgcc's RISC-V helpers that do the same.
HELPERS = {
    "__aeabi_fadd": "__addsf3", "__aeabi_fsub": "__subsf3", "__aeabi_fmul": "__mulsf3",
    "__aeabi_fdiv": "__divsf3", "__aeabi_fcmpeq": "__eqsf2", "__aeabi_fcmplt": "__ltsf2",
    "__aeabi_fcmple": "__lesf2", "__aeabi_fcmpun": "__unordsf2", "__aeabi_f2lz": "__fixsfdi",
    "__aeabi_l2f": "__floatdisf", "__aeabi_f2iz": "__fixsfsi", "__aeabi_i2f": "__floatsisf",
    "__aeabi_f2uiz": "__fixunssfsi", "__aeabi_ui2f": "__floatunsisf",
    "__aeabi_f2ulz": "__fixunssfdi", "__aeabi_ul2f": "__floatundisf",
}


class Machine:
    def __init__(self, path):
        self.uc = Uc(UC_ARCH_RISCV, UC_MODE_RISCV32)
        with open(path, "rb") as f:
            elf = ELFFile(f)
            self.rve = elf["e_flags"] & EF_RISCV_RVE != 0
            pages = set()
            for segment in elf.iter_segments():
                if segment["p_type"] == "PT_LOAD" and segment["p_memsz"]:
                    start, end = segment["p_vaddr"], segment["p_vaddr"] + segment["p_memsz"]
                    pages.update(range(start >> 12, (end + 0xFFF) >> 12))
            for page in sorted(pages):
                self.uc.mem_map(page << 12, 0x1000)
            for segment in elf.iter_segments():
                if segment["p_type"] == "PT_LOAD" and segment["p_memsz"]:
                    self.uc.mem_write(segment["p_vaddr"], segment.data())
            symbols = elf.get_section_by_name(".symtab")
            self.symbol = {s.name: s["st_value"] for s in symbols.iter_symbols() if s.name}
        self.uc.mem_map(*STACK)
        # picolibc's code reaches small data through gp and errno through tp.
        self.uc.reg_write(rv.UC_RISCV_REG_GP, self.symbol.get("__global_pointer$", 0))
        self.uc.reg_write(rv.UC_RISCV_REG_TP, self.symbol.get("__tls_base", 0))
        self.count = 0
        self.uc.hook_add(UC_HOOK_CODE, self._step)

    def _step(self, uc, address, size, _):
        self.count += 1

    def call(self, name, args, stack=b""):
        """tools/m0_cycles.py's call: up to four register words, then the words the Arm EABI
        passes on the stack (a fifth argument, the formatter's double), which both RISC-V ABIs
        pass in registers: from a4 under ilp32, where the double takes an even pair, straight
        after the others under ilp32e. Returns a0, a1 and the instructions, the call's own
        included."""
        words = list(struct.unpack(f"<{len(stack) // 4}I", stack))
        if name in STRUCT_RETURNS:
            args = args[1:]
        registers = list(args) + [0] * (0 if self.rve else 4 - len(args)) + words
        for reg, value in zip(ARGUMENTS, registers):
            self.uc.reg_write(reg, value & 0xFFFFFFFF)
        self.uc.reg_write(rv.UC_RISCV_REG_SP, STOP - 0x100)
        self.uc.reg_write(rv.UC_RISCV_REG_RA, STOP)
        self.count = 1
        self.uc.emu_start(self.symbol[HELPERS.get(name, name)], STOP, count=m0.LONGEST_CALL)
        if self.uc.reg_read(rv.UC_RISCV_REG_PC) != STOP:
            raise RuntimeError(f"{name}{args} did not return within {m0.LONGEST_CALL} instructions")
        return self.uc.reg_read(rv.UC_RISCV_REG_A0), self.uc.reg_read(rv.UC_RISCV_REG_A1), self.count

    def write_text(self, text):
        self.uc.mem_write(self.symbol["text"], text.encode() + b"\0")

    def read_text(self):
        data = bytes(self.uc.mem_read(self.symbol["text"], 64))
        return data.split(b"\0", 1)[0].decode()


PEER_NAMES = {"snprintf": 'picolibc `snprintf("%.5f")`', "strtof": "picolibc `strtof`",
              "sqrtf": "picolibc `sqrtf`", "snprintf %g": 'picolibc `snprintf("%g")`',
              "strtof, shortest texts": "picolibc `strtof`"}
TEXT = ("ieee32_to_str", "str_to_ieee32", "ieee32_to_chars", "ieee32_from_chars")


def check(image):
    with tempfile.NamedTemporaryFile("r") as console:
        subprocess.run(["qemu-system-riscv32", "-machine", "virt", "-bios", "none", "-nographic",
                        "-monitor", "none", "-serial", "none", "-icount", "shift=0",
                        "-chardev", f"file,id=semihosting,path={console.name}",
                        "-semihosting-config", "enable=on,target=native,chardev=semihosting",
                        "-kernel", image], timeout=120, check=True)
        lines = console.read().splitlines()
    machine = Machine(image)
    calls = [(name, int(a, 16), int(b, 16), int(n)) for name, a, b, n in
             (line.split() for line in lines)]
    overhead = {n - machine.call(name, (a, b))[2] for name, a, b, n in calls if name == "returns_only"}
    wrong = [(name, a, b, n) for name, a, b, n in calls
             if overhead != {n - machine.call(name, (a, b))[2]}]
    for name, a, b, n in wrong:
        print(f"{name}(0x{a:08X}, 0x{b:08X}): minstret {n}, here {machine.call(name, (a, b))[2]}")
    verdict = f"differs from this tool's count on {len(wrong)}" if wrong else "equals this tool's count on each"
    print(f"{len(calls)} calls: minstret less the reading's overhead {sorted(overhead)} {verdict}")
    return 1 if wrong or len(overhead) != 1 else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        sys.exit(check(argv[2]))
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = m0.operand_sets(calls)
    machines = [Machine(path) for path in argv[1:3]]
    fast, small = (m0.measure(m, sets) for m in machines)
    rve = machines[1].rve
    print("| function | operands | ieee32 -O2 | ieee32 -Os | peer | peer instructions | ratio -O2 / -Os | target |")
    print("|---|---|---:|---:|---|---:|---:|---:|")
    for what, lib, peer, label, _ in m0.ROWS:
        inverse = lib == "ieee32_inv_u"
        p = small[("__aeabi_fdiv(1, x)", label) if inverse else (peer, label)]
        shown = ("`__divsf3(1, x)`" if inverse else
                 PEER_NAMES.get(peer, "`" + HELPERS.get(peer, peer) + "`"))
        if rve:
            target = "≤ 1.5" if lib == "ieee32_sqrt_u" else ""
        else:
            target = "" if lib in TEXT else "≤ 0.8"
        print(f"| {what} | {label} | {fast[(lib, label)]:.0f} | {small[(lib, label)]:.0f} | "
              f"{shown} | {p:.0f} | {fast[(lib, label)] / p:.2f} / {small[(lib, label)] / p:.2f} | "
              f"{target} |")
    print(f"\nMean instructions per call over {calls} operands a row ({max(calls // 4, 1)} for the"
          " text functions), the call included; peers from the -Os image.")


if __name__ == "__main__":
    main(sys.argv)
