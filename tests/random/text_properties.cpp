// SPDX-License-Identifier: MIT
// Properties of the text functions over random words and texts: the formatter's value against
// strtod for every fraction digit count, its buffer rules at every size, and the parser's sign
// and blank rules on the formatter's output and on random digit strings.
#include <gtest/gtest.h>

#include <string>

#include "ieee32/ieee32.h"
#include "support/failures.hpp"
#include "support/generators.hpp"
#include "support/text_checks.hpp"
#include "support/words.hpp"

namespace {

// Finite words mostly, every exponent, with the specials now and then.
uint32_t random_word(test::Random &rng) {
    switch (rng.below(8)) {
        case 0: return test::edge_words_sample(rng);
        default: return rng.bits32();
    }
}

TEST(TextProperties, FormatterValueWithinItsErrorForEveryDigitCount) {
    test::Random rng{test::seed() + 3};
    test::Failures<std::string> failures;
    for (int i = 0; i < 20000; ++i) {
        const uint32_t x = random_word(rng);
        const auto width = static_cast<uint16_t>(rng.below(8));
        for (uint16_t n = 0; n <= 18; ++n) {
            if (std::string e = test::check_formatter_value(x, width, n); !e.empty()) failures.add(e);
        }
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe(test::line);
}

TEST(TextProperties, FormatterBufferRulesAtEverySize) {
    test::Random rng{test::seed() + 4};
    test::Failures<std::string> failures;
    for (int i = 0; i < 3000; ++i) {
        const uint32_t x = random_word(rng);
        const auto width = static_cast<uint16_t>(rng.below(45));
        const auto n = static_cast<uint16_t>(rng.below(21));
        for (size_t size = 0; size <= 70; ++size) {
            if (std::string e = test::check_formatter_buffer(x, size, width, n); !e.empty()) failures.add(e);
        }
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe(test::line);
}

TEST(TextProperties, ParserSignAndBlankRules) {
    test::Random rng{test::seed() + 5};
    test::Failures<std::string> failures;
    const char alphabet[] = "0123456789..+- eE";
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (i % 2 == 0) {
            char buffer[64];
            ieee32_to_str(buffer, sizeof buffer, random_word(rng), static_cast<uint16_t>(rng.below(6)),
                          static_cast<uint16_t>(rng.below(19)));
            text = buffer;
        } else {
            for (uint32_t k = rng.below(30); k > 0; --k) text += alphabet[rng.below(sizeof alphabet - 1)];
        }
        if (std::string e = test::check_parser(text); !e.empty()) failures.add(e);
    }
    EXPECT_TRUE(failures.empty()) << "seed " << test::seed() << "\n" << failures.describe(test::line);
}

// Texts without fraction digits read back exactly as ll_to_ieee32 of their integer.
TEST(TextProperties, IntegerTextsReadBackThroughTheIntegerConversion) {
    test::Random rng{test::seed() + 6};
    for (int i = 0; i < 200000; ++i) {
        const int64_t n = static_cast<int64_t>(rng.next()) >> rng.below(63);
        const std::string text = std::to_string(n);
        SCOPED_TRACE(text);
        EXPECT_EQ(test::hex(str_to_ieee32(text.c_str())), test::hex(ll_to_ieee32(n)));
        if (HasFailure()) break;
    }
}

}  // namespace
