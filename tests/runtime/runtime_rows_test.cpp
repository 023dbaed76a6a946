// SPDX-License-Identifier: MIT
// The runtime's documented behaviours, row by row: IEEE's zero rules, subnormal operands and
// results, ties at the subnormals' unit and at the top of the range, the one NaN, libgcc's
// comparison values, the conversions' saturation. Each row's expected word is IEEE's, so every
// row is also held against the hardware (with NaNs as 0x7FC00000), and each row of the four
// operations against the library's word function on the same body (ieee32_fadd_u ...).
#include <gtest/gtest.h>

#include "ieee32/ieee32.h"
#include "runtime/helpers.hpp"
#include "support/words.hpp"
#include "unit/rows.hpp"

namespace {

using test::BinaryRow;

// Pushes fixed operand bit patterns through the soft-float helpers and compares the results, as
// text, with the expected values of each row. The four arithmetic tests pass their rows to
// check_binary, which runs three implementations against one expected word, so a wrong row shows
// up as a hardware mismatch and a wrong helper does not. The comparison and conversion tests walk
// their own tables, since their results are integers or change width. The tests share no state and
// can run in any order.
void check_binary(const char *name, float (*f)(float, float), uint32_t (*word)(uint32_t, uint32_t),
                  float (*hardware)(float, float), std::initializer_list<BinaryRow> rows) {
    for (const BinaryRow &row : rows) {
        // Labels all three checks of the row; the suffixes added below tell which implementation
        // disagreed.
        const std::string call = std::string(name) + "(" + test::hex(row.a) + ", " + test::hex(row.b) + ")";
        // Results are compared as words, not floats: float equality would accept -0 for +0 and
        // would reject a NaN even when its bits are the expected ones.
        test::check_row(call, row.why, test::hex(test::word(f(test::value(row.a), test::value(row.b)))), test::hex(row.expected));
        test::check_row(call + " as a word function", row.why, test::hex(word(row.a, row.b)), test::hex(row.expected));
        // The host's NaN may carry another sign or payload (x86 gives 0xFFC00000 for inf - inf),
        // so this result goes through test::ieee where the helper's own goes through test::word.
        test::check_row(call + " on the hardware", row.why,
                        test::hex(test::ieee(hardware(test::value(row.a), test::value(row.b)))), test::hex(row.expected));
    }
}

// The top rows work on 0x7F7FFFFF, which is 2^128 - 2^104. Adding 0x73000000 (2^103, half its
// unit) lands midway to 2^128, and the odd significand sends the tie up to infinity; one word
// less, 0x72FFFFFF, leaves the sum unchanged.
TEST(RuntimeRows, Add) {
    check_binary("__addsf3", __addsf3, ieee32_fadd_u, [](float a, float b) { return a + b; }, {
        {0x00000000u, 0x80000000u, 0x00000000u, "+0 + -0 = +0"},
        {0x80000000u, 0x80000000u, 0x80000000u, "-0 + -0 = -0"},
        {0x3F800000u, 0xBF800000u, 0x00000000u, "x + -x = +0"},
        {0x80000001u, 0x00000001u, 0x00000000u, "a subnormal and its negative: +0"},
        {0x00000001u, 0x00000001u, 0x00000002u, "subnormals add exactly"},
        {0x007FFFFFu, 0x00000001u, 0x00800000u, "two subnormals reach 2^-126"},
        {0x00800000u, 0x80000001u, 0x007FFFFFu, "2^-126 less the least subnormal"},
        {0x00800001u, 0x80800000u, 0x00000001u, "two normal words cancel to a subnormal"},
        {0x01000000u, 0x80FFFFFFu, 0x00000001u, "cancellation across an exponent step"},
        {0x0D000000u, 0x00000001u, 0x0D000000u, "a subnormal below a quarter of the last unit"},
        {0x34000000u, 0x00000001u, 0x34000000u, "a subnormal tie against the even word"},
        {0x7F7FFFFFu, 0x73000000u, 0x7F800000u, "a tie at the top rounds to even: the infinity"},
        {0x7F7FFFFFu, 0x72FFFFFFu, 0x7F7FFFFFu, "just below the tie: the largest word"},
        {0x7F800000u, 0xFF800000u, 0x7FC00000u, "inf - inf = the NaN"},
        {0xFFC00001u, 0x3F800000u, 0x7FC00000u, "a NaN operand gives 0x7FC00000, not its payload"},
    });
}

// The zero rows follow from reading a - b as a + (-b): -0 - -0 becomes -0 + +0, which is +0 in
// round to nearest, while -0 - +0 becomes -0 + -0 and keeps its sign.
TEST(RuntimeRows, Subtract) {
    check_binary("__subsf3", __subsf3, ieee32_fsub_u, [](float a, float b) { return a - b; }, {
        {0x00000000u, 0x00000000u, 0x00000000u, "+0 - +0 = +0"},
        {0x80000000u, 0x00000000u, 0x80000000u, "-0 - +0 = -0"},
        {0x80000000u, 0x80000000u, 0x00000000u, "-0 - -0 = +0"},
        {0x3F800000u, 0x3F800000u, 0x00000000u, "x - x = +0"},
        {0x00000003u, 0x00000001u, 0x00000002u, "subnormal differences are exact"},
        {0x00000000u, 0x00000001u, 0x80000001u, "0 - b = -b"},
        {0x7F800000u, 0x7F800000u, 0x7FC00000u, "inf - inf = the NaN"},
    });
}

// Tiny results must be rounded once, at the subnormal unit 2^-149. 0x00FFFFFF is 2^24 - 1 units,
// so half of it is 2^23 - 0.5: a tie between an odd and an even count, which goes up to 2^23
// units, the word 0x00800000.
TEST(RuntimeRows, Multiply) {
    check_binary("__mulsf3", __mulsf3, ieee32_fmul_u, [](float a, float b) { return a * b; }, {
        {0x00800000u, 0x3F000000u, 0x00400000u, "2^-126 / 2 is a subnormal"},
        {0x00000001u, 0x3F000000u, 0x00000000u, "half the least subnormal, a tie: to even, +0"},
        {0x80000001u, 0x3F000000u, 0x80000000u, "the same with the sign: -0"},
        {0x00000003u, 0x3F000000u, 0x00000002u, "1.5 units, a tie: to even, 2"},
        {0x00000001u, 0x3F400000u, 0x00000001u, "0.75 units: 1"},
        {0x00000003u, 0x4F000000u, 0x05400000u, "a subnormal operand normalised: 3 * 2^-149 * 2^31"},
        {0x00000001u, 0x00000001u, 0x00000000u, "the product of two subnormals: +0"},
        {0x007FFFFFu, 0x3F800001u, 0x00800000u, "rounding up from a subnormal to 2^-126"},
        {0x00FFFFFFu, 0x3F000000u, 0x00800000u, "a tie just below 2^-126 rounds up to it"},
        {0x7F7FFFFFu, 0x3F800001u, 0x7F800000u, "overflow: the infinity"},
        {0x00000000u, 0x7F800000u, 0x7FC00000u, "0 * inf = the NaN"},
    });
}

// Subnormal operands have no implicit leading bit, so the quotient's exponent depends on
// normalising both: 2^-149 / 2^-127 is 2^-22, or 0x34800000.
TEST(RuntimeRows, Divide) {
    check_binary("__divsf3", __divsf3, ieee32_fdiv_u, [](float a, float b) { return a / b; }, {
        {0x00800000u, 0x40000000u, 0x00400000u, "2^-126 / 2 is a subnormal"},
        {0x3F800000u, 0x00000001u, 0x7F800000u, "1 / the least subnormal overflows"},
        {0x00000001u, 0x00000001u, 0x3F800000u, "a subnormal over itself: 1"},
        {0x00000001u, 0x00400000u, 0x34800000u, "subnormal over subnormal: 2^-22"},
        {0x00000003u, 0x40000000u, 0x00000002u, "1.5 units, a tie: to even, 2"},
        {0x00000001u, 0x7F7FFFFFu, 0x00000000u, "far below half a unit: +0"},
        {0x00000000u, 0x00000000u, 0x7FC00000u, "0 / 0 = the NaN"},
        {0xBF800000u, 0x00000000u, 0xFF800000u, "-1 / +0 = -inf"},
    });
}

// Callers compare these results with zero, so the unordered value has to make the relation false:
// 1 for the less-than pair, -1 for the greater-than pair. The rows pin the exact values, not just
// their signs.
TEST(RuntimeRows, ComparisonsReturnLibgccValues) {
    struct Row {
        uint32_t a, b;
        int eq, lt, gt, unord;  // __eqsf2, __ltsf2 (and __lesf2), __gtsf2 (and __gesf2), __unordsf2
        const char *why;
    };
    const Row rows[] = {
        {0x3F800000u, 0x40000000u, 1, -1, -1, 0, "1 < 2"},
        {0x40000000u, 0x3F800000u, 1, 1, 1, 0, "2 > 1"},
        {0x00000000u, 0x80000000u, 0, 0, 0, 0, "+0 == -0"},
        {0x00000001u, 0x80000001u, 1, 1, 1, 0, "subnormals keep their order"},
        {0x00000001u, 0x00000002u, 1, -1, -1, 0, "subnormals ordered by value"},
        {0x7FC00000u, 0x3F800000u, 1, 1, -1, 1, "unordered: eq 1, lt 1, gt -1"},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 1, 1, -1, 1, "a NaN is unordered with itself"},
        {0xFF800000u, 0x7F800000u, 1, -1, -1, 0, "-inf < inf"},
    };
    for (const Row &row : rows) {
        const float a = test::value(row.a), b = test::value(row.b);
        const std::string call = test::hex(row.a) + ", " + test::hex(row.b);
        // Each expected column is printed twice below because two helpers share it. For 1 < 2 both
        // strings read "1 1 -1 -1 -1 -1 0", and the order of calls here must match the order of
        // columns there.
        const std::string got = std::to_string(__eqsf2(a, b)) + " " + std::to_string(__nesf2(a, b)) + " " +
                                std::to_string(__ltsf2(a, b)) + " " + std::to_string(__lesf2(a, b)) + " " +
                                std::to_string(__gtsf2(a, b)) + " " + std::to_string(__gesf2(a, b)) + " " +
                                std::to_string(__unordsf2(a, b));
        const std::string expected = std::to_string(row.eq) + " " + std::to_string(row.eq) + " " +
                                     std::to_string(row.lt) + " " + std::to_string(row.lt) + " " +
                                     std::to_string(row.gt) + " " + std::to_string(row.gt) + " " +
                                     std::to_string(row.unord);
        test::check_row(call, row.why, got, expected);
        // The last argument of three_way is the result wanted for unordered operands, which is the
        // one point where the lt and gt columns differ.
        test::check_row(call + " (libgcc's conventions from the hardware)", row.why,
                        std::to_string(test::equality(a, b)) + " " + std::to_string(test::three_way(a, b, 1)) + " " +
                            std::to_string(test::three_way(a, b, -1)),
                        std::to_string(row.eq) + " " + std::to_string(row.lt) + " " + std::to_string(row.gt));
    }
}

