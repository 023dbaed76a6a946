// SPDX-License-Identifier: MIT
// The math library's C names (libieee32-math.a) as the tests call them, with the word function
// of the library that each must equal bit for bit. The archive defines these and nothing else
// (cmake/check_public_symbols.cmake reads this file).
#ifndef IEEE32_TESTS_MATH_C_NAMES_HPP
#define IEEE32_TESTS_MATH_C_NAMES_HPP

extern "C" {
float sqrtf(float);
float expf(float);
float exp2f(float);
float exp10f(float);
float expm1f(float);
float sinhf(float);
float coshf(float);
float tanhf(float);

// Trigonometry.
float sinf(float);
float cosf(float);
float tanf(float);
void sincosf(float, float *, float *);

// Inverse trigonometric functions.
float atanf(float);
float atan2f(float, float);
float asinf(float);
float acosf(float);

// Logarithms, powers and roots.
float logf(float);
float log2f(float);
float log10f(float);
float log1pf(float);
float asinhf(float);
float acoshf(float);
float atanhf(float);
float cbrtf(float);

// Fused multiply-add and the exact functions, hypot.
float fmaf(float, float, float);
float hypotf(float, float);
float floorf(float);
float ceilf(float);
float truncf(float);
float roundf(float);
float rintf(float);
float nearbyintf(float);
long lroundf(float);
long long llroundf(float);
long lrintf(float);
long long llrintf(float);
float modff(float, float *);
float fmodf(float, float);
float remainderf(float, float);
float remquof(float, float, int *);
float frexpf(float, int *);
float ldexpf(float, int);
float scalbnf(float, int);
int ilogbf(float);
float logbf(float);
float fabsf(float);
float copysignf(float, float);
float fminf(float, float);
float fmaxf(float, float);
float fdimf(float, float);
float nextafterf(float, float);
}

#endif
