// ll_to_ieee32: a signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
#include "ieee32/ieee32.h"

#include <bit>

#include "ieee32/fields.hpp"

using namespace ieee32::fields;

uint32_t ll_to_ieee32(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);

    const uint32_t p = 63 - static_cast<uint32_t>(std::countl_zero(a));  // leading bit, 0..63
    uint32_t e = p + 127;
    uint32_t m;

    if (p <= 23) {
        m = static_cast<uint32_t>(a << (23 - p));  // exact
    } else {
        const uint32_t k = p - 23;  // 1..40 dropped bits
        m = static_cast<uint32_t>(a >> k);
        const uint64_t rem = a & ((uint64_t{1} << k) - 1);
        const uint64_t half = uint64_t{1} << (k - 1);
        if (rem > half || (rem == half && (m & 1))) ++m;
        if (m & 0x1000000u) {  // the carry left 24 bits: 2^24 becomes 2^23, exponent + 1
            m >>= 1;
            ++e;
        }
    }
    return sign | (e << 23) | (m & fraction_mask);
}
