#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/math/log_tables.hpp, the logarithms' table and coefficients, or with --check fails
when the file differs from what it would write.

    tools/math/gen_log.py            # rewrite src/math/log_tables.hpp
    tools/math/gen_log.py --check    # exit status 1 when the file is stale

The reduction (src/math/log.hpp): a significand m in [1, 2) falls in one of 33 intervals by its
leading five fraction bits rounded, i = round(32 (m - 1)); r_i = R_i / 2^13 is near 1 / m there
(r_0 = 1 and r_32 = 1/2 exactly, so that m near 1 and near 2 reduce exactly) and z = m r_i - 1
is small, -2^-7 <= z < 2^-6; log m = -log r_i + log1p(z). This script checks the bounds on z
and on v = log1p(z) / z - 1 by exact arithmetic at every interval's ends and writes -log r_i to
64 bits.

log1p(z) = z + z^2 t(z) with t(z) = (log1p(z) - z) / z^2 = -1/2 + u(z): the fixed-point
polynomials approximate u on s = 64 z in [-1, 1], the fast one of degree 4 in 32-bit words, the
accurate one of degree 7 with 64-bit words where its low-order terms need them; asinh's near 0
approximates c(x^2) = (asinh(x) / x - 1) / x^2 likewise. Sollya chooses the coefficients
(fpminimax, each in the fixed-point format that its Horner step takes) and bounds their error
(supnorm) against the series to high degree, whose tails are below 2^-200. The evaluation errors
of every step (the floors of the products, the cut operands) are added here, by exact
arithmetic, to the bounds that the code uses, following log.hpp and inverse_hyperbolic.hpp line
by line; the words that no bound decides are listed with their results rounded here."""
import decimal
import pathlib
from math import comb
import re
import sys
from fractions import Fraction

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402

decimal.getcontext().prec = 90
LN2 = decimal.Decimal(2).ln()
LN10 = decimal.Decimal(10).ln()


def ln(q):
    """ln of a positive Fraction, to 90 digits."""
    return (decimal.Decimal(q.numerator).ln() - decimal.Decimal(q.denominator).ln())


def rounded(d, scale):
    """round(d * 2^scale) for a Decimal d (nearest; ties cannot occur for these logarithms)."""
    return int((d * (decimal.Decimal(2) ** scale)).to_integral_value(rounding=decimal.ROUND_HALF_EVEN))


# ---- The reduction table.
INDEX_BITS = 5
INTERVALS = 1 << INDEX_BITS  # i = 0 .. 32
R_BITS = 13


def reciprocal(i):
    if i == 0:
        return 1 << R_BITS
    if i == INTERVALS:
        return 1 << (R_BITS - 1)
    return round(Fraction(1 << (R_BITS + INDEX_BITS), INTERVALS + i))


def interval(i):
    """The significands m in [1, 2) whose index is i: [low, high)."""
    half = Fraction(1, 2 * INTERVALS)
    low = max(Fraction(1), 1 + Fraction(i, INTERVALS) - half)
    high = min(Fraction(2), 1 + Fraction(i, INTERVALS) + half)
    return low, high


RECIPROCALS = [reciprocal(i) for i in range(INTERVALS + 1)]
Z_LOW, Z_HIGH = Fraction(0), Fraction(0)
for i, r in enumerate(RECIPROCALS):
    low, high = interval(i)
    Z_LOW = min(Z_LOW, low * Fraction(r, 1 << R_BITS) - 1)
    Z_HIGH = max(Z_HIGH, high * Fraction(r, 1 << R_BITS) - 1)
# z = m r - 1 over every interval: [-2^-7, 2^-6) at the ends (i = 32, 0), |z| < 0.972 * 2^-6
# between; the fixed-point words below rely on these bounds.
assert Z_LOW >= Fraction(-1, 64) and Z_HIGH <= Fraction(1, 64)
MIDDLE_Z = max(max(abs(low * Fraction(r, 1 << R_BITS) - 1), abs(high * Fraction(r, 1 << R_BITS) - 1))
               for i, r in enumerate(RECIPROCALS) for low, high in [interval(i)] if 0 < i < INTERVALS)
assert MIDDLE_Z < Fraction(63, 64 * 64)
# |v| < 2^-7 at every interval's ends (v is monotone in z), so v fits the accurate path's 2^-70
# units and 1 + v its 2^-63 units below 2^64.
for i, r in enumerate(RECIPROCALS):
    for m in interval(i):
        z = m * Fraction(r, 1 << R_BITS) - 1
        if z != 0:
            assert abs(decimal.Decimal(1 + z.numerator / decimal.Decimal(z.denominator)).ln() /
                       (z.numerator / decimal.Decimal(z.denominator)) - 1) < decimal.Decimal(1) / 128
LOGS = [rounded(-ln(Fraction(r, 1 << R_BITS)), 64) for r in RECIPROCALS]
assert LOGS[0] == 0 and 0 < LOGS[-1] < 1 << 64

# ---- The polynomials, by Sollya.
FAST = [(1, 33), (2, 29), (3, 35), (4, 37)]  # (degree, fraction bits of its coefficient)
ACCURATE = [(1, 69), (2, 76), (3, 80), (4, 57), (5, 63), (6, 69), (7, 75)]


def sollya_fits(definition, interval, fits):
    """Sollya's fixed-point minimax polynomials of the function f that `definition` (Sollya
    statements) defines, on `interval`, one for each (name, formats) of `fits`, formats a list of
    (degree, fraction bits): the integer coefficients by name and degree, and each error bound."""
    lines = ["prec = 400;", "display = dyadic;", definition]
    for name, formats in fits:
        degrees = ",".join(str(d) for d, _ in formats)
        bits = ",".join(str(b) for _, b in formats)
        lines.append(f"p = fpminimax(f, [|{degrees}|], [|{bits}|], {interval}, fixed, absolute);")
        lines += [f'print("{name}", {d}, coeff(p, {d}) * 2^{b});' for d, b in formats]
        lines.append(f'print("{name}", "error", sup(supnorm(p, f, {interval}, absolute, 2^-20)));')
    lines.append("quit;")
    coefficients, errors = {name: {} for name, _ in fits}, {}
    for line in tables.sollya("\n".join(lines)).splitlines():
        words = line.split()
        if len(words) != 3 or words[0] not in coefficients:
            continue
        if words[1] == "error":
            errors[words[0]] = dyadic(words[2])
        else:
            value = dyadic(words[2])
            assert value.denominator == 1, line
            coefficients[words[0]][int(words[1])] = int(value)
    return coefficients, errors


def dyadic(text):
    """Sollya's dyadic display, "m", "mb-e" or "mbe", as an exact Fraction."""
    m = re.fullmatch(r"(-?\d+)(?:b(-?\d+))?", text)
    assert m, text
    e = int(m.group(2) or 0)
    return Fraction(int(m.group(1))) * (Fraction(2) ** e)


