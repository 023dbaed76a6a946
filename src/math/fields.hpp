// SPDX-License-Identifier: MIT
// The functions of <math.h> on a word's fields, exact for every word under IEEE 754's contract
// (subnormals included): fabsf and copysignf (the sign bit), frexpf, ldexpf and scalbnf (the
// exponent, with the one rounding of a subnormal result), ilogbf and logbf (the exponent read
// off). Every NaN result is 0x7FC00000, a NaN's sign included: fabs and copysign of a NaN give
// that NaN, as the library's negation and absolute value do. Not installed.
#ifndef IEEE32_SRC_MATH_FIELDS_HPP
#define IEEE32_SRC_MATH_FIELDS_HPP

#include <stdint.h>

#include "../convert/i_to.hpp"
#include "../core/contract.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "operand.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

constexpr uint32_t fabs(uint32_t x) {
    if (is_nan(x)) return canonical_nan;  // |NaN| = NaN
    return magnitude(x);
}

constexpr uint32_t copysign(uint32_t x, uint32_t y) {
    if (is_nan(x)) return canonical_nan;  // copysign(NaN, y) = NaN
    return magnitude(x) | sign_of(y);     // y's sign bit, a NaN's and a zero's included
}

// x = fraction * 2^exponent with 1/2 <= |fraction| < 1; +-0 and +-inf are their own fraction
// with the exponent 0, and a NaN gives the NaN, exponent 0.
struct Scaled {
    uint32_t fraction;
    int32_t exponent;
};

// The words that are not normal: out of line, so that the common path saves no register.
[[gnu::noinline]] constexpr Scaled frexp_of_others(uint32_t x) {
    if (is_nan(x)) return {canonical_nan, 0};    // NaN -> NaN, 0
    if (!is_finite_non_zero(x)) return {x, 0};   // +-0, +-inf -> x, 0
    // A subnormal m * 2^(e - 150) = (m * 2^-24) * 2^(e - 126): the fraction's exponent field 126.
    const contract::Operand v = operand_of(x);
    return {pack(sign_of(x), exponent_field(one_half), v.m), v.e - static_cast<int32_t>(exponent_field(one_half))};
}

constexpr Scaled frexp(uint32_t x) {
    // A normal word first: its fraction is x with the exponent field of [1/2, 1), 126, so x
    // scaled down by that field's difference.
    const uint32_t e = exponent_field(x);
    if (__builtin_expect(e - 1 < max_exponent_field, 1)) {
        return {x - ((e - exponent_field(one_half)) << 23), static_cast<int32_t>(e) - static_cast<int32_t>(exponent_field(one_half))};
    }
    return frexp_of_others(x);
}

// x * 2^n, rounded once where it falls among the subnormals: for any int n. Finite non-zero
// words span 2^-149 to below 2^128, so beyond 300 in magnitude n moves every one of them past
// the range alike and is taken as 300.
constexpr uint32_t ldexp(uint32_t x, int32_t n) {
    // A normal x with a normal result first: n added to the exponent field. For an int n the
    // sum e + n wraps round modulo 2^32 only beyond the int range, never back into 1 .. 254.
    const uint32_t e = exponent_field(x);
    if (__builtin_expect(e - 1 < max_exponent_field && e + static_cast<uint32_t>(n) - 1 < max_exponent_field, 1)) {
        return x + (static_cast<uint32_t>(n) << 23);
    }
    if (is_nan(x)) return canonical_nan;        // NaN -> NaN
    if (!is_finite_non_zero(x)) return x;        // +-0, +-inf -> x
    const contract::Operand v = operand_of(x);
    const int32_t f = v.e + (n < -300 ? -300 : n > 300 ? 300 : n);  // the result's exponent field
    if (static_cast<uint32_t>(f - 1) < max_exponent_field) return pack(sign_of(x), static_cast<uint32_t>(f), v.m);
    if (f > static_cast<int32_t>(max_exponent_field)) return sign_of(x) | positive_infinity;  // overflow -> +-inf
    // Below 2^-126: m * 2^(f - 150) = (m << 7) * 2^(f - 157), rounded to the subnormal it lies
    // nearest, ties to even.
    return pack_subnormal(sign_of(x), f, v.m << 7);
}

// The exponent of x, floor(log2 |x|), for finite non-zero x; zero, the NaNs and the
// infinities give the caller's values (the library's are IEEE32_ILOGB0, IEEE32_ILOGBNAN and
// INT_MAX).
struct IlogbValues {
    int32_t zero, nan, infinity;
};

// A subnormal's exponent, out of line, so that the common path of ilogb saves no register.
[[gnu::noinline]] constexpr int32_t subnormal_exponent(uint32_t x) { return operand_of(x).e - static_cast<int32_t>(exponent_bias); }

constexpr int32_t ilogb(uint32_t x, IlogbValues special) {
    const uint32_t e = exponent_field(x);
    if (__builtin_expect(e - 1 < max_exponent_field, 1)) return static_cast<int32_t>(e) - static_cast<int32_t>(exponent_bias);  // a normal x
    if (is_nan(x)) return special.nan;            // ilogb(NaN) = FP_ILOGBNAN
    if (is_zero(x)) return special.zero;          // ilogb(+-0) = FP_ILOGB0
    if (is_infinity(x)) return special.infinity;  // ilogb(+-inf) = INT_MAX
    return subnormal_exponent(x);
}

constexpr uint32_t logb(uint32_t x) {
    if (is_nan(x)) return canonical_nan;                // logb(NaN) = NaN
    if (is_zero(x)) return negative_infinity;           // logb(+-0) = -inf
    if (is_infinity(x)) return positive_infinity;       // logb(+-inf) = +inf
    // An integer from -149 to 127: exact.
    return ieee32::op::i_to(contract::normalised(x).e - static_cast<int32_t>(exponent_bias));
}

static_assert(copysign(0x3F800000u, 0x80000000u) == 0xBF800000u && copysign(0xFFC00001u, 0u) == canonical_nan);
static_assert(frexp(0x41000000u).fraction == 0x3F000000u && frexp(0x41000000u).exponent == 4);
static_assert(frexp(0x80000001u).fraction == 0xBF000000u && frexp(0x80000001u).exponent == -148);
static_assert(ldexp(0x3F800000u, -149) == 1u && ldexp(0x3F800000u, -150) == 0 && ldexp(0x3FC00000u, -150) == 1u);
static_assert(ldexp(0x00000001u, 276) == 0x7F000000u && ldexp(0x00000001u, 277) == positive_infinity);
static_assert(ldexp(0xBF800000u, INT32_MIN) == sign_bit && ldexp(0x00000003u, -1) == 0x00000002u);
static_assert(ilogb(0x00000001u, {0, 0, 0}) == -149 && ilogb(0x7F7FFFFFu, {0, 0, 0}) == 127);
static_assert(logb(0x80000001u) == 0xC3150000u && logb(0x3F800000u) == 0);

}  // namespace
}  // namespace ieee32::math

#endif