TEST(RuntimeRows, Conversions) {
    // One input with its result in each of the four integer types, so a single row shows where
    // they part: 2^32 saturates both 32-bit types but is exact in the 64-bit ones.
    const struct {
        uint32_t x;
        int32_t i;
        uint32_t u;
        int64_t ll;
        uint64_t ull;
        const char *why;
    } rows[] = {
        {0x7FC00000u, 0, 0, 0, 0, "NaN -> 0"},
        {0xBFC00000u, -1, 0, -1, 0, "-1.5 truncates to -1; unsigned 0"},
        {0x4F800000u, INT32_MAX, UINT32_MAX, 4294967296, 4294967296u, "2^32 saturates the 32-bit types"},
        {0xDF000000u, INT32_MIN, 0, INT64_MIN, 0, "-2^63 is exact as int64"},
        {0x7F800000u, INT32_MAX, UINT32_MAX, INT64_MAX, UINT64_MAX, "+inf saturates"},
        {0x00000001u, 0, 0, 0, 0, "subnormals truncate to 0"},
    };
    for (const auto &row : rows) {
        const float x = test::value(row.x);
        // No hardware check accompanies these rows, because C++ leaves a cast from NaN or from an
        // out-of-range float undefined.
        test::check_row(test::hex(row.x), row.why,
                        std::to_string(__fixsfsi(x)) + " " + std::to_string(__fixunssfsi(x)) + " " +
                            std::to_string(__fixsfdi(x)) + " " + std::to_string(__fixunssfdi(x)),
                        std::to_string(row.i) + " " + std::to_string(row.u) + " " + std::to_string(row.ll) + " " +
                            std::to_string(row.ull));
    }
    // Double to float, with both sides as bit patterns. 0x36A8000000000000 is 1.5 * 2^-149, midway
    // between one unit and two, so it rounds to the even 2.
    const struct {
        uint64_t d;
        uint32_t f;
        const char *why;
    } narrowing[] = {
        {0x36A0000000000000u, 0x00000001u, "2^-149: the least subnormal"},
        {0x3690000000000000u, 0x00000000u, "2^-150, a tie: to even, +0"},
        {0x36A8000000000000u, 0x00000002u, "1.5 units, a tie: to even, 2"},
        {0x380FFFFFF0000000u, 0x00800000u, "just below 2^-126 by half a unit: rounds up to it"},
        {0x47EFFFFFF0000000u, 0x7F800000u, "2^128 - 2^103, a tie: to even, the infinity"},
        {0x0000000000000001u, 0x00000000u, "a double subnormal: +0"},
        {0xFFF8000000000001u, 0x7FC00000u, "a NaN: 0x7FC00000"},
    };
    for (const auto &row : narrowing) {
        const double d = std::bit_cast<double>(row.d);
        // The label is the double's bit pattern printed in decimal, not its numeric value.
        test::check_row(std::to_string(row.d), row.why, test::hex(test::word(__truncdfsf2(d))), test::hex(row.f));
        test::check_row(std::to_string(row.d) + " on the hardware", row.why, test::hex(test::ieee(static_cast<float>(d))),
                        test::hex(row.f));
    }
    // The least float subnormal is a normal double, so widening has to renormalise it; the word is
    // the same as in the first narrowing row.
    EXPECT_EQ(std::bit_cast<uint64_t>(__extendsfdf2(test::value(0x00000001u))), 0x36A0000000000000u);
    EXPECT_EQ(std::bit_cast<uint64_t>(__extendsfdf2(test::value(0xFFC00001u))), test::default_double_nan);
    // Flipping the sign bit alone would give 0x7FC00001 here, so negation has to treat a NaN
    // separately.
    EXPECT_EQ(test::word(__negsf2(test::value(0xFFC00001u))), test::default_nan);
    // Computing 0 - x would give +0 for this operand; negation must give -0.
    EXPECT_EQ(test::word(__negsf2(test::value(0x00000000u))), 0x80000000u);
}

}  // namespace