# u(s), s = 64 z, from its series to degree 50 (tail below 2^-300 on [-1, 1]).
COEFFICIENTS, APPROXIMATION = sollya_fits(
    "f = 0; for j from 50 to 1 by -1 do f = f + (-1)^(j+1) * x^j / (64^j * (j+2));", "[-1;1]",
    [("fast", FAST), ("accurate", ACCURATE)])


# ---- asinh near 0: asinh(a) = a (1 + w), w = a^2 c(a^2), c(a^2) = sum over n >= 1 of
# (-1)^n C(2n, n) / (4^n (2n + 1)) a^(2n - 2). In t = s^2 = (64 a)^2 in [0, 1] the polynomials
# approximate -c (positive), to degree 2 (fast) and 3 (accurate), against the series to degree
# 20 (its tail below 2^-200 on [0, 1]).
ASINH_FAST = [(0, 32), (1, 40), (2, 43)]
ASINH_ACCURATE = [(0, 64), (1, 77), (2, 58), (3, 70)]


def asinh_series():
    terms = []
    for n in range(1, 21):
        c = Fraction((-1) ** n * comb(2 * n, n), 4 ** n * (2 * n + 1))
        coef = -c / Fraction(4096) ** (n - 1)
        terms.append(f"({coef.numerator}/{coef.denominator})*x^{n - 1}")
    return "f = " + " + ".join(terms) + ";"


