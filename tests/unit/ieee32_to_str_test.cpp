// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// Checks the float-to-text function on the characters it stores, the count it returns and the
// bytes around its buffer. Each row is formatted into a guarded buffer of the stated size, then
// text and count are folded into one string and compared with the expected pair. The tables cover
// rounding, special values, cut output and very large numbers. Two further tests call the function
// directly, for sizes and digit counts beyond the useful range.
struct Row {
    uint32_t x;
    size_t size;
    uint16_t width, digits;
    std::string text;
    // Not always the length of the text: when the sign or integer part is cut, a finite number
    // returns the buffer size.
    size_t returned;
    const char *why;
};

// Joining both results lets one comparison cover them and a failure show them together.
std::string shown(const std::string &text, size_t returned) {
    return "'" + text + "' returning " + std::to_string(returned);
}

// Formats into a buffer of exactly `size` bytes with guard bytes on both sides; a write outside
// it, or into it for size 0, is the text.
std::string format(const Row &row) {
    constexpr size_t guard = 8;
    std::string buffer(row.size + 2 * guard, '#');
    char *start = buffer.data() + guard;
    const size_t returned = ieee32_to_str(start, row.size, row.x, row.width, row.digits);
    // The guards are examined before the text is used, so a stray write is reported even when the
    // text itself is right.
    if (buffer.substr(0, guard) != std::string(guard, '#') || buffer.substr(guard + row.size) != std::string(guard, '#'))
        return shown("written outside the buffer", returned);
    // At size 0 there is no terminator to rely on, so all 16 guard bytes are compared instead of
    // reading a string from start.
    if (row.size == 0) return shown(buffer == std::string(2 * guard, '#') ? "" : "written at size 0", returned);
    // Should no NUL be stored, the read runs through the '#' guard to the std::string's own
    // terminator, so it stays in bounds and the row fails on the extra characters.
    return shown(start, returned);
}

void check(std::initializer_list<Row> rows) {
    for (const Row &row : rows) {
        const std::string call = test::hex(row.x) + " size " + std::to_string(row.size) + " width " +
                                 std::to_string(row.width) + " n " + std::to_string(row.digits);
        test::check_row(call, row.why, format(row), shown(row.text, row.returned));
    }
}

// Several rows pin results of binary32 arithmetic, not of decimal rounding. 0x4B000001 is 8388609;
// adding 0.5 falls halfway between two floats and goes to the even one, 8388610. Likewise 10^10
// fits in binary32 but 10^11 becomes 99999997952, which is why 1.0 with 11 digits reads
// 0.99999997952.
TEST(ToStr, DigitsAndRounding) {
    check({
        {0xC0490E56, 64, 3, 5, "-003.14150", 10, "-3.1415, the self-test's call"},
        {0x40490E56, 64, 3, 5, "003.14150", 9, "3.1415"},
        {0xB8D1B717, 64, 3, 5, "-000.00010", 10, "-0.0001"},
        {0x00000000, 64, 3, 5, "000.00000", 9, "+0"},
        {0x80000000, 64, 3, 5, "-000.00000", 10, "-0 keeps its sign"},
        {0xBF000000, 64, 3, 5, "-000.50000", 10, "-0.5"},
        {0x36A7C5AC, 64, 3, 5, "000.00001", 9, "0.000005: the half rounds up"},
        {0x36A46AAE, 64, 3, 5, "000.00000", 9, "0.0000049 rounds down"},
        {0xB6A46AAE, 64, 3, 5, "-000.00000", 10, "-0.0000049: sign on zero digits"},
        {0x3F000000, 64, 3, 0, "001", 3, "0.5 rounds away from zero"},
        {0x40200000, 64, 3, 0, "003", 3, "2.5 rounds away from zero"},
        {0x3EFFFFFF, 64, 1, 0, "1", 1, "0.49999997 + 0.5 rounds to 1.0"},
        {0x4B000001, 64, 1, 0, "8388610", 7, "an odd integer below 2^24 comes out one higher"},
        {0x4B000002, 64, 1, 0, "8388610", 7, "an even one stays"},
        {0x4B7FFFFF, 64, 1, 0, "16777216", 8, "2^24 - 1 + 0.5 rounds to 2^24"},
        {0x5EFFFFFF, 64, 1, 0, "9223371487098961920", 19, "largest below 2^63"},
        {0x3E000000, 64, 1, 2, "0.13", 4, "0.125: half away from zero"},
        {0x402B3333, 64, 1, 2, "2.68", 4, "2.675 rounds up through the binary32 product"},
        {0x3F80A3D7, 64, 1, 2, "1.01", 4, "1.005"},
        {0x40490E56, 64, 0, 5, "3.14150", 7, "width 0 behaves as 1"},
        {0x42F6E979, 64, 6, 2, "000123.46", 9, "123.456, width 6"},
        {0x42F6E979, 64, 0, 0, "123", 3, "no fraction: no '.'"},
        {0x40490E56, 64, 3, 8, "003.14149984", 12, "8 digits show the binary32 value"},
        {0x501502F9, 64, 3, 5, "9999999869.91104", 16, "1e10: 10^15 rounded to binary32"},
        {0x3F800000, 64, 1, 10, "1.0000000000", 12, "10^10 is exact"},
        {0x3F800000, 64, 1, 11, "0.99999997952", 13, "10^11 is rounded"},
        {0x3F800000, 64, 3, 18, "000.999999984306749440", 22, "10^18 is rounded"},
    });
}

