// SPDX-License-Identifier: MIT
// ieee32_from_chars against strtof, the C library's correctly rounded reader: the same word
// (a NaN being 0x7FC00000) and the same end of the number, on random texts (as many as
// IEEE32_RANDOM_PAIRS, split over the hardware threads) and on the hard cases: the halfway
// point between every pair of neighbouring words in a random sample written out exactly,
// with hundreds of digits, and the texts just below and above it; long runs of zeros and
// nines; exponents at and past the limits; the subnormal boundary.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "ieee32/ieee32.h"
#include "support/generators.hpp"
#include "support/sweep.hpp"
#include "support/words.hpp"

namespace {

struct Reading {
    uint32_t word;
    size_t length;  // characters taken
    int ec;
};

Reading mine(const std::string &text) {
    uint32_t w = 0xDEADBEEFu;
    const ieee32_from_chars_result r = ieee32_from_chars(text.data(), text.data() + text.size(), &w);
    return {w, static_cast<size_t>(r.ptr - text.data()), r.ec};
}

// strtof's reading of a text that starts with neither a blank nor a hexadecimal prefix.
Reading reference(const std::string &text) {
    char *end = nullptr;
    const float f = std::strtof(text.c_str(), &end);
    const auto length = static_cast<size_t>(end - text.c_str());
    if (length == 0) return {0xDEADBEEFu, 0, IEEE32_INVALID_ARGUMENT};
    const uint32_t w = test::is_nan(test::word(f)) ? 0x7FC00000u : test::word(f);
    // Out of range: a finite text read as an infinity, or a non-zero one read as a zero.
    const bool infinite = (w & 0x7FFFFFFFu) == 0x7F800000u;
    const bool word_text = text.find_first_of("iInN") != std::string::npos;
    bool nonzero = false;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == 'e' || text[i] == 'E') break;
        nonzero = nonzero || (text[i] >= '1' && text[i] <= '9');
    }
    const bool out = !word_text && (infinite || ((w & 0x7FFFFFFFu) == 0 && nonzero));
    return {w, length, out ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
}

std::string describe(const std::string &text, const Reading &got, const Reading &want) {
    std::string shown = text.size() > 200 ? text.substr(0, 100) + "..." + text.substr(text.size() - 100) : text;
    return "'" + shown + "': got " + test::hex(got.word) + " after " + std::to_string(got.length) + " (ec " +
           std::to_string(got.ec) + "), strtof " + test::hex(want.word) + " after " + std::to_string(want.length) +
           " (ec " + std::to_string(want.ec) + ")";
}

// Failures kept across threads: the count and the first few.
struct Failures {
    std::mutex lock;
    uint64_t count = 0;
    std::vector<std::string> first;

    void check(const std::string &text) {
        const Reading got = mine(text), want = reference(text);
        const bool same = got.length == want.length && got.ec == want.ec &&
                          (want.ec == IEEE32_INVALID_ARGUMENT || got.word == want.word);
        if (same) return;
        const std::lock_guard<std::mutex> guard(lock);
        ++count;
        if (first.size() < 16) first.push_back(describe(text, got, want));
    }
    std::string report() const {
        std::string s;
        for (const std::string &f : first) s += f + "\n";
        return s;
    }
};

// The exact decimal text of m * 2^k, in base 10^9 limbs: every binary fraction has a finite
// decimal expansion, m * 5^-k / 10^-k for k < 0.
std::string exact_decimal(uint64_t m, int k) {
    std::vector<uint32_t> limbs{static_cast<uint32_t>(m % 1000000000u), static_cast<uint32_t>(m / 1000000000u % 1000000000u),
                                static_cast<uint32_t>(m / 1000000000u / 1000000000u)};
    auto multiply = [&](uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t &l : limbs) {
            const uint64_t t = uint64_t{l} * factor + carry;
            l = static_cast<uint32_t>(t % 1000000000u);
            carry = t / 1000000000u;
        }
        while (carry != 0) {
            limbs.push_back(static_cast<uint32_t>(carry % 1000000000u));
            carry /= 1000000000u;
        }
    };
    for (int i = 0; i < k; ++i) multiply(2);
    for (int i = 0; i < -k; ++i) multiply(5);
    std::string digits;
    for (size_t i = limbs.size(); i-- > 0;) {
        std::string piece = std::to_string(limbs[i]);
        digits += std::string(9 - piece.size(), '0') + piece;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (k >= 0) return digits;
    const auto places = static_cast<size_t>(-k);
    if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
    digits.insert(digits.size() - places, ".");
    return digits;
}

