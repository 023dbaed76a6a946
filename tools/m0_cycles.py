#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Mean cycles per call on an emulated Cortex-M0, the library beside libgcc's and newlib's peers.

    tools/m0_cycles.py IMAGE_O2 IMAGE_OS [CALLS]

Each IMAGE is bench/cortex-m's ieee32-cycles.elf, with the library built -O2 or -Os (the peers
are the same code in both). The functions are called one by one from here, on operands made
with a fixed seed, and every instruction they execute is priced with the Cortex-M0's timings
(zero-wait-state memory, single-cycle multiplier): most instructions 1 cycle; LDR/STR 2;
LDM/STM/PUSH 1 + N registers; POP 1 + N, plus 3 when it loads PC; B and taken conditional
branches 3, not taken 1; BL 4; BX/BLX 3; ADD or MOV into PC 3. The caller's BL (4) is counted
in every call. Prints a Markdown table; the figures are no pass/fail.
"""
import random
import struct
import sys

from elftools.elf.elffile import ELFFile
from exported import exported
from unicorn import UC_ARCH_ARM, UC_HOOK_CODE, UC_MODE_MCLASS, UC_MODE_THUMB, Uc
from unicorn import arm_const as arm

MEMORY = 0x01000000  # the image, its heap and the stack all lie below 16 MiB
RAM = (0x20000000, 0x00400000)  # the bare-metal images' data (tests/baremetal's linker scripts)
STACK_TOP = MEMORY - 0x1000
STOP = MEMORY - 0x100  # return address of every call: the emulator stops there
LONGEST_CALL = 1_000_000  # instructions; a call that runs longer is reported as hung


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
    def __init__(self, path, cpu=None):
        self.uc = Uc(UC_ARCH_ARM, UC_MODE_THUMB | UC_MODE_MCLASS)
        if cpu is not None:  # a unicorn UC_CPU_ARM_* model (tools/m3_cycles.py takes the M3's)
            self.uc.ctl_set_cpu_model(cpu)
        self.uc.mem_map(0, MEMORY)
        self.uc.mem_map(*RAM)
        with open(path, "rb") as f:
            elf = ELFFile(f)
            for segment in elf.iter_segments():
                if segment["p_type"] == "PT_LOAD" and segment["p_memsz"]:
                    self.uc.mem_write(segment["p_vaddr"], segment.data())
            symbols = elf.get_section_by_name(".symtab")
            self.symbol = {s.name: s["st_value"] for s in symbols.iter_symbols() if s.name}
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

    def call(self, name, args, stack=b""):
        """Calls name with up to four register words and the stack words given; returns r0, r1
        and the cycles, the caller's BL included."""
        sp = STACK_TOP - (len(stack) + 7) // 8 * 8  # 8-byte aligned, as at any call
        self.uc.mem_write(sp, stack)
        for reg, value in zip((arm.UC_ARM_REG_R0, arm.UC_ARM_REG_R1, arm.UC_ARM_REG_R2,
                               arm.UC_ARM_REG_R3), args):
            self.uc.reg_write(reg, value & 0xFFFFFFFF)
        self.uc.reg_write(arm.UC_ARM_REG_SP, sp)
        self.uc.reg_write(arm.UC_ARM_REG_LR, STOP | 1)
        self.cycles, self.branch = 4, None
        self.uc.emu_start(self.symbol[name] | 1, STOP, count=LONGEST_CALL)
        if self.uc.reg_read(arm.UC_ARM_REG_PC) != STOP:
            raise RuntimeError(f"{name}{args} did not return within {LONGEST_CALL} instructions")
        return (self.uc.reg_read(arm.UC_ARM_REG_R0), self.uc.reg_read(arm.UC_ARM_REG_R1),
                self.cycles)

    def write_text(self, text):
        self.uc.mem_write(self.symbol["text"], text.encode() + b"\0")

    def read_text(self):
        data = bytes(self.uc.mem_read(self.symbol["text"], 64))
        return data.split(b"\0", 1)[0].decode()


def normal_word(rng, exponents=range(1, 255)):
    return (rng.getrandbits(1) << 31) | (rng.choice(exponents) << 23) | rng.getrandbits(23)


