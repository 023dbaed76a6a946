// SPDX-License-Identifier: MIT
// A binary32 word truncated toward zero to a signed 64-bit integer.
//
// Exact for every finite |y| < 2^63. NaN gives 0; |y| >= 2^63, infinities included, saturates
// at INT64_MAX or INT64_MIN by sign (-2^63 is itself exact).
#ifndef IEEE32_SRC_TO_LL_HPP
#define IEEE32_SRC_TO_LL_HPP

#include <stdint.h>

#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline int64_t to_ll(uint32_t y) {
    const uint32_t e = exponent_field(y);

    // Exponent fields 190 and up: NaNs, infinities and every |y| >= 2^63.
    if (e >= two_to_63_field) {
        if (is_nan(y)) return 0;                    // NaN -> 0
        return sign_of(y) ? INT64_MIN : INT64_MAX;  // +-inf and |y| >= 2^63 saturate
    }

    // y = m * 2^(e - 150) = (m << 39) >> (189 - e). m << 39 stays below 2^63; for e < 127
    // (|y| < 1, zeros and subnormals included) the right shift, clamped to 63, leaves 0, so
    // those need no test of their own.
    const uint64_t m = significand(y);
    const uint32_t shift = two_to_63_field - 1 - e;
    const uint64_t magnitude = (m << 39) >> (shift < 63 ? shift : 63);
    // Negated by mask, not by branch: signs of mixed data are a coin toss. The magnitude is
    // below 2^63, so the negation stays in range.
    const uint64_t negate = 0 - uint64_t{y >> 31};
    return static_cast<int64_t>((magnitude ^ negate) - negate);
}

}  // namespace
}  // namespace ieee32::op

#endif
