#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/math/atan_tables.hpp, the inverse trigonometric functions' table and coefficients,
or with --check fails when the file differs from what it would write.

    tools/math/gen_atan.py            # rewrite src/math/atan_tables.hpp
    tools/math/gen_atan.py --check    # exit status 1 when the file is stale

The reduction (src/math/atan.hpp): a quotient q in [0, 1) is split as atan(q) = atan(c_i) +
atan(t) with c_i = i / 16, i = round(16 q), and t = (q - c_i) / (1 + q c_i), |t| <= 1/32. The
table holds atan(i / 16) for i = 0 .. 16 to 96 bits; the fast path reads its leading 64.

atan(t) = t (1 - s p(s)) for s = t^2: the fast path takes p(s) = a1 - a2 s, whose coefficients
Sollya chooses (fpminimax, 32 bits after the point, relative to the series) on [0, S] with
S = 2^-10 (1 + 2^-18) (the fast path's t may pass 1/32 by its rounding), and bounds (supnorm)
against the series to degree 40, whose tail is below 2^-400 there. The accurate path sums the
series itself to s^9 / 19, in the reciprocals 1 / (2k + 1) written here to 96 bits."""
import math
import pathlib
import re
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402

INTERVALS = 16
TABLE_BITS = 94  # atan(i / 16) * 2^94 < 2^96: three words
SERIES_TERMS = 9  # 1/3 .. 1/19
SERIES_BITS = 96


def dyadic(text):
    """Sollya's dyadic display, "m", "mb-e" or "mbe", as an exact Fraction."""
    m = re.fullmatch(r"(-?\d+)(?:b(-?\d+))?", text)
    assert m, text
    return Fraction(int(m.group(1))) * (Fraction(2) ** int(m.group(2) or 0))


def sollya_values():
    lines = ["prec = 500;", "display = dyadic;"]
    lines += [f'print("atan", {i}, nearestint(atan({i}/{INTERVALS}) * 2^{TABLE_BITS}));'
              for i in range(INTERVALS + 1)]
    lines += [
        "S = 2^-10 * (1 + 2^-18);",
        "f = 0;",
        "for k from 40 to 1 by -1 do f = f + (-1)^(k + 1) * x^(k - 1) / (2 * k + 1);",
        # the fast polynomial approximates p(s) = (1 - atan(t) / t) / s, relative to t s p(s)'s
        # own size: the error of atan(t) relative to t is s |p - f| <= S |p - f|.
        "p = fpminimax(f, [|0, 1|], [|32, 32|], [0; S], fixed, absolute);",
        'print("a", 1, coeff(p, 0) * 2^32);',
        'print("a", 2, -coeff(p, 1) * 2^32);',
        'print("error", sup(supnorm(p, f, [0; S], absolute, 2^-20)));',
        "quit;",
    ]
    out = tables.sollya("\n".join(lines))
    atans, a, error = {}, {}, None
    for line in out.splitlines():
        words = line.split()
        if words and words[0] == "atan":
            atans[int(words[1])] = int(dyadic(words[2]))
        elif words and words[0] == "a":
            a[int(words[1])] = int(dyadic(words[2]))
        elif words and words[0] == "error":
            error = dyadic(words[1])
    return [atans[i] for i in range(INTERVALS + 1)], a, error


ATANS, A, P_ERROR = sollya_values()
assert ATANS[0] == 0 and all(0 < v < 1 << 96 for v in ATANS[1:])
assert 0 < A[1] < 1 << 32 and 0 < A[2] < 1 << 32
# The series' tail beyond degree 40 in s, below S^40 / 81, adds nothing a 32-bit word can hold.
S = Fraction(1, 1 << 10) * (1 + Fraction(1, 1 << 18))
P_BOUND = P_ERROR + S ** 40 / 81
# The fast polynomial's error relative to t: s |p - f| on [0, S].
T_RELATIVE = S * P_BOUND
SERIES = [round(Fraction(1 << SERIES_BITS, 2 * k + 1)) for k in range(1, SERIES_TERMS + 1)]
# The accurate series stops at s^9 / 19: the rest is below S^10 / 21 relative to t.
SERIES_TAIL = S ** 10 / 21


def words96(v):
    return f"{{0x{v >> 64:08X}u, 0x{(v >> 32) & 0xFFFFFFFF:08X}u, 0x{v & 0xFFFFFFFF:08X}u}}"


DOC = f"""
The inverse trigonometric functions' table and coefficients (src/math/atan.hpp).

atan_table[i] = round(atan(i / 16) * 2^94) for i = 0 .. 16 in three words, most significant
first (within half a unit of 2^-94); atan_table[16] is pi / 4, the source of pi / 2 and pi.

atan(t) = t (1 - s p(s)) for s = t^2 <= 2^-10 (1 + 2^-18). The fast path's
p(s) = (atan_a1 - atan_a2 s) / 2^32 (fpminimax, 32 bits after the point) is within
2^{math.log2(P_BOUND):.2f} of the series, so t (1 - s p(s)) is within 2^{math.log2(T_RELATIVE):.2f} of atan(t)
relative to t. The accurate path sums the series to s^9 / 19 (the rest is below
2^{math.log2(SERIES_TAIL):.2f}) with atan_series[k - 1] = round(2^96 / (2k + 1)), k = 1 .. {SERIES_TERMS}.
"""


def render():
    body = [f"inline constexpr uint32_t atan_table[{INTERVALS + 1}][3] = {{"]
    body += [f"    {words96(v)},  // atan({i}/16)" for i, v in enumerate(ATANS)]
    body += ["};", ""]
    body += [f"inline constexpr uint32_t atan_a1 = 0x{A[1]:08X}u;",
             f"inline constexpr uint32_t atan_a2 = 0x{A[2]:08X}u;", ""]
    body += [f"inline constexpr uint32_t atan_series[{SERIES_TERMS}][3] = {{"]
    body += [f"    {words96(v)},  // 1/{2 * k + 1}" for k, v in enumerate(SERIES, start=1)]
    body += ["};"]
    return tables.header("atan_tables.hpp", "gen_atan.py", DOC, "\n".join(body))


if __name__ == "__main__":
    tables.main("atan_tables.hpp", render())
