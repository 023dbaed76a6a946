// SPDX-License-Identifier: MIT
// ieee32::binary32, the C++ value type: its layout, and each operator against the C function
// it stands for.
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

#include "ieee32/iostream.hpp"
#include "support/words.hpp"

namespace {

using ieee32::binary32;

static_assert(std::is_trivially_copyable_v<binary32> && sizeof(binary32) == 4);
static_assert(binary32::from_word(0x40490E56u).word() == 0x40490E56u);

// A float and a word move across by copying their bits (memcpy, so not constexpr in C++17).
TEST(Binary32, NativeFloatsAreTheSameBits) {
    EXPECT_EQ(binary32::from_float(1.5f).word(), 0x3FC00000u);
    EXPECT_EQ(binary32::from_word(0x40490E56u).to_float(), 3.1415f);
    EXPECT_EQ(binary32::from_float(-0.0f).word(), 0x80000000u);
    EXPECT_EQ(ieee32_word_of(ieee32_float_of(0x7FC00001u)), 0x7FC00001u) << "a NaN's payload is kept";
}

TEST(Binary32, ArithmeticIsTheLibrarys) {
    const binary32 a = binary32::from_word(0x40490E56u), b = binary32::from_word(0xB8D1B717u);
    EXPECT_EQ(test::hex((a + b).word()), test::hex(ieee32_add_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a - b).word()), test::hex(ieee32_sub_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a * b).word()), test::hex(ieee32_mul_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((a / b).word()), test::hex(ieee32_div_u(a.word(), b.word())));
    EXPECT_EQ(test::hex((-a).word()), "0xC0490E56");
    EXPECT_EQ(test::hex(sqrt(binary32::from_float(4.0f)).word()), "0x40000000");
    EXPECT_EQ(test::hex(abs(-a).word()), test::hex(a.word()));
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
    const auto [s, c] = sincos(x);
    EXPECT_EQ(test::hex(s.word()), test::hex(sin(x).word()));
    EXPECT_EQ(test::hex(c.word()), test::hex(cos(x).word()));
}

TEST(Binary32, ComparisonsAreIeees) {
    const binary32 one = binary32::from_float(1.0f), two = binary32::from_float(2.0f);
    const binary32 nan = binary32::from_word(0x7FC00000u);
    const binary32 zero = binary32::from_word(0), minus_zero = binary32::from_word(0x80000000u);
    EXPECT_TRUE(one < two && one <= two && two > one && two >= one && one != two);
    EXPECT_TRUE(zero == minus_zero && !(zero < minus_zero));
    EXPECT_FALSE(nan == nan || nan < one || nan <= one || nan > one || nan >= one);
    EXPECT_TRUE(nan != nan && is_unordered(nan, one));
}

TEST(Binary32, IntegersAndText) {
    EXPECT_EQ(binary32::from_integer(-3).word(), 0xC0400000u);
    EXPECT_EQ(binary32::from_float(-3.75f).to_integer(), -3);
    EXPECT_EQ(to_string(binary32::from_word(0xC0490E56u), 3, 5), "-003.14150");
    EXPECT_EQ(to_string(binary32::from_word(0x7F7FFFFFu), 1, 0), "340282346638528859811704183484516925440");
    EXPECT_EQ(binary32::parse_fixed("-003.14150").word(), 0xC0490E56u);
    EXPECT_EQ(binary32::parse_fixed("0.9").word(), 0x3F666667u) << "the fixed reader's binary32 steps";
}

// parse() and the stream's text are the exact pair: the nearest word, and the shortest text
// that reads back (a fixed six fraction digits printed 100000 as 99999.997952).
TEST(Binary32, ExactText) {
    EXPECT_EQ(binary32::parse("0.9").word(), 0x3F666666u);
    EXPECT_EQ(binary32::parse("3.4028235e38").word(), 0x7F7FFFFFu);
    EXPECT_EQ(binary32::parse("1e-45").word(), 0x00000001u);
    EXPECT_EQ(binary32::parse("2.5 rest").word(), 0x40200000u) << "reading stops where the number does";
    EXPECT_EQ(binary32::parse("x").word(), 0x7FC00000u);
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
    EXPECT_EQ(to_fixed(binary32::from_word(0x419D145Au), 3), "19.635");
    EXPECT_EQ(to_scientific(binary32::from_word(0x419D145Au), 3), "1.963e+01");
}

}  // namespace