ASINH_COEFFICIENTS, ASINH_APPROXIMATION = sollya_fits(asinh_series(), "[0;1]", [("fast", ASINH_FAST), ("accurate", ASINH_ACCURATE)])
AF = ASINH_COEFFICIENTS["fast"]
AA = ASINH_COEFFICIENTS["accurate"]
assert 0 < AF[0] < 1 << 31 and abs(AF[1]) < 1 << 31 and abs(AF[2]) < 1 << 15
assert 0 < AA[0] < 1 << 63 and abs(AA[1]) < 1 << 63 and abs(AA[2]) < 1 << 31 and abs(AA[3]) < 1 << 31
# The series of u to degree 50 leaves a tail below 2^-300 on [-1, 1].
TAIL = Fraction(1, 1 << 300)
B = COEFFICIENTS["fast"]
C = COEFFICIENTS["accurate"]
assert abs(B[1]) < 1 << 31 and abs(B[2]) <= 1 << 15 and abs(B[3]) < 1 << 15 and -(1 << 12) < B[4] < 0

# ---- The error bounds of the evaluations, in real units (Fractions), each step as log.hpp does it.
two = Fraction(2)


def p(e):
    return two ** e


# Fast (log.hpp's fast_u): s = zs / 2^31, zs = floor(64 z 2^31) (exact for the logarithms of
# words, one unit low at most for the other callers), sq = floor(s^2 2^30).
# q  = B3 - ((zs >> 16) |B4| >> 17)               (Q35)  (zs >> 16) is s to 2^-15, B4 < 0
# q1 = B1 + floor(zs B2 / 2^27) + floor(sq q / 2^32) (Q33)
# u  = mul_high(zs, q1)                            (Q32)
FAST_S = p(-31)
Q_MAX = Fraction(abs(B[3]), 1 << 35) + Fraction(abs(B[4]), 1 << 37)
Q1_MAX = Fraction(abs(B[1]), 1 << 33) + Fraction(abs(B[2]), 1 << 29) + Q_MAX
assert Q_MAX * p(35) < p(15)
d_q = p(-15) * Fraction(abs(B[4]), 1 << 37) + p(-35)
d_q1 = (p(-33) + FAST_S * Fraction(abs(B[2]), 1 << 29)  # s B2's floor and zs's cut
        + d_q + p(-30) * Q_MAX + p(-33)                  # s^2 q: q's error, sq's floor, the floor
        + 2 * FAST_S * Q_MAX)                            # and s^2's share of zs's cut
FAST_U = d_q1 + p(-32) + FAST_S * Q1_MAX + APPROXIMATION["fast"] + TAIL
U_MAX = Q1_MAX + FAST_U
assert U_MAX * p(32) < p(31)
Z_MAX = Fraction(1, 64)
# Away from 1: z^2 (1/2 - u) in units of 2^-42 from mul_high(sq, 2^31 - u): the floor, sq's floor
# times 1/2 - u, and z^2 times u's error (z^2 < 2^-12).
TAIL_MAX = Fraction(1, 2) + U_MAX
FAST_T = p(-42) + p(-30) * p(-12) * TAIL_MAX + p(-12) * FAST_U + 2 * FAST_S * p(-6) * Z_MAX * TAIL_MAX
# The sum at Q48: the tail, L_i cut to 48 bits (and its own rounding), z cut to 48 bits (for the
# callers whose z has more), and k ln 2 with ln 2 in two pieces, round(ln2 2^24) 2^-24 +
# round(rest 2^48) 2^-48, for |k| <= 149.
LN2_HIGH = rounded(LN2, 24)
LN2_LOW = rounded(LN2 - decimal.Decimal(LN2_HIGH) / (decimal.Decimal(2) ** 24), 48)
assert abs(LN2_HIGH) * 149 < 1 << 31 and abs(LN2_LOW) * 149 < 1 << 31
LN2_48 = Fraction(LN2_HIGH, 1 << 24) + Fraction(LN2_LOW, 1 << 48)
LN2_48_ERROR = abs(LN2_48 - Fraction(rounded(LN2, 120), 1 << 120)) + p(-120)
FAST_SUM = FAST_T + p(-48) + p(-65) + p(-48) + 149 * LN2_48_ERROR
# The near-1 path: |v| = |z| (1/2 - u) in units of 2^-37 from mul_high(|zs|, 2^31 - u): the floor
# and |z| times u's error (and zs's cut), relative to 1 + v > 1 - 2^-7; then m's product cut
# (one unit of 2^62, moved up two places at most).
FAST_V = p(-37) + Z_MAX * FAST_U + FAST_S * p(-6) * TAIL_MAX
FAST_NEAR = FAST_V / (1 - p(-7))

