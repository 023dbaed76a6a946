// SPDX-License-Identifier: MIT
// ieee32::binary32, the C++ value type: its layout and conversions, each operator against the C
// function it stands for, the shared table of cases (support/binary32_cases.hpp) at run time
// and against the hardware, the text forms, and ieee32/std.hpp's numeric_limits, hash and
// from_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "ieee32/iostream.hpp"
#include "ieee32/std.hpp"
#include "support/binary32_cases.hpp"
#include "support/words.hpp"

namespace {

using ieee32::binary32;

// Trivially copyable and four bytes wide is what lets a binary32 trade places with a float or a
// word through memcpy.
static_assert(std::is_trivially_copyable_v<binary32> && sizeof(binary32) == 4);
// The round trip sits inside a static_assert, so from_word and word must both stay constexpr.
static_assert(binary32::from_word(0x40490E56u).word() == 0x40490E56u);

// A float and a word move across by copying their bits (memcpy, so not constexpr in C++17).
TEST(Binary32, NativeFloatsAreTheSameBits) {
    // 1.5 is 1.1 in binary: exponent field 127 gives 0x3F800000 and the top fraction bit adds
    // 0x400000, hence 0x3FC00000.
    EXPECT_EQ(binary32::from_float(1.5f).word(), 0x3FC00000u);
    EXPECT_EQ(binary32::from_word(0x40490E56u).to_float(), 3.1415f);
    // The words are compared because as floats -0 equals +0, and a lost sign would go unseen.
    EXPECT_EQ(binary32::from_float(-0.0f).word(), 0x80000000u);
    EXPECT_EQ(ieee32_word_of(ieee32_float_of(0x7FC00001u)), 0x7FC00001u) << "a NaN's payload is kept";
}

// The operators are the IEEE 754 word functions; for normal operands and results these agree
// with the library's own.
TEST(Binary32, ArithmeticIsIeees) {
    // About 3.1415 and -0.0001. Both words and the results below are normal, which the comparisons
    // with ieee32_add_u and ieee32_div_u further down rely on; a subnormal operand could make the
    // two families differ.
    const binary32 a = binary32::from_word(0x40490E56u), b = binary32::from_word(0xB8D1B717u);
    EXPECT_EQ(test::hex((a + b).word()), test::hex(ieee32_fadd_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a - b).word()), test::hex(ieee32_fsub_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a * b).word()), test::hex(ieee32_fmul_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a / b).word()), test::hex(ieee32_fdiv_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a + b).word()), test::hex(ieee32_add_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a / b).word()), test::hex(ieee32_div_u(a.word(), b.word())));
    // Negation flips the top bit alone: 0x40490E56 becomes 0xC0490E56.
    EXPECT_EQ(test::hex((-a).word()), "0xC0490E56");
    EXPECT_EQ(test::hex(sqrt(binary32::from_float(4.0f)).word()), "0x40000000");
    EXPECT_EQ(test::hex(abs(-a).word()), test::hex(a.word()));
    // The compound forms must round after each step exactly as the plain operators do, so the
    // chain is held to (a + b) * b.
    binary32 c = a;
    c += b;
    c *= b;
    EXPECT_EQ(test::hex(c.word()), test::hex(((a + b) * b).word()));
}

TEST(Binary32, TrigonometryIsTheLibrarys) {
    const binary32 x = binary32::from_word(0x40490E56u);
    EXPECT_EQ(test::hex(sin(x).word()), test::hex(ieee32_sin_u(x.word())));
    EXPECT_EQ(test::hex(cos(x).word()), test::hex(ieee32_cos_u(x.word())));
    EXPECT_EQ(test::hex(tan(x).word()), test::hex(ieee32_tan_u(x.word())));
    // The binding fixes the order of the pair, sine first, and both halves must equal the separate
    // calls bit for bit.
    const auto [s, c] = sincos(x);
    EXPECT_EQ(test::hex(s.word()), test::hex(sin(x).word()));
    EXPECT_EQ(test::hex(c.word()), test::hex(cos(x).word()));
}

