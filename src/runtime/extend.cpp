// SPDX-License-Identifier: MIT
// The runtime's conversions between float and double, on the double's 64-bit word in two 32-bit
// halves (a Cortex-M0 has no 64-bit shifts): __extendsfdf2 and __truncdfsf2, on Arm
// __aeabi_f2d and __aeabi_d2f.
//
// Widening is exact: every float, subnormals included, is a normal double; a NaN gives the
// double's default NaN 0x7FF8000000000000. Narrowing rounds to nearest even once, to a
// subnormal where the result lies below 2^-126 and to the infinity from 2^128 - 2^103 on; a NaN
// gives 0x7FC00000.
#include <stdint.h>

#include "../core/float_bits.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

using namespace ieee32::ieee;
using namespace ieee32::word;

namespace {

//  63 | 62 .. 52 | 51 .. 0       a double's fields; in the upper half: 31 | 30 .. 20 | 19 .. 0
// sign| exponent | fraction
inline constexpr uint32_t double_nan_high = 0x7FF80000u;
inline constexpr uint32_t double_infinity_high = 0x7FF00000u;
inline constexpr uint32_t double_fraction_high = 0x000FFFFFu;
// A double's exponent field less a float's, for the same power of two: 1023 - 127.
inline constexpr uint32_t bias_difference = 896;

constexpr uint64_t halves(uint32_t high, uint32_t low) { return (uint64_t{high} << 32) | low; }

constexpr uint64_t extend(uint32_t a) {
    const uint32_t sign = sign_of(a);

    // Normal words skip the ladder, their fields moved as they are: the exponent field and the
    // fraction's 20 high bits shifted down by 3 into the upper half, the field rebiased there by
    // 896, the fraction's 3 low bits to the top of the lower half.
    if (exponent_field(a) - 1 < max_exponent_field) {
        return halves(sign | ((magnitude(a) >> 3) + (bias_difference << 20)), a << 29);
    }
    if (is_nan(a)) return halves(double_nan_high, 0);                   // NaN -> the double NaN
    if (is_infinity(a)) return halves(sign | double_infinity_high, 0);  // +-inf -> +-inf
    if (is_zero(a)) return halves(sign, 0);                             // +-0 -> +-0

    // A subnormal as m * 2^(e - 150) with the hidden bit at 23, e from 0 down to -22: the
    // double's exponent field is e + 896, from 874 up; its fraction m's 23 bits below the hidden
    // bit, 20 in the upper half and 3 at the top of the lower. The fraction is shifted up a bit a
    // step, at most 23 of them: a rare path, and the smallest form.
    uint32_t m = fraction(a);
    uint32_t e = 1;  // modulo 2^32 below 0
    while (m < hidden_bit) {
        m <<= 1;
        --e;
    }
    const uint32_t high = sign | (((e + bias_difference - 1) << 20) + (m >> 3));
    return halves(high, m << 29);
}

static_assert(extend(0x3F800000u) == 0x3FF0000000000000u && extend(0xC0490FDBu) == 0xC00921FB60000000u);
static_assert(extend(0x00000001u) == 0x36A0000000000000u && extend(0x80800000u) == 0xB810000000000000u);

constexpr uint32_t truncate(uint64_t d) {
    const auto high = static_cast<uint32_t>(d >> 32), low = static_cast<uint32_t>(d);
    const uint32_t sign = sign_of(high);
    const uint32_t field = (high >> 20) & 0x7FFu;
    if (field == 0x7FFu) {
        if ((high & double_fraction_high) != 0 || low != 0) return canonical_nan;  // NaN -> NaN
        return sign | positive_infinity;                                          // +-inf -> +-inf
    }

    // The float's exponent field before rounding; from 255 on the double is 2^128 or more.
    const int32_t e = static_cast<int32_t>(field) - static_cast<int32_t>(bias_difference);
    if (e >= 255) return sign | positive_infinity;

    // The significand's 31 leading bits, hidden bit at 30 (21 bits of the upper half, 10 of the
    // lower), the 22 below folded into the sticky bit 0:
    //   | 0 | hidden (30) | fraction 51 .. 29 (29 .. 7) | 28 .. 22 (6 .. 1) | sticky 0 |
    // A double of exponent field 0 (zero or subnormal, below 2^-1022) has e = -896 and comes out
    // as the zero of its sign, as every e below -23 does.
    const uint32_t m = ((((high & double_fraction_high) | 0x00100000u) << 10) | (low >> 22)) | ((low << 10) != 0 ? 1u : 0u);
    if (e <= 0) return pack_subnormal(sign, e, m);  // a subnormal or a zero
    return pack(sign, static_cast<uint32_t>(e), round_to_nearest(m, 7));  // rounding may reach the infinity
}

static_assert(truncate(0x3FF0000000000000u) == 0x3F800000u && truncate(0x400921FB54442D18u) == 0x40490FDBu);
static_assert(truncate(0x3FF0000010000000u) == 0x3F800000u && truncate(0x3FF0000030000000u) == 0x3F800002u);
static_assert(truncate(0x3FF0000010000001u) == 0x3F800001u && truncate(0x47EFFFFFF0000000u) == positive_infinity);
static_assert(truncate(0x36A0000000000000u) == 1 && truncate(0x3690000000000000u) == 0 && truncate(0xB690000000000001u) == 0x80000001u);

}  // namespace

extern "C" {

[[gnu::flatten]] double __extendsfdf2(float a) { return double_of(extend(word_of(a))); }
[[gnu::flatten]] float __truncdfsf2(double a) { return float_of(truncate(word_of(a))); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] uint64_t __aeabi_f2d(uint32_t a) { return extend(a); }
[[gnu::flatten]] uint32_t __aeabi_d2f(uint64_t a) { return truncate(a); }
#endif

}  // extern "C"