# Accurate: the int32 steps P7 .. P4 with s to 2^-31, P3 from mul_high with the exact s, P2, P1
# and u likewise; each step's floor and s's cut where it enters.
P_SCALES = {7: 75, 6: 69, 5: 63, 4: 57, 3: 80, 2: 76, 1: 69}
P_MAX = {}
running = Fraction(0)
for j in range(7, 0, -1):
    running = Fraction(abs(C[j]), 1 << P_SCALES[j]) + running
    P_MAX[j] = running
assert all(P_MAX[j] * p(P_SCALES[j]) < p(31) for j in (7, 6, 5, 4))
assert all(P_MAX[j] * p(P_SCALES[j]) < p(63) for j in (3, 2, 1))
d = Fraction(0)
for j in (6, 5, 4):  # P_j = C_j + (mul_high(s32, P_j+1) >> 5)
    d = d + p(-P_SCALES[j]) + FAST_S * P_MAX[j + 1]
for j in (3, 2, 1):  # P_j = C_j + (mul_high(s, P_j+1) >> ...)
    d = d + p(-P_SCALES[j])
ACCURATE_U = d + p(-68) + APPROXIMATION["accurate"] + TAIL  # u = mul_high(s, P1) at Q68
# v at Q70: -s + (mul_high(s, u) >> 3).
ACCURATE_V = p(-70) + Z_MAX * ACCURATE_U
# log2 m in units of 2^-64: ln m = L_i (half a unit) + z (exact) + z v (the floor, and z's factor
# on v's error), then ln m + mul_high(ln m, 1/ln2 - 1), whose floor and constant add 1 + 1/2.
LN_M = Fraction(1, 2) + 1 + Z_MAX * ACCURATE_V * p(64)
INV_LN2 = 1 / (Fraction(rounded(LN2, 200), 1 << 200))
ACCURATE_FRACTION = LN_M * INV_LN2 + Fraction(3, 2)
# Near 1: 1 + v at Q63 (its cut, 2^-63), v's error, relative to 1 + v; then the product's cut.
ACCURATE_NEAR = (ACCURATE_V + p(-63)) / (1 - p(-7))