TEST(Binary32, ComparisonsAreIeees) {
    const binary32 one = binary32::from_float(1.0f), two = binary32::from_float(2.0f);
    const binary32 nan = binary32::from_word(0x7FC00000u);
    const binary32 zero = binary32::from_word(0), minus_zero = binary32::from_word(0x80000000u);
    EXPECT_TRUE(one < two && one <= two && two > one && two >= one && one != two);
    // The two zeros have different words but compare equal, so a comparison of raw words would
    // fail here.
    EXPECT_TRUE(zero == minus_zero && !(zero < minus_zero));
    // With a NaN on either side each of these is false, nan == nan included; one true term makes
    // the whole chain true and fails the check.
    EXPECT_FALSE(nan == nan || nan < one || nan <= one || nan > one || nan >= one);
    EXPECT_TRUE(nan != nan && is_unordered(nan, one));
}

TEST(Binary32, IntegersAndText) {
    EXPECT_EQ(binary32::from_integer(-3).word(), 0xC0400000u);
    // Conversion truncates toward zero; rounding down would give -4.
    EXPECT_EQ(binary32::from_float(-3.75f).to_integer(), -3);
    // The width, 3, counts integer digits only: it pads 3 to 003, and the sign comes on top. The
    // second number, 5, sets the fraction digits.
    EXPECT_EQ(to_string(binary32::from_word(0xC0490E56u), 3, 5), "-003.14150");
    // The largest finite value is an integer of 39 digits. All of them must be exact, a width of 1
    // must not cut them, and with no fraction digits there is no point either.
    EXPECT_EQ(to_string(binary32::from_word(0x7F7FFFFFu), 1, 0), "340282346638528859811704183484516925440");
    EXPECT_EQ(binary32::parse_fixed("-003.14150").word(), 0xC0490E56u);
    // The result is one unit above the nearest word, 0x3F666666, which parse() gives for the same
    // text in the next test. The two readers are therefore not interchangeable.
    EXPECT_EQ(binary32::parse_fixed("0.9").word(), 0x3F666667u) << "the fixed reader's binary32 steps";
}

// parse() and the stream's text are the exact pair: the nearest word, and the shortest text
// that reads back (a fixed six fraction digits printed 100000 as 99999.997952).
TEST(Binary32, ExactText) {
    EXPECT_EQ(binary32::parse("0.9").word(), 0x3F666666u);
    // The text lies slightly above the largest finite value, about 3.40282347e38, but nearer to it
    // than to 2^128, so it rounds down instead of overflowing.
    EXPECT_EQ(binary32::parse("3.4028235e38").word(), 0x7F7FFFFFu);
    // The smallest subnormal is 2^-149, about 1.4e-45, and 1e-45 is nearer to it than to zero.
    EXPECT_EQ(binary32::parse("1e-45").word(), 0x00000001u);
    EXPECT_EQ(binary32::parse("2.5 rest").word(), 0x40200000u) << "reading stops where the number does";
    EXPECT_EQ(binary32::parse("x").word(), 0x7FC00000u);
    // Each row is written and then read back. 100000 takes the exponent form because "1e+05" is
    // one character shorter, while 16777215 needs all eight digits to be told from its neighbours
    // 16777214 and 16777216.
    const struct {
        uint32_t word;
        const char *text;
    } rows[] = {{0x47C35000u, "1e+05"}, {0x4B189680u, "1e+07"}, {0x4B7FFFFFu, "16777215"},
                {0x449A5000u, "1234.5"}, {0x3F000000u, "0.5"}, {0xBF666666u, "-0.9"}};
    for (const auto &row : rows) {
        std::ostringstream out;
        out << binary32::from_word(row.word);
        EXPECT_EQ(out.str(), row.text);
        EXPECT_EQ(binary32::parse(row.text).word(), row.word);
    }
    // The word holds about 19.63494. Three digits after the point round it up to 19.635, but in
    // scientific form 1.963494 rounds down to 1.963, so the two texts do not contradict each
    // other.
    EXPECT_EQ(to_fixed(binary32::from_word(0x419D145Au), 3), "19.635");
    EXPECT_EQ(to_scientific(binary32::from_word(0x419D145Au), 3), "1.963e+01");
}

// ---- Conversions: implicit from float and from the exact integer types, explicit from the
// wider ones and to float and integers, none from double, bool or the character types.
static_assert(std::is_convertible_v<float, binary32> && std::is_constructible_v<float, binary32> &&
              !std::is_convertible_v<binary32, float>);
