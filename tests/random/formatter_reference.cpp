// SPDX-License-Identifier: MIT
// ieee32_to_str against a reference formatter that computes the same digits another way (64-bit
// division, the large integer parts by decimal string arithmetic) and lays them out with
// snprintf: the text
// and the return must be the same byte for byte, over random words, every size from 0 to 70,
// SIZE_MAX, and widths up to 65535.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ieee32/ieee32.h"
#include "support/generators.hpp"
#include "support/words.hpp"

namespace {

// Decimal digit strings, most significant first.
std::string decimal(uint64_t v) { return std::to_string(v); }

// Works from the last digit up with a carry of at most 1, since 2 * 9 + 1 = 19: "95" leaves "90"
// with a carry, which becomes "190".
std::string doubled(const std::string &s) {
    std::string out(s.size(), '0');
    int carry = 0;
    for (size_t i = s.size(); i-- > 0;) {
        const int d = 2 * (s[i] - '0') + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    return carry ? "1" + out : out;
}

// Trailing nines turn to zeros until another digit takes the carry: "199" gives "200". All nines
// grow by a digit: "99" gives "100".
std::string incremented(std::string s) {
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return "1" + s;
}

// The formatter's documented computation, written out with the library's public arithmetic.
size_t reference(char *buf, size_t size, uint32_t x, uint16_t width, uint16_t digits) {
    if (size == 0) return 0;
    // snprintf returns an int, and POSIX lets it fail for a size above INT_MAX, so SIZE_MAX cannot
    // be passed through.
    const size_t room_limit = std::min<size_t>(size, INT_MAX);
    const char *word = test::is_nan(x) ? "NaN" : x == 0x7F800000u ? "Inf" : x == 0xFF800000u ? "-Inf" : nullptr;
    if (word) {
        std::snprintf(buf, room_limit, "%s", word);
        // Counts what was stored, not the full word: "-Inf" in 3 bytes is "-I" and returns 2.
        return std::strlen(buf);
    }
    char *start = buf;
    size_t room = size;
    // The test is on the sign bit, so a negative zero gets its '-' too. With size 1 the only byte
    // belongs to the terminator.
    if (x >> 31) {
        x &= 0x7FFFFFFFu;
        if (size != 1) {
            *start++ = '-';
            --room;
        }
    }
    // 10^18 still fits a signed 64-bit integer, which ll_to_ieee32 takes.
    const uint32_t n = std::min<uint32_t>(digits, 18);
    uint64_t scale = 1;
    for (uint32_t i = 0; i < n; ++i) scale *= 10;
    const uint32_t scale_word = ll_to_ieee32(static_cast<int64_t>(scale));
    // 0x3F000000 is 0.5. Product and sum are each rounded to a word, and those roundings show in
    // the digits, so wider arithmetic here would give other text.
    const uint32_t t = ieee32_add_u(ieee32_mul_u(x, scale_word), 0x3F000000u);
    std::string integer_digits;
    uint64_t fraction;
    // 0x5F000000 is 2^63; below it the truncation fits int64_t. 1.5 with 2 digits gives 150.5,
    // then 150, split into 1 and 50.
    if (t < 0x5F000000u) {
        const auto v = static_cast<uint64_t>(ieee32_to_ll(t));
        integer_digits = decimal(v / scale);
        fraction = v % scale;
    } else {
        const uint32_t e = test::exponent_of(x);
        // From exponent field 150 up the value is an integer, the 24-bit significand times 2^(e -
        // 150), so field 152 doubles twice.
        if (e >= 150) {
            integer_digits = decimal((x & 0x7FFFFFu) | 0x800000u);
            for (uint32_t k = 150; k < e; ++k) integer_digits = doubled(integer_digits);
        } else {
            integer_digits = decimal(static_cast<uint64_t>(ieee32_to_ll(x)));
        }
        uint32_t rest = 0;
        // Setting the sign bit of the truncated value makes the addition a subtraction, leaving
        // the part after the point.
        if (e < 150) rest = ieee32_add_u(x, ll_to_ieee32(ieee32_to_ll(x)) | 0x80000000u);
        fraction = static_cast<uint64_t>(ieee32_to_ll(ieee32_add_u(ieee32_mul_u(rest, scale_word), 0x3F000000u)));
        // Keeps fraction below scale, so that it prints in exactly n digits.
        if (fraction >= scale) {
            fraction -= scale;
            integer_digits = incremented(integer_digits);
        }
    }
    // The width counts integer digits only, without the sign, point or fraction.
    const size_t padded = std::max<size_t>({width, 1, integer_digits.size()});
    const std::string zeros(padded - integer_digits.size(), '0');
    // The fraction needs its leading zeros: 5 of 100 prints as "05". With n = 0 the point is left
    // out as well.
    const int len = n ? std::snprintf(start, std::min(room, room_limit), "%s%s.%0*llu", zeros.c_str(),
                                      integer_digits.c_str(), static_cast<int>(n),
                                      static_cast<unsigned long long>(fraction))
                      : std::snprintf(start, std::min(room, room_limit), "%s%s", zeros.c_str(),
                                      integer_digits.c_str());
    const auto length = static_cast<size_t>(len);
    // Integer digits that don't fit beside the terminator return size itself. A cut fraction
    // returns the characters stored: "001.50000" in 6 bytes is "001.5" and returns 5.
    if (padded >= room) return size;
    return static_cast<size_t>(start - buf) + std::min(length, room - 1);
}

// Both formatters into buffers of `size` (the real buffers `room` long, for SIZE_MAX); the
// first difference, or "".
std::string compare(uint32_t x, size_t size, size_t room, uint16_t width, uint16_t digits) {
    // The filler and the extra byte make a write beyond the terminator or the buffer's end show up
    // as a difference.
    std::vector<char> mine(room + 1, '\x5A'), theirs(room + 1, '\x5A');
    const size_t got = ieee32_to_str(mine.data(), size, x, width, digits);
    const size_t want = reference(theirs.data(), size, x, width, digits);
    if (got == want && mine == theirs) return "";
    return test::hex(x) + " size " + std::to_string(size) + " width " + std::to_string(width) +
           " digits " + std::to_string(digits) + ": '" + std::string(mine.data(), std::min(room, std::strlen(mine.data()))) +
           "' returned " + std::to_string(got) + ", reference '" +
           std::string(theirs.data(), std::min(room, std::strlen(theirs.data()))) + "' returned " + std::to_string(want);
}

// Width, then digits. 19 and 65535 go past the limit of 18 digits, and 40 is one more than the 39
// integer digits of the largest finite word.
constexpr uint16_t shapes[][2] = {{3, 5}, {0, 0}, {1, 18}, {0, 19}, {12, 2}, {1, 9}, {40, 1}, {0, 65535}};

TEST(FormatterReference, RandomWordsInRoomyBuffers) {
    test::Random rng{test::seed()};
    size_t failures = 0;
    const uint64_t words = test::random_pairs() / 1000;  // 10^5 by default
    for (uint64_t i = 0; i < words && failures < 10; ++i) {
        const uint32_t x = i % 4 == 0 ? test::edge_words_sample(rng) : rng.bits32();
        for (const auto &shape : shapes) {
            const std::string why = compare(x, 128, 128, shape[0], shape[1]);
            if (!why.empty()) {
                ADD_FAILURE() << why;
                ++failures;
            }
        }
    }
}

TEST(FormatterReference, EverySizeFromZeroTo70) {
    test::Random rng{test::seed() + 1};
    size_t failures = 0;
    const uint64_t words = test::random_pairs() / 100000 + 20;  // 1020 by default
    for (uint64_t i = 0; i < words && failures < 10; ++i) {
        const uint32_t x = i % 2 == 0 ? test::edge_words_sample(rng) : rng.bits32();
        for (const auto &shape : shapes) {
            // The longest text of these shapes is 59 characters, so the sizes run from no room at
            // all, through every cut, to room to spare.
            for (size_t size = 0; size <= 70; ++size) {
                const std::string why = compare(x, size, 70, shape[0], shape[1]);
                if (!why.empty()) {
                    ADD_FAILURE() << why;
                    ++failures;
                }
            }
        }
    }
}

TEST(FormatterReference, LargestSizeAndWidth) {
    test::Random rng{test::seed() + 2};
    for (int i = 0; i < 200; ++i) {
        const uint32_t x = i % 2 == 0 ? test::edge_words_sample(rng) : rng.bits32();
        // The size claims far more than the 128 bytes present, which suffice: this shape needs at
        // most 46 characters and a terminator.
        EXPECT_EQ(compare(x, SIZE_MAX, 128, 3, 5), "");
        EXPECT_EQ(compare(x, 65535 + 64, 65535 + 64, 65535, 7), "");
        // 65535 digits and the terminator just fit a positive number; a '-' takes one byte, and
        // the return becomes size.
        EXPECT_EQ(compare(x, 65535 + 1, 65535 + 1, 65535, 0), "") << "integer digits cut by one";
    }
}

}  // namespace
