// SPDX-License-Identifier: MIT
// The math library's C names (libieee32-math.a) as the tests call them, with the word function
// of the library that each must equal bit for bit. The archive defines these and nothing else
// (cmake/check_public_symbols.cmake reads this file).
#ifndef IEEE32_TESTS_MATH_C_NAMES_HPP
#define IEEE32_TESTS_MATH_C_NAMES_HPP

extern "C" {
float sqrtf(float);
float sinf(float);
float cosf(float);
float tanf(float);
void sincosf(float, float *, float *);
}

#endif