// Integers of 8 and 16 bits fit in the 24-bit significand, so the implicit conversion loses
// nothing.
static_assert(std::is_convertible_v<short, binary32> && std::is_convertible_v<unsigned short, binary32> &&
              std::is_convertible_v<signed char, binary32> && std::is_convertible_v<unsigned char, binary32>);
// An int can need more than 24 bits: 16777217 has no binary32 of its own. Such conversions must be
// spelled out.
static_assert(!std::is_convertible_v<int, binary32> && std::is_constructible_v<binary32, int> &&
              !std::is_convertible_v<unsigned long long, binary32> && std::is_constructible_v<binary32, unsigned long long>);
// Not even an explicit construction takes a double, so a value cannot be narrowed unnoticed; going
// through float first makes the rounding visible.
static_assert(!std::is_constructible_v<binary32, double> && !std::is_constructible_v<binary32, long double>);
static_assert(!std::is_constructible_v<binary32, bool> && !std::is_constructible_v<binary32, char> &&
              !std::is_constructible_v<binary32, char32_t>);
static_assert(std::is_constructible_v<int, binary32> && !std::is_convertible_v<binary32, int> &&
              std::is_constructible_v<unsigned long long, binary32> && !std::is_constructible_v<bool, binary32>);

// Mixed operands: a float or an integer beside a binary32, either side; no double.
template <class T>
concept mixes = requires(binary32 x, T t) {
    // The concept only asks whether these expressions compile. One operator missing on either side
    // is enough for a type to fail.
    x + t; t - x; x * t; t / x;
    x == t; t != x; x < t; t <= x; x > t; t >= x;
    x += t; x -= t; x *= t; x /= t;
};
// int passes although it does not convert implicitly to binary32, so the operators have to accept
// integers themselves.
static_assert(mixes<binary32> && mixes<float> && mixes<int> && mixes<short> && mixes<unsigned long long>);
static_assert(!mixes<double> && !mixes<bool> && !mixes<char>);

TEST(Binary32, ComputesAsFloatDoes) {
    // 1e-39 is below the smallest normal value, about 1.18e-38, and least is 2^-149, the word 1.
    // Arithmetic that flushed subnormals to zero would fail the checks that follow.
    const binary32 tiny = binary32::parse("1e-39"), least = binary32::parse("1e-45");
    EXPECT_EQ(test::hex((tiny * 1).word()), test::hex(test::word(1e-39f))) << "a subnormal times 1";
    EXPECT_EQ(test::hex((1 / tiny).word()), "0x7F800000") << "1 over a subnormal overflows";
    EXPECT_EQ(test::hex((least + least).word()), "0x00000002");
    int steps = 0;
    // After 149 halvings x is 2^-149. The next result, 2^-150, is a tie between zero and 2^-149
    // and goes to the even word, zero, which ends the loop at 150 steps.
    for (binary32 x = 1.0f; x != 0; x /= 2) ++steps;
    EXPECT_EQ(steps, 150) << "halving 1 reaches zero after 150 steps";
    EXPECT_EQ(test::hex((binary32(0.0f) + binary32(-0.0f)).word()), "0x00000000") << "+0 + -0 = +0";
    // Word 2 is 2^-148, whose root 2^-74 is exact and normal, so only the reading of the subnormal
    // operand is tested.
    EXPECT_EQ(test::hex(sqrt(binary32::from_word(2)).word()), test::hex(test::word(std::sqrt(test::value(2)))))
        << "the square root of a subnormal";
    // 2.5 + 1 is 3.5, doubled 7. The postfix step then returns the old 7 and leaves 8, and the
    // prefix step brings it back to 7, so the order of these lines matters.
    binary32 x = 2.5f;
    x += 1;
    x *= short{2};
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(static_cast<float>(x++), 7.0f);
    EXPECT_EQ(static_cast<float>(--x), 7.0f);
    EXPECT_TRUE(x > 6 && 8u > x && x == 7.0f && 7 == x && x <= binary32(7));
    EXPECT_EQ(static_cast<int>(binary32(-7.9f)), -7);
    // The same cast from a plain float would be undefined for 1e9; binary32 gives the nearest
    // limit of the target type.
    EXPECT_EQ(static_cast<unsigned char>(binary32(1e9f)), 255) << "saturating";
}

