// SPDX-License-Identifier: MIT
// ieee32::binary32's operators and conversions on a table of cases, each with the word (or
// integer) that IEEE 754 gives: subnormal operands and results, the zeros' signs, ties, the
// limits, the NaN cases, saturation. The table is held twice: in constant evaluation, by the
// static_assert below (the compiler's own arithmetic, in every file that includes this one), and
// at run time, through the library, by the host's unit test (which holds each row to the
// hardware as well) and by the bare-metal check (tests/baremetal/binary32_check.cpp). C++17 and
// ieee32.hpp alone, so that the bare-metal build shares it.
#ifndef IEEE32_TESTS_BINARY32_CASES_HPP
#define IEEE32_TESTS_BINARY32_CASES_HPP

#include <stdint.h>

#include <ieee32/ieee32.hpp>

namespace test {

// Turns rows of raw bits into checks of the binary32 type. evaluate decodes a row's operands as
// its op demands, applies the matching operator or conversion and returns the result as 64 bits;
// binary32_failures counts the rows where those bits differ from the expected ones. A new
// operation needs an enumerator here, a case in evaluate and rows in the table. Where
// IEEE32_CONSTEXPR_ARITHMETIC is set, a failing row stops compilation, and halved adds a chained
// computation to the single-step rows. All of the data is constant, so the order of the rows does
// not matter.
enum class op {
    add, sub, mul, div, neg, abs,       // words a, b; the result's word
    add_int, int_mul,                   // word a + int32 b, int32 b * word a
    eq, lt, le, unordered,              // 1 or 0
    to_ll, to_i, to_u, to_ull, to_i16, to_u8,  // word a to the integer, as its 64 bits
    from_ll, from_ull, from_i, from_u, from_i16, from_u8,  // integer a (its 64 bits) to the word
};

// The operation decides how a and b are read: as float words, as integers, or not at all. Rows
// with one operand put 0 in b.
struct binary32_case {
    op operation;
    // Wide enough for the 64-bit integers of from_ll and from_ull. The operations that take a word
    // use the low 32 bits.
    uint64_t a;
    uint32_t b;
    // Must have the form evaluate returns: words and unsigned results have zeros above their
    // width, signed integers are sign-extended. Hence -1 from to_ll is written as all 64 bits set,
    // while a negative float word keeps its upper half zero.
    uint64_t expected;
    const char *why;
};

// Inline, so every file that includes the header shares one array. Some rows tell apart two orders
// of rounding: for 0.5 + 16777217 the integer first becomes 2^24 and the sum stays there,
// 0x4B800000, whereas rounding the exact 16777217.5 once would give 16777218, or 0x4B800001.
inline constexpr binary32_case binary32_cases[] = {
    // sums: subnormals, the zeros, ties, the limits, the NaN cases
    {op::add, 0x00000001, 0x00000001, 0x00000002, "subnormals add exactly"},
    {op::add, 0x007FFFFF, 0x00000001, 0x00800000, "a subnormal sum carries into 2^-126"},
    {op::add, 0x00800000, 0x80000001, 0x007FFFFF, "2^-126 less the least subnormal is subnormal"},
    {op::add, 0x00000000, 0x80000000, 0x00000000, "+0 + -0 = +0"},
    {op::add, 0x80000000, 0x80000000, 0x80000000, "-0 + -0 = -0"},
    {op::add, 0x3F800000, 0xBF800000, 0x00000000, "x + -x = +0"},
    {op::add, 0x3F800000, 0x33800000, 0x3F800000, "1 + 2^-24: a tie, to the even 1"},
    {op::add, 0x3F800001, 0x33800000, 0x3F800002, "a tie from an odd significand rounds up"},
    {op::add, 0x7F7FFFFF, 0x73000000, 0x7F800000, "FLT_MAX plus half a unit: the tie goes to the infinity"},
    {op::add, 0x7F7FFFFF, 0x72FFFFFF, 0x7F7FFFFF, "FLT_MAX plus less than half a unit stays"},
    {op::add, 0xFF7FFFFF, 0xF3000000, 0xFF800000, "the negative overflow tie"},
    {op::add, 0x7F800000, 0x3F800000, 0x7F800000, "inf + 1 = inf"},
    {op::add, 0x7F800000, 0xFF800000, 0x7FC00000, "inf + -inf = NaN"},
    {op::add, 0x7FC00001, 0x3F800000, 0x7FC00000, "a NaN's payload is not passed on"},
    {op::add, 0x3F800000, 0xFFC00000, 0x7FC00000, "nor its sign"},
    // differences
    {op::sub, 0x00000003, 0x00000001, 0x00000002, "subnormals subtract exactly"},
    {op::sub, 0x00800000, 0x007FFFFF, 0x00000001, "2^-126 less its subnormal neighbour"},
    {op::sub, 0x80000000, 0x00000000, 0x80000000, "-0 - +0 = -0"},
    {op::sub, 0x00000000, 0x00000000, 0x00000000, "+0 - +0 = +0"},
    {op::sub, 0x80000000, 0x80000000, 0x00000000, "-0 - -0 = +0"},
    {op::sub, 0x3F800000, 0x3F800000, 0x00000000, "x - x = +0"},
    {op::sub, 0x7F800000, 0x7F800000, 0x7FC00000, "inf - inf = NaN"},
    {op::sub, 0xFF800000, 0x7F800000, 0xFF800000, "-inf - inf = -inf"},
    // products
    {op::mul, 0x000AE398, 0x3F800000, 0x000AE398, "1e-39 * 1 keeps the subnormal"},
    {op::mul, 0x00000001, 0x3F000000, 0x00000000, "2^-149 * 0.5, a tie, to the even zero"},
    {op::mul, 0x80000001, 0x3F000000, 0x80000000, "-2^-149 * 0.5 = -0"},
    {op::mul, 0x00000001, 0x3F400000, 0x00000001, "0.75 units rounds to one"},
    {op::mul, 0x00000003, 0x3F000000, 0x00000002, "1.5 units, a tie, to the even 2"},
    {op::mul, 0x00FFFFFF, 0x3F000000, 0x00800000, "2^23 - 0.5 units, a tie, up to 2^-126"},
    {op::mul, 0x00800000, 0x00800000, 0x00000000, "2^-252 rounds to +0"},
    {op::mul, 0x3F800001, 0x3F800001, 0x3F800002, "(1 + 2^-23)^2 rounds down"},
    {op::mul, 0x7F7FFFFF, 0x40000000, 0x7F800000, "overflow to inf"},
    {op::mul, 0x80000000, 0x3F800000, 0x80000000, "-0 * 1 = -0"},
    {op::mul, 0xFF800000, 0xC0000000, 0x7F800000, "-inf * -2 = inf"},
    {op::mul, 0x80000000, 0x7F800000, 0x7FC00000, "-0 * inf = NaN"},
    // quotients
    {op::div, 0x3F800000, 0x000AE398, 0x7F800000, "1 / 1e-39 overflows"},
    {op::div, 0x3F800000, 0x00000001, 0x7F800000, "1 / 2^-149 overflows"},
    {op::div, 0x3F800000, 0x7F000000, 0x00400000, "1 / 2^127 = 2^-127, subnormal"},
    {op::div, 0x00000001, 0x40000000, 0x00000000, "2^-149 / 2, a tie, to the even zero"},
    {op::div, 0x00000003, 0x40000000, 0x00000002, "3 units / 2, a tie, to the even 2"},
    {op::div, 0x80000001, 0x7F7FFFFF, 0x80000000, "-2^-149 / FLT_MAX = -0"},
    {op::div, 0x3F800000, 0x40400000, 0x3EAAAAAB, "1 / 3"},
    {op::div, 0x3F800000, 0x00000000, 0x7F800000, "1 / +0 = inf"},
    {op::div, 0x3F800000, 0x80000000, 0xFF800000, "1 / -0 = -inf"},
    {op::div, 0x80000000, 0x3F800000, 0x80000000, "-0 / 1 = -0"},
    {op::div, 0xFF800000, 0x40000000, 0xFF800000, "-inf / 2 = -inf"},
    {op::div, 0x40000000, 0xFF800000, 0x80000000, "2 / -inf = -0"},
    {op::div, 0x00000000, 0x00000000, 0x7FC00000, "0 / 0 = NaN"},
    {op::div, 0x7F800000, 0xFF800000, 0x7FC00000, "inf / -inf = NaN"},
    {op::div, 0x7FC00000, 0x3F800000, 0x7FC00000, "NaN / 1 = NaN"},
    // signs
    {op::neg, 0x00000000, 0, 0x80000000, "-(+0) = -0"},
    {op::neg, 0x80000001, 0, 0x00000001, "the sign of a subnormal flips"},
    {op::neg, 0xFFC00000, 0, 0x7FC00000, "-NaN = NaN"},
    {op::abs, 0x80000000, 0, 0x00000000, "|-0| = +0"},
    {op::abs, 0xFF800000, 0, 0x7F800000, "|-inf| = inf"},
    {op::abs, 0xFFC00001, 0, 0x7FC00000, "|NaN| = NaN"},
    // integer operands, rounded first as C++ rounds them for a float
    {op::add_int, 0x4B800000, 1, 0x4B800000, "2^24 + 1, a tie, to the even 2^24"},
    {op::add_int, 0x00000001, 0, 0x00000001, "2^-149 + 0 keeps the subnormal"},
    {op::add_int, 0x3F000000, 16777217, 0x4B800000, "0.5 + 2^24 + 1: the integer rounds first"},
    {op::int_mul, 0x00400000, 2, 0x00800000, "2 * 2^-127 = 2^-126"},
    {op::int_mul, 0x3F800000, 0x80000000, 0xCF000000, "INT32_MIN * 1"},
    // comparisons
    {op::eq, 0x00000000, 0x80000000, 1, "+0 == -0"},
    {op::eq, 0x7FC00000, 0x7FC00000, 0, "NaN == NaN is false"},
    {op::eq, 0x00000001, 0x80000001, 0, "subnormals of opposite signs differ"},
    {op::eq, 0x3F800000, 0x3F800000, 1, "1 == 1"},
    {op::lt, 0x80000000, 0x00000000, 0, "-0 < +0 is false"},
    {op::le, 0x80000000, 0x00000000, 1, "-0 <= +0"},
    {op::lt, 0x00000001, 0x00000002, 1, "between subnormals"},
    {op::lt, 0x80000001, 0x00000000, 1, "-2^-149 < +0"},
    {op::lt, 0xFF800000, 0xFF7FFFFF, 1, "-inf < -FLT_MAX"},
    {op::lt, 0x7F7FFFFF, 0x7F800000, 1, "FLT_MAX < inf"},
    {op::lt, 0x7FC00000, 0x3F800000, 0, "NaN < 1 is false"},
    {op::lt, 0x3F800000, 0x7FC00000, 0, "1 < NaN is false"},
    {op::le, 0x7FC00000, 0x7FC00000, 0, "NaN <= NaN is false"},
    {op::unordered, 0x7FC00000, 0x00000000, 1, "NaN and 0 are unordered"},
    {op::unordered, 0x00000000, 0x7F800000, 0, "0 and inf are ordered"},
    // words to integers: truncated toward zero, saturating, NaN 0
    {op::to_ll, 0x3F7FFFFF, 0, 0, "0.99999994 truncates to 0"},
    {op::to_ll, 0xBFC00000, 0, static_cast<uint64_t>(-1), "-1.5 truncates to -1"},
    {op::to_ll, 0x5EFFFFFF, 0, 0x7FFFFF8000000000, "2^63 - 2^39, the largest below 2^63"},
    {op::to_ll, 0x5F000000, 0, 0x7FFFFFFFFFFFFFFF, "2^63 saturates"},
    {op::to_ll, 0xDF000000, 0, 0x8000000000000000, "-2^63 is exact"},
    {op::to_ll, 0xDF000001, 0, 0x8000000000000000, "below -2^63 saturates"},
    {op::to_ll, 0xFF800000, 0, 0x8000000000000000, "-inf saturates"},
    {op::to_ll, 0x7FC00000, 0, 0, "NaN gives 0"},
    {op::to_i, 0x4EFFFFFF, 0, 2147483520, "2^31 - 128, the largest below 2^31"},
    {op::to_i, 0x4F000000, 0, 2147483647, "2^31 saturates"},
    {op::to_i, 0xCF000000, 0, static_cast<uint64_t>(-2147483647 - 1), "-2^31 is exact"},
    {op::to_i, 0x00000001, 0, 0, "2^-149 truncates to 0"},
    {op::to_u, 0x4F7FFFFF, 0, 4294967040u, "2^32 - 256"},
    {op::to_u, 0x4F800000, 0, 4294967295u, "2^32 saturates"},
    {op::to_u, 0xBF800000, 0, 0, "-1 gives 0"},
    {op::to_ull, 0x5F7FFFFF, 0, 0xFFFFFF0000000000, "2^64 - 2^40"},
    {op::to_ull, 0x5F800000, 0, 0xFFFFFFFFFFFFFFFF, "2^64 saturates"},
    {op::to_ull, 0xFF800000, 0, 0, "-inf gives 0"},
    {op::to_i16, 0xC6FFFE00, 0, static_cast<uint64_t>(-32767), "-32767"},
    {op::to_i16, 0x47000000, 0, 32767, "32768 saturates"},
    {op::to_i16, 0xC7000100, 0, static_cast<uint64_t>(-32768), "-32769 saturates"},
    {op::to_u8, 0x437F0000, 0, 255, "255"},
    {op::to_u8, 0x43800000, 0, 255, "256 saturates"},
    {op::to_u8, 0xC3800000, 0, 0, "-256 gives 0"},
    {op::to_u8, 0xFFC00000, 0, 0, "NaN gives 0"},
    // integers to words: rounded to nearest, ties to even
    {op::from_ll, 16777217, 0, 0x4B800000, "2^24 + 1, a tie, to the even 2^24"},
    {op::from_ll, 16777219, 0, 0x4B800002, "2^24 + 3, a tie, up to the even 2^24 + 4"},
    {op::from_ll, 0x8000000000000000, 0, 0xDF000000, "INT64_MIN"},
    {op::from_ll, 0x7FFFFFFFFFFFFFFF, 0, 0x5F000000, "INT64_MAX rounds to 2^63"},
    {op::from_ll, static_cast<uint64_t>(-1), 0, 0xBF800000, "-1"},
    {op::from_ll, 0, 0, 0x00000000, "0 gives +0"},
    {op::from_ull, 0xFFFFFFFFFFFFFFFF, 0, 0x5F800000, "UINT64_MAX rounds to 2^64"},
    {op::from_ull, 0x8000008000000000, 0, 0x5F000000, "2^63 + 2^39, a tie, to the even 2^63"},
    {op::from_ull, 0x8000008000000001, 0, 0x5F000001, "just above the tie rounds up"},
    {op::from_i, 0xFFFFFFFF80000000, 0, 0xCF000000, "INT32_MIN"},
    {op::from_i, 0x7FFFFFFF, 0, 0x4F000000, "INT32_MAX rounds to 2^31"},
    {op::from_u, 0xFFFFFFFF, 0, 0x4F800000, "UINT32_MAX rounds to 2^32"},
    {op::from_i16, 0xFFFFFFFFFFFF8000, 0, 0xC7000000, "-32768, exact and implicit"},
    {op::from_u8, 255, 0, 0x437F0000, "255, exact and implicit"},
};

// Derived from the array, so it stays right when rows are added or removed.
inline constexpr unsigned binary32_case_count = sizeof binary32_cases / sizeof binary32_cases[0];

// One row through the type's operators and conversions: in constant evaluation the compiler's
// arithmetic, else the library's functions.
constexpr uint64_t evaluate(const binary32_case &c) {
    using ieee32::binary32;
    // from_word takes the bits as they are, so 0x3F800000 becomes 1 and not 1065353216. The from_
    // cases ignore this a and read c.a again, since the cast here drops the upper half of a 64-bit
    // integer.
    const binary32 a = binary32::from_word(static_cast<uint32_t>(c.a)), b = binary32::from_word(c.b);
    // The same 32 bits as a signed integer for the mixed operations: 0x80000000 becomes INT32_MIN.
    const auto n = static_cast<int32_t>(c.b);
    // There is no default label, which lets a compiler that checks switches over enums warn about
    // an enumerator without a case.
    switch (c.operation) {
        case op::add: return (a + b).word();
        case op::sub: return (a - b).word();
        case op::mul: return (a * b).word();
        case op::div: return (a / b).word();
        case op::neg: return (-a).word();
        case op::abs: return abs(a).word();
        // n stays an int32_t so that the row tests the mixed operand form; building a binary32
        // from it first would test only the plain sum.
        case op::add_int: return (a + n).word();
        // The integer stands on the left, so this needs an operator that accepts it as the first
        // operand.
        case op::int_mul: return (n * a).word();
        // A result of 1 needs == to hold and != to fail, so the two operators cannot both be true
        // for equal operands such as +0 and -0.
        case op::eq: return (a == b) && !(a != b);
        // The mirrored form must agree before the row gives 1. For a NaN operand the first
        // comparison is already false, which gives the expected 0.
        case op::lt: return (a < b) && (b > a);
        case op::le: return (a <= b) && (b >= a);
        case op::unordered: return is_unordered(a, b);
        case op::to_ll: return static_cast<uint64_t>(static_cast<long long>(a));
        // Going from int32_t to uint64_t extends the sign, so INT32_MIN comes out as
        // 0xFFFFFFFF80000000, the value its row builds with the same kind of cast.
        case op::to_i: return static_cast<uint64_t>(static_cast<int32_t>(a));
        // The unsigned type fills the upper half with zeros, so 2^32 - 256 stays 4294967040; a
        // signed step in between would set the upper bits.
        case op::to_u: return static_cast<uint32_t>(a);
        case op::to_ull: return static_cast<unsigned long long>(a);
        case op::to_i16: return static_cast<uint64_t>(static_cast<int16_t>(a));
        case op::to_u8: return static_cast<uint8_t>(a);
        // The cast picks the signed conversion. With the unsigned one, the row for -1 would round
        // to 2^64 instead of giving 0xBF800000.
        case op::from_ll: return binary32(static_cast<long long>(c.a)).word();
        case op::from_ull: return binary32(static_cast<unsigned long long>(c.a)).word();
        // Rows store a negative int32_t sign-extended to 64 bits; going through int64_t recovers
        // the negative value first, and the narrowing then keeps it.
        case op::from_i: return binary32(static_cast<int32_t>(static_cast<int64_t>(c.a))).word();
        case op::from_u: return binary32(static_cast<uint32_t>(c.a)).word();
        case op::from_i16: {
            // Copy initialisation compiles only if the conversion is not explicit, so this line
            // tests that as well as the value. Any int16_t fits in the 24-bit significand, so
            // nothing is rounded.
            const binary32 x = static_cast<int16_t>(static_cast<int64_t>(c.a));  // implicit
            return x.word();
        }
        case op::from_u8: {
            // Again copy initialisation, so making the uint8_t conversion explicit would break the
            // build here.
            const binary32 x = static_cast<uint8_t>(c.a);  // implicit
            return x.word();
        }
    }
    // Reached when the operation matches no case. No 32-bit word and no comparison result equals
    // this value, so such a row counts as a failure.
    return ~uint64_t{0};
}

// The number of rows whose result is not the expected one.
constexpr unsigned binary32_failures() {
    unsigned failures = 0;
    // Compares all 64 bits, so a zero of the wrong sign, another NaN payload or a stray upper bit
    // each count. The loop goes on after a mismatch to give a full count.
    for (const binary32_case &c : binary32_cases) failures += evaluate(c) != c.expected ? 1u : 0u;
    return failures;
}

#if IEEE32_CONSTEXPR_ARITHMETIC
// The message cannot name the row that failed; the why strings are there for checks that walk the
// table at run time.
static_assert(binary32_failures() == 0, "a row of binary32_cases differs in constant evaluation");

// Halving 1 reaches the least subnormal after 149 steps and zero after 150, as a float does.
constexpr ieee32::binary32 halved(int steps) {
    ieee32::binary32 x = 1.0f;
    // The int divisor goes through the mixed operand form. Halving is exact down to 2^-149: step
    // 126 gives 0x00800000, step 127 the first subnormal, 0x00400000, and from there the single
    // set bit moves right until it reaches bit 0.
    for (int i = 0; i < steps; ++i) x /= 2;
    return x;
}
// Step 150 asks for half of the least subnormal, a tie between 0 and 1 unit that goes to the even
// 0. Arithmetic that flushed subnormals to zero would reach 0 at step 127 and fail the first half.
static_assert(halved(149).word() == 0x00000001u && halved(150).word() == 0);
#endif

}  // namespace test

#endif
