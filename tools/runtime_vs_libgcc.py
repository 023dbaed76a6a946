#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The float runtime's helpers against libgcc's on an emulated Cortex-M core, on random vectors.

    tools/runtime_vs_libgcc.py IMAGE [VECTORS]

IMAGE is bench/cortex-m's ieee32-runtime-cycles.elf, which holds both sets (libgcc's renamed
libgcc_aeabi_fadd ...). Each helper is called with the same operands in both: random words of
every exponent field with subnormals, zeros, infinities and NaNs among them, pairs with close
exponents, integers of every bit length. The results must be the same, except that every NaN
result of the runtime is 0x7FC00000 (libgcc passes payloads on) and that the conversions to
integers are compared with libgcc only where C defines them (in range), elsewhere with the
library's saturation. __eqsf2 ... __gesf2 must agree with libgcc's in sign (libgcc's Cortex-M0
build returns 2 or -2 for unordered operands where the runtime returns 1 or -1), __eqsf2 and
__nesf2 in being 0 or not. The
flag-returning __aeabi_cfcmpeq, cfcmple and cfrcmple are held against the run-time ABI's rule
(Z set only when ordered and equal, C clear only when ordered and the first is less, r0-r3
preserved), not against libgcc's, whose Cortex-M0 build sets C for "less". Exits 1 on any
difference.
"""
import math
import random
import struct
import sys

from unicorn import arm_const as arm

from emulator.cortex_m0 import Machine

NAN = 0x7FC00000
DOUBLE_NAN = 0x7FF8000000000000


def value(w):
    return struct.unpack("<f", struct.pack("<I", w))[0]


def is_nan(w):
    return (w & 0x7FFFFFFF) > 0x7F800000


def word(rng):
    """Any word, weighted towards the edges: exponent fields 0, 1, 254 and 255 often."""
    e = rng.choice((0, 0, 1, 254, 255, rng.randint(0, 255), rng.randint(100, 154), rng.randint(0, 255)))
    f = rng.choice((0, 1, 0x7FFFFF, rng.getrandbits(23), rng.getrandbits(23), rng.getrandbits(23) & ~0xFFF))
    return (rng.getrandbits(1) << 31) | (e << 23) | f


def pair(rng):
    a = word(rng)
    if rng.random() < 0.5:
        e = min(255, max(0, ((a >> 23) & 0xFF) + rng.randint(-16, 16)))
        b = (rng.getrandbits(1) << 31) | (e << 23) | rng.getrandbits(23)
    elif rng.random() < 0.3:
        b = a ^ (rng.getrandbits(1) << 31)
    else:
        b = word(rng)
    return (a, b) if rng.getrandbits(1) else (b, a)


def integer(rng, bits, signed):
    n = rng.getrandbits(rng.randint(1, bits))
    if signed:
        n -= 1 << (bits - 1) if n >> (bits - 1) else 0
        n = -n if rng.getrandbits(1) and n > -(1 << (bits - 1)) else n
    return n & ((1 << bits) - 1)


def saturated(w, bits, signed):
    """The library's truncation toward zero: NaN 0, saturation, negatives 0 when unsigned."""
    if is_nan(w):
        return 0
    x = value(w)
    low, high = (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)
    n = low if x == -math.inf else high if x == math.inf else int(x)
    return max(low, min(high, n)) & ((1 << bits) - 1)


def in_range(w, bits, signed):
    if is_nan(w) or math.isinf(value(w)):
        return False
    n = int(value(w))
    return (-(1 << (bits - 1)) <= n < (1 << (bits - 1))) if signed else (value(w) > -1 and n < (1 << bits))


class Check:
    def __init__(self, machine):
        self.m = machine
        self.failures = 0
        self.checked = 0

    def fail(self, text):
        self.failures += 1
        if self.failures <= 20:
            print("FAIL " + text)

    def both(self, name, args):
        ours = self.m.call("__" + name, args)
        theirs = self.m.call("libgcc_" + name, args)
        return ours, theirs

    def word_result(self, name, args, ours, theirs):
        self.checked += 1
        if ours != theirs and not (is_nan(theirs) and ours == NAN):
            self.fail(f"{name}{tuple(hex(a) for a in args)}: 0x{ours:08X}, libgcc 0x{theirs:08X}")


def sign(n):
    n = n - (1 << 32) if n >> 31 else n
    return (n > 0) - (n < 0)


