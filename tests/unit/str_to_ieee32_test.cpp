// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "ieee32/ieee32.h"
#include "rows.hpp"

namespace {

// The rows' texts and the words they read as.
void check(std::initializer_list<test::Row<std::string, uint32_t>> rows) { test::check_rows(rows, str_to_ieee32); }

// Results are compared as the text of their words, so NaN can be checked by equality and must be
// exactly 0x7FC00000, sign bit clear, even for "-x". The rows fix three rules: only blanks may
// come before the sign or word, at most one sign may follow, and a word matches by its first three
// letters in two spellings, so "nanx" and "inf5" are still words. The literal "\xff" "5" stays
// split because a hex escape takes every hex digit after it and would swallow the 5.
TEST(StrTo, WordsAndMalformedText) {
    check({
        {"", 0x7FC00000, "empty text"},
        {"   ", 0x7FC00000, "blanks only"},
        {"NaN", 0x7FC00000, "NaN"},
        {"nan", 0x7FC00000, "nan"},
        {"nanx", 0x7FC00000, "what follows a word is not read"},
        {"Inf", 0x7F800000, "Inf"},
        {"inf", 0x7F800000, "inf"},
        {"Infinity", 0x7F800000, "a prefix match"},
        {"inf5", 0x7F800000, "a prefix match"},
        {"-Inf", 0xFF800000, "-Inf"},
        {"-inf", 0xFF800000, "-inf"},
        {"  -Inf", 0xFF800000, "blanks before a word"},
        {"INF", 0x7FC00000, "other spellings are no words"},
        {"NAN", 0x7FC00000, "upper case"},
        {"Nan", 0x7FC00000, "mixed case"},
        {"+Inf", 0x7FC00000, "no '+' before a word"},
        {"-NaN", 0x7FC00000, "no sign before NaN"},
        {"-nan", 0x7FC00000, "no sign before nan"},
        {"\t5", 0x7FC00000, "a tab is no blank"},
        {".", 0x7FC00000, "a '.' without digits"},
        {"-", 0x7FC00000, "a sign alone"},
        {"+", 0x7FC00000, "a sign alone"},
        {"-.", 0x7FC00000, "a sign and a '.'"},
        {"abc", 0x7FC00000, "letters"},
        {"- 3", 0x7FC00000, "a blank after the sign"},
        {"--3", 0x7FC00000, "two signs"},
        {"+-3", 0x7FC00000, "two signs"},
        {"-+3", 0x7FC00000, "two signs"},
        {"-x", 0x7FC00000, "a malformed negative text is the positive NaN"},
        {"\xff" "5", 0x7FC00000, "a byte above 0x7F"},
    });
}

// Reading stops at the first character that cannot continue the number and keeps what came before,
// so "1.5e3" is 1.5 and not 1500. The sign has to come from the text: in "-.5" and "-0.0" the
// integer part is 0, and a negated integer 0 would lose it. Comparing words tells 0x80000000 from
// 0x00000000, which a float comparison would not. 16777217 is 2^24 + 1, a tie between 16777216 and
// 16777218 that goes to the even word 0x4B800000; 9223372036854775807 is 2^63 - 1 and rounds up to
// 2^63.
TEST(StrTo, IntegersAndSigns) {
    check({
        {"5", 0x40A00000, "5"},
        {"+5", 0x40A00000, "+5"},
        {"007", 0x40E00000, "leading zeros"},
        {"-5", 0xC0A00000, "-5"},
        {" -3", 0xC0400000, "a blank, then -3"},
        {"  +7", 0x40E00000, "two blanks, then +7"},
        {"5.", 0x40A00000, "a '.' with no digit after it ends the number"},
        {".5", 0x3F000000, ".5"},
        {"+.5", 0x3F000000, "+.5"},
        {"-.5", 0xBF000000, "-.5"},
        {"12abc", 0x41400000, "trailing junk is ignored"},
        {"1.5e3", 0x3FC00000, "no exponent part"},
        {"1.2.3", 0x3F99999A, "the second '.' ends the number"},
        {"3 4", 0x40400000, "a blank inside ends the number"},
        {"3,5", 0x40400000, "a comma ends the number"},
        {"5\xff", 0x40A00000, "a byte above 0x7F ends the number"},
        {"0", 0x00000000, "0"},
        {"000", 0x00000000, "000"},
        {"0.0", 0x00000000, "0.0"},
        {"000.00000", 0x00000000, "000.00000"},
        {"-0", 0x80000000, "-0"},
        {"-0.0", 0x80000000, "-0.0"},
        {"-000.00000", 0x80000000, "-000.00000"},
        {"16777217", 0x4B800000, "rounded as ll_to_ieee32 rounds"},
        {"33554433", 0x4C000000, "rounded as ll_to_ieee32 rounds"},
        {"9223372036854775807", 0x5F000000, "the largest integer that is accumulated"},
    });
}

// These words are the results to keep, not always the nearest ones, so a more accurate conversion
// would fail here. For "0.9", the exact value is 15099494.4 units of 2^-24, nearest 0x3F666666; 9
// times the word of 0.1 is 15099494.625 units, which rounds up to the expected 0x3F666667. The
// number of digits matters as well: "0.2" and "000.20000" are equal in value but differ in the
// last bit.
TEST(StrTo, FractionsRoundedInSteps) {
    check({
        {"0.1", 0x3DCCCCCD, "0.1"},
        {"0.5", 0x3F000000, "0.5"},
        {"1.0", 0x3F800000, "1.0"},
        {"0.2", 0x3E4CCCCD, "the nearest value"},
        {"000.20000", 0x3E4CCCCC, "trailing zeros change the roundings"},
        {"0.9", 0x3F666667, "one above the nearest"},
        {".9", 0x3F666667, "the same without the 0"},
        {"0.49", 0x3EFAE147, "one below the nearest"},
        {"0.603", 0x3F1A5E36, "0.603"},
        {"000.12346", 0x3DFCD898, "one below the nearest"},
        {"3.1415", 0x40490E56, "3.1415"},
        {"003.14150", 0x40490E56, "the formatter's text for 3.1415"},
        {"-003.14150", 0xC0490E56, "the formatter's text for -3.1415"},
        {"-000.00010", 0xB8D1B717, "the formatter's text for -0.0001"},
        {"-000.50000", 0xBF000000, "-0.5"},
        {"92233720368547.75807", 0x56A7C5AC, "14 integer digits and 5 fraction digits"},
        {"-92233720368547.75807", 0xD6A7C5AC, "its negative"},
        {"0.000000000000000001", 0x219392EF, "18 fraction digits"},
        {"1.000000000000000000", 0x3F800000, "18 zeros"},
    });
}

// Digits beyond the 64-bit accumulators scale the result instead of wrapping it.
TEST(StrTo, LongDigitRunsDoNotWrap) {
    // Wrapped 64-bit arithmetic would turn 2^64 into 0 and 2^64 + 1 into 1, so the first rows
    // would show it at once. Near 2^64 neighbouring words lie 2^41 apart, hence the extra 1
    // vanishes. Length alone does not decide the infinity: 39 digits give a finite word for 10^38
    // but 0x7F800000 for 39 nines, and 5001 zeros before a 1 still read as 1.
    check({
        {"18446744073709551616", 0x5F800000, "2^64: beyond 64 bits, the digit is scaled, never wrapped"},
        {"18446744073709551617", 0x5F800000, "2^64 + 1: the dropped digit weighs below the rounding"},
        {"-18446744073709551616", 0xDF800000, "its negative"},
        {"9223372036854775808", 0x5F000000, "2^63: one digit scaled"},
        {"-1." + std::string(64, '0'), 0xBF800000, "64 fraction zeros: only 18 are read, the sign stays"},
        {"1." + std::string(30, '9'), 0x40000000, "fraction digits after the 18th are ignored"},
        {std::string(40, '9'), 0x7F800000, "beyond the binary32 range"},
        {"-" + std::string(40, '9'), 0xFF800000, "the infinity of the text's sign"},
        {std::string(39, '9') + ".5", 0x7F800000, "an infinite integer part absorbs the fraction"},
        {"1" + std::string(38, '0'), 0x7E967699, "10^38 in three scaled steps"},
        {"0" + std::string(5000, '0') + "1", 0x3F800000, "leading zeros never overflow"},
        {"1" + std::string(5000, '0'), 0x7F800000, "a very long integer"},
    });
}

// Integer parts beyond 64 bits are read exactly and rounded once (issue 19): the texts of the
// largest words read back, and only FLT_MAX plus half a unit and above is the infinity.
TEST(StrTo, LongIntegerPartsRoundOnce) {
    // At FLT_MAX the unit is 2^104, so the limit is FLT_MAX + 2^103, halfway between the odd word
    // 0x7F7FFFFF and the even 0x7F800000. The texts just below and at that tie differ only in the
    // last of 39 digits, so even that digit has to reach the rounding. The same holds at 2^63,
    // where the unit is 2^40: 2^63 + 2^39 goes to 0x5F000000, and one more gives 0x5F000001.
    // Leading zeros must not count towards the length.
    check({
        {"340282346638528859811704183484516925440", 0x7F7FFFFF, "FLT_MAX written exactly"},
        {"-340282346638528859811704183484516925440", 0xFF7FFFFF, "its negative"},
        {"340282346638528859811704183484516925440.00000", 0x7F7FFFFF, "the formatter's text for FLT_MAX"},
        {"340282342378360012800000000000000000000", 0x7F7FFFFF, "between the two largest words, nearer FLT_MAX"},
        {"340282356779733661637539395458142568447", 0x7F7FFFFF, "one below FLT_MAX plus half a unit"},
        {"340282356779733661637539395458142568448", 0x7F800000, "FLT_MAX plus half a unit: the tie goes to 2^128"},
        {"340282356779733661637539395458142568449", 0x7F800000, "one above it"},
        {"-340282356779733661637539395458142568448", 0xFF800000, "the infinity of the text's sign"},
        {"340282366920938463463374607431768211456", 0x7F800000, "2^128"},
        {"0000000000000000000000340282346638528859811704183484516925440", 0x7F7FFFFF, "leading zeros"},
        {std::string(20, '0'), 0x00000000, "more than 18 zeros are still +0"},
        {std::string(20, '0') + ".5", 0x3F000000, "and add nothing to the fraction"},
        {std::string("-").append(40, '0'), 0x80000000, "-0"},
        {std::string(30, '0') + "16777217", 0x4B800000, "a small integer after many zeros, a tie to even"},
        {std::string(20, '0') + "18446744073709551617", 0x5F800000, "2^64 + 1 after many zeros"},
        {"9223372036854775808", 0x5F000000, "2^63"},
        {"9223372586610589696", 0x5F000000, "2^63 + 2^39: a tie, to the even word"},
        {"9223372586610589697", 0x5F000001, "one above the tie"},
        {"27670116110564327424", 0x5FC00000, "3 * 2^63"},
        {"170141183460469231731687303715884105728", 0x7F000000, "2^127"},
        {"170141173319264429905852091742258462720", 0x7EFFFFFF, "the word below 2^127"},
        {std::string("1").append(38, '0'), 0x7E967699, "10^38"},
        {std::string("1").append(38, '0').append(".5"), 0x7E967699, "a fraction below a unit changes nothing"},
    });
}

}  // namespace
