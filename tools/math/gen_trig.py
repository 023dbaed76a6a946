#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Sine, cosine and tangent's constants (src/math/trig_tables.hpp):

- the bits of 2/pi for the reduction of large arguments, exact (from pi by Machin's formula in
  integers, with its error bound), and pi/2 and 2/pi in fixed point for the small ones;
- the coefficients of the fast 32-bit polynomials, sin r = r - r D(r^2) and
  cos r = 1 - r^2/2 + r^4 H(r^2), and of the accurate 64-bit ones, from Sollya's fpminimax in
  fixed point, with supnorm's bound on each one's approximation error;
- the tangent's fast step: tan(i/16) for the addition formula (from the series of sine and
  cosine in rationals, with their remainders) and the short polynomial of tan b, |b| < 1/16;
- the bounds on the rounding errors of their evaluation, by interval arithmetic on the steps
  as src/math/trig.hpp takes them, and the error bounds that the rounding test is given;
- the float nearest to a multiple of pi/2 in each binade, for the tests, found exactly with
  integers (the number of k in a range with (a k + b) mod c below a bound is a sum of floors,
  which Euclid's algorithm evaluates).

    tools/math/gen_trig.py [--check]
"""
import re
from fractions import Fraction

import tables

# ---- pi, exactly enough

PI_BITS = 1200


def arctan_inverse(n, bits):
    """atan(1/n) * 2^bits to within 2K + 1 units, K the terms: each term's floors lose below 2,
    the series' remainder is below its first omitted term, which is below 1."""
    total, power, k = 0, (1 << bits) // n, 0
    while power:
        term = power // (2 * k + 1)
        total += -term if k & 1 else term
        power //= n * n
        k += 1
    return total, 2 * k + 1


def pi_interval():
    """Fractions lo < pi < hi, by Machin's formula pi = 16 atan(1/5) - 4 atan(1/239)."""
    a, ea = arctan_inverse(5, PI_BITS)
    b, eb = arctan_inverse(239, PI_BITS)
    value, error = 16 * a - 4 * b, 16 * ea + 4 * eb
    return Fraction(value - error, 1 << PI_BITS), Fraction(value + error, 1 << PI_BITS)


PI_LO, PI_HI = pi_interval()


def certain(f_lo, f_hi, what):
    """The integer that a quantity within [f_lo, f_hi] rounds (or floors) to, checked to be the
    same at both ends, so that pi's interval decides it."""
    a, b = f_lo(), f_hi()
    assert a == b, f"pi's interval does not decide {what}"
    return a


def floor_of(x):
    return x.numerator // x.denominator


def nearest(x):
    return floor_of(x + Fraction(1, 2))


# ---- the reduction's constants

# The bits of 2/pi in 32-bit words, with two zero words before bit 1 (the weight 2^-1), so
# that a window of 128 bits may start up to 64 bits before it: word j holds the bits of
# weights 2^-(32j - 63) .. 2^-(32j - 32).
TABLE_WORDS = 10


def two_over_pi_words():
    bits = 32 * (TABLE_WORDS - 2)
    whole = certain(lambda: floor_of(2 / PI_HI * 2**bits), lambda: floor_of(2 / PI_LO * 2**bits), "2/pi's bits")
    return [0, 0] + [(whole >> (32 * (TABLE_WORDS - 3 - i))) & 0xFFFFFFFF for i in range(TABLE_WORDS - 2)]


TWO_OVER_PI_32 = certain(lambda: nearest(2 / PI_HI * 2**32), lambda: nearest(2 / PI_LO * 2**32), "2/pi * 2^32")
HALF_PI_63 = certain(lambda: nearest(PI_LO / 2 * 2**63), lambda: nearest(PI_HI / 2 * 2**63), "pi/2 * 2^63")
# Below this word |x| < pi/4, so the nearest multiple of pi/2 is 0.
QUARTER_PI_WORD = 0x3F490FDB
assert Fraction(0x490FDB | 0x800000, 1 << 23) / 2 > PI_HI / 4 and Fraction(0x490FDA | 0x800000, 1 << 23) / 2 < PI_LO / 4

# The small arguments' reduction (Cody-Waite): up to 2^16, q below 41722 and x * 2/pi with
# the estimate's relative error 2^-28.3 off by at most 2^-12.9 quarter turns, so that |r| stays
# below pi/4 + 2^-12.
NEAR_LIMIT_FIELD = 142  # the exponent fields of |x| < 2^16
Q_MAX = 41722
assert Fraction(2**16) * 2 / PI_LO < Q_MAX
R_BOUND = PI_HI / 4 + Fraction(1, 2**12)


# ---- the floats nearest to multiples of pi/2

def floor_sum(n, m, a, b):
    """The sum of floor((a i + b) / m) for i from 0 to n - 1 (a, b >= 0), by Euclid's steps."""
    total = 0
    while True:
        if a >= m:
            total += (n - 1) * n // 2 * (a // m)
            a %= m
        if b >= m:
            total += n * (b // m)
            b %= m
        y = a * n + b
        if y < m:
            return total
        n, b = y // m, y % m
        m, a = a, m


def count_below(n, c, a, b, t):
    """How many i in [0, n) have (a i + b) mod c < t, for 0 < t <= c."""
    return floor_sum(n, c, a, b) - floor_sum(n, c, a, b + c - t) + n


def least_residue(n, c, a, b):
    """The i in [0, n) with the least (a i + b) mod c, and that residue: a search on the bound,
    then on i."""
    lo, hi = 0, c - 1
    while lo < hi:
        mid = (lo + hi) // 2
        if count_below(n, c, a, b, mid + 1):
            hi = mid
        else:
            lo = mid + 1
    first, last = 0, n - 1  # the i itself: the first whose prefix holds a residue <= lo
    while first < last:
        mid = (first + last) // 2
        if count_below(mid + 1, c, a, b, lo + 1):
            last = mid
        else:
            first = mid + 1
    return first, lo


def nearest_to_quarter_turns():
    """For each exponent field from 127 (1, where x nears pi/2) to 254, the significand whose x * 2/pi lies
    nearest to an integer, with that distance's leading zeros: x * 2/pi = m 2^(e - 150) 2/pi,
    whose fraction is m a / 2^K mod 1 for a the bits of 2^(e - 150) * 2/pi, K = 224 (the error
    of a's truncation, below 2^24 units of 2^-K, decides nothing)."""
    K = 224
    c = 1 << K
    found = []
    for e in range(127, 255):
        a = floor_of(2 / PI_LO * Fraction(2)**(K + e - 150)) % c
        start, count = 1 << 23, 1 << 23
        b = a * start % c
        up, du = least_residue(count, c, a, b)
        down, dd = least_residue(count, c, (c - a) % c, (c - b) % c)
        m, d = (start + up, du) if du <= dd else (start + down, dd)
        # The distance itself, exactly: |m 2^(e-150) 2/pi - k| with pi's interval.
        x = Fraction(m) * Fraction(2)**(e - 150)
        k = nearest(x * 2 / PI_LO)
        distance = min(abs(x * 2 / PI_LO - k), abs(x * 2 / PI_HI - k))
        zeros = 0
        while distance < Fraction(1, 2**(zeros + 1)):
            zeros += 1
        found.append((e, m, zeros))
    return found


# ---- Sollya: the polynomials in fixed point and their approximation errors

def dyadic(text):
    """Sollya's dyadic numbers (display=dyadic): 123b-45, -3, 5b7."""
    text = text.strip()
    match = re.fullmatch(r"(-?\d+)(?:b(-?\d+))?", text)
    assert match, text
    mantissa, exponent = int(match.group(1)), int(match.group(2) or 0)
    return Fraction(mantissa) * Fraction(2)**exponent


def fit(target, monomials, scales, check, interval="[2^-200, (pi/4 + 2^-12)^2]", check_interval="[0, pi/4 + 2^-12]"):
    """fpminimax of target (a function of x = r^2) on the monomials, coefficient k a multiple of
    2^-scales[k]; returns the coefficients as integers at their scales (signs as fitted) and
    supnorm's upper bound on `check`, an expression of the fitted p in r that Sollya compares
    with its reference relatively on check_interval (by default [0, pi/4 + 2^-12])."""
    mono = ",".join(str(k) for k in monomials)
    fmts = ",".join(str(s) for s in scales)
    script = f"""prec=400;
display=dyadic;
p = fpminimax({target}, [|{mono}|], [|{fmts}|], {interval}, fixed, absolute);
{"".join(f'print(coeff(p, {k}));' for k in monomials)}
e = supnorm({check}, {check_interval}, relative, 2^-10);
print(sup(e));
quit;
"""
    lines = [line for line in tables.sollya(script).splitlines() if line.strip()]
    values = [dyadic(line) for line in lines[-len(monomials) - 1:]]
    coefficients = []
    for value, scale in zip(values[:-1], scales):
        n = value * 2**scale
        assert n.denominator == 1
        coefficients.append(int(n))
    return coefficients, values[-1]


def log2_ceiling(x):
    """The least k with x <= 2^k, for x > 0."""
    k = 0
    while Fraction(2)**k < x:
        k += 1
    while Fraction(2)**(k - 1) >= x:
        k -= 1
    return k


# ---- interval arithmetic on the fixed-point steps

class Interval:
    def __init__(self, lo, hi=None):
        self.lo, self.hi = Fraction(lo), Fraction(lo if hi is None else hi)

    def __add__(self, other):
        other = other if isinstance(other, Interval) else Interval(other)
        return Interval(self.lo + other.lo, self.hi + other.hi)

    def __neg__(self):
        return Interval(-self.hi, -self.lo)

    def __sub__(self, other):
        return self + (-(other if isinstance(other, Interval) else Interval(other)))

    def __mul__(self, other):
        other = other if isinstance(other, Interval) else Interval(other)
        products = [self.lo * other.lo, self.lo * other.hi, self.hi * other.lo, self.hi * other.hi]
        return Interval(min(products), max(products))

    def scaled(self, factor):
        return self * Interval(factor)

    def magnitude(self):
        return max(abs(self.lo), abs(self.hi))


FLOOR = Interval(-1, 0)  # what a floor (a truncating shift, the high half of a product) loses
# What fixed.hpp's mul_high_approximate loses against the exact product: its floor, and on a
# core without the wide multiply up to 2 units more.
APPROXIMATE = Interval(-3, 0)


class Fixed:
    """A computed integer n standing for a real value v at a scale: n = v 2^scale + e, with v in
    the interval `value` (the exact value of the step, as the fixed-point polynomial defines
    it) and e in the interval `error` (units of 2^-scale)."""

    def __init__(self, value, error, scale, width):
        self.value, self.error, self.scale, self.width = value, error, scale, width
        top = (value.hi * 2**scale + error.hi)
        assert value.lo >= 0 and top < 2**width, f"a step leaves its {width} bits: {float(top):.4g}"

    @staticmethod
    def constant(n, scale, width):
        return Fixed(Interval(Fraction(n, 2**scale)), Interval(0), scale, width)

    def mul_high(self, other, drop=None, lost=FLOOR):
        """floor(n m / 2^drop), drop = the width by default (the high half), less `lost`."""
        drop = self.width if drop is None else drop
        s1, s2 = Fraction(2)**self.scale, Fraction(2)**other.scale
        error = (self.value.scaled(s1) * other.error + other.value.scaled(s2) * self.error +
                 self.error * other.error).scaled(Fraction(1, 2**drop)) + lost
        return Fixed(self.value * other.value, error, self.scale + other.scale - drop, self.width)

    def shifted(self, k):
        """n >> k."""
        return Fixed(self.value, self.error.scaled(Fraction(1, 2**k)) + FLOOR, self.scale - k, self.width)

    def subtracted_from(self, constant):
        """c - n, the coefficient c at this step's scale."""
        return Fixed(Interval(Fraction(constant, 2**self.scale)) - self.value, -self.error, self.scale, self.width)

    def plus(self, k):
        return Fixed(self.value, self.error + k, self.scale, self.width)

    def added_to(self, constant):
        """c + n, the coefficient c at this step's scale."""
        return Fixed(Interval(Fraction(constant, 2**self.scale)) + self.value, self.error, self.scale, self.width)


def horner(z, coefficients, scale, shift, lost):
    """a = c[N-1]; a = c[k] - (product(z, a) >> shift) down to k = 0, as trig.hpp's horner()
    takes it, c[k] at scale + k shift; the product loses `lost`. Returns the last a."""
    n = len(coefficients)
    a = Fixed.constant(coefficients[-1], scale + (n - 1) * shift, z.width)
    for k in range(n - 2, -1, -1):
        a = z.mul_high(a, lost=lost).shifted(shift).subtracted_from(coefficients[k])
        assert a.scale == scale + k * shift
    return a


def uniform_scales(values, width, headroom=Fraction(63, 64)):
    """The first value's scale, the largest at which it uses its width (with a little room for
    the fit), and one shift for all steps, the least at which no later value outgrows its
    width: scale + k shift for value k."""
    def natural(v):
        s = 0
        while abs(v) * 2**(s + 1) < headroom * 2**width:
            s += 1
        return s
    scales = [natural(v) for v in values]
    return scales[0], min(b - a for a, b in zip(scales, scales[1:]))


def factorial(n):
    return 1 if n < 2 else n * factorial(n - 1)


# ---- the polynomials

Z_MAX = R_BOUND**2
# R's own error (the near reduction's q/2 units of 2^-63) moves z64 = r^2 2^64 by 2 r dR.
R_ERROR = Interval(-Q_MAX, Q_MAX)
Z_FROM_R = R_ERROR.scaled(2 * R_BOUND)


def fitted(target, n, first, width, check, first_monomial=1, shift=None):
    """fpminimax of target on x^first_monomial .. at the uniform scales of the Taylor terms
    `first` (a function of k), or with a given shift no larger than theirs (the later terms
    then keep fewer bits); returns (coefficients, scale, shift, bound)."""
    taylor = [first(k) for k in range(n)]
    scale, natural_shift = uniform_scales(taylor, width)
    assert shift is None or shift <= natural_shift
    shift = natural_shift if shift is None else shift
    monomials = list(range(first_monomial, first_monomial + n))
    signed, bound = fit(target, monomials, [scale + k * shift for k in range(n)], check)
    assert all((c > 0) == (k % 2 == 0) for k, c in enumerate(signed))
    return [abs(c) for c in signed], scale, shift, bound


FAST_SHIFT = 4
D_SCALE = 34


def fast_sine():
    """sin r = r - r D(r^2), D(z) = z (d1 - z (d2 - z (d3 - z d4))), 32-bit."""
    c, scale, shift, bound = fitted("1 - sin(sqrt(x))/sqrt(x)", 4, lambda k: Fraction(1, factorial(2 * k + 3)), 32,
                                    "x - x*p(x^2), sin(x)")
    assert shift == FAST_SHIFT
    # z = z64 >> 32, z64 = square(R_hi) + 2 (R_hi >> 16)(R_lo >> 16): the cross term's dropped
    # halves below 2^17 + 1 units, doubled, and R_lo^2 / 2^64 below 1.
    z64_error = Interval(-2**18 - 3, 0) + Z_FROM_R
    z = Fixed(Interval(0, Z_MAX), z64_error.scaled(Fraction(1, 2**32)) + FLOOR, 32, 32)
    a1 = horner(z, c, scale, shift, APPROXIMATE)
    # D at scale 2^34: the high half of the exact product z a1 (d_1 is at 2^-34).
    assert scale == 34
    d = z.mul_high(a1)
    assert d.scale == D_SCALE
    bias = -nearest((d.error.lo + d.error.hi) / 2)
    d = d.plus(bias)
    # S = R - (R_hi D >> 2): relative to S >= (1 - D) R, D's error d.error 2^-34 R; R_lo
    # dropped from R_hi D, below 2^32 D / R relatively, at most 2^32 R_BOUND / (6 2^64) as
    # D <= r^2 / 6; the shift's floor and R's own error, below (Q_MAX + 1) / 2^52 with
    # R >= 2^52; and the polynomial's own error.
    one_less_d = 1 - d.value.hi
    relative = (d.error.magnitude() / 2**D_SCALE / one_less_d + Fraction(2**32) * R_BOUND / (6 * 2**64) / one_less_d +
                Fraction(Q_MAX + 1, 2**52) / one_less_d + bound)
    return {"coefficients": c, "scale": scale, "shift": shift, "bias": bias, "approximation": bound,
            "rounding": d.error, "relative": relative, "error": int(relative * 2**64) + 1}


def fast_cosine():
    """cos r = 1 - r^2/2 + r^4 H(r^2), H(z) = c2 - z (c3 - z (c4 - z c5)), 32-bit."""
    # At the sine's shift, so that one Horner step serves both (the last terms keep fewer bits
    # than their own shift would give them, and need fewer).
    c, scale, shift, bound = fitted("cos(sqrt(x)) - 1 + x/2", 4, lambda k: Fraction(1, factorial(2 * k + 4)), 32,
                                    "1 - x^2/2 + p(x^2), cos(x)", first_monomial=2, shift=FAST_SHIFT)
    z64_error = Interval(-2**18 - 3, 0) + Z_FROM_R
    z = Fixed(Interval(0, Z_MAX), z64_error.scaled(Fraction(1, 2**32)) + FLOOR, 32, 32)
    w = z.mul_high(z, drop=31)  # square(z) >> 31, exact but for the floor
    assert w.scale == 33
    h = horner(z, c, scale, shift, APPROXIMATE)
    g = w.mul_high(h, lost=APPROXIMATE)  # z^2 H at scale 2^(scale + 1), no bias: E stays positive
    # E = z64/2 - (G << (64 - g.scale)) in 0.64, then m = ~E = 2^64 - 1 - E: the units of m are
    # 2^-64, and cos >= cos(pi/4 + 2^-12) > 0.7 relates them to the result.
    g_units = g.error.scaled(Fraction(2)**(64 - g.scale))
    e_error = z64_error.scaled(Fraction(1, 2)) + FLOOR - g_units
    absolute = (-e_error + Interval(-1, 0)).magnitude() + bound * 2**64
    return {"coefficients": c, "scale": scale, "shift": shift, "approximation": bound,
            "rounding": g.error, "g_scale": g.scale, "lift": 64 - g.scale, "error": int(absolute) + 1}


# The accurate path's z = r^2 2^64: R64 within 2^-61 of |r| 2^(64 + lr) relatively (|f|'s
# truncation to 64 bits, pi/2's rounding, the product's floor), its square's high half within
# 2^-59.5 and the shift's floor a unit: as an interval of units at the largest z.
Z_ACCURATE = Interval(-Z_MAX * 2**64 * Fraction(1, 2**59) - 1, Z_MAX * 2**64 * Fraction(1, 2**59))


def accurate_sine():
    """sin r = r - r D(r^2), D(z) = z (d1 - z (d2 - ... - z d6)), 64-bit."""
    c, scale, shift, bound = fitted("1 - sin(sqrt(x))/sqrt(x)", 6, lambda k: Fraction(1, factorial(2 * k + 3)), 64,
                                    "x - x*p(x^2), sin(x)")
    z = Fixed(Interval(0, Z_MAX), Z_ACCURATE, 64, 64)
    d = z.mul_high(horner(z, c, scale, shift, FLOOR))
    # S = R64 - (mul_high(mul_high(R64, z), A) >> (scale - 64)): D = z A's error relative to
    # 1 - D, R64's error (2^-61), the three floors (of R64 z, of its product with A and of the
    # shift, below a unit of R64 each, 2^-61 of S with a unit to spare), the approximation.
    one_less_d = 1 - d.value.hi
    relative = (d.error.magnitude() / 2**d.scale / one_less_d + Fraction(1, 2**61) + Fraction(4, 2**63) + bound)
    return {"coefficients": c, "scale": scale, "shift": shift, "approximation": bound, "drop": scale - 64,
            "relative": relative, "error": int(relative * 2**64) + 1}


def accurate_cosine():
    """cos r = 1 - z (c1 - z (c2 - ... - z c7)), z = r^2, 64-bit; m = ~E."""
    c, scale, shift, bound = fitted("1 - cos(sqrt(x))", 7, lambda k: Fraction(1, factorial(2 * k + 2)), 64,
                                    "1 - p(x^2), cos(x)")
    z = Fixed(Interval(0, Z_MAX), Z_ACCURATE, 64, 64)
    e = z.mul_high(horner(z, c, scale, shift, FLOOR))
    assert e.scale == 64
    absolute = (e.error + Interval(-1, 0)).magnitude() + bound * 2**64
    return {"coefficients": c, "scale": scale, "shift": shift, "approximation": bound,
            "error": int(absolute) + 1}


def tangent_errors(sine64, cosine64):
    """The accurate path's tan r and cot r as the quotient of its two approximations: their
    relative errors (the sine's bound is relative, the cosine's absolute for a value of at least
    0.7) and the quotient's, 8 units of m (the Newton step's 4 units of a quotient in (2^62,
    2^64), doubled by the normalisation); in units of the quotient's m, below 2^64."""
    accurate = sine64["relative"] + Fraction(cosine64["error"], 2**64) / Fraction(7, 10) + Fraction(8, 2**63)
    return int(accurate * 2**64) + 1


# ---- the tangent's fast step: tan |r| = (tan a + tan b) / (1 - tan a tan b), a = i/16 <= |r|

TANGENT_STEPS = 16
TANGENT_POINTS = 13  # i = 0 .. 12, as |r| < pi/4 + 2^-12 < 13/16
assert R_BOUND < Fraction(TANGENT_POINTS, TANGENT_STEPS)
TANGENT_SCALES = [33, 34, 36]  # the terms of Q, z Q at 2^-41


def sine_cosine_series(x, terms=30):
    """sin x and cos x for 0 <= x <= 1 as intervals, from their series: the remainder of each
    alternating series lies below its first omitted term."""
    s = sum(Fraction((-1)**k) * x**(2 * k + 1) / factorial(2 * k + 1) for k in range(terms))
    c = sum(Fraction((-1)**k) * x**(2 * k) / factorial(2 * k) for k in range(terms))
    es, ec = x**(2 * terms + 1) / factorial(2 * terms + 1), x**(2 * terms) / factorial(2 * terms)
    return Interval(s - es, s + es), Interval(c - ec, c + ec)


def tangent_interval(x):
    s, c = sine_cosine_series(x)
    return Interval(s.lo / c.hi, s.hi / c.lo)


def tangent_points():
    """tan(i/16) 2^64, rounded to nearest."""
    points = []
    for i in range(TANGENT_POINTS):
        t = tangent_interval(Fraction(i, TANGENT_STEPS))
        points.append(certain(lambda: nearest(t.lo * 2**64), lambda: nearest(t.hi * 2**64), f"tan({i}/16)"))
    return points


def fast_tangent():
    """tan b = b (1 + z Q(z)), z = b^2, Q(z) = q0 + z (q1 + z q2) for 0 <= b < 1/16, 32-bit, and
    the bound of the whole step relative to tan |r| or cot |r|, as trig.hpp's tangent_quotient takes
    it."""
    b_max = Fraction(1, TANGENT_STEPS)
    c, bound = fit("(tan(sqrt(x))/sqrt(x) - 1)/x", [0, 1, 2], TANGENT_SCALES, "x + x^3*p(x^2), tan(x)",
                   interval="[2^-200, 1/256]", check_interval="[0, 1/16]")
    assert all(k > 0 and k < 2**32 for k in c)
    # B = floor(b 2^36) and z = floor(B^2 / 2^32) = b^2 2^40 less 2 b 2^4 + 1 < 3 units.
    z = Fixed(Interval(0, (b_max - Fraction(1, 2**64))**2), Interval(-3, 0), 40, 32)
    a = Fixed.constant(c[2], TANGENT_SCALES[2], 32)
    a = z.mul_high(a, lost=APPROXIMATE).shifted(TANGENT_SCALES[2] + 8 - TANGENT_SCALES[1]).added_to(c[1])
    a = z.mul_high(a, lost=APPROXIMATE).shifted(TANGENT_SCALES[1] + 8 - TANGENT_SCALES[0]).added_to(c[0])
    w = z.mul_high(a, lost=APPROXIMATE)
    assert a.scale == TANGENT_SCALES[0] and w.scale == 41
    # tb 2^64 = b 2^64 + (B W >> 13), relative to N = tan a + tb >= tb >= b, and N >= 2^-12
    # (|r| >= 2^-12 on the fast path, and N >= 1/16 where i >= 1): W's error, B's truncation
    # (below 2^-36 b^2 Q relatively), the shift's floor, the fit, tan a's rounding.
    n_relative = (w.error.magnitude() / 2**41 + b_max * a.value.hi / 2**36 + Fraction(1, 2**52) + bound +
                  Fraction(1, 2**65) * TANGENT_STEPS)
    # D = ~U, U = (TA TB) >> 3 for TA = tan a 2^32 and TB = tb 2^35, each rounded to nearest:
    # half a unit of each times the other factor, the floor and ~'s unit, relative to D >= 1 -
    # tan(3/4) tan(1/16); tb's own error moves D by tan a times it. D = 1 - 2^-64 where i = 0.
    ta_max = tangent_interval(Fraction(TANGENT_POINTS - 1, TANGENT_STEPS)).hi
    tb_max = tangent_interval(b_max).hi
    d_min = 1 - ta_max * tb_max
    assert ta_max + tb_max < 1 and tb_max * 2**35 < 2**32
    d_relative = (Fraction(1, 2**33) * tb_max + Fraction(1, 2**36) * ta_max + Fraction(3, 2**64)) / d_min
    # |r|'s own error, Q_MAX units of 2^-64, moves tan |r| by 2 / sin(2 |r|) times it relatively:
    # at most 1.003 / |r| for |r| < 1/16 (i = 0), at most 2 / sin(1/8) above.
    r_first = Fraction(Q_MAX, 2**64) * 2**12 * Fraction(1003, 1000)
    r_rest = Fraction(Q_MAX, 2**64) * 2 / sine_cosine_series(Fraction(1, 8))[0].lo
    quotient = Fraction(1, 2**45)
    first = n_relative + Fraction(1, 2**64) + quotient + r_first
    rest = n_relative * (1 + ta_max * tb_max / d_min) + d_relative + quotient + r_rest
    relative = max(first, rest)
    return {"coefficients": c, "approximation": bound, "w_error": w.error, "relative": relative,
            "first": first, "rest": rest, "points": tangent_points(), "error": int(relative * 2**64) + 1}


# ---- the header

def words(values, per_line, fmt):
    rows = [", ".join(fmt(v) for v in values[i:i + per_line]) for i in range(0, len(values), per_line)]
    return ",\n    ".join(rows)


def values(poly, digits, suffix):
    return words(poly["coefficients"], 4 if digits == 8 else 2, lambda v: f"0x{v:0{digits}X}{suffix}")


def scales_text(poly, n):
    return f"2^-{poly['scale']}, 2^-{poly['scale'] + poly['shift']}, ... 2^-{poly['scale'] + (n - 1) * poly['shift']}"


def log2_text(x):
    return f"2^{float(Fraction(x).numerator.bit_length() - Fraction(x).denominator.bit_length()):.0f}"


def render():
    table = two_over_pi_words()
    sine, cosine = fast_sine(), fast_cosine()
    sine64, cosine64 = accurate_sine(), accurate_cosine()
    tangent_accurate = tangent_errors(sine64, cosine64)
    tangent = fast_tangent()
    worst = nearest_to_quarter_turns()
    nearest_of_all = max(worst, key=lambda t: t[2])

    def bound_text(b):
        return f"2^-{-log2_ceiling(b)}"

    def interval_text(i):
        return f"[{float(i.lo):.2f}, {float(i.hi):.2f}]"

    body = f"""
// The bits of 2/pi from weight 2^-1 on, {32 * (TABLE_WORDS - 2)} of them, after two zero words: word j
// holds the weights 2^-(32j - 63) .. 2^-(32j - 32), so that a 128-bit window may start up to 64
// bits before 2/pi's first bit.
inline constexpr uint32_t two_over_pi_bits[{TABLE_WORDS}] = {{
    {words(table, 5, lambda v: f"0x{v:08X}u")}}};

// 2/pi 2^32 and pi/2 2^63, rounded to nearest.
inline constexpr uint32_t two_over_pi_32 = 0x{TWO_OVER_PI_32:08X}u;
inline constexpr uint64_t half_pi_63 = 0x{HALF_PI_63:016X}u;

// The word of the least float above pi/4: below it |x| < pi/4.
inline constexpr uint32_t quarter_pi_word = 0x{QUARTER_PI_WORD:08X}u;
// The largest exponent field that the reduction by pi/2 in fixed point takes, |x| < 2^{NEAR_LIMIT_FIELD - 126}:
// there q pi/2 is the nearest multiple of pi/2, q <= {Q_MAX}.
inline constexpr uint32_t near_limit_field = {NEAR_LIMIT_FIELD};

// Each polynomial below is evaluated by Horner's scheme on alternating terms, a = c_k -
// (z a >> shift) from the last term down, with its terms at scales `shift` bits apart.
//
// sin r = r - r D(r^2) for |r| <= pi/4 + 2^-12, D(z) = z (d1 - z (d2 - z (d3 - z d4))) in
// 32-bit fixed point, d_k at {scales_text(sine, 4)}, D at 2^-{D_SCALE} (the high half of the
// product z a, plus the bias). The fit's error relative to sin r is below {bound_text(sine["approximation"])},
// D's evaluation within {interval_text(sine["rounding"])} units, the result's relative error below
// {bound_text(sine["relative"])}: {sine["error"]} units of the 64-bit m.
inline constexpr uint32_t fast_shift = {sine["shift"]};
inline constexpr uint32_t sine_fast_bias = {sine["bias"]};
inline constexpr uint64_t sine_fast_error = {sine["error"]};

// cos r = 1 - r^2/2 + r^4 H(r^2), H(z) = c2 - z (c3 - z (c4 - z c5)) in 32-bit fixed point,
// c_k at {scales_text(cosine, 4)}; the fit's error relative to cos r is below {bound_text(cosine["approximation"])}.
// r^4 H at 2^-{cosine["g_scale"]} (raised {cosine["lift"]} bits into 0.64) within {interval_text(cosine["rounding"])} units; the
// result within {cosine["error"]} units of 2^-64.
inline constexpr uint32_t cosine_fast_lift = {cosine["lift"]};
inline constexpr uint64_t cosine_fast_error = {cosine["error"]};

// The two polynomials' terms at one shift, the sine's in row 0 and the cosine's in row 1, so
// that one Horner step reads either from memory.
inline constexpr uint32_t sine_cosine_terms[2][4] = {{
    {{{values(sine, 8, "u")}}},
    {{{values(cosine, 8, "u")}}}}};

// The same two in 64-bit fixed point, for the accurate path. sin r = r - r D(r^2), D(z) =
// z (d1 - ... - z d6), d_k at {scales_text(sine64, 6)}, the fit within {bound_text(sine64["approximation"])},
// the result's relative error below {bound_text(sine64["relative"])}: {sine64["error"]} units of the 64-bit m.
// cos r = 1 - z (c1 - ... - z c7), c_k at {scales_text(cosine64, 7)}, the fit within
// {bound_text(cosine64["approximation"])}, the result within {cosine64["error"]} units of 2^-64. The sweep over all
// words finds no sine nearer a halfway point than 515 of these units, no cosine nearer than
// 267 and no tangent nearer than 587 (tangent_accurate_error below): the bounds decide every
// word.
inline constexpr uint64_t sine_accurate[] = {{
    {values(sine64, 16, "u")}}};
inline constexpr uint32_t sine_accurate_shift = {sine64["shift"]};
inline constexpr uint32_t sine_accurate_drop = {sine64["drop"]};
inline constexpr uint64_t sine_accurate_error = {sine64["error"]};
inline constexpr uint64_t cosine_accurate[] = {{
    {values(cosine64, 16, "u")}}};
inline constexpr uint32_t cosine_accurate_shift = {cosine64["shift"]};
inline constexpr uint64_t cosine_accurate_error = {cosine64["error"]};

// The tangent's fast step: tan |r| = (tan a + tan b) / (1 - tan a tan b) for a = i/{TANGENT_STEPS}, the point at
// or below |r|, and b = |r| - a in [0, 1/{TANGENT_STEPS}). tan a 2^64 for i = 0 .. {TANGENT_POINTS - 1}, rounded to nearest;
// tan b = b (1 + z Q(z)), z = b^2, Q(z) = q0 + z (q1 + z q2) in 32-bit fixed point, q_k at
// 2^-{TANGENT_SCALES[0]}, 2^-{TANGENT_SCALES[1]}, 2^-{TANGENT_SCALES[2]}, z at 2^-40 and z Q at 2^-41 (within {interval_text(tangent["w_error"])} units), the
// fit's error relative to tan b below {bound_text(tangent["approximation"])}. The quotient (or its reciprocal, cot |r|)
// lies within {bound_text(tangent["first"])} of the result relatively where i = 0 and {bound_text(tangent["rest"])} elsewhere:
// {tangent["error"]} units of the 64-bit m.
inline constexpr uint64_t tangent_points[{TANGENT_POINTS}] = {{
    {words(tangent["points"], 3, lambda v: f"0x{v:016X}u")}}};
inline constexpr uint32_t tangent_terms[3] = {{{", ".join(f"0x{v:08X}u" for v in tangent["coefficients"])}}};
inline constexpr uint32_t tangent_shifts[2] = {{{TANGENT_SCALES[1] + 8 - TANGENT_SCALES[0]}, {TANGENT_SCALES[2] + 8 - TANGENT_SCALES[1]}}};
inline constexpr uint64_t tangent_fast_error = {tangent["error"]};

// The accurate path's tan r = sin r / cos r and cot r = cos r / sin r from its two
// approximations: their bounds relative to the result, and the division's, in units of the
// 64-bit m.
inline constexpr uint64_t tangent_accurate_error = {tangent_accurate};

// For the tests: in each binade from 1 up, the float nearest to a multiple of pi/2, as
// {{exponent field, significand, leading zeros of its distance in quarter turns}}. The nearest
// of all has {nearest_of_all[2]} (x = 0x{(nearest_of_all[0] << 23) | (nearest_of_all[1] & 0x7FFFFF):08X}).
struct NearQuarterTurn {{
    uint32_t field, significand, zeros;
}};
inline constexpr NearQuarterTurn nearest_to_quarter_turns[] = {{
    {words(worst, 3, lambda t: f"{{{t[0]}, 0x{t[1]:06X}, {t[2]}}}")}}};
"""
    doc = __doc__.split("\n\n    tools")[0]
    return tables.header("trig_tables.hpp", "gen_trig.py", doc, body)


if __name__ == "__main__":
    tables.main("trig_tables.hpp", render())