def run(path, vectors):
    m = Machine(path)
    c = Check(m)
    rng = random.Random(20261221)
    pairs = [pair(rng) for _ in range(vectors)]
    words = [word(rng) for _ in range(vectors)]

    for name in ("aeabi_fadd", "aeabi_fsub", "aeabi_frsub", "aeabi_fmul", "aeabi_fdiv"):
        for a, b in pairs:
            (o, _, _), (t, _, _) = c.both(name, (a, b))
            c.word_result(name, (a, b), o, t)
    for w in words:
        (o, _, _), (t, _, _) = c.both("aeabi_fneg", (w,))
        c.word_result("aeabi_fneg", (w,), o, t)

    for a, b in pairs:
        for name in ("aeabi_fcmpeq", "aeabi_fcmplt", "aeabi_fcmple", "aeabi_fcmpge", "aeabi_fcmpgt", "aeabi_fcmpun"):
            (o, _, _), (t, _, _) = c.both(name, (a, b))
            c.checked += 1
            if o != t:
                c.fail(f"{name}(0x{a:08X}, 0x{b:08X}): {o}, libgcc {t}")
        for name in ("eqsf2", "nesf2", "ltsf2", "lesf2", "gtsf2", "gesf2"):
            (o, _, _), (t, _, _) = c.both(name, (a, b))
            c.checked += 1
            # __eqsf2 and __nesf2 promise only 0 for equal (libgcc's Thumb-2 build returns -1 or 1
            # otherwise), the others the sign.
            agree = (o == 0) == (t == 0) and o in (0, 1) if name in ("eqsf2", "nesf2") else sign(o) == sign(t)
            if not agree or o not in (0, 1, 0xFFFFFFFF):
                c.fail(f"{name}(0x{a:08X}, 0x{b:08X}): {sign(o)}, libgcc {sign(t)}")
        o, _, _ = m.call("__unordsf2", (a, b))
        t, _, _ = m.call("libgcc_aeabi_fcmpun", (a, b))
        c.checked += 1
        if o != t:
            c.fail(f"unordsf2(0x{a:08X}, 0x{b:08X}): {o}, libgcc's fcmpun {t}")
        for name, first, second in (("aeabi_cfcmpeq", a, b), ("aeabi_cfcmple", a, b), ("aeabi_cfrcmple", b, a)):
            sentinel = (a, b, 0x12345678, 0x9ABCDEF0)
            m.call("__" + name, sentinel)
            flags = m.uc.reg_read(arm.UC_ARM_REG_APSR)
            z, carry = (flags >> 30) & 1, (flags >> 29) & 1
            kept = tuple(m.uc.reg_read(r) for r in (arm.UC_ARM_REG_R0, arm.UC_ARM_REG_R1, arm.UC_ARM_REG_R2, arm.UC_ARM_REG_R3))
            ordered = not is_nan(first) and not is_nan(second)
            want_z = int(ordered and value(first) == value(second))
            want_c = int(not (ordered and value(first) < value(second)))
            c.checked += 1
            if (z, carry) != (want_z, want_c) or kept != sentinel:
                c.fail(f"{name}(0x{a:08X}, 0x{b:08X}): Z={z} C={carry}, the ABI's Z={want_z} C={want_c}"
                       + ("" if kept == sentinel else ", r0-r3 changed"))

    for name, bits, signed in (("aeabi_f2iz", 32, True), ("aeabi_f2uiz", 32, False),
                               ("aeabi_f2lz", 64, True), ("aeabi_f2ulz", 64, False)):
        for w in words + [(rng.getrandbits(1) << 31) | (rng.randint(120, 127 + bits) << 23) | rng.getrandbits(23)
                          for _ in range(vectors)]:
            (o0, o1, _), (t0, t1, _) = c.both(name, (w,))
            ours = o0 | (o1 << 32) if bits == 64 else o0
            theirs = t0 | (t1 << 32) if bits == 64 else t0
            want = theirs if in_range(w, bits, signed) else saturated(w, bits, signed)
            c.checked += 1
            if ours != want:
                c.fail(f"{name}(0x{w:08X}): 0x{ours:X}, expected 0x{want:X}")

    for name, bits, signed in (("aeabi_i2f", 32, True), ("aeabi_ui2f", 32, False),
                               ("aeabi_l2f", 64, True), ("aeabi_ul2f", 64, False)):
        for _ in range(vectors):
            n = integer(rng, bits, signed)
            args = (n & 0xFFFFFFFF, n >> 32) if bits == 64 else (n,)
            (o, _, _), (t, _, _) = c.both(name, args)
            c.word_result(name, args, o, t)

    for w in words:
        (o0, o1, _), (t0, t1, _) = c.both("aeabi_f2d", (w,))
        ours, theirs = o0 | (o1 << 32), t0 | (t1 << 32)
        c.checked += 1
        if ours != theirs and not (is_nan(w) and ours == DOUBLE_NAN):
            c.fail(f"aeabi_f2d(0x{w:08X}): 0x{ours:016X}, libgcc 0x{theirs:016X}")
    for _ in range(vectors):
        # Doubles of the float range's exponents and beyond, with fractions near the ties.
        e = rng.choice((0, 2047, rng.randint(860, 1160), rng.randint(870, 900), rng.randint(0, 2047)))
        f = rng.getrandbits(52)
        if rng.getrandbits(1):
            f = (f & ~((1 << 29) - 1)) | (1 << 28) | rng.choice((0, 1, (1 << 28) - 1))
        d = (rng.getrandbits(1) << 63) | (e << 52) | f
        (o, _, _), (t, _, _) = c.both("aeabi_d2f", (d & 0xFFFFFFFF, d >> 32))
        c.word_result("aeabi_d2f", (d & 0xFFFFFFFF, d >> 32), o, t)

    print(f"runtime against libgcc, emulated: {c.checked} results compared, "
          f"{c.failures} differences")
    return c.failures == 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(0 if run(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 2000) else 1)
