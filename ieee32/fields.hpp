// Private word helpers shared by the ieee32 sources: field access, classification and the
// fixed words. Not installed.
#ifndef IEEE32_FIELDS_HPP
#define IEEE32_FIELDS_HPP

#include <cstdint>

namespace ieee32::fields {

//  31 | 30 .. 23 | 22 .. 0
// sign| exponent | fraction
inline constexpr uint32_t sign_bit = 0x80000000u;
inline constexpr uint32_t magnitude_mask = 0x7FFFFFFFu;
inline constexpr uint32_t fraction_mask = 0x007FFFFFu;
inline constexpr uint32_t hidden_bit = 0x00800000u;

inline constexpr uint32_t canonical_nan = 0x7FC00000u;
inline constexpr uint32_t positive_infinity = 0x7F800000u;
inline constexpr uint32_t negative_infinity = 0xFF800000u;
inline constexpr uint32_t one_half = 0x3F000000u;

// The text functions work with at most 18 fraction digits: 10^18 is the largest power of ten
// that a signed 64-bit integer holds.
inline constexpr uint32_t max_fraction_digits = 18;

// 10^k by repeated multiplication, for k <= 18.
constexpr uint64_t power_of_ten(uint32_t k) {
    uint64_t p = 1;
    for (uint32_t i = 0; i < k; ++i) p *= 10;
    return p;
}

constexpr uint32_t sign_of(uint32_t w) { return w & sign_bit; }
constexpr uint32_t magnitude(uint32_t w) { return w & magnitude_mask; }
constexpr uint32_t exponent_field(uint32_t w) { return (w >> 23) & 0xFFu; }
constexpr uint32_t fraction(uint32_t w) { return w & fraction_mask; }

// The 24-bit significand, hidden bit set for every finite word, exponent field 0 included:
// this library has no subnormal arithmetic.
constexpr uint32_t significand(uint32_t w) { return fraction(w) | hidden_bit; }

constexpr bool is_nan(uint32_t w) { return magnitude(w) > positive_infinity; }
constexpr bool is_infinity(uint32_t w) { return magnitude(w) == positive_infinity; }
constexpr bool is_zero(uint32_t w) { return magnitude(w) == 0; }
// Every finite non-zero word, exponent field 0 included.
constexpr bool is_finite_non_zero(uint32_t w) { return magnitude(w) - 1 < positive_infinity - 1; }

static_assert(is_nan(0x7FC00000u) && is_nan(0xFFFFFFFFu) && is_nan(0x7F800001u));
static_assert(!is_nan(0x7F800000u) && is_infinity(0xFF800000u) && !is_infinity(0x7F7FFFFFu));
static_assert(is_zero(0x80000000u) && !is_zero(0x00000001u));
static_assert(is_finite_non_zero(0x00000001u) && !is_finite_non_zero(0x7F800000u) && !is_finite_non_zero(0x80000000u));
static_assert(exponent_field(0xC0490E56u) == 128 && fraction(0xC0490E56u) == 0x490E56u);
static_assert(significand(0x00000001u) == 0x800001u && sign_of(0xB8D1B717u) == sign_bit);
static_assert(power_of_ten(0) == 1 && power_of_ten(max_fraction_digits) == 1000000000000000000u);

}  // namespace ieee32::fields

#endif
