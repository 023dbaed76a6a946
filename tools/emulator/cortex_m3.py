# SPDX-License-Identifier: MIT
"""An emulated Cortex-M3 (ARMv7-M) that prices every instruction it executes with the timings
of the Cortex-M3 TRM, with P, the pipeline refill after a taken branch, taken as 2 (the TRM
gives 1 to 3; 2 with zero-wait-state memory):

- data processing (16- and 32-bit, shifts, CLZ, UBFX, BFI, MOV, MUL): 1; MLA, MLS: 2;
- a write to PC (B, B<c> taken, BL, BX, BLX, CBZ/CBNZ taken, POP or LDM with PC, LDR PC,
  ADD/MOV PC): the instruction's own cycles + P; a branch not taken: 1;
- LDR/STR of one register (any size, any addressing form, LDREX/STREX): 2, but 1 when it
  directly follows a load of one register (the address phase overlaps the previous load's data
  phase); nothing overlaps a store;
- LDM, STM, PUSH, POP, LDRD, STRD: 1 + N registers; TBB, TBH: 2 + P;
- UMULL 3 or 4, SMULL one more (3-5): 3 when either operand is below 2^16 in magnitude, else 4;
  UMLAL, SMLAL one more again, and one more when the accumulator's high word is not zero (4-7);
- UDIV, SDIV 2-12: 2 when |dividend| < |divisor| (or the divisor is 0), else 2 + ceil(q / 3)
  for a quotient of q bits, at most 12;
- IT: 0 when it directly follows a 16-bit instruction that did not branch (folded), else 1; an
  instruction of an IT block whose condition fails: 1.

Simplifications: memory has no wait states and the flash prefetch always keeps up (so a 32-bit
instruction at an odd halfword costs nothing extra and literal loads do not contend with
fetches); a load's result is never stalled on by the next instruction (the M3 forwards it,
but an address computed from the load just before it would cost one more cycle); ARM documents
only the ranges of the long multiplies and divisions, not the rule inside them, so the
operand-size rules above are this model's, chosen to span those ranges; a store's write buffer
never fills; no interrupts. The caller's BL (1 + P) is counted in every call.

check() runs the model on hand-counted instruction sequences.
"""
import struct

from unicorn import UC_ARCH_ARM, UC_HOOK_CODE, UC_MODE_MCLASS, UC_MODE_THUMB, Uc
from unicorn import arm_const as arm

from . import cortex_m0 as m0

P = 2
CALL = 1 + P  # the caller's BL
REGISTERS = [getattr(arm, f"UC_ARM_REG_R{i}") for i in range(13)] + [
    arm.UC_ARM_REG_SP, arm.UC_ARM_REG_LR, arm.UC_ARM_REG_PC]