// The halfway point above the finite non-negative word w, exactly: (2M + 1) * 2^(E - 1) for w
// = M * 2^E.
std::string halfway_above(uint32_t w) {
    const uint32_t e = test::exponent_of(w);
    const uint64_t m = e == 0 ? (w & 0x7FFFFFu) : ((w & 0x7FFFFFu) | 0x800000u);
    const int k = (e == 0 ? 1 : static_cast<int>(e)) - 150;
    return exact_decimal(2 * m + 1, k - 1);
}

std::string random_digits(test::Random &random, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + random.next() % 10);
    return s;
}

// A random text of the grammar (and now and then of none): a sign, digits around a '.', an
// exponent that puts the value anywhere from below the subnormals to beyond the range, and a
// character after it.
std::string random_text(test::Random &random) {
    std::string text;
    const uint64_t r = random.next();
    if (r % 8 == 0) text += '-';
    if (r % 8 == 1) text += '+';
    const uint64_t shape = (r >> 3) % 16;
    const auto digits = static_cast<size_t>(shape < 10 ? 1 + (r >> 8) % 9 : shape < 14 ? 1 + (r >> 8) % 25 : 1 + (r >> 8) % 400);
    if ((r >> 20) % 4 == 0) text += std::string(static_cast<size_t>((r >> 22) % 30), '0');
    std::string body = random_digits(random, digits);
    const uint64_t point = (r >> 28) % 4;
    if (point == 1) {
        body.insert(static_cast<size_t>((r >> 30) % (body.size() + 1)), ".");
    } else if (point == 2) {
        body = std::string("0.").append(static_cast<size_t>((r >> 30) % 50), '0') + body;
    }
    text += body;
    const uint64_t x = random.next();
    if (x % 3 != 0) {
        text += (x >> 2) % 2 == 0 ? 'e' : 'E';
        const uint64_t sign = (x >> 3) % 3;
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        text += std::to_string((x >> 5) % ((x >> 40) % 8 == 0 ? 100000 : 60));
    }
    const char tails[] = {'\0', 'x', '.', 'e', '5', ' ', '-'};
    if (const char tail = tails[(x >> 50) % sizeof tails]; tail != '\0') text += tail;
    return text;
}

TEST(FromChars, RandomTextsMatchStrtof) {
    const uint64_t count = test::random_pairs();
    const uint64_t seed = test::seed();
    Failures failures;
    test::parallel_for(count, [&](uint64_t begin, uint64_t end) {
        test::Random random{seed ^ (begin * 0x9E3779B97F4A7C15u)};
        for (uint64_t i = begin; i < end; ++i) failures.check(random_text(random));
    });
    std::cout << count << " random texts, " << failures.count << " differ from strtof (seed " << seed << ")\n";
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

// The halfway points of a sample of words across every exponent field, and the texts a
// digit below and above them: ties go to even, the others to their side.
TEST(FromChars, HalfwayPointsWrittenOutExactly) {
    const uint64_t seed = test::seed();
    Failures failures;
    test::parallel_for(255, [&](uint64_t begin, uint64_t end) {
        test::Random random{seed + begin};
        for (uint64_t e = begin; e < end; ++e) {
            for (int i = 0; i < 256; ++i) {
                const uint32_t fraction = i < 4 ? (i == 0 ? 0u : i == 1 ? 0x7FFFFFu : i == 2 ? 1u : 0x400000u)
                                                : static_cast<uint32_t>(random.next() & 0x7FFFFFu);
                const uint32_t w = static_cast<uint32_t>(e << 23) | fraction;
                if (w >= 0x7F800000u) continue;
                const std::string half = halfway_above(w);
                failures.check(half);
                failures.check("-" + half);
                failures.check(half + "000000000000000000000000000000000001");
                std::string below = half;
                // One unit less in the last digit: the last digit of a halfway point is a 5.
                below.back() = '4';
                failures.check(below + std::string(200, '9'));
                failures.check(half + "e0");
            }
        }
    });
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

// The significant digits of a decimal text ("0.00123" gives "123") and the exponent of the
// point before them (0.123 * 10^-2).
struct Significant {
    std::string digits;
    long point;
};

Significant significant(const std::string &text) {
    const size_t dot = text.find('.');
    const std::string integer = text.substr(0, dot), all = dot == std::string::npos ? text : integer + text.substr(dot + 1);
    const size_t first = all.find_first_not_of('0');
    std::string digits = all.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, static_cast<long>(integer.size()) - static_cast<long>(first)};
}

// digits * 10^exponent, written as "digitsEexponent".
std::string scientific(const std::string &digits, long exponent) { return digits + "e" + std::to_string(exponent); }

// The decimal digits of digits + 1.
std::string plus_one(std::string digits) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) return "1" + digits;
    ++digits[i - 1];
    return digits;
}