// The hardware's result for a row, where it has one: not for conversions beyond the integer's
// range, which C++ leaves undefined for a float. NaN results as 0x7FC00000.
std::optional<uint64_t> hardware(const test::binary32_case &c) {
    using test::op;
    const float a = test::value(static_cast<uint32_t>(c.a)), b = test::value(c.b);
    // For add_int and int_mul the row's b is a signed integer, not a word, so its bits are read
    // again as int32_t.
    const auto n = static_cast<float>(static_cast<int32_t>(c.b));
    // C++ defines the conversion by the truncated value, so the range is tested after truncation:
    // -0.5 becomes -0, passes the test for unsigned targets and converts to 0.
    const double t = std::trunc(static_cast<double>(a));
    const auto word = [](float f) -> uint64_t { return test::is_nan(test::word(f)) ? 0x7FC00000u : test::word(f); };
    // A NaN fails both comparisons, so it counts as out of range and gets no hardware result.
    const auto in = [&](double low, double high) { return t >= low && t <= high; };
    switch (c.operation) {
        case op::add: return word(a + b);
        case op::sub: return word(a - b);
        case op::mul: return word(a * b);
        case op::div: return word(a / b);
        case op::neg: return word(-a);
        case op::abs: return word(std::fabs(a));
        case op::add_int: return word(a + n);
        case op::int_mul: return word(n * a);
        case op::eq: return a == b;
        case op::lt: return a < b;
        case op::le: return a <= b;
        case op::unordered: return std::isunordered(a, b);
        // 2^63 - 1024 is the largest double below 2^63. Writing 2^63 - 1 would round to 2^63 and
        // admit a value that overflows; 2^64 - 2048 plays the same part for to_ull. Signed results
        // widen with their sign, so -7 is returned as 0xFFFFFFFFFFFFFFF9.
        case op::to_ll: if (in(-0x1p63, 0x1p63 - 1024)) return static_cast<uint64_t>(static_cast<int64_t>(a)); break;
        case op::to_i: if (in(-0x1p31, 0x1p31 - 1)) return static_cast<uint64_t>(static_cast<int32_t>(a)); break;
        case op::to_u: if (in(0, 0x1p32 - 1)) return static_cast<uint32_t>(a); break;
        case op::to_ull: if (in(0, 0x1p64 - 2048)) return static_cast<uint64_t>(a); break;
        case op::to_i16: if (in(-32768, 32767)) return static_cast<uint64_t>(static_cast<int16_t>(a)); break;
        case op::to_u8: if (in(0, 255)) return static_cast<uint8_t>(a); break;
        case op::from_ll: return word(static_cast<float>(static_cast<int64_t>(c.a)));
        case op::from_ull: return word(static_cast<float>(c.a));
        case op::from_i: return word(static_cast<float>(static_cast<int32_t>(static_cast<int64_t>(c.a))));
        case op::from_u: return word(static_cast<float>(static_cast<uint32_t>(c.a)));
        case op::from_i16: return word(static_cast<float>(static_cast<int16_t>(static_cast<int64_t>(c.a))));
        case op::from_u8: return word(static_cast<float>(static_cast<uint8_t>(c.a)));
    }
    // Reached by the conversions that broke out of the switch because their value does not fit the
    // target.
    return std::nullopt;
}

// The table that support/binary32_cases.hpp holds in constant evaluation, here at run time
// (through the library), and each row with a hardware result against the hardware.
TEST(Binary32, CasesAtRunTimeAndOnTheHardware) {
    unsigned held_to_hardware = 0;
    for (const test::binary32_case &c : test::binary32_cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(test::evaluate(c), c.expected) << std::hex << "a 0x" << c.a << ", b 0x" << c.b;
        // The condition asks whether a result exists, not whether it is nonzero, so a hardware
        // result of 0 is compared too.
        if (const std::optional<uint64_t> h = hardware(c)) {
            EXPECT_EQ(*h, c.expected) << std::hex << "the hardware, a 0x" << c.a << ", b 0x" << c.b;
            ++held_to_hardware;
        }
    }
    EXPECT_EQ(test::binary32_failures(), 0u);
    std::cout << test::binary32_case_count << " cases, " << held_to_hardware << " of them held to the hardware\n";
    // Keeps the hardware comparison from thinning out unnoticed: more than three quarters of the
    // rows must have had a result.
    EXPECT_GT(held_to_hardware, test::binary32_case_count * 3 / 4);
}

