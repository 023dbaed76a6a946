#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/math/exp_tables.hpp, the table and coefficients of the exponentials and hyperbolic
functions (src/math/exp.hpp), or with --check fails when the file differs from what it would
write.

    tools/math/gen_exp.py            # rewrite src/math/exp_tables.hpp
    tools/math/gen_exp.py --check    # exit status 1 when it is stale

The table 2^(j/16) is exact integer arithmetic (16th roots of powers of two); the polynomials
are Sollya's fpminimax with fixed-point coefficients at the scales the Horner steps of exp.hpp
take them, and their error bounds Sollya's supnorm (a proven upper bound)."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402

# 2^(j/16): the reduction splits t into k + j/16 + r with 0 <= r < 1/16.
TABLE_BITS = 4

# The Horner steps: every product of the argument (z * 2^36 in 32 bits, z * 2^68 in 64) with a
# sum at scale s gives the next sum at scale s + 4, so the coefficient of z^i sits at scale
# top - 4 * (i - 1) and the polynomial's value at top + 4.
FAST_TOP, ACCURATE_TOP = 32, 64


def integer_root(n, k):
    """floor(n^(1/k)) for a positive integer n."""
    x = 1 << ((n.bit_length() + k - 1) // k)
    while True:
        y = ((k - 1) * x + n // x ** (k - 1)) // k
        if y >= x:
            return x
        x = y


def rounded_power(j, scale):
    """round(2^(scale + j/16)) = floor((floor(2^(scale + j/16) * 2^8) + 2^7) / 2^8), exactly."""
    root = integer_root(1 << (16 * (scale + 8) + j), 16)
    return (root + 128) >> 8


def exp2_table():
    rows = []
    for j in range(1 << TABLE_BITS):
        whole = rounded_power(j, 63)
        high, low = whole >> 32, whole & 0xFFFFFFFF
        rows.append((high, low))
    return rows


def sollya_polynomials():
    """The coefficients (integers at their scales) and the proven error bounds."""
    script = """
prec = 500;
display = decimal;
identity = x;
procedure minimax(f, I, n, top) {
  var L, F, i;
  L = [||]; F = [||];
  for i from 1 to n do { L = L :. i; F = F :. (top - 4 * (i - 1)); };
  return fpminimax(f, L, F, I, fixed, absolute);
};
procedure show(P, n, top, e) {
  var i;
  for i from 1 to n do print("c", nearestint(coeff(P, i) * 2^(top - 4 * (i - 1))));
  print("e", ceil(sup(e) * 2^(top + 16)));
};
procedure exp2poly(n, top) {
  var P;
  P = minimax(2^x - 1, [1b-200; 1/16], n, top);
  show(P, n, top, supnorm(P, 2^x - 1, [0; 1/16], absolute, 1b-20));
};
procedure sinhpoly(n, top) {
  var P;
  P = minimax(sinh(sqrt(x)) / sqrt(x) - 1, [1b-200; 1/16], n, top);
  show(P, n, top, supnorm(x + x * P(x^2), sinh(x), [0; 1/4], relative, 1b-20));
};
print("exp2 fast"); exp2poly(4, %(fast)d);
print("exp2 accurate"); exp2poly(7, %(accurate)d);
print("sinh fast"); sinhpoly(3, %(fast)d);
print("sinh accurate"); sinhpoly(5, %(accurate)d);
print("log2e"); print("c", nearestint(log2(exp(1)) * 2^62));
print("log2ten"); print("c", nearestint(log2(10) * 2^61));
quit;
""" % {"fast": FAST_TOP, "accurate": ACCURATE_TOP}
    out = {}
    name = None
    for line in tables.sollya(script).splitlines():
        line = line.strip()
        if not line:
            continue
        kind, _, value = line.partition(" ")
        if kind == "c":
            out[name]["c"].append(int(value))
        elif kind == "e":
            out[name]["e"] = int(value)
        else:
            name = line
            out[name] = {"c": [], "e": None}
    return out


def polynomial(name, values, width, top):
    """The coefficient array of a polynomial and its bound, as exp.hpp reads them."""
    kind = "uint32_t" if width == 32 else "uint64_t"
    rows = []
    for i, c in enumerate(values["c"], 1):
        assert 0 < c < (1 << width)
        rows.append(f"    {c}u,  // z^{i} at scale {top - 4 * (i - 1)}")
    return (f"inline constexpr {kind} {name}_coefficients[{len(rows)}] = {{\n" + "\n".join(rows) + "\n};\n"
            f"inline constexpr uint32_t {name}_bound = {values['e']};")


def render():
    table = exp2_table()
    poly = sollya_polynomials()
    table_rows = "\n".join(f"    {{0x{h:08X}u, 0x{l:08X}u}},  // 2^({j}/16)" for j, (h, l) in enumerate(table))
    log2e = poly["log2e"]["c"][0]
    log2ten = poly["log2ten"]["c"][0]
    fast_unit, accurate_unit = FAST_TOP + 16, ACCURATE_TOP + 16
    body = f"""\
// 2^(j/16) * 2^63 rounded, as its two words high * 2^32 + low. The fast paths take high alone
// (within one unit below 2^(j/16) * 2^31), the accurate ones the whole (within 1/2).
struct Exp2Entry {{
    uint32_t high;
    uint32_t low;
}};

inline constexpr Exp2Entry exp2_table[{len(table)}] = {{
{table_rows}
}};

// 2^z - 1 on [0, 1/16] as z * (c1 + z * (c2 + ...)): the coefficient of z^i at scale
// {FAST_TOP} - 4 * (i - 1) (fast, 32 bits) or {ACCURATE_TOP} - 4 * (i - 1) (accurate, 64 bits). The bounds of the
// absolute error are proven (Sollya's supnorm) for the polynomials with these coefficients, in
// units of 2^-{fast_unit} and 2^-{accurate_unit}: below {poly['exp2 fast']['e'] / 2 ** fast_unit:.3g} and {poly['exp2 accurate']['e'] / 2 ** accurate_unit:.3g}.
{polynomial("exp2_fast", poly["exp2 fast"], 32, FAST_TOP)}

{polynomial("exp2_accurate", poly["exp2 accurate"], 64, ACCURATE_TOP)}

// sinh(y) / y - 1 for z = y^2 on [0, 1/16] (|y| <= 1/4), in the same layout; the bounds are of
// the relative error of y * (1 + p(y^2)) against sinh(y), in the same units.
{polynomial("sinh_fast", poly["sinh fast"], 32, FAST_TOP)}

{polynomial("sinh_accurate", poly["sinh accurate"], 64, ACCURATE_TOP)}

// log2(e) * 2^62 and log2(10) * 2^61, rounded: the factors that take x to t = x * log2(base).
inline constexpr uint64_t log2_e = 0x{log2e:016X}u;
inline constexpr uint64_t log2_10 = 0x{log2ten:016X}u;
"""
    doc = """\
The table and polynomials of the exponentials and hyperbolic functions (exp.hpp): 2^(j/16) in
64 bits, minimax polynomials of 2^z - 1 and of sinh(y) / y - 1 with fixed-point coefficients in
a 32-bit (fast) and a 64-bit (accurate) form, their proven error bounds, and log2(e) and
log2(10)."""
    return tables.header("exp_tables.hpp", "gen_exp.py", doc, body)


if __name__ == "__main__":
    tables.main("exp_tables.hpp", render())
