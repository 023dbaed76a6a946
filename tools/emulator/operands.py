# SPDX-License-Identifier: MIT
"""The operand sets of the emulated tables, each drawn from a fixed seed, so that every table
prices the same calls on every run and every core."""
import math
import random
import re
import struct
import zlib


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


def operand_sets(calls):
    """The library tables' sets, calls operands each (a quarter of that for the texts)."""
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


INTERVAL = re.compile(r"^([\[(])([^,]+),([^,]+)([\])])$")
INTEGERS = re.compile(r"^\{([^,]+),([^,]+)\}$")


def bound(text):
    """A number, or a multiple of pi: pi, -pi, 2pi."""
    if text.endswith("pi"):
        factor = text[:-2]
        return math.pi * (float(factor + "1") if factor in ("", "-", "+") else float(factor))
    return float(text)


def word_of(value):
    return struct.unpack("<I", struct.pack("<f", value))[0]


def value_of(w):
    return struct.unpack("<f", struct.pack("<I", w))[0]


def operand_kinds(text):
    """What each argument of an operand text is: "float" for an interval, "int" for an integer
    range {a,b}, "pointer" for &."""
    return ["pointer" if part.strip() == "&" else "int" if INTEGERS.match(part.strip()) else "float"
            for part in text.split("x")]


def interval_operands(text, calls, pointer=0):
    """calls tuples of argument words, one per part of text, the parts apart by x ("[-10,10]",
    "(0,1000]", "(0,10]x[-5,5]"): an interval gives a binary32 word uniform in it, rounded to
    nearest (a bracket includes its end, a parenthesis excludes it; words rounded past an end
    are drawn again); {a,b} an int uniform in a .. b, as its 32-bit word; & the address
    pointer, for a function that stores a result through one (frexpf, modff). The seed is the
    text's, so that one set gives the same operands in every row and every run."""
    parts = []
    for part in text.split("x"):
        part = part.strip()
        integers = INTEGERS.match(part)
        match = INTERVAL.match(part)
        if part == "&":
            parts.append(("pointer",))
        elif integers:
            parts.append(("int", int(integers.group(1)), int(integers.group(2))))
        elif match:
            parts.append(("float", match.group(1) == "[", bound(match.group(2)), bound(match.group(3)),
                          match.group(4) == "]"))
        else:
            raise ValueError(f"not an interval, an integer range or &: {part!r} (of {text!r})")
    rng = random.Random(zlib.crc32(text.encode()))

    def draw(kind, *interval):
        if kind == "pointer":
            return pointer
        if kind == "int":
            return rng.randint(*interval) & 0xFFFFFFFF
        closed_low, low, high, closed_high = interval
        while True:
            w = word_of(rng.uniform(low, high))
            x = value_of(w)
            if (low < x or closed_low and x == low) and (x < high or closed_high and x == high):
                return w

    return [tuple(draw(*part) for part in parts) for _ in range(calls)]
