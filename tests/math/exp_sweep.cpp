// SPDX-License-Identifier: MIT
// The exponentials and hyperbolic functions over every k-th word, the edge words and their hard
// cases, against the correctly rounded reference: for each, the words nearest a halfway point
// that its full sweep found (where the accurate path decides by the narrowest margin), a sample
// of the words its fast path leaves undecided, and the words at and beside the ends of its
// ranges (overflow, the first subnormal and zero results, the last x that rounds to 1, to x
// itself or to +-1).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "math/exp.hpp"
#include "math/reference.hpp"

namespace {

namespace math = ieee32::math;

// The words of each list and their neighbours two either side.
std::vector<uint32_t> with_neighbours(std::vector<uint32_t> ends) {
    std::vector<uint32_t> words;
    for (uint32_t w : ends) {
        // The sum is taken modulo 2^32, so d = 0..4 gives w - 2 to w + 2 without a signed type:
        // 0x42B17218 yields 0x42B17216 to 0x42B1721A. The steps are on bit patterns, so for a
        // negative operand the word w + 1 lies farther from zero, not nearer.
        for (uint32_t d = 0; d < 5; ++d) words.push_back(w + d - 2);
    }
    return words;
}

// The hard words go in as they are and only the range ends gain neighbours. The first list is
// taken by value, so appending leaves the caller's copy alone. Duplicates are kept: 0x33B8AA3B
// stands in both lists of Exp2 and so appears twice in the result.
std::vector<uint32_t> joined(std::vector<uint32_t> hard, const std::vector<uint32_t> &ends) {
    const std::vector<uint32_t> more = with_neighbours(ends);
    hard.insert(hard.end(), more.begin(), more.end());
    return hard;
}

// Runs one function through the shared sweep with its extra words and turns the report into a
// single expectation, so one wrong word fails the test however many words were right.
void expect_correctly_rounded(const mathtest::OneArgument &f, const std::vector<uint32_t> &hard) {
    const mathtest::SweepReport r = mathtest::sweep(f, hard);
    // Printed on a pass too, so the log shows what the sweep reported; the same text is attached
    // to the failure below.
    std::cout << r.text;
    EXPECT_EQ(r.failed, 0u) << r.text;
}

// Operands and results are the bit patterns of binary32 values, not integers converted to floating
// point: 1.0 is 0x3F800000. The wrappers give every function the same plain signature for the
// table entry that the sweep takes.
uint32_t exp_word(uint32_t x) { return math::exp(x); }
uint32_t exp2_word(uint32_t x) { return math::exp2(x); }
uint32_t exp10_word(uint32_t x) { return math::exp10(x); }
uint32_t expm1_word(uint32_t x) { return math::expm1(x); }
uint32_t sinh_word(uint32_t x) { return math::sinh(x); }
uint32_t cosh_word(uint32_t x) { return math::cosh(x); }
uint32_t tanh_word(uint32_t x) { return math::tanh(x); }

// The std functions are overloaded, so each wrapper fixes the double version and leaves one
// function whose address can be passed.
double libm_exp(double x) { return std::exp(x); }
double libm_exp2(double x) { return std::exp2(x); }
// exp10 is not a member of namespace std, hence the call to the C library's function in the global
// namespace.
double libm_exp10(double x) { return ::exp10(x); }
double libm_expm1(double x) { return std::expm1(x); }
double libm_sinh(double x) { return std::sinh(x); }
double libm_cosh(double x) { return std::cosh(x); }
double libm_tanh(double x) { return std::tanh(x); }

TEST(MathSweep, Exp) {
    const std::vector<uint32_t> hard = {
        0x337F2A79u, 0x337F2A7Du, 0x337F2A81u, 0x377EFF81u, 0x383A3EF1u, 0x38E69CC1u, 0x39C6BE5Bu, 0x3C517605u,
        0x3C540607u, 0x3C54A5F1u, 0x3D1A274Eu, 0x4001B249u, 0x40315B33u, 0xB3000000u, 0xB6E10025u, 0xB6EF0093u,
        0xB6F4FF99u, 0xBAE0E25Cu, 0xBBF0EDF1u, 0xC14A3A79u, 0xC15557D6u, 0xC15BEBCEu, 0xC16912CDu, 0xC2B2E798u,
        0xC2B699E9u, 0xC2B6A6A0u, 0xC2B6AB04u, 0xC2BFC2A5u, 0xC2BFCF5Cu, 0xC2BFD3C0u, 0xC2C8EB61u, 0xC2C8F818u,
        0xC2C8FC7Cu, 0xC2D2141Du, 0xC2D220D4u, 0xC2D22538u};
    // The ends are the first overflow, the first subnormal and the first zero result, then both
    // edges of the run that rounds to 1. 0x33800000 (2^-24) is the first word above that run and
    // 0xB3000001 the first below it, so their neighbours fall on both sides of each edge.
    expect_correctly_rounded({"exp", exp_word, libm_exp, mpfr_exp},
                             joined(hard, {0x42B17218u, 0xC2AEAC50u, 0xC2CFF1B5u, 0x33800000u, 0xB3000001u}));
}

TEST(MathSweep, Exp2) {
    const std::vector<uint32_t> hard = {
        0x33B81048u, 0x33B8104Bu, 0x33B8104Eu, 0x33B81051u, 0x33B8AA3Bu, 0x36879CF7u, 0x3A07857Cu, 0x3B429D37u,
        0x3C02A9ADu, 0x3C986A61u, 0x3C9D17E7u, 0x3CA37256u, 0x3CA7351Eu, 0x3DC9ABE2u, 0xB466D4CBu, 0xB52D1F9Au,
        0xB5D58443u, 0xB5E10F80u, 0xB5EC9680u, 0xB5EC98E4u, 0xB8D3D026u, 0xBAEC2B40u, 0xBCF3A937u, 0xBE1F29DEu,
        0xC0401371u, 0xC04ED9F8u, 0xC05455A1u, 0xC063DDD6u, 0xC302C56Cu, 0xC302D09Du, 0xC302D973u, 0xC302E446u,
        0xC30BEE28u, 0xC30BF959u, 0xC30C022Fu, 0xC30C0D02u};
    // The first three ends are 128, -126 and -150: the overflow, the last normal result 2^-126,
    // and the tie between zero and 2^-149.
    expect_correctly_rounded({"exp2", exp2_word, libm_exp2, mpfr_exp2},
                             joined(hard, {0x43000000u, 0xC2FC0000u, 0xC3160000u, 0x33B8AA3Bu, 0xB3B8AA3Bu}));
}

TEST(MathSweep, Exp10) {
    const std::vector<uint32_t> hard = {
        0x32DDA26Bu, 0x32DDA26Fu, 0x32DDA273u, 0x32DE5BD8u, 0x34D07615u, 0x35B1311Fu, 0x3772C43Eu, 0x3B7C6532u,
        0x3B85C4E0u, 0x3B88D81Du, 0x417D7F60u, 0x421A1E9Cu, 0xB25E5BD9u, 0xB326C4E3u, 0xB491EA4Du, 0xB4ADB2F3u,
        0xB4BB99ACu, 0xB7D171CDu, 0xBAAC4A50u, 0xBAC4C65Cu, 0xBEF7FFDCu, 0xBF1F1A04u, 0xBF230886u, 0xBF268BD5u,
        0xC21E20C5u, 0xC21E4238u, 0xC21E4D62u, 0xC2274981u, 0xC2276AF4u, 0xC227761Eu, 0xC230723Du, 0xC23093B0u,
        0xC2309EDAu, 0xC2399AF9u, 0xC239BC6Cu, 0xC239C796u};
    // Near zero 10^x is about 1 + x * ln 10, which meets the halfway points 1 + 2^-24 and 1 -
    // 2^-25 at x = 2^-24 / ln 10 and x = -2^-25 / ln 10. These are the last two ends, 0x32DE5BD9
    // and 0xB25E5BD9.
    expect_correctly_rounded({"exp10", exp10_word, libm_exp10, mpfr_exp10},
                             joined(hard, {0x421A209Bu, 0xC217B819u, 0xC2349E36u, 0x32DE5BD9u, 0xB25E5BD9u}));
}

TEST(MathSweep, Expm1) {
    const std::vector<uint32_t> hard = {
        0x33B400B5u, 0x33B400B8u, 0x33B400BBu, 0x33B400BEu, 0x33B504F3u, 0x34CA62C1u, 0x36322B1Bu, 0x3651CF72u,
        0x3651CF73u, 0x3651CF74u, 0x3651CF75u, 0x37B61385u, 0x3958FD6Fu, 0x395948FDu, 0x395A17D6u, 0x395A62F8u,
        0x3A254E7Au, 0x3B643F1Bu, 0x3C6329ACu, 0x3C64D89Eu, 0x3C663463u, 0x3C66E81Bu, 0x3DC252DDu, 0x4001B249u,
        0x40315B33u, 0x405E6AC3u, 0x4068677Au, 0x407938B3u, 0x40871195u, 0xB3800000u, 0xB675CBFCu, 0xB7CD36B0u,
        0xB7D95481u, 0xB7DE90FFu, 0xB7E8234Du, 0xBB7B3B6Cu};
    // The ends of the series (|x| = 1/2), -1 (from -17.33) and -18, overflow, and x itself.
    expect_correctly_rounded({"expm1", expm1_word, libm_expm1, mpfr_expm1},
                             joined(hard, {0x3F000000u, 0xBF000000u, 0xC18AA123u, 0xC1900000u, 0x42B17218u,
                                           0x33B504F4u, 0x33800000u, 0xB3800000u, 0x34000000u}));
}

// Odd function, yet both signs are swept: several hard words and the ends at 1/4 and at the
// overflow come in pairs that differ only in the top bit, so a slip in the sign handling shows
// here as well.
TEST(MathSweep, Sinh) {
    // The run 0x39E86E88 to 0x39E86E93 is twelve consecutive words, listed one by one because the
    // hard words get no neighbours added.
    const std::vector<uint32_t> hard = {
        0x39E86E88u, 0x39E86E89u, 0x39E86E8Au, 0x39E86E8Bu, 0x39E86E8Cu, 0x39E86E8Du, 0x39E86E8Eu, 0x39E86E8Fu,
        0x39E86E90u, 0x39E86E91u, 0x39E86E92u, 0x39E86E93u, 0x3A1285FFu, 0x3B36AA1Fu, 0x3D09C4D8u, 0x3F7DF258u,
        0x3F99144Cu, 0x4288942Bu, 0xBA1285FFu, 0xBA534CD0u, 0xBA534E4Fu, 0xBA534F13u, 0xBA535252u, 0xBA5356C1u,
        0xBA53618Cu, 0xBA7A84B2u, 0xBA7A8525u, 0xBA7A85B1u, 0xBA7A889Cu, 0xBA7A89A6u, 0xBA7A89AFu, 0xBB36AA1Fu,
        0xBD09C4D8u, 0xBF7DF258u, 0xBF99144Cu, 0xC288942Bu};
    // The series' end (1/4), overflow, x itself (from 2^-12), the skipped e^-a (e^a = 2^32).
    expect_correctly_rounded({"sinh", sinh_word, libm_sinh, mpfr_sinh},
                             joined(hard, {0x3E800000u, 0xBE800000u, 0x42B2D4FDu, 0xC2B2D4FDu, 0x39E89769u,
                                           0x39800000u, 0x41B17218u}));
}

TEST(MathSweep, Cosh) {
    const std::vector<uint32_t> hard = {
        0x39B4D163u, 0x39B4D1D5u, 0x39B4D1E9u, 0x39B4D200u, 0x39B4D21Au, 0x39B4D25Bu, 0x39B4D28Cu, 0x39B4D28Du,
        0x39B4D2A0u, 0x39B4D2B7u, 0x39B4D2BAu, 0x39B4D2FAu, 0x39B504F3u, 0x3A6F7750u, 0x3A87C3B6u, 0x3B43F588u,
        0x3D609528u, 0x4288942Bu, 0xB9B504F3u, 0xBA6F7750u, 0xBA87C3B6u, 0xBB43F588u, 0xBC1A66CDu, 0xBC204C88u,
        0xBC227AD9u, 0xBC227ADFu, 0xBC281820u, 0xBC28DAB0u, 0xBC2C9A43u, 0xBC2CC9B2u, 0xBC2E435Du, 0xBC3189ADu,
        0xBC36B09Au, 0xBC4AC787u, 0xBD609528u, 0xC288942Bu};
    // Near zero cosh x is about 1 + x^2 / 2, which reaches the halfway point 1 + 2^-24 at x =
    // 2^-11.5. That is why 0x39B504F4 is the first word whose result leaves 1, while 0x39B504F3 is
    // among the hard words.
    expect_correctly_rounded({"cosh", cosh_word, libm_cosh, mpfr_cosh},
                             joined(hard, {0x42B2D4FDu, 0xC2B2D4FDu, 0x39B504F4u, 0x39800000u, 0x41B17218u}));
}

TEST(MathSweep, Tanh) {
    const std::vector<uint32_t> hard = {
        0x39B84357u, 0x39B84359u, 0x39B8435Bu, 0x39B8435Du, 0x39B8435Fu, 0x39B84361u, 0x3AC37DE2u, 0x3CD41B91u,
        0x3D7C3055u, 0x3EEE0566u, 0x3F00C51Au, 0x3F0170E0u, 0x3F02A5F0u, 0x3F03FDE7u, 0x3F04176Eu, 0x3F0475BCu,
        0x40ACB4D0u, 0x40C5E8CAu, 0xBAAC4559u, 0xBAAC46B1u, 0xBAB4A8E7u, 0xBAB4ADBEu, 0xBAB4AF5Du, 0xBABC5F14u,
        0xBAC37DE2u, 0xBCD41B91u, 0xBD7C3055u, 0xBEEE0566u, 0xBF5710E4u, 0xBF59E84Du, 0xBF5AE1DEu, 0xBF5BABA3u,
        0xBF5CE026u, 0xBF5EED98u, 0xC0ACB4D0u, 0xC0C5E8CAu};
    // For large x tanh x is about 1 - 2 * e^(-2x), which reaches the halfway point 1 - 2^-25 at x
    // = 13 * ln 2, about 9.0109: the word 0x41102CB4. Near zero it is about x - x^3 / 3, and that
    // term reaches half a unit in the last place at 0x39B89BA3.
    expect_correctly_rounded({"tanh", tanh_word, libm_tanh, mpfr_tanh},
                             joined(hard, {0x41102CB4u, 0xC1102CB4u, 0x3E800000u, 0xBE800000u, 0x39B89BA3u,
                                           0x39800000u}));
}

}  // namespace
