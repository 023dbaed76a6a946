// SPDX-License-Identifier: MIT
// The 32-bit and unsigned conversions; the signed 64-bit ones have their own files.
#include <gtest/gtest.h>

#include <cstdint>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Tables pin the conversions between words and 32-bit or unsigned 64-bit integers, in both
// directions. Toward integers, fractions are cut toward zero, values out of range saturate and NaN
// gives 0. Toward words, integers with more than 24 significant bits round to nearest, ties to
// even.
TEST(ToI, TruncationSaturationAndNaN) {
    test::check_rows({
        {0x7FC00000, 0, "NaN gives 0"},
        {0x7F800000, INT32_MAX, "+inf saturates"},
        {0xFF800000, INT32_MIN, "-inf saturates"},
        {0x4F000000, INT32_MAX, "2^31 saturates"},
        {0xCF000000, INT32_MIN, "-2^31 is exact"},
        {0x4EFFFFFF, 2147483520, "largest below 2^31"},
        {0xCEFFFFFF, -2147483520, "its negative"},
        {0x3F7FFFFF, 0, "below 1"},
        {0xBFC00000, -1, "-1.5 truncates toward zero"},
        {0x40490E56, 3, "3.1415"},
        {0x00000001, 0, "exponent field 0"},
    }, ieee32_to_i);
}

// The unsigned results are shown in hex, as words are.
TEST(ToU, NegativesGiveZero) {
    // The largest word below 2^32 is 0xFFFFFF * 2^8, so it converts exactly, and the next word
    // already saturates.
    test::check_rows({
        {0x7FC00000, 0, "NaN gives 0"},
        {0x7F800000, UINT32_MAX, "+inf saturates"},
        {0xFF800000, 0, "-inf gives 0"},
        {0xBF000000, 0, "-0.5 truncates to 0"},
        {0xC0000000, 0, "-2 saturates at 0"},
        {0x4F800000, UINT32_MAX, "2^32 saturates"},
        {0x4F7FFFFF, 4294967040u, "largest below 2^32"},
        {0x4F000000, 2147483648u, "2^31 fits"},
        {0x3FC00000, 1, "1.5"},
    }, ieee32_to_u);
}

TEST(ToUll, NegativesGiveZero) {
    // Values from 2^63 up to 2^64 have to survive here, although they would overflow a signed
    // 64-bit step.
    test::check_rows({
        {0x7FC00000, 0, "NaN gives 0"},
        {0x7F800000, UINT64_MAX, "+inf saturates"},
        {0xBF800000, 0, "-1 saturates at 0"},
        {0x5F800000, UINT64_MAX, "2^64 saturates"},
        {0x5F7FFFFF, 18446742974197923840u, "largest below 2^64"},
        {0x5F000000, 9223372036854775808u, "2^63 fits"},
    }, ieee32_to_ull);
}

TEST(IntegerToWord, ThirtyTwoBitAndUnsigned) {
    // The rows hold int64_t, so the lambda narrows each value back to the parameter type; the
    // unary plus turns it into a plain function pointer.
    test::check_rows({
        {0, 0x00000000, "0 is +0"},
        {-1, 0xBF800000, "-1"},
        {16777217, 0x4B800000, "tie, to even"},
        {-16777219, 0xCB800002, "tie, to even, negative"},
        {INT32_MAX, 0x4F000000, "2^31 - 1 rounds to 2^31"},
        {INT32_MIN, 0xCF000000, "-2^31"},
    }, +[](int64_t n) { return i_to_ieee32(static_cast<int32_t>(n)); });
    // From 2^31 on, words are 256 apart, so adding 128 is exactly a tie and adding 129 is the
    // first value to round up.
    test::check_rows({
        {0, 0x00000000, "0 is +0"},
        {4294967295, 0x4F800000, "2^32 - 1 rounds to 2^32"},
        {2147483777, 0x4F000001, "2^31 + 129: above the tie"},
        {2147483776, 0x4F000000, "2^31 + 128: tie, to even"},
    }, +[](int64_t n) { return u_to_ieee32(static_cast<uint32_t>(n)); });
}

TEST(IntegerToWord, Unsigned64) {
    // Words above 2^63 are 2^40 apart. Adding 2^39 is a tie, and the extra 1 in the lowest bit
    // must still be seen to break it upward.
    test::check_rows({
        {0, 0x00000000, "0 is +0"},
        {UINT64_MAX, 0x5F800000, "2^64 - 1 rounds to 2^64"},
        {9223372036854775808u, 0x5F000000, "2^63"},
        {9223372586610589697u, 0x5F000001, "2^63 + 2^39 + 1: the lowest bit decides"},
        {9223372586610589696u, 0x5F000000, "2^63 + 2^39: tie, to even"},
    }, ull_to_ieee32);
}

}  // namespace
