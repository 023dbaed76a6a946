# SPDX-License-Identifier: MIT
"""An emulated 32-bit RISC-V core that counts the instructions it retires, as minstret would:
every instruction 1, the caller's call included. RV32 cores differ in the cycles an instruction
takes (a taken branch, a load, a multiply), so this is the one core-independent figure. rv32e
and rv32ec images (ilp32e) are read from the ELF flags.

check() holds the count against minstret on qemu-system-riscv32.
"""
import struct
import subprocess
import tempfile

from unicorn import UC_ARCH_RISCV, UC_HOOK_CODE, UC_MODE_RISCV32, Uc
from unicorn import riscv_const as rv

from .cortex_m0 import LONGEST_CALL
from .image import Image

STACK = 0x7F000000, 0x100000  # base and size of the stack the calls run on
STOP = STACK[0] + STACK[1] - 0x100  # return address of every call
ARGUMENTS = [rv.UC_RISCV_REG_A0 + i for i in range(8)]
EF_RISCV_RVE = 0x8
# Functions returning an 8-byte struct: the Arm EABI passes a pointer to it as the first
# argument, both RISC-V ABIs return it in a0 and a1.
STRUCT_RETURNS = {"ieee32_from_chars"}

# The Arm EABI names that the library tables call (emulator/library.py), and libgcc's RISC-V
# helpers that do the same.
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
        image = Image(path)
        self.rve = image.flags & EF_RISCV_RVE != 0
        pages = set()
        for address, size, _ in image.segments:
            pages.update(range(address >> 12, (address + size + 0xFFF) >> 12))
        for page in sorted(pages):
            self.uc.mem_map(page << 12, 0x1000)
        for address, _, data in image.segments:
            self.uc.mem_write(address, data)
        self.symbol = image.symbol
        self.uc.mem_map(*STACK)
        # picolibc's code reaches small data through gp and errno through tp.
        self.uc.reg_write(rv.UC_RISCV_REG_GP, self.symbol.get("__global_pointer$", 0))
        self.uc.reg_write(rv.UC_RISCV_REG_TP, self.symbol.get("__tls_base", 0))
        self.count = 0
        self.uc.hook_add(UC_HOOK_CODE, self._step)

    def _step(self, uc, address, size, _):
        self.count += 1

    def call(self, name, args, stack=b"", longest=LONGEST_CALL):
        """cortex_m0's call: up to four register words, then the words the Arm EABI passes on
        the stack (a fifth argument, the formatter's double), which both RISC-V ABIs pass in
        registers: from a4 under ilp32, where the double takes an even pair, straight after
        the others under ilp32e. Returns a0, a1 and the instructions, the call's own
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
        self.uc.emu_start(self.symbol[HELPERS.get(name, name)], STOP, count=longest)
        if self.uc.reg_read(rv.UC_RISCV_REG_PC) != STOP:
            raise RuntimeError(f"{name}{args} did not return within {longest} instructions")
        return self.uc.reg_read(rv.UC_RISCV_REG_A0), self.uc.reg_read(rv.UC_RISCV_REG_A1), self.count


def check(image):
    """Runs bench/riscv32's ieee32-minstret.elf on qemu-system-riscv32 -icount shift=0, which
    reads minstret around calls, makes the same calls here and fails (returns 1) unless every
    count, less the reading's overhead (measured on a function that only returns), is this
    machine's."""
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
