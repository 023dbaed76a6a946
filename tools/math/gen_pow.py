#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/math/pow_tables.hpp, the constants of the power function's last step
(src/math/pow.hpp), or with --check fails when the file differs from what it would write.

    tools/math/gen_pow.py            # rewrite src/math/pow_tables.hpp
    tools/math/gen_pow.py --check    # exit status 1 when it is stale

The last step takes ln f = 2 atanh(u) = 2 u (1 + u^2/3 + u^4/5 + ...) for u = (f - 1) / (f + 1)
and f in [1/sqrt(2), sqrt(2)]: the number of terms is the least whose tail lies below 2^-127
relative to the sum, bounded here in exact rationals for the largest |u|, sqrt(2) - 1 over
sqrt(2) + 1 = 3 - 2 sqrt(2). ln 2 comes from the same series at u = 1/3, summed in integers far
beyond the 128 bits kept, and floored."""
import fractions
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402

GUARD = 64  # bits carried beyond the 128 kept while summing ln 2


def ln2_floor(bits):
    """floor(ln 2 * 2^bits): 2 atanh(1/3) summed at bits + GUARD bits, each term floored, so the
    sum lies below the value by less than one unit a term plus the tail, far below a unit of
    the result; the guard bits must not be all ones for the floor to be certain."""
    scale = bits + GUARD
    total, k, term = 0, 0, None
    power = 3  # 3^(2k + 1)
    while term != 0:
        term = (2 << scale) // ((2 * k + 1) * power)
        total += term
        k += 1
        power *= 9
    assert (total & ((1 << GUARD) - 1)) < (1 << GUARD) - 4 * k, "the guard bits cannot settle the floor"
    return total >> GUARD


def series_terms():
    """The least N for which sum over k > N of u^(2k) / (2k + 1) < 2^-127 for |u| <= 3 - 2 sqrt(2),
    bounded by u2 = 0.029438 >= (3 - 2 sqrt(2))^2 and the geometric tail u2^(N + 1) / ((2N + 3)
    (1 - u2))."""
    u2 = fractions.Fraction(29438, 10 ** 6)
    # (3 - 2 sqrt(2))^2 = 17 - 12 sqrt(2) < u2 exactly when 12 sqrt(2) > 17 - u2, i.e. 288 > (17 - u2)^2.
    assert (17 - u2) ** 2 < 288
    n = 1
    while u2 ** (n + 1) / ((2 * n + 3) * (1 - u2)) >= fractions.Fraction(1, 2 ** 127):
        n += 1
    return n


def render():
    ln2 = ln2_floor(128)
    assert ln2 >> 64 == 0xB17217F7D1CF79AB or ln2 >> 64 == 0xB17217F7D1CF79AC
    n = series_terms()
    body = f"""// floor(ln 2 * 2^128), within one unit of 2^-128 below ln 2, as its high and low 64 bits.
inline constexpr uint64_t pow_ln2_high = 0x{ln2 >> 64:016X}u;
inline constexpr uint64_t pow_ln2_low = 0x{ln2 & ((1 << 64) - 1):016X}u;

// The terms of 2 atanh(u) = 2 u (1 + u^2/3 + ... + u^(2n) / (2n + 1)) taken for |u| <= 3 - 2 sqrt(2):
// the rest of the series lies below 2^-127 relative to the sum.
inline constexpr uint32_t pow_series_terms = {n};"""
    doc = """The constants of the power function's last step (pow.hpp): ln 2 to 128 bits and the length of
the series of ln f."""
    return tables.header("pow_tables.hpp", "gen_pow.py", doc, body)


if __name__ == "__main__":
    tables.main("pow_tables.hpp", render())
