// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// A text, the word stored (0xDEADBEEF when nothing may be), how many characters the number
// takes and the error.
struct FromCharsRow {
    // A std::string supplies the length that marks the end of the range.
    std::string text;
    uint32_t expected;
    // Offset of the returned pointer from the start; 0 when the text is rejected.
    size_t length;
    int ec;
    const char *why;
};

// Compares the stored word, the end position and the error as one string, so a failure shows all
// three together.
void check(std::initializer_list<FromCharsRow> rows) {
    for (const FromCharsRow &row : rows) {
        // Prefilled with a pattern that none of the successful rows expects, so a write on
        // rejected text would show.
        uint32_t w = 0xDEADBEEFu;
        // The end comes from the string's size, not from a NUL.
        const ieee32_from_chars_result r = ieee32_from_chars(row.text.data(), row.text.data() + row.text.size(), &w);
        const std::string got = test::hex(w) + " after " + std::to_string(r.ptr - row.text.data()) + ", ec " + std::to_string(r.ec);
        const std::string expected = test::hex(row.expected) + " after " + std::to_string(row.length) + ", ec " + std::to_string(row.ec);
        test::check_row("'" + row.text + "'", row.why, got, expected);
    }
}

constexpr int ok = IEEE32_OK, invalid = IEEE32_INVALID_ARGUMENT, range = IEEE32_RESULT_OUT_OF_RANGE;
constexpr uint32_t untouched = 0xDEADBEEFu;

TEST(FromChars, GrammarAndEnd) {
    // Where a longer form fails, the number ends at the last complete piece: "5e+" stops after the
    // 5 with length 1, and "nan(1-2)" after nan with length 3. Such rows still report success. An
    // error needs text with no number at its start, and then the length is 0 and the word keeps
    // its old value.
    check({
        {"", untouched, 0, invalid, "empty text"},
        {" 5", untouched, 0, invalid, "no leading blanks"},
        {".", untouched, 0, invalid, "a '.' without digits"},
        {"-", untouched, 0, invalid, "a sign alone"},
        {"+-5", untouched, 0, invalid, "two signs"},
        {"e5", untouched, 0, invalid, "an exponent without digits before it"},
        {"in", untouched, 0, invalid, "half a word"},
        {"5", 0x40A00000, 1, ok, "5"},
        {"+5", 0x40A00000, 2, ok, "a '+'"},
        {"-5", 0xC0A00000, 2, ok, "a '-'"},
        {"5.", 0x40A00000, 2, ok, "the '.' is taken"},
        {".5", 0x3F000000, 2, ok, "no integer digit"},
        {"-.5e1", 0xC0A00000, 5, ok, "every piece at once"},
        {"1.5e3", 0x44BB8000, 5, ok, "an exponent"},
        {"1.5E+3", 0x44BB8000, 6, ok, "E and a '+'"},
        {"15e-1", 0x3FC00000, 5, ok, "a negative exponent"},
        {"5e", 0x40A00000, 1, ok, "an 'e' without digits is not taken"},
        {"5e+", 0x40A00000, 1, ok, "nor one with a sign alone"},
        {"5ex", 0x40A00000, 1, ok, "nor one with a letter"},
        {"1.2.3", 0x3F99999A, 3, ok, "the second '.' ends the number"},
        {"12abc", 0x41400000, 2, ok, "trailing junk"},
        {"0x10", 0x00000000, 1, ok, "no hexadecimal form"},
        {"inf", 0x7F800000, 3, ok, "inf"},
        {"-INF", 0xFF800000, 4, ok, "any case, with a sign"},
        {"Infinity", 0x7F800000, 8, ok, "the long spelling"},
        {"infinit", 0x7F800000, 3, ok, "a cut long spelling is inf"},
        {"nan", 0x7FC00000, 3, ok, "nan"},
        {"-NaN", 0x7FC00000, 4, ok, "the NaN is canonical whatever its sign"},
        {"nan(0x1F_a)", 0x7FC00000, 11, ok, "a payload in parentheses is taken and dropped"},
        {"nan(12", 0x7FC00000, 3, ok, "without the ')' only nan is taken"},
        {"nan(1-2)", 0x7FC00000, 3, ok, "a '-' is no payload character"},
    });
}

TEST(FromChars, NearestWord) {
    // 16777217 lies midway between 16777216 and 16777218 and goes to the even one, but a nonzero
    // digit 27 places after the '.' is enough to tip it up. Digits therefore cannot be dropped
    // without remembering that they were nonzero. Subnormal results count as success, and a zero
    // significand gives a signed zero before the size of the exponent can matter.
    check({
        {"0.1", 0x3DCCCCCD, 3, ok, "0.1"},
        {"0.9", 0x3F666666, 3, ok, "the nearest, where str_to_ieee32 gives one above"},
        {"000.20000", 0x3E4CCCCD, 9, ok, "trailing zeros change nothing"},
        {"16777217", 0x4B800000, 8, ok, "a tie to even"},
        {"16777217.000000000000000000000000001", 0x4B800001, 36, ok, "a digit far behind breaks the tie"},
        {"3.4028235e38", 0x7F7FFFFF, 12, ok, "FLT_MAX's shortest text"},
        {"340282356779733661637539395458142568447", 0x7F7FFFFF, 39, ok, "one below FLT_MAX plus half a unit"},
        {"1.17549435e-38", 0x00800000, 14, ok, "the smallest normal word"},
        {"1.1754942e-38", 0x007FFFFF, 13, ok, "the largest subnormal"},
        {"1.4e-45", 0x00000001, 7, ok, "the smallest subnormal"},
        {"-1e-45", 0x80000001, 6, ok, "its negative"},
        {"0", 0x00000000, 1, ok, "zero"},
        {"-0.000e-99999999999999999999", 0x80000000, 28, ok, "a zero is no range error, whatever its exponent"},
        {"0e99999999999999999999", 0x00000000, 22, ok, "nor with a huge exponent"},
    });
}

// Beyond the range the rounded word is stored and the error says so.
TEST(FromChars, OutOfRange) {
    // Unlike rejected text, these rows consume the number and store a word. The two long texts
    // differ in their last digit: the first equals 2^-150, halfway between zero and 2^-149, and
    // goes to the even zero with a range error; the second is just above and rounds to 0x00000001
    // without one. At the top, a final 8 in place of 7 reaches the tie that rounds to infinity. A
    // written "inf" is no range error, but an overflow to the same word is.
    check({
        {"340282356779733661637539395458142568448", 0x7F800000, 39, range, "FLT_MAX plus half a unit"},
        {"-1e39", 0xFF800000, 5, range, "the infinity of the text's sign"},
        {"1e99999999999999999999", 0x7F800000, 22, range, "an exponent beyond any limit"},
        {"7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46", 0x00000000, 84, range, "2^-150 exactly: the tie goes to zero"},
        {"7.006492321624085354618647916449580656401309709382578858785341419448955413429304e-46", 0x00000001, 84, ok, "just above it: the smallest subnormal"},
        {"-1e-46", 0x80000000, 6, range, "the zero of the text's sign"},
        {"1e-99999999999999999999", 0x00000000, 23, range, "an exponent below any limit"},
    });
}

}  // namespace