# asinh near 0, fast (inverse_hyperbolic.hpp): s = 64 a in units of 2^-31 (cut), sq = floor(t 2^30)
# for t = s^2; inner = N1 + ((sq >> 14) N2 >> 19) at Q40, -c = N0 + (mul_high(sq, inner) >> 6)
# at Q32, w = mul_high(sq, -c) at Q42 (w = t (-c) / 4096); m = zn (1 - w) 2^31, whose leading bit
# is 62, moved up one place.
A_INNER_MAX = Fraction(abs(AF[1]), 1 << 40) + Fraction(abs(AF[2]), 1 << 43)
A_NC_MAX = Fraction(AF[0], 1 << 32) + A_INNER_MAX
d_inner = p(-40) + p(-16) * Fraction(abs(AF[2]), 1 << 43)
d_nc = p(-32) + d_inner + (p(-30) + 2 * FAST_S) * A_INNER_MAX + ASINH_APPROXIMATION["fast"]
ASINH_FAST_W = p(-42) + p(-12) * d_nc + (p(-30) + 2 * FAST_S) * p(-12) * A_NC_MAX
# Accurate: s at Q63 (cut), t = mul_high(s, s) at Q62; P2 = M2 + (mul_high(t >> 32, M3) >> 10) at
# Q58, P1 = M1 + (mul_high(t, P2 2^32) >> 11) at Q77, -c = M0 + (mul_high(t, P1) >> 11) at Q64,
# w = mul_high(t, -c) at Q74; 1 - w at Q63.
a_p2 = p(-58) + p(-30) * Fraction(abs(AA[3]), 1 << 70)
a_p1 = p(-77) + a_p2 + p(-62) * (Fraction(abs(AA[2]), 1 << 58) + Fraction(abs(AA[3]), 1 << 70))
a_nc = p(-64) + a_p1 + p(-62) * Fraction(abs(AA[1]), 1 << 77) + ASINH_APPROXIMATION["accurate"]
ASINH_ACCURATE_W = p(-74) + p(-12) * a_nc + 2 * p(-62) * p(-12) * Fraction(1, 5)

# The root (inverse_hyperbolic.hpp's square_root): within ROOT_FAST units of sqrt(A) 2^32 from
# the 32-bit Newton steps and one correction, within ROOT_ACCURATE after the exact 128-bit one;
# the test of the root holds both on random radicands. y = a + sqrt(a^2 +- 1) in a 64-bit word,
# halved: within the root's bound plus two units, relative to y >= 2^62; z then one unit more.
ROOT_FAST = 1 << 10
ROOT_ACCURATE = 4
ROOT_Z_FAST = ROOT_FAST + 3
ROOT_Z_ACCURATE = ROOT_ACCURATE + 3
# acosh near 1, u = x - 1 + sqrt(x^2 - 1) within a relative (root + 2) 2^-62, then log1p(u) as for
# exact z, with zn the 64-bit u (halved, one unit more).
ACOSH_FAST_NEAR = FAST_NEAR + (ROOT_FAST + 4) * p(-62)
ACOSH_ACCURATE_NEAR = ACCURATE_NEAR + (ROOT_ACCURATE + 4) * p(-62)


# The words whose logarithm lies so near a halfway point between two binary32 words that even
# the accurate path's bound leaves the rounding open (the sweep over all 2^32 words finds them,
# docs/math.md): x = 3 (2^22 + 1) 2^-44 and its neighbour below -x, where x - x^2 / 2 is a
# halfway point and the rest of the series lies within a relative 2^-66 of it. Each rounded here
# from a 90-digit logarithm.
LOG1P_HARD_CASES = [0x35400003, 0xB53FFFFD]


def value_of_word(w):
    sign = -1 if w >> 31 else 1
    e, f = (w >> 23) & 0xFF, w & 0x7FFFFF
    assert e != 0xFF
    return sign * (Fraction(f, 1 << 23) * Fraction(2) ** -126 if e == 0 else
                   Fraction((1 << 23) | f, 1 << 23) * Fraction(2) ** (e - 127))


def word_nearest(d):
    """The binary32 word nearest a non-zero Decimal, ties to even (none occur here), subnormals
    included."""
    q = Fraction(d)
    sign = 0x80000000 if q < 0 else 0
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    e = max(e, -126)
    scaled = q / Fraction(2) ** (e - 23)
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    assert rest != Fraction(1, 2)
    n += 1 if rest > Fraction(1, 2) else 0
    if n == 1 << 24:
        n, e = 1 << 23, e + 1
    field = e + 127 if n >> 23 else 0
    return sign | (field << 23) | (n & 0x7FFFFF) if n >> 23 else sign | n


LOG1P_HARD_RESULTS = [word_nearest(ln(1 + value_of_word(w))) for w in LOG1P_HARD_CASES]