def decode(hw, hw2):
    """(size, kind, cycles) of one Thumb-2 instruction: kind is "load" or "store" for one
    register (cycles before any overlap), "it", "mull" or "div" (priced on the operands), or
    "plain"; a write to PC adds P later, when the branch is seen to be taken."""
    top5 = hw >> 11
    if top5 not in (0b11101, 0b11110, 0b11111):
        if hw & 0xFF00 == 0xBF00 and hw & 0xF:
            return 2, "it", 1
        if hw & 0xFE00 in (0xB400, 0xBC00):  # PUSH, POP
            return 2, "plain", 1 + bin(hw & 0x1FF).count("1")
        if hw & 0xF000 == 0xC000:  # LDM, STM
            return 2, "plain", 1 + bin(hw & 0xFF).count("1")
        if top5 == 0b01001:  # LDR literal
            return 2, "load", 2
        if hw >> 12 == 0b0101:  # register offset: STR, STRH, STRB, then the loads
            return 2, "load" if (hw >> 9) & 7 >= 3 else "store", 2
        if hw >> 12 in (0b0110, 0b0111, 0b1000, 0b1001):  # immediate offset, SP-relative
            return 2, "load" if hw & 0x800 else "store", 2
        return 2, "plain", 1
    op1, op2 = (hw >> 11) & 3, (hw >> 4) & 0x7F
    if op1 == 0b01:
        if op2 & 0b1100100 == 0:  # LDM, STM, PUSH.W, POP.W
            return 4, "plain", 1 + bin(hw2 & 0xFFFF).count("1")
        if op2 & 0b1100100 == 0b0000100:  # dual, exclusive, table branch
            a, b = (hw >> 7) & 3, (hw >> 4) & 3
            if a == 0 and b < 2:  # LDREX, STREX
                return 4, "load" if b else "store", 2
            if a == 1 and b == 1 and (hw2 >> 4) & 0xF < 2:  # TBB, TBH
                return 4, "plain", 2
            return 4, "plain", 3  # LDRD, STRD
        return 4, "plain", 1  # data processing (shifted register), coprocessor
    if op1 == 0b10:
        return 4, "plain", 1  # data processing (immediate), branches, BL, MSR/MRS
    if op2 & 0b1110001 == 0:
        return 4, "store", 2
    if op2 & 0b1100111 in (0b0000001, 0b0000011, 0b0000101):
        return 4, "load", 2
    if op2 & 0b1111000 == 0b0110000:  # MUL, MLA, MLS
        return 4, "plain", 1 if (hw >> 4) & 7 == 0 and (hw2 >> 4) & 3 == 0 and hw2 >> 12 == 0xF else 2
    if op2 & 0b1111000 == 0b0111000:  # long multiplies, divisions
        kind = "div" if (hw2 >> 4) & 0xF == 0xF else "mull"
        return 4, kind, 0
    return 4, "plain", 1


def magnitude(value, signed):
    return (-value if value >> 31 else value) & 0xFFFFFFFF if signed else value


def long_multiply_cycles(uc, hw, hw2):
    signed = (hw >> 4) & 7 in (0b000, 0b100)
    accumulate = (hw >> 4) & 4 != 0
    n, m = (magnitude(uc.reg_read(REGISTERS[r]), signed) for r in (hw & 0xF, hw2 & 0xF))
    cycles = 3 + (min(n, m) >= 1 << 16) + signed
    if accumulate:
        cycles += 1 + (uc.reg_read(REGISTERS[(hw2 >> 8) & 0xF]) != 0)
    return cycles


