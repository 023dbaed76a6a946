// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// A word, the buffer size, the precision (for the two forms that take one), the text and the
// return.
struct TextRow {
    uint32_t x;
    // Must stay below 300, the size of the buffer in check, because the byte at this index is read
    // back.
    size_t size;
    uint16_t precision;
    const char *text;
    // The length without the NUL when the text fits, otherwise the size itself. For 0.1, size 4
    // returns 3 with the whole text, and size 3 returns 3 with "0.", so a result equal to a
    // non-zero size means the text was cut.
    size_t result;
    const char *why;
};

// Runs each row through one call signature, so the three text functions share the same checks. The
// buffer is refilled with '#' for every row, which keeps an earlier row's text from hiding a
// missing write.
template <class Call>
void check(std::initializer_list<TextRow> rows, Call call) {
    for (const TextRow &row : rows) {
        char buf[300];
        std::memset(buf, '#', sizeof buf);
        const size_t n = call(buf, row.size, row.x, row.precision);
        // Nothing beyond size is written; size 0 leaves the buffer as it was.
        const bool untouched = buf[row.size] == '#' && (row.size > 0 || buf[0] == '#');
        // At size 0 no NUL is written and the buffer is all '#', so reading it as a C string would
        // run off its end.
        const std::string text = row.size == 0 ? "(not written)" : buf;
        // Text, return value and the overrun note are joined into one string, so a single
        // comparison covers all three and a failure shows them together.
        test::check_row(test::hex(row.x) + " size " + std::to_string(row.size) + " precision " + std::to_string(row.precision), row.why,
                        text + " -> " + std::to_string(n) + (untouched ? "" : " (written beyond size)"),
                        std::string(row.text) + " -> " + std::to_string(row.result));
    }
}

// Adapts the form without a precision to the signature check calls; the precision column is
// ignored, and its rows hold 0.
size_t shortest(char *buf, size_t size, uint32_t x, uint16_t) { return ieee32_to_chars(buf, size, x); }

// The shorter of the fixed and scientific texts is expected, with fixed winning a tie. 100000
// takes 6 characters against 5 for 1e+05, so it goes scientific; 0.001 and 1e-03 both take 5, so
// it stays fixed. The last rows give the buffer sizes a caller needs: 14 characters plus the NUL
// make 15 for the longest text.
TEST(ToChars, ShortestText) {
    check({
              {0x3DCCCCCD, 64, 0, "0.1", 3, "0.1 in one digit"},
              {0x4640E400, 64, 0, "12345", 5, "fixed where not longer"},
              {0x47C35000, 64, 0, "1e+05", 5, "scientific where shorter: 100000"},
              {0x4B189680, 64, 0, "1e+07", 5, "scientific where shorter"},
              {0x3A83126F, 64, 0, "0.001", 5, "a tie of lengths goes to fixed"},
              {0x38D1B717, 64, 0, "1e-04", 5, "shorter in scientific"},
              {0x50000000, 64, 0, "8589934592", 10, "an integer-valued word with all its exact digits"},
              {0x4CEB79A3, 64, 0, "123456792", 9, "the exact digits, not the shortest's zeros"},
              {0x7F7FFFFF, 64, 0, "3.4028235e+38", 13, "FLT_MAX"},
              {0x54FFFFFF, 64, 0, "8796092497920", 13, "the largest word in fixed notation: 13 exact digits"},
              {0x5368D4A6, 64, 0, "1000000061440", 13, "exact digits beyond the shortest's 8 above 10^12"},
              {0x5F000000, 64, 0, "9.223372e+18", 12, "2^63: a power of two, the word below nearer"},
              {0x7F000000, 64, 0, "1.7014118e+38", 13, "2^127: a power of two at the top"},
              {0x01000000, 64, 0, "2.3509887e-38", 13, "2^-125: a power of two near the bottom"},
              {0x00400000, 64, 0, "5.877472e-39", 12, "2^-127: a subnormal power of two, its neighbours equally far"},
              {0x007FFFFF, 64, 0, "1.1754942e-38", 13, "the largest subnormal"},
              {0x3F800001, 64, 0, "1.0000001", 9, "just above 1"},
              {0x3F7FFFFF, 64, 0, "0.99999994", 10, "just below 1"},
              {0x00000001, 64, 0, "1e-45", 5, "the smallest subnormal"},
              {0x00800000, 64, 0, "1.1754944e-38", 13, "the smallest normal word"},
              {0xBF800000, 64, 0, "-1", 2, "a sign"},
              {0x80000000, 64, 0, "-0", 2, "negative zero"},
              {0x00000000, 64, 0, "0", 1, "zero"},
              {0x7F800000, 64, 0, "inf", 3, "inf"},
              {0xFF800000, 64, 0, "-inf", 4, "-inf"},
              {0x7FC00001, 64, 0, "nan", 3, "a NaN without its payload"},
              {0xFFC00000, 64, 0, "-nan", 4, "a NaN with its sign"},
              {0x3DCCCCCD, 0, 0, "(not written)", 0, "size 0"},
              {0x3DCCCCCD, 1, 0, "", 1, "room for the NUL alone: cut"},
              {0x3DCCCCCD, 3, 0, "0.", 3, "cut: the prefix and the size"},
              {0x3DCCCCCD, 4, 0, "0.1", 3, "just fits"},
              {0x7F7FFFFF, 14, 0, "3.4028235e+38", 13, "the longest positive text fits 14"},
              {0xFF7FFFFF, 15, 0, "-3.4028235e+38", 14, "the longest text of all fits 15"},
          },
          shortest);
}