def close_pair(rng):
    """Operands of similar size, as samples, filters and controllers add them: a's exponent
    field uniform in 65..189 (|a| in 2^-62 .. 2^63), b's within 16 of it, so that sums and
    differences stay in range."""
    a = normal_word(rng, range(65, 190))
    e = ((a >> 23) & 0xFF) + rng.randint(-16, 16)
    return a, (rng.getrandbits(1) << 31) | (e << 23) | rng.getrandbits(23)


def in_range_pair(rng):
    """Both exponent fields uniform in 96..158 (magnitudes 2^-31 .. 2^32): products and
    quotients stay in range."""
    return normal_word(rng, range(96, 159)), normal_word(rng, range(96, 159))


def realistic_word(rng):
    value = 10.0 ** rng.uniform(-3, 6) * rng.choice((1, -1))
    return struct.unpack("<I", struct.pack("<f", value))[0]


def signed64(lo, hi):
    n = (hi << 32) | lo
    return n - (1 << 64) if n >> 63 else n


def operand_sets(calls):
    rng = random.Random(20261221)
    words = [normal_word(rng) for _ in range(calls)]
    pairs = [(normal_word(rng), normal_word(rng)) for _ in range(calls)]
    close = [close_pair(rng) for _ in range(calls)]
    in_range = [normal_word(rng, range(127, 190)) for _ in range(calls)]
    integers = []
    for _ in range(calls):
        bits = rng.randint(1, 63)
        n = rng.getrandbits(bits) | (1 << (bits - 1))
        integers.append(-n if rng.getrandbits(1) else n)
    def bit_lengths(width, signed):
        out = []
        for _ in range(calls):
            bits = rng.randint(1, width - 1 if signed else width)
            n = rng.getrandbits(bits) | (1 << (bits - 1))
            out.append(-n if signed and rng.getrandbits(1) else n)
        return out

    texts = max(calls // 4, 1)
    return {
        "normal": words, "pairs": pairs, "close": close, "in_range": in_range,
        "integers": integers,
        "positive": [w & 0x7FFFFFFF for w in words],
        "in_int32": [normal_word(rng, range(127, 158)) for _ in range(calls)],
        "in_uint32": [normal_word(rng, range(127, 159)) & 0x7FFFFFFF for _ in range(calls)],
        "in_uint64": [normal_word(rng, range(127, 191)) & 0x7FFFFFFF for _ in range(calls)],
        "int32": bit_lengths(32, True), "uint32": bit_lengths(32, False),
        "uint64": bit_lengths(64, False),
        "text_normal": words[:texts],
        "text_realistic": [realistic_word(rng) for _ in range(texts)],
        "products": [in_range_pair(rng) for _ in range(calls)],
    }


def mean(values):
    return sum(values) / len(values)


def measure(machine, sets):
    """{(function, set): mean cycles} for the library's functions and the peers."""
    m = machine
    out = {}
    one = 0x3F800000

    def run(key, name, operands, args):
        out[key] = mean([m.call(name, *args(x))[2] for x in operands])

    binary = ("ieee32_add_u", "__aeabi_fadd", "ieee32_sub_u", "__aeabi_fsub", "ieee32_mul_u",
              "__aeabi_fmul", "ieee32_div_u", "__aeabi_fdiv", "ieee32_lt_u", "__aeabi_fcmplt",
              "ieee32_le_u", "__aeabi_fcmple", "ieee32_eq_u", "__aeabi_fcmpeq", "ieee32_unordered_u",
              "__aeabi_fcmpun")
    for label, pairs in (("normal", sets["pairs"]), ("exponents within 16", sets["close"]),
                         ("results in range", sets["products"])):
        for fn in binary:
            run((fn, label), fn, pairs, lambda p: ((p[0], p[1]),))
    for fn in ("ieee32_sqrt_u", "sqrtf"):
        run((fn, "positive normal"), fn, sets["positive"], lambda x: ((x,),))
    for fn in ("ieee32_to_i", "__aeabi_f2iz"):
        run((fn, "1 ≤ magnitude < 2^31"), fn, sets["in_int32"], lambda x: ((x,),))
    for fn in ("ieee32_to_u", "__aeabi_f2uiz"):
        run((fn, "1 ≤ y < 2^32"), fn, sets["in_uint32"], lambda x: ((x,),))
    for fn in ("ieee32_to_ull", "__aeabi_f2ulz"):
        run((fn, "1 ≤ y < 2^64"), fn, sets["in_uint64"], lambda x: ((x,),))
    for fn in ("i_to_ieee32", "__aeabi_i2f"):
        run((fn, "random bit lengths"), fn, sets["int32"], lambda n: ((n & 0xFFFFFFFF,),))
    for fn in ("u_to_ieee32", "__aeabi_ui2f"):
        run((fn, "random bit lengths"), fn, sets["uint32"], lambda n: ((n,),))
    for fn in ("ull_to_ieee32", "__aeabi_ul2f"):
        run((fn, "random bit lengths"), fn, sets["uint64"], lambda n: ((n & 0xFFFFFFFF, n >> 32),))
    run(("ieee32_inv_u", "normal"), "ieee32_inv_u", sets["normal"], lambda x: ((x,),))
    run(("__aeabi_fdiv(1, x)", "normal"), "__aeabi_fdiv", sets["normal"], lambda x: ((one, x),))
    for fn in ("ieee32_to_ll", "__aeabi_f2lz"):
        run((fn, "1 ≤ magnitude < 2^63"), fn, sets["in_range"], lambda x: ((x,),))
    for fn in ("ll_to_ieee32", "__aeabi_l2f"):
        run((fn, "random bit lengths"), fn, sets["integers"],
            lambda n: ((n & 0xFFFFFFFF, (n >> 32) & 0xFFFFFFFF),))

    for label in ("normal", "realistic"):
        words = sets["text_" + label]
        texts, lib, peer, parse, strtof = [], [], [], [], []
        for x in words:
            lib.append(m.call("ieee32_to_str", (m.symbol["text"], 64, x, 3), struct.pack("<I", 5))[2])
            texts.append(m.read_text())
            value = struct.unpack("<f", struct.pack("<I", x))[0]
            peer.append(m.call("snprintf", (m.symbol["text"], 64, m.symbol["format"]),
                               struct.pack("<d", value))[2])
        for t in texts:
            m.write_text(t)
            parse.append(m.call("str_to_ieee32", (m.symbol["text"],))[2])  # reads the text only
            strtof.append(m.call("strtof", (m.symbol["text"], 0))[2])
        out[("ieee32_to_str", label)] = mean(lib)
        out[("snprintf", label)] = mean(peer)
        out[("str_to_ieee32", label)] = mean(parse)
        out[("strtof", label)] = mean(strtof)

        # The exact pair: the shortest text beside snprintf("%g"), and that text read back by
        # ieee32_from_chars (its 8-byte result goes through memory: r0 points at it) and strtof.
        shortest, shortest_texts, g, exact, exact_strtof = [], [], [], [], []
        scratch = m.symbol["scratch"]
        for x in words:
            shortest.append(m.call("ieee32_to_chars", (m.symbol["text"], 64, x))[2])
            shortest_texts.append(m.read_text())
            value = struct.unpack("<f", struct.pack("<I", x))[0]
            g.append(m.call("snprintf", (m.symbol["text"], 64, m.symbol["format_g"]), struct.pack("<d", value))[2])
        for t in shortest_texts:
            m.write_text(t)
            exact.append(m.call("ieee32_from_chars", (scratch, m.symbol["text"], m.symbol["text"] + len(t),
                                                      scratch + 8))[2])
            m.write_text(t)
            exact_strtof.append(m.call("strtof", (m.symbol["text"], 0))[2])
        out[("ieee32_to_chars", label)] = mean(shortest)
        out[("snprintf %g", label)] = mean(g)
        out[("ieee32_from_chars", label)] = mean(exact)
        out[("strtof, shortest texts", label)] = mean(exact_strtof)
    return out


ROWS = [  # (what, library function, peer shown, set, target ratio); the headline set first
    ("add", "ieee32_add_u", "__aeabi_fadd", "exponents within 16", 0.8),
    ("add", "ieee32_add_u", "__aeabi_fadd", "normal", 0.8),
    ("subtract", "ieee32_sub_u", "__aeabi_fsub", "exponents within 16", 0.8),
    ("subtract", "ieee32_sub_u", "__aeabi_fsub", "normal", 0.8),
    ("mul", "ieee32_mul_u", "__aeabi_fmul", "results in range", 0.8),
    ("mul", "ieee32_mul_u", "__aeabi_fmul", "normal", 0.8),
    ("divide", "ieee32_div_u", "__aeabi_fdiv", "results in range", 0.5),
    ("divide", "ieee32_div_u", "__aeabi_fdiv", "normal", 0.5),
    ("1 / x", "ieee32_inv_u", "__aeabi_fdiv(1, x)", "normal", 0.35),
    ("square root", "ieee32_sqrt_u", "sqrtf", "positive normal", 0.3),
    ("a < b", "ieee32_lt_u", "__aeabi_fcmplt", "normal", 0.8),
    ("a <= b", "ieee32_le_u", "__aeabi_fcmple", "normal", 0.8),
    ("a == b", "ieee32_eq_u", "__aeabi_fcmpeq", "exponents within 16", 0.8),
    ("unordered", "ieee32_unordered_u", "__aeabi_fcmpun", "normal", 0.8),
    ("word → int64", "ieee32_to_ll", "__aeabi_f2lz", "1 ≤ magnitude < 2^63", 0.2),
    ("int64 → word", "ll_to_ieee32", "__aeabi_l2f", "random bit lengths", 0.2),
    ("word → int32", "ieee32_to_i", "__aeabi_f2iz", "1 ≤ magnitude < 2^31", 0.8),
    ("int32 → word", "i_to_ieee32", "__aeabi_i2f", "random bit lengths", 0.8),
    ("word → uint32", "ieee32_to_u", "__aeabi_f2uiz", "1 ≤ y < 2^32", 0.8),
    ("uint32 → word", "u_to_ieee32", "__aeabi_ui2f", "random bit lengths", 0.8),
    ("word → uint64", "ieee32_to_ull", "__aeabi_f2ulz", "1 ≤ y < 2^64", 0.8),
    ("uint64 → word", "ull_to_ieee32", "__aeabi_ul2f", "random bit lengths", 0.8),
    ("text → word", "str_to_ieee32", "strtof", "normal", 0.5),
    ("text → word", "str_to_ieee32", "strtof", "realistic", 0.5),
    ("word → text (3, 5)", "ieee32_to_str", "snprintf", "normal", 0.15),
    ("word → text (3, 5)", "ieee32_to_str", "snprintf", "realistic", 0.15),
    ("shortest text → word", "ieee32_from_chars", "strtof, shortest texts", "normal", 0.5),
    ("shortest text → word", "ieee32_from_chars", "strtof, shortest texts", "realistic", 0.5),
    ("word → shortest text", "ieee32_to_chars", "snprintf %g", "normal", 0.1),
    ("word → shortest text", "ieee32_to_chars", "snprintf %g", "realistic", 0.1),
]

PEER_NAMES = {"snprintf": 'newlib `snprintf("%.5f")`', "strtof": "newlib `strtof`",
              "snprintf %g": 'newlib `snprintf("%g")`', "strtof, shortest texts": "newlib `strtof`",
              "sqrtf": "newlib `sqrtf`"}


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    untimed = [f for f in exported() if f not in {row[1] for row in ROWS}]
    if untimed:
        print(f"not timed: {', '.join(untimed)}", file=sys.stderr)
    calls = int(argv[3]) if len(argv) == 4 else 2000
    sets = operand_sets(calls)
    fast, small = (measure(Machine(path), sets) for path in argv[1:3])
    print("| function | operands | ieee32 -O2 | ieee32 -Os | peer | peer cycles | ratio -O2 / -Os | target |")
    print("|---|---|---:|---:|---|---:|---:|---:|")
    for what, lib, peer, label, target in ROWS:
        p, o2, os_ = small[(peer, label)], fast[(lib, label)], small[(lib, label)]
        print(f"| {what} | {label} | {o2:.0f} | {os_:.0f} | {PEER_NAMES.get(peer, f'`{peer}`')} | "
              f"{p:.0f} | {o2 / p:.2f} / {os_ / p:.2f} | ≤ {target} |")
    print(f"\nMean cycles per call over {calls} operands a row ({max(calls // 4, 1)} for the text"
          " functions), the caller's BL included; peers from the -Os image.")


if __name__ == "__main__":
    main(sys.argv)