def divide_cycles(uc, hw, hw2):
    signed = (hw >> 4) & 7 == 0b001
    n, d = (magnitude(uc.reg_read(REGISTERS[r]), signed) for r in (hw & 0xF, hw2 & 0xF))
    if d == 0 or n < d:
        return 2
    q = n.bit_length() - d.bit_length() + 1
    return min(12, 2 + -(-q // 3))


class CortexM3(m0.Machine):
    """cortex_m0's machine with the Cortex-M3's prices; without an image, code is placed with
    load()."""

    def __init__(self, path=None):
        if path is not None:
            super().__init__(path, cpu=arm.UC_CPU_ARM_CORTEX_M3)
        else:
            self.uc = Uc(UC_ARCH_ARM, UC_MODE_THUMB | UC_MODE_MCLASS)
            self.uc.ctl_set_cpu_model(arm.UC_CPU_ARM_CORTEX_M3)
            self.uc.mem_map(0, m0.MEMORY)
            self.symbol = {}
            self.uc.hook_add(UC_HOOK_CODE, self._step)
        self.decoded = {}

    def load(self, name, address, code):
        self.uc.mem_write(address, code)
        self.symbol[name] = address

    def _decode(self, address):
        d = self.decoded.get(address)
        if d is None:
            hw, hw2 = struct.unpack("<HH", bytes(self.uc.mem_read(address, 4)))
            d = self.decoded[address] = (hw, hw2) + decode(hw, hw2)
        return d

    def _step(self, uc, address, size, _):
        if address != self.fall_through:
            skipped = [a for a in self.it_block if self.fall_through <= a < address]
            if skipped:  # instructions of an IT block that failed their condition
                self.cycles += len(skipped)
                self.last, self.short = "skipped", False
            elif self.fall_through:
                self.cycles += P  # the previous instruction branched
                self.last, self.short = "branch", False
        hw, hw2, size, kind, cycles = self._decode(address)
        if kind in ("load", "store") and self.last == "load":
            cycles = 1
        elif kind == "it":
            cycles = 0 if self.short else 1
            count = 4 - ((hw & 0xF) & -(hw & 0xF)).bit_length() + 1
            block, at = [], address + 2
            for _ in range(count):
                block.append(at)
                at += self._decode(at)[2]
            self.it_block = block
        elif kind == "mull":
            cycles = long_multiply_cycles(uc, hw, hw2)
        elif kind == "div":
            cycles = divide_cycles(uc, hw, hw2)
        self.cycles += cycles
        if kind != "it" and address not in self.it_block[:-1]:
            self.it_block = []  # past the block (or at its last instruction)
        self.last, self.short = kind, size == 2
        self.fall_through = address + size

    def call(self, name, args, stack=b"", longest=m0.LONGEST_CALL):
        """As cortex_m0's call: r0, r1 and the cycles, the caller's BL included."""
        self._enter(args, stack)
        self.cycles, self.fall_through, self.it_block = CALL, 0, []
        self.last, self.short = "plain", False
        self._run(name, args, longest)
        self.cycles += P  # the return
        return (self.uc.reg_read(arm.UC_ARM_REG_R0), self.uc.reg_read(arm.UC_ARM_REG_R1),
                self.cycles)


# Hand-counted sequences (arm-none-eabi-as -mcpu=cortex-m3): code, r0, r1 ... on entry, the
# cycles with the caller's BL (3), and the count.
SEQUENCES = [
    ("taken and untaken branches", "002001300328fcd17047", (0, 0), 20,
     "movs r0,#0 1; 3 x (adds r0,#1 1; cmp r0,#3 1); bne taken 2 x 3, not taken 1; bx lr 3"),
    ("loads and stores overlapping", "016842688160c260036801334168704700bf", (0x100000, 0), 17,
     "ldr 2; ldr 1 (after a load); str 1 (after a load); str 2 (after a store); ldr 2; "
     "adds 1; ldr 2 (after an add); bx lr 3"),
    ("push, pop and IT", "30b50124012c0cbf022503254ff0000008bf401930bd", (0, 0), 20,
     "push {r4,r5,lr} 4; movs 1; cmp 1; ite eq 0 (folded); moveq 1; movne 1 (skipped); "
     "mov.w 1; it eq 1 (after a 32-bit instruction); addeq 1; pop {r4,r5,pc} 4 + 2"),
    ("long multiply and divide", "a0fb01230722b0fbf2f05143a2fb01237047", (0x12345678, 0x9ABCDEF0), 26,
     "umull (both >= 2^16) 4; movs 1; udiv 0x12345678 / 7 (27 quotient bits) 2 + 9; muls 1; "
     "umull (7 x ...) 3; bx lr 3"),
    ("CBZ and a nested call", "00b500b100bf00f001f800bd7047", (0, 0), 18,
     "push {lr} 2; cbz taken 1 + 2; bl 1 + 2; bx lr 3; pop {pc} 2 + 2"),
    ("a conditional return not taken", "002808bf7047116818bf01317047", (1, 0, 0x100000), 11,
     "cmp 1; it eq 0 (folded); bxeq lr 1 (skipped); ldr 2; it ne 0 (folded after a 16-bit load); "
     "addne 1; bx lr 3"),
]


def check():
    machine, status = CortexM3(), 0
    for i, (what, code, args, expected, counted) in enumerate(SEQUENCES):
        machine.load(what, 0x1000 + 0x100 * i, bytes.fromhex(code))
        cycles = machine.call(what, args)[2]
        print(f"{what}: {cycles} cycles, counted by hand {expected} ({counted})")
        status |= cycles != expected
    return status
