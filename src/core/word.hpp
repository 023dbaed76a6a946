// SPDX-License-Identifier: MIT
// Private word helpers shared by the library's sources: field access, classification and the
// fixed words. The rounding and packing steps are round.hpp's. Not installed.
//
// The operations are written once each, as inline functions in their own headers (add.hpp,
// mul.hpp, ...) under either contract (contract.hpp), and exported by a .cpp of the same name.
// One rule for [[gnu::flatten]]: every exported arithmetic or conversion function carries it, so
// that the exported function is the body itself, not a call to it (at -Os GCC would otherwise
// keep the inline body out of line behind a push/bl/pop wrapper). The text functions do not:
// they call the exported functions, so that an image holds each body once.
//
// Everything in the private headers has internal linkage (an unnamed namespace): the archive
// defines the public functions and nothing else, so no program's own symbol can replace a
// piece of the library.
#ifndef IEEE32_SRC_WORD_HPP
#define IEEE32_SRC_WORD_HPP

#include <stdint.h>

namespace ieee32::word {
namespace {

//  31 | 30 .. 23 | 22 .. 0
// sign| exponent | fraction
inline constexpr uint32_t sign_bit = 0x80000000u;
inline constexpr uint32_t magnitude_mask = 0x7FFFFFFFu;
inline constexpr uint32_t fraction_mask = 0x007FFFFFu;
inline constexpr uint32_t hidden_bit = 0x00800000u;

inline constexpr uint32_t canonical_nan = 0x7FC00000u;
inline constexpr uint32_t positive_infinity = 0x7F800000u;
inline constexpr uint32_t negative_infinity = 0xFF800000u;

inline constexpr uint32_t exponent_bias = 127;
inline constexpr uint32_t max_exponent_field = 254;  // of a finite word
inline constexpr uint32_t one = 0x3F800000u;
inline constexpr uint32_t one_half = 0x3F000000u;
inline constexpr uint32_t two_to_126 = 0x7E800000u;
// The exponent field of 2^63 and of every magnitude in [2^63, 2^64): the first that a signed
// 64-bit integer cannot hold.
inline constexpr uint32_t two_to_63_field = 190;
inline constexpr uint32_t two_to_63 = two_to_63_field << 23;
// From this exponent field on, a word's value m * 2^(e - 150) is an integer.
inline constexpr uint32_t integer_field = 150;

constexpr uint32_t sign_of(uint32_t w) { return w & sign_bit; }
constexpr uint32_t magnitude(uint32_t w) { return w & magnitude_mask; }
constexpr uint32_t exponent_field(uint32_t w) { return (w >> 23) & 0xFFu; }
constexpr uint32_t fraction(uint32_t w) { return w & fraction_mask; }

// The 24-bit significand, hidden bit set for every finite word, exponent field 0 included:
// this library has no subnormal arithmetic.
constexpr uint32_t significand(uint32_t w) { return fraction(w) | hidden_bit; }

// On the word shifted left by one, the sign gone: one shift and one comparison, where masking
// the sign needs a constant (a load or two instructions on a Cortex-M0).
constexpr bool is_nan(uint32_t w) { return w << 1 > positive_infinity << 1; }
constexpr bool is_infinity(uint32_t w) { return w << 1 == positive_infinity << 1; }
constexpr bool is_zero(uint32_t w) { return w << 1 == 0; }
// Every finite non-zero word, exponent field 0 included.
constexpr bool is_finite_non_zero(uint32_t w) { return (w << 1) - 1 < (positive_infinity << 1) - 1; }
// Exponent fields 1 to 254: the same one subtraction and one comparison, on the field's place.
constexpr bool is_normal(uint32_t w) { return (w << 1) - (1u << 24) < (max_exponent_field << 24); }

static_assert(is_nan(0x7FC00000u) && is_nan(0xFFFFFFFFu) && is_nan(0x7F800001u));
static_assert(!is_nan(0x7F800000u) && is_infinity(0xFF800000u) && !is_infinity(0x7F7FFFFFu));
static_assert(is_zero(0x80000000u) && !is_zero(0x00000001u));
static_assert(is_finite_non_zero(0x00000001u) && !is_finite_non_zero(0x7F800000u) && !is_finite_non_zero(0x80000000u));
static_assert(is_normal(0x80800000u) && is_normal(0x7F7FFFFFu) && !is_normal(0x807FFFFFu) && !is_normal(0x7F800000u));
static_assert(exponent_field(0xC0490E56u) == 128 && fraction(0xC0490E56u) == 0x490E56u);
static_assert(significand(0x00000001u) == 0x800001u && sign_of(0xB8D1B717u) == sign_bit);
static_assert(exponent_field(positive_infinity) == max_exponent_field + 1);
static_assert(one == exponent_bias << 23 && one_half == (exponent_bias - 1) << 23 && two_to_126 == (exponent_bias + 126) << 23);
static_assert(two_to_63_field == exponent_bias + 63 && integer_field == exponent_bias + 23);

}  // namespace
}  // namespace ieee32::word

#endif