// Where the reader rounds one product, its choices sit at a halfway point's digits: every
// halfway point's first k significant digits (k = 1 .. 21) and one unit more in the last of
// them, which lie just below and just above it, with as many digits as the product takes, one
// or two fewer and one or two more (then the text's digits are cut and w and w + 1 are
// rounded); the exact halfway points with up to 19 digits, plain and with zeros after them (a
// tie that the product cannot see); and the same with the decimal exponent at each end of the
// table, from words of every exponent field.
TEST(FromChars, HalfwayPointsCutToFewDigits) {
    const uint64_t seed = test::seed();
    Failures failures;
    test::parallel_for(255, [&](uint64_t begin, uint64_t end) {
        test::Random random{seed + 7 * begin};
        for (uint64_t e = begin; e < end; ++e) {
            for (int i = 0; i < 64; ++i) {
                const uint32_t fraction = i < 4 ? (i == 0 ? 0u : i == 1 ? 0x7FFFFFu : i == 2 ? 1u : 0x400000u)
                                                : static_cast<uint32_t>(random.next() & 0x7FFFFFu);
                const uint32_t w = static_cast<uint32_t>(e << 23) | fraction;
                if (w >= 0x7F800000u) continue;
                const Significant half = significant(halfway_above(w));
                for (size_t k = 1; k <= 21 && k <= half.digits.size(); ++k) {
                    const std::string cut = half.digits.substr(0, k);
                    const long exponent = half.point - static_cast<long>(k);
                    failures.check(scientific(cut, exponent));
                    failures.check(scientific(plus_one(cut), exponent));
                    failures.check(std::string("-").append(scientific(cut, exponent)));
                    failures.check(scientific(cut + "000000001", exponent - 9));
                }
                if (half.digits.size() <= 19) {
                    for (size_t zeros : {0u, 1u, 5u, 18u}) {
                        failures.check(scientific(half.digits + std::string(zeros, '0'), half.point - static_cast<long>(half.digits.size() + zeros)));
                    }
                }
            }
        }
    });
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

// The limits of the product's inputs: significands around 2^24, 2^32 and 2^64 and with 17 to
// 21 digits, and decimal exponents that put the last digit at 10^-65 .. 10^-62 and
// 10^37 .. 10^40, where the value is beyond the range or at its edge.
TEST(FromChars, ProductLimits) {
    Failures failures;
    std::vector<std::string> significands;
    const uint64_t bases[] = {uint64_t{1} << 24, uint64_t{1} << 25, uint64_t{1} << 32, uint64_t{1} << 53, 999999999,
                              1000000000, 999999999999999999, 1000000000000000000, 9999999999999999999u,
                              0xFFFFFFFFFFFFFFFFu};
    for (uint64_t base : bases) {
        for (int delta = -2; delta <= 2; ++delta) significands.push_back(std::to_string(base + static_cast<uint64_t>(delta)));
    }
    significands.push_back("18446744073709551616");   // 2^64
    significands.push_back("18446744073709551617");
    significands.push_back("100000000000000000000");  // 21 digits
    significands.push_back("123456789012345678901");
    test::Random random{test::seed()};
    for (size_t n = 1; n <= 21; ++n) {
        for (int i = 0; i < 20; ++i) significands.push_back(std::to_string(1 + random.next() % 9).append(random_digits(random, n - 1)));
    }
    for (const std::string &d : significands) {
        for (long q = -70; q <= 45; ++q) failures.check(scientific(d, q));
        // The last digit at the table's ends, whatever the length.
        for (long q : {-65L, -64L, -63L, -62L, 37L, 38L, 39L, 40L}) {
            failures.check(scientific(d, q));
            failures.check("0." + d + "e" + std::to_string(q + static_cast<long>(d.size())));
        }
    }
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

TEST(FromChars, HardCases) {
    Failures failures;
    const std::vector<std::string> texts = {
        "0", "-0", "0.0", "0e999999999999", "0e-99999", ".0", "0.", "+0", "00000000000000000000000000000001",
        "1", "1.5", "3.4028235e38", "3.4028236e38", "340282356779733661637539395458142568447",
        "340282356779733661637539395458142568448", "340282356779733661637539395458142568449",
        "3.40282356779733661637539395458142568448e38", "1e38", "1e39", "9.99999e38", "1e40",
        "1e-38", "1.17549435e-38", "1.1754942e-38", "1.4e-45", "1.401298464324817e-45", "7e-46",
        "7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46",
        "7.006492321624085354618647916449580656401309709382578858785341419448955413429304e-46",
        "7.006492321624085354618647916449580656401309709382578858785341419448955413429302e-46",
        "7.0064923216240854e-46", "7.0064923216240853e-46", "1e-46", "1e-45", "2.1019476964872256e-45",
        "1e-50", "1e-400", "1e-2147483649", "1e2147483648", "1e99999999999999999999999999",
        "1e-99999999999999999999999", "0.000000000000000000000000000000000000000000000000001e51",
        "1000000000000000000000000000000000000000e-1", "16777216.5", "16777217", "16777217.0000000000001",
        "16777218.99999999999999999", "0.1", "0.2", "0.3", "0.9", "1e10", "1e-10", "1234567e-10",
        "1234567e10", "12345678e10", "9999999e10", "9999999e-10", "1e11", "8388608.5", "8388609.5",
        "inf", "INF", "-Infinity", "infinit", "infinityx", "nan", "NaN", "-nan", "nan(123abc_)", "nan(",
        "nan(12", "nan()", "+nan", "infx", "in", "na", ".", "-", "+", "e5", ".e5", "-.5", "+.5e-1",
        "5.", "5.e3", "5e", "5e+", "5e-", "5ex", "5E3", "1.2.3", "--1", "+-1", "1,5",
        "0.999999999999999999999999999999999999999999999999999999999999999999999999999",
        "9999999999999999999999999999999999999999999999999999999999999999999999999999999e-80",
    };
    for (const std::string &t : texts) failures.check(t);
    for (size_t n : {1u, 50u, 113u, 114u, 300u, 5000u}) {
        failures.check(std::string("1").append(n, '0'));
        failures.check(std::string("1").append(n, '0') + "e-" + std::to_string(n));
        failures.check(std::string("0.").append(n, '0') + "1e" + std::to_string(n));
        failures.check(std::string(n, '9'));
        failures.check(std::string("0.").append(n, '9'));
        failures.check(std::string("1.").append(n, '0') + "1");
        failures.check(std::string("8388608.5").append(n, '0') + "1");
        failures.check(std::string("8388608.4").append(n, '9'));
    }
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

// Every word's shortest round-trip text (printf's %.9g reads back exactly; %.8g and %.7g
// too where the word has such a text) reads back, on a stride over all words.
TEST(FromChars, PrintedWordsReadBack) {
    Failures failures;
    const uint64_t stride = 4099ull * test::sweep_stride();
    test::parallel_for((uint64_t{1} << 32) / stride + 1, [&](uint64_t begin, uint64_t end) {
        for (uint64_t i = begin; i < end; ++i) {
            const auto w = static_cast<uint32_t>(i * stride);
            if ((w & 0x7FFFFFFFu) >= 0x7F800000u) continue;
            for (int precision : {6, 7, 8, 9}) {
                char text[64];
                std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(test::value(w)));
                failures.check(text);
            }
        }
    });
    EXPECT_EQ(failures.count, 0u) << failures.report();
}

}  // namespace