def units(x, scale):
    return -(-x * p(scale) // 1)


def words(values, per_line, fmt):
    rows = []
    for n in range(0, len(values), per_line):
        rows.append("    " + ", ".join(fmt(v) for v in values[n:n + per_line]) + ",")
    return "\n".join(rows)


DOC = """
The logarithms' reduction table and polynomial coefficients (src/math/log.hpp), with the error
bounds of their evaluation steps.

log_reciprocals[i] = R_i, r_i = R_i / 2^13 near 1 / m for the significands m in [1, 2) whose
index round(32 (m - 1)) is i; r_0 = 1, r_32 = 1/2, and z = m r_i - 1 lies in [-2^-7, 2^-6)
(|z| < 0.972 * 2^-6 for 0 < i < 32). log_of_reciprocals[i] = round(-ln(r_i) * 2^64).

The fast and the accurate polynomial approximate u(z) = (log1p(z) - z + z^2 / 2) / z^2 as a
polynomial in s = 64 z, each coefficient in the fixed-point format its Horner step takes (the
comments give the bits after the point); `error` is its bound on [-1, 1], Sollya's supnorm.
"""


def render():
    def hex64(v):
        return f"0x{v:016X}u"

    def const(name, ctype, value, comment):
        return f"// {comment}\ninline constexpr {ctype} {name} = {value};"

    body = []
    body.append(f"inline constexpr uint16_t log_reciprocals[{INTERVALS + 1}] = {{")
    body.append(words(RECIPROCALS, 11, str))
    body.append("};")
    body.append("")
    body.append(f"inline constexpr uint64_t log_of_reciprocals[{INTERVALS + 1}] = {{")
    body.append(words(LOGS, 3, hex64))
    body.append("};")
    body.append("")
    for d, b in FAST:
        body.append(const(f"log_fast_b{d}", "int32_t", B[d], f"s^{d}, {b} bits after the point"))
    body.append(f"// the fast polynomial's error on [-1, 1]: below 2^{float_log2(APPROXIMATION['fast']):.2f}")
    body.append("")
    for d, b in ACCURATE:
        ctype = "int64_t" if d <= 3 else "int32_t"
        body.append(const(f"log_accurate_c{d}", ctype, C[d], f"s^{d}, {b} bits after the point"))
    body.append(f"// the accurate polynomial's error on [-1, 1]: below 2^{float_log2(APPROXIMATION['accurate']):.2f}")
    body.append("")
    body.append(const("log_ln2_high", "int32_t", LN2_HIGH, "ln 2 = high 2^-24 + low 2^-48 to 2^-49"))
    body.append(const("log_ln2_low", "int32_t", LN2_LOW, "the rest, signed"))
    body.append("")
    body.append(const("log_fast_sum_error", "uint32_t", units(FAST_SUM, 48),
                      f"the fast sum's bound, units of 2^-48: 2^{float_log2(FAST_SUM):.2f}"))
    body.append(const("log_fast_near_error", "uint64_t", units(FAST_NEAR, 64) + 4,
                      f"the fast near-1 bound, units of m: relative 2^{float_log2(FAST_NEAR):.2f}"))
    body.append(const("log_accurate_fraction_error", "uint64_t", units(ACCURATE_FRACTION, 0),
                      "the accurate log2 m's bound, units of 2^-64"))
    body.append(const("log_accurate_near_error", "uint64_t", units(ACCURATE_NEAR, 64) + 4,
                      f"the accurate near-1 bound, units of m: relative 2^{float_log2(ACCURATE_NEAR):.2f}"))
    body.append(const("atanh_fast_near_error", "uint32_t", units(2 * FAST_NEAR, 64) + 4,
                      "atanh near 0: the two v's bounds, units of m"))
    body.append(const("atanh_accurate_near_error", "uint64_t", units(2 * ACCURATE_NEAR, 64) + 4,
                      "the same for the accurate v's"))
    body.append("")
    for d, b in ASINH_FAST:
        body.append(const(f"asinh_fast_n{d}", "int32_t", AF[d], f"t^{d}, {b} bits after the point"))
    for d, b in ASINH_ACCURATE:
        ctype = "int64_t" if d <= 1 else "int32_t"
        body.append(const(f"asinh_accurate_n{d}", ctype, AA[d], f"t^{d}, {b} bits after the point"))
    body.append(const("asinh_fast_near_error", "uint32_t", units(ASINH_FAST_W / (1 - p(-12)), 64) + 4,
                      f"asinh near 0, units of m: w within 2^{float_log2(ASINH_FAST_W):.2f}"))
    body.append(const("asinh_accurate_near_error", "uint64_t", units(ASINH_ACCURATE_W + p(-63), 64) * 2 + 4,
                      "the same for the accurate w"))
    body.append(const("root_fast_error", "uint32_t", ROOT_FAST, "the fast root's bound, units of sqrt(A) 2^32"))
    body.append(const("root_accurate_error", "uint32_t", ROOT_ACCURATE, "the accurate root's bound"))
    body.append(const("root_sum_accurate_z_error", "uint32_t", ROOT_Z_ACCURATE,
                      "z's bound from the accurate root, units of 2^-62"))
    body.append(const("acosh_fast_near_error", "uint32_t", units(ACOSH_FAST_NEAR, 64) + 8,
                      f"acosh near 1, units of m: relative 2^{float_log2(ACOSH_FAST_NEAR):.2f}"))
    body.append(const("acosh_accurate_near_error", "uint64_t", units(ACOSH_ACCURATE_NEAR, 64) + 8,
                      f"the same for the accurate path: relative 2^{float_log2(ACOSH_ACCURATE_NEAR):.2f}"))
    body.append("")
    body.append("// log1p's words that the accurate path cannot decide, with their correctly rounded results.")
    body.append(f"inline constexpr uint32_t log1p_hard_cases[{len(LOG1P_HARD_CASES)}][2] = {{")
    body.append("    " + ", ".join(f"{{0x{w:08X}u, 0x{r:08X}u}}" for w, r in zip(LOG1P_HARD_CASES, LOG1P_HARD_RESULTS)) + ",")
    body.append("};")
    body.append("")
    body.append("// Constants c = C 2^(ec - 63), 2^63 <= C < 2^64, C rounded to nearest, for scaled().")
    body.append(const("log_ln2", "uint64_t", hex64(rounded(LN2, 64)), "ln 2, ec = -1"))
    body.append(const("log_log2_e", "uint64_t", hex64(rounded(1 / LN2, 63)), "1 / ln 2, ec = 0"))
    body.append(const("log_log10_2", "uint64_t", hex64(rounded(LN2 / LN10, 65)), "log10 2, ec = -2"))
    body.append(const("log_log10_e", "uint64_t", hex64(rounded(1 / LN10, 65)), "1 / ln 10, ec = -2"))
    body.append(const("log_log2_e_fraction", "uint64_t", hex64(rounded(1 / LN2 - 1, 64)),
                      "1 / ln 2 - 1 in units of 2^-64"))
    return tables.header("log_tables.hpp", "gen_log.py", DOC, "\n".join(body))


def float_log2(x):
    import math
    return math.log2(float(x))


if __name__ == "__main__":
    for name, value in [("fast u", FAST_U), ("fast v", FAST_V), ("fast T", FAST_T), ("fast sum", FAST_SUM),
                        ("fast near", FAST_NEAR), ("accurate u", ACCURATE_U), ("accurate v", ACCURATE_V),
                        ("accurate fraction units", ACCURATE_FRACTION), ("accurate near", ACCURATE_NEAR),
                        ("asinh fast w", ASINH_FAST_W), ("asinh accurate w", ASINH_ACCURATE_W),
                        ("acosh fast near", ACOSH_FAST_NEAR), ("acosh accurate near", ACOSH_ACCURATE_NEAR)]:
        if "--verbose" in sys.argv:
            print(f"{name}: 2^{float_log2(value):.2f}")
    if "--verbose" in sys.argv:
        sys.argv.remove("--verbose")
    tables.main("log_tables.hpp", render())
