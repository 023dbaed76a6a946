# SPDX-License-Identifier: MIT
"""An emulated Cortex-M0 that prices every instruction it executes with the core's timings
(zero-wait-state memory, single-cycle multiplier): most instructions 1 cycle; LDR/STR 2;
LDM/STM/PUSH 1 + N registers; POP 1 + N, plus 3 when it loads PC; B and taken conditional
branches 3, not taken 1; BL 4; BX/BLX 3; ADD or MOV into PC 3. The caller's BL (4) is counted
in every call."""
import struct

from unicorn import UC_ARCH_ARM, UC_HOOK_CODE, UC_MODE_MCLASS, UC_MODE_THUMB, Uc
from unicorn import arm_const as arm

from .image import Image

MEMORY = 0x01000000  # the image, its heap and the stack all lie below 16 MiB
RAM = (0x20000000, 0x00400000)  # the bare-metal images' data (tests/baremetal's linker scripts)
STACK_TOP = MEMORY - 0x1000
STOP = MEMORY - 0x100  # return address of every call: the emulator stops there
LONGEST_CALL = 1_000_000  # instructions; a call that runs longer is reported as hung
REGISTERS = (arm.UC_ARM_REG_R0, arm.UC_ARM_REG_R1, arm.UC_ARM_REG_R2, arm.UC_ARM_REG_R3)


def thumb_cost(hw):
    """Cycles of one Thumb instruction; None for a conditional branch (priced when its outcome
    is known)."""
    top5 = hw >> 11
    if top5 in (0b11101, 0b11110, 0b11111):  # 32-bit encodings: BL, or barriers and MRS/MSR
        return 4
    if hw & 0xFE00 == 0xB400:  # PUSH
        return 1 + bin(hw & 0x1FF).count("1")
    if hw & 0xFE00 == 0xBC00:  # POP, + 3 when PC is loaded
        return 1 + bin(hw & 0x1FF).count("1") + (3 if hw & 0x100 else 0)
    if hw & 0xF000 == 0xC000:  # LDM, STM
        return 1 + bin(hw & 0xFF).count("1")
    if hw >> 12 in (0b0101, 0b0110, 0b0111, 0b1000, 0b1001) or top5 == 0b01001:
        return 2  # loads and stores: register offset, immediate, halfword, SP-relative, literal
    if hw & 0xF000 == 0xD000 and (hw >> 8) & 0xF < 0xE:
        return None  # conditional branch
    if top5 == 0b11100 or hw & 0xFF00 == 0x4700:  # B, BX, BLX
        return 3
    if hw & 0xFC00 == 0x4400 and hw & 0xFF00 != 0x4500:  # ADD, MOV of high registers
        rd = (hw & 7) | ((hw >> 4) & 8)
        return 3 if rd == 15 else 1
    return 1


class Machine:
    """An image loaded into an emulated M-profile core; cpu is a unicorn UC_CPU_ARM_* model
    (cortex_m3.CortexM3 takes the M3's)."""

    def __init__(self, path, cpu=None):
        self.uc = Uc(UC_ARCH_ARM, UC_MODE_THUMB | UC_MODE_MCLASS)
        if cpu is not None:
            self.uc.ctl_set_cpu_model(cpu)
        self.uc.mem_map(0, MEMORY)
        self.uc.mem_map(*RAM)
        image = Image(path)
        for address, _, data in image.segments:
            self.uc.mem_write(address, data)
        self.symbol = image.symbol
        self.cycles = 0
        self.branch = None  # address + size of a conditional branch not yet priced
        self.costs = {}
        self.uc.hook_add(UC_HOOK_CODE, self._step)

    def _step(self, uc, address, size, _):
        if self.branch is not None:
            self.cycles += 1 if address == self.branch else 3
            self.branch = None
        cost = self.costs.get(address)
        if cost is None:
            cost = thumb_cost(struct.unpack("<H", bytes(uc.mem_read(address, 2)))[0])
            cost = self.costs[address] = -1 if cost is None else cost
        if cost < 0:
            self.branch = address + size
        else:
            self.cycles += cost

    def _enter(self, args, stack):
        """Sets up a call as the Arm EABI passes its arguments: up to four register words, the
        stack words given at an 8-byte aligned SP, the return address STOP."""
        sp = STACK_TOP - (len(stack) + 7) // 8 * 8
        self.uc.mem_write(sp, stack)
        for reg, value in zip(REGISTERS, args):
            self.uc.reg_write(reg, value & 0xFFFFFFFF)
        self.uc.reg_write(arm.UC_ARM_REG_SP, sp)
        self.uc.reg_write(arm.UC_ARM_REG_LR, STOP | 1)

    def _run(self, name, args, longest):
        self.uc.emu_start(self.symbol[name] | 1, STOP, count=longest)
        if self.uc.reg_read(arm.UC_ARM_REG_PC) != STOP:
            raise RuntimeError(f"{name}{args} did not return within {longest} instructions")

    def call(self, name, args, stack=b"", longest=LONGEST_CALL):
        """Calls name with up to four register words and the stack words given; returns r0, r1
        and the cycles, the caller's BL included."""
        self._enter(args, stack)
        self.cycles, self.branch = 4, None
        self._run(name, args, longest)
        return (self.uc.reg_read(arm.UC_ARM_REG_R0), self.uc.reg_read(arm.UC_ARM_REG_R1),
                self.cycles)