TEST(ToChars, FixedAsPrintf) {
    check({
              {0x3F000000, 64, 0, "0", 1, "0.5: a tie to even"},
              {0x3FC00000, 64, 0, "2", 1, "1.5: a tie to even"},
              {0x40200000, 64, 0, "2", 1, "2.5: a tie to even"},
              {0x402B3333, 64, 2, "2.67", 4, "2.675 is a little below, as its exact value"},
              {0x47C35000, 64, 6, "100000.000000", 13, "100000 exactly, where ieee32_to_str gives 99999.997952"},
              {0x4B7FFFFF, 64, 6, "16777215.000000", 15, "16777215 exactly"},
              {0x3DCCCCCD, 64, 12, "0.100000001490", 14, "the exact value of 0.1's word"},
              {0x00000001, 64, 50, "0.00000000000000000000000000000000000000000000140130", 52, "a subnormal"},
              {0x7F7FFFFF, 64, 1, "340282346638528859811704183484516925440.0", 41, "FLT_MAX's 39 digits"},
              {0xBF000000, 64, 0, "-0", 2, "a negative value rounded to zero keeps its sign"},
              {0x80000000, 64, 2, "-0.00", 5, "negative zero"},
              {0x3F7FFFFF, 64, 3, "1.000", 5, "a carry into the integer digits"},
              {0x7F800000, 64, 3, "inf", 3, "inf"},
              {0xFFC00000, 64, 3, "-nan", 4, "-nan"},
              {0x40490FDB, 8, 6, "3.14159", 8, "cut to the size"},
          },
          ieee32_to_fixed);
}

// The precision counts digits after the point, so one more digit is written in all. With precision
// 1, 999 rounds from 9.99 to 10.0, which has to be renormalised to 1.0 with the exponent raised
// from 2 to 3. The row with precision 104 needs size 200, since its text has 110 characters.
TEST(ToChars, ScientificAsPrintf) {
    check({
              {0x3DCCCCCD, 64, 6, "1.000000e-01", 12, "0.1"},
              {0x00000000, 64, 3, "0.000e+00", 9, "zero"},
              {0x80000000, 64, 0, "-0e+00", 6, "negative zero, no point"},
              {0x4479C000, 64, 2, "9.99e+02", 8, "999"},
              {0x4479C000, 64, 1, "1.0e+03", 7, "999 rounded up a place"},
              {0x3F000000, 64, 0, "5e-01", 5, "0.5"},
              {0x40200000, 64, 0, "2e+00", 5, "2.5: a tie to even"},
              {0x7F7FFFFF, 64, 8, "3.40282347e+38", 14, "FLT_MAX"},
              {0x00000001, 64, 3, "1.401e-45", 9, "the smallest subnormal"},
              {0x00000001, 200, 104, "1.40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125e-45", 110,
               "its exact value, 105 digits"},
              {0xFF800000, 64, 3, "-inf", 4, "-inf"},
              {0x3DCCCCCD, 5, 6, "1.00", 5, "cut to the size"},
          },
          ieee32_to_scientific);
}

}  // namespace