// parse(text) reads as strtof does, but for hexadecimal text, which it does not read.
TEST(Binary32, ParseTextAsStrtof) {
    // The list covers skipped blanks, both signs, overflow to infinity, underflow to -0, a
    // subnormal, and "00x1", where reading stops after the zeros because the text does not begin
    // with 0x.
    for (const char *text : {" \t\n\v\f\r1.5", "+1.5", "-2.5e-3", "1e50", "-1e-50", "1e-40", "1.5 rest", "0", "-0",
                             "inf", "-Infinity", "0.5x", "00x1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(test::hex(binary32::parse(text).word()), test::hex(test::word(std::strtof(text, nullptr))));
    }
    // These are kept apart from the strtof list because strtof returns 0 when it reads nothing and
    // accepts the hexadecimal texts. parse gives NaN for both, and does not stop after the 0 of
    // "0x1p3".
    for (const char *text : {"", "  ", "x", "- 1", "+-1", ".", "0x1p3", " -0X1.8", "+0x0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(test::hex(binary32::parse(text).word()), "0x7FC00000") << "no number read";
    }
    EXPECT_EQ(test::hex(binary32::parse("nan").word()), "0x7FC00000");
}

// parse(first, last, value) and ieee32::from_chars as std::from_chars reads a float: the same
// end, the same error, the same word (NaN as 0x7FC00000) or, on an error, value unchanged.
TEST(Binary32, ParseRangeAsFromChars) {
    // Unlike strtof, from_chars takes neither a leading blank nor a '+', and it reads "0x1p3" as
    // 0, stopping at the x. "7e-46" is just under half the smallest subnormal and "3.40282357e38"
    // just over the overflow midpoint, so both are out of range.
    for (const char *text : {"1.5", "1e-40", "1.5e-45", "7e-46", "1e-50", "-1e-50", "1e50", "3.4028235e38",
                             "3.40282357e38", "+1", " 1", "-", ".", ".5", "5.", "1e", "1e+", "0x1p3", "-0",
                             "nan", "-nan", "nan(abc)", "inf", "infinity", "inf(", "nanx", "12abc", "-.e1"}) {
        SCOPED_TRACE(text);
        const char *last = text + std::strlen(text);
        // 42 is a marker: on an error std::from_chars leaves it in place, so want_word is then the
        // word of 42 and a stray write to x shows up as a difference.
        float f = 42.0f;
        const std::from_chars_result want = std::from_chars(text, last, f);
        const uint32_t want_word = test::is_nan(test::word(f)) ? 0x7FC00000u : test::word(f);

        binary32 x = 42.0f;
        const ieee32::parse_result got = binary32::parse(text, last, x);
        EXPECT_EQ(got.ptr - text, want.ptr - text);
        // parse_result's codes are compared as numbers: 0 for success, 1 for an invalid argument
        // and 2 for out of range.
        EXPECT_EQ(static_cast<int>(got.ec), want.ec == std::errc{} ? 0 : want.ec == std::errc::invalid_argument ? 1 : 2);
        EXPECT_EQ(static_cast<bool>(got), want.ec == std::errc{});
        EXPECT_EQ(test::hex(x.word()), test::hex(want_word));

        binary32 y = 42.0f;
        const std::from_chars_result std_form = from_chars(text, last, y);  // ieee32::from_chars by ADL
        EXPECT_EQ(std_form.ptr, got.ptr);
        EXPECT_EQ(std_form.ec, want.ec);
        EXPECT_EQ(y.word(), x.word());
    }
}

// std::numeric_limits<binary32>: float's, word for word.
TEST(Binary32, NumericLimitsAreFloats) {
    using limits = std::numeric_limits<binary32>;
    using floats = std::numeric_limits<float>;
    static_assert(limits::is_specialized && limits::max().word() == 0x7F7FFFFFu);
    // The const-qualified form needs its own answer; falling back to the primary template would
    // give 0 digits.
    static_assert(std::numeric_limits<const binary32>::digits == 24);
    EXPECT_EQ(limits::min().word(), test::word(floats::min()));
    EXPECT_EQ(limits::max().word(), test::word(floats::max()));
    EXPECT_EQ(limits::lowest().word(), test::word(floats::lowest()));
    EXPECT_EQ(limits::epsilon().word(), test::word(floats::epsilon()));
    EXPECT_EQ(limits::round_error().word(), test::word(floats::round_error()));
    EXPECT_EQ(limits::infinity().word(), test::word(floats::infinity()));
    EXPECT_EQ(limits::quiet_NaN().word(), test::word(floats::quiet_NaN()));
    // Checked by its bits, a NaN with the quiet bit clear, since moving a signaling NaN through a
    // float can set that bit on some hardware.
    EXPECT_TRUE(test::is_nan(limits::signaling_NaN().word()) && !(limits::signaling_NaN().word() & 0x00400000u));
    EXPECT_EQ(limits::denorm_min().word(), test::word(floats::denorm_min()));
    EXPECT_EQ(limits::digits, floats::digits);
    EXPECT_EQ(limits::digits10, floats::digits10);
    EXPECT_EQ(limits::max_digits10, floats::max_digits10);
    EXPECT_EQ(limits::radix, floats::radix);
    EXPECT_EQ(limits::min_exponent, floats::min_exponent);
    EXPECT_EQ(limits::min_exponent10, floats::min_exponent10);
    EXPECT_EQ(limits::max_exponent, floats::max_exponent);
    EXPECT_EQ(limits::max_exponent10, floats::max_exponent10);
    EXPECT_EQ(limits::is_signed, floats::is_signed);
    EXPECT_EQ(limits::is_integer, floats::is_integer);
    EXPECT_EQ(limits::is_exact, floats::is_exact);
    EXPECT_EQ(limits::has_infinity, floats::has_infinity);
    EXPECT_EQ(limits::has_quiet_NaN, floats::has_quiet_NaN);
    EXPECT_EQ(limits::has_signaling_NaN, floats::has_signaling_NaN);
    EXPECT_EQ(limits::has_denorm, floats::has_denorm);
    EXPECT_EQ(limits::is_iec559, floats::is_iec559);
    EXPECT_EQ(limits::is_bounded, floats::is_bounded);
    EXPECT_EQ(limits::is_modulo, floats::is_modulo);
    EXPECT_EQ(limits::round_style, floats::round_style);
    EXPECT_EQ(test::hex((limits::max() + limits::max()).word()), "0x7F800000");
    // 0x00800000 less one unit is 0x007FFFFF, the largest subnormal: gradual underflow, not a
    // flush to zero.
    EXPECT_EQ(test::hex((limits::min() - limits::denorm_min()).word()), "0x007FFFFF");
    // epsilon is 2^-23, the weight of the last fraction bit of 1, so the word goes up by exactly
    // one.
    EXPECT_EQ(test::hex((1 + limits::epsilon()).word()), "0x3F800001");
}

// std::hash<binary32>: equal values hash alike (+0 and -0), every NaN alike.
TEST(Binary32, HashesEqualValuesAlike) {
    const std::hash<binary32> h;
    EXPECT_EQ(h(binary32(0.0f)), h(binary32(-0.0f)));
    // NaNs do not compare equal, so a hash table would not require this. The pair differs in sign,
    // quiet bit and payload, which shows that none of them reaches the hash.
    EXPECT_EQ(h(binary32::from_word(0x7FC00000u)), h(binary32::from_word(0xFFA00001u)));
    EXPECT_NE(h(binary32(1.0f)), h(binary32(-1.0f)));
    std::unordered_set<binary32, std::hash<binary32>> set{binary32(0.0f), binary32(1.5f), binary32(-2.0f)};
    // The set was given +0. Finding -0 takes both an equal hash and an equal comparison, so
    // hashing the raw word would miss it.
    EXPECT_EQ(set.count(binary32(-0.0f)), 1u);
    EXPECT_EQ(set.count(binary32(1.5f)), 1u);
    EXPECT_EQ(set.count(binary32(2.0f)), 0u);
}

}  // namespace
