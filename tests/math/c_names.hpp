// SPDX-License-Identifier: MIT
// The math library's C names (libieee32-math.a) as the tests call them, with the word function
// of the library that each must equal bit for bit. The archive defines these and nothing else
// (cmake/check_public_symbols.cmake reads this file).
#ifndef IEEE32_TESTS_MATH_C_NAMES_HPP
#define IEEE32_TESTS_MATH_C_NAMES_HPP

extern "C" {
float sqrtf(float);
float logf(float);
float log2f(float);
float log10f(float);
float log1pf(float);
float asinhf(float);
float acoshf(float);
float atanhf(float);
}

#endif
