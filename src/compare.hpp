// SPDX-License-Identifier: MIT
// The comparisons of binary32 words, each 1 or 0, as IEEE 754 defines them: a NaN operand is
// unordered with everything, itself included, so every ordered comparison with it is 0; +0 and
// -0 are equal. Exponent-field-0 words order the same whether read with the hidden bit or as
// subnormals, so these are IEEE's results for every pair.
#ifndef IEEE32_SRC_COMPARE_HPP
#define IEEE32_SRC_COMPARE_HPP

#include <stdint.h>

#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The words in the order of their values, as unsigned integers: a positive word above every
// negative one (its sign bit set), a negative word's other bits reversed. -0 and +0 stay apart
// here, so both zeros are tested first.
constexpr uint32_t ordered(uint32_t w) { return sign_of(w) ? ~w : w | sign_bit; }

static_assert(ordered(0xBF800000u) < ordered(0x80000000u) && ordered(0x80000000u) < ordered(0u));
static_assert(ordered(0u) < ordered(0x00000001u) && ordered(0xFF800000u) < ordered(0xFF7FFFFFu));

constexpr bool both_zero(uint32_t a, uint32_t b) { return magnitude(a | b) == 0; }

// Either operand a NaN, in one test rather than two branches.
constexpr bool either_nan(uint32_t a, uint32_t b) {
    return (static_cast<uint32_t>(is_nan(a)) | static_cast<uint32_t>(is_nan(b))) != 0;
}

constexpr int unordered(uint32_t a, uint32_t b) { return either_nan(a, b) ? 1 : 0; }

constexpr int eq(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN == x is false
    return a == b || both_zero(a, b) ? 1 : 0;
}

constexpr int lt(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN < x is false
    return !both_zero(a, b) && ordered(a) < ordered(b) ? 1 : 0;
}

constexpr int le(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN <= x is false
    return both_zero(a, b) || ordered(a) <= ordered(b) ? 1 : 0;
}

}  // namespace
}  // namespace ieee32::op

#endif