// Width and digits have no effect on these words, and only infinity shows its sign. When cut, they
// return the number of characters stored, unlike a finite number: one byte gives 0 here but 1 for
// a number.
TEST(ToStr, WordsForNanAndInfinity) {
    check({
        {0x7F800000, 64, 3, 5, "Inf", 3, "+inf"},
        {0xFF800000, 64, 3, 5, "-Inf", 4, "-inf"},
        {0x7FC00000, 64, 3, 5, "NaN", 3, "quiet NaN"},
        {0xFFC00001, 64, 3, 5, "NaN", 3, "negative NaN with payload"},
        {0x7F800001, 64, 3, 5, "NaN", 3, "signalling NaN"},
        {0x7FC00000, 1, 3, 5, "", 0, "NaN in one byte"},
        {0x7FC00000, 3, 3, 5, "Na", 2, "NaN cut"},
        {0xFF800000, 3, 3, 5, "-I", 2, "-Inf cut"},
    });
}

TEST(ToStr, ShortBuffers) {
    // One '-' and 62 zeros make 63 characters, which with the NUL fill the 64-byte buffer of the
    // last row.
    static const std::string widest = std::string("-").append(62, '0');
    // A cut inside the sign or integer part returns the size, as with size 4: "-00" and 4. Once
    // the integer part fits, the stored length comes back, as with size 5: "-003" and 4. A result
    // equal to a nonzero size therefore tells a caller that integer digits were lost.
    check({
        {0xC0490E56, 0, 3, 5, "", 0, "size 0 writes nothing"},
        {0xC0490E56, 1, 3, 5, "", 1, "no room for the '-'"},
        {0xC0490E56, 2, 3, 5, "-", 2, "only the '-'"},
        {0xC0490E56, 4, 3, 5, "-00", 4, "integer digits cut: the size comes back"},
        {0xC0490E56, 5, 3, 5, "-003", 4, "no room for '.' and the NUL"},
        {0xC0490E56, 6, 3, 5, "-003.", 5, "room for '.' but no digit"},
        {0xC0490E56, 8, 3, 5, "-003.14", 7, "fraction cut on the right"},
        {0xC0490E56, 10, 3, 5, "-003.1415", 9, "one digit short"},
        {0xC0490E56, 11, 3, 5, "-003.14150", 10, "exact fit"},
        {0x40490E56, 1, 3, 5, "", 1, "positive in one byte"},
        {0x40490E56, 4, 3, 5, "003", 3, "positive, integer only"},
        {0x40490E56, 5, 3, 5, "003.", 4, "positive, '.' only"},
        {0x42F6E979, 7, 6, 2, "000123", 6, "width 6 exactly fills"},
        {0x42F6E979, 8, 6, 2, "000123.", 7, "then the '.'"},
        {0x7F7FFFFF, 10, 1, 5, "340282346", 10, "an exact integer part is cut the same way"},
        {0xBF800000, 64, 65535, 5, widest.c_str(), 64, "the widest padding is cut, never overrun"},
    });
}

// Once |x| * 10^n reaches 2^63 the integer part is written exactly instead of the saturated
// 64-bit value (which printed 92233720368547.75807 for every large value).
TEST(ToStr, LargeValuesKeepTheirDigits) {
    // The integer part is exact but the fraction still goes through binary32. For 10000.125 with
    // 16 digits, 10^16 is held as 10000000272564224, and an eighth of that is 1250000034070528,
    // the digits after the '.'.
    check({
        {0x58635FA9, 64, 3, 5, "999999986991104.00000", 21, "1e15"},
        {0x7F7FFFFF, 64, 3, 5, "340282346638528859811704183484516925440.00000", 45, "largest finite"},
        {0xFF61B1E6, 64, 3, 5, "-300000000549775575777803994281145270272.00000", 46, "-3e38"},
        {0x5F000000, 64, 1, 0, "9223372036854775808", 19, "2^63 itself"},
        {0x5F800000, 64, 1, 0, "18446744073709551616", 20, "2^64: two limbs"},
        {0x41200000, 64, 1, 18, "10.000000000000000000", 21, "10 with 18 digits"},
        {0x4B3FFFFF, 64, 1, 18, "12582911.000000000000000000", 27, "an integer below 2^24"},
        {0x461C4080, 64, 1, 16, "10000.1250000034070528", 22, "10000.125: the fraction times 10^16 rounded"},
        {0x5F800000, 64, 25, 0, "0000018446744073709551616", 25, "padding before two limbs"},
        {0x7F7FFFFF, 64, 40, 0, "0340282346638528859811704183484516925440", 40,
         "padding before three limbs"},
    });
}

// A size beyond INT_MAX, which some C libraries' snprintf refuses, still gives the whole text.
TEST(ToStr, SizesAboveIntMax) {
    char text[64];
    // INT_MAX is converted before the addition, which would overflow in int. The real array has 64
    // bytes, so values used here must produce short text.
    const size_t huge = size_t{INT_MAX} + 1;
    EXPECT_EQ(ieee32_to_str(text, huge, 0xC0490E56, 3, 5), 10u);
    EXPECT_STREQ(text, "-003.14150");
    EXPECT_EQ(ieee32_to_str(text, huge, 0xFF800000, 3, 5), 4u);
    EXPECT_STREQ(text, "-Inf");
}

// The count of 22 is 3 integer digits, the '.' and 18 fraction digits, whatever larger number is
// asked for, up to the largest uint16_t.
TEST(ToStr, FractionDigitsAbove18CountAs18) {
    for (const uint16_t n : {uint16_t{19}, uint16_t{20}, uint16_t{64}, uint16_t{65535}}) {
        char text[64];
        EXPECT_EQ(ieee32_to_str(text, sizeof text, 0x3F800000, 3, n), 22u) << n;
        EXPECT_STREQ(text, "000.999999984306749440") << n;
    }
}

}  // namespace
