#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes src/math/cbrt_tables.hpp, the constants of the cube root (src/math/cbrt.hpp), or with
--check fails when the file differs from what it would write.

    tools/math/gen_cbrt.py            # rewrite src/math/cbrt_tables.hpp
    tools/math/gen_cbrt.py --check    # exit status 1 when it is stale

The polynomial is Sollya's fpminimax of (1 + s)^(-1/3) on [0, 1] with 32-bit fixed-point
coefficients, minimising the relative error, and its bound Sollya's supnorm (a proven upper
bound). The cube roots of 2 and 4 are exact integer arithmetic."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import tables  # noqa: E402

DEGREE = 5


def integer_root(n, k):
    """floor(n^(1/k)) for a positive integer n."""
    x = 1 << ((n.bit_length() + k - 1) // k)
    while True:
        y = ((k - 1) * x + n // x ** (k - 1)) // k
        if y >= x:
            return x
        x = y


def rounded_cube_root_scaled(r, scale):
    """round(2^(r/3) * 2^scale) = floor((floor(2^(r/3 + scale) * 2) + 1) / 2), exactly."""
    return (integer_root(1 << (r + 3 * (scale + 1)), 3) + 1) >> 1


def sollya_polynomial():
    """The coefficients of z(s) = c0 - c1 s + c2 s^2 - ... as integers at scale 2^32 (their
    magnitudes: the signs alternate), and the bound on the relative error |p / z - 1| in units of
    2^-32, rounded up."""
    monomials = ", ".join(str(i) for i in range(DEGREE + 1))
    formats = ", ".join("32" for _ in range(DEGREE + 1))
    script = f"""
prec = 300;
display = decimal;
f = 1 / (1 + x)^(1/3);
P = fpminimax(f, [|{monomials}|], [|{formats}|], [0; 1], fixed, relative);
for i from 0 to {DEGREE} do print("c", nearestint(coeff(P, i) * 2^32));
e = supnorm(P, f, [0; 1], relative, 1b-20);
print("e", ceil(sup(e) * 2^32));
quit;
"""
    coefficients, bound = [], None
    for line in tables.sollya(script).splitlines():
        fields = line.split()
        if fields[:1] == ["c"]:
            coefficients.append(int(fields[1]))
        elif fields[:1] == ["e"]:
            bound = int(fields[1])
    assert len(coefficients) == DEGREE + 1 and bound is not None
    magnitudes = [abs(c) for c in coefficients]
    # The signs alternate, and the magnitudes fall: every bracket of the Horner form
    # c_k - s * (c_(k+1) - s * (...)) lies in (0, c_k] for s in [0, 1), in 32 bits unsigned.
    assert all((c > 0) == (i % 2 == 0) for i, c in enumerate(coefficients))
    assert all(a > b for a, b in zip(magnitudes, magnitudes[1:])) and magnitudes[0] < 1 << 32
    return magnitudes, bound


def render():
    magnitudes, bound = sollya_polynomial()
    roots = [rounded_cube_root_scaled(r, 31) for r in range(3)]
    coefficient_lines = "\n".join(f"    0x{c:08X}u,  // s^{i}" for i, c in enumerate(magnitudes))
    root_lines = "\n".join(f"    0x{c:08X}u,  // 2^({r}/3)" for r, c in enumerate(roots))
    body = f"""// z(s) ~ (1 + s)^(-1/3) for s in [0, 1) as c0 - s (c1 - s (c2 - s (c3 - s (c4 - s c5)))),
// each c_k at scale 2^32. Its relative error is below {bound} * 2^-32 (Sollya's supnorm).
inline constexpr uint32_t cbrt_coefficients[{DEGREE + 1}] = {{
{coefficient_lines}
}};
inline constexpr uint32_t cbrt_polynomial_error = {bound};  // units of 2^-32, relative

// 2^(r/3) * 2^31, rounded to nearest (within 1/2).
inline constexpr uint32_t cbrt_of_powers[3] = {{
{root_lines}
}};
"""
    doc = """The constants of the cube root (cbrt.hpp): a minimax polynomial of (1 + s)^(-1/3) with 32-bit
fixed-point coefficients, its proven relative error bound, and the cube roots of 1, 2 and 4."""
    return tables.header("cbrt_tables.hpp", "gen_cbrt.py", doc, body)


if __name__ == "__main__":
    tables.main("cbrt_tables.hpp", render())
