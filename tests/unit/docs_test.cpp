// SPDX-License-Identifier: MIT
// Runs every example row of docs/reference.md: `| \`call\` | \`ieee32\` | \`IEEE 754\` | why |`.
// The ieee32 column must be what the library returns, and the IEEE 754 column what the
// machine's own arithmetic, strtof or printf give for the same bits.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ieee32/ieee32.h"
#include "support/words.hpp"

namespace {

// Replays the documented example calls against the library. Each line of the reference document
// that parses as an example becomes a record holding the call as written, its function name, its
// split arguments and the two expected results. The test then picks a branch by function name,
// runs the library on the arguments and computes a second answer from the machine's arithmetic or
// the C library. Both answers are formatted as the table writes them and compared as strings, so
// spelling matters as much as value. A new documented function needs a branch in evaluate before
// its rows can pass.
struct Example {
    std::string call, function, library, ieee;
    std::vector<std::string> arguments;
};

// Commas split only outside double quotes, and spaces are dropped only there, so a string argument
// keeps both, along with its quotes. `0x40490E56, 3, 5` gives three pieces without spaces. The
// last piece has no comma after it and is pushed after the loop, unless it is empty, so a call
// with empty parentheses gives no arguments.
std::vector<std::string> split_arguments(const std::string &text) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            out.push_back(current);
            current.clear();
        } else if (c != ' ' || quoted) {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// A row is `| \`name(arguments)\` | \`ieee32\` | \`IEEE 754\` | why |`; the three code cells are
// read up to each "` |" in turn. (A scan of its own, not <regex>: GCC 12 warns inside <regex>
// under the sanitizers.)
bool read_row(const std::string &line, Example &out) {
    std::string cells[3];
    size_t at = 0;
    for (std::string &cell : cells) {
        // The header and separator rows of a table, and ordinary prose, have no backtick at this
        // position and are turned away here.
        if (line.compare(at, 3, "| `") != 0) return false;
        const size_t end = line.find("` |", at + 3);
        if (end == std::string::npos) return false;
        cell = line.substr(at + 3, end - at - 3);
        // Stops on the `|` itself, because the bar that closes one cell also opens the next. For a
        // line starting "| `f(1)` | ", the closing backtick is at 7, the cell is the 4 characters
        // from 3, and the next cell is matched from 9.
        at = end + 2;
    }
    const std::string &call = cells[0];
    size_t name_end = 0;
    // The cast keeps a byte above 127, as in UTF-8 text, from reaching isalnum as a negative
    // value, for which its behaviour is undefined.
    while (name_end < call.size() && (std::isalnum(static_cast<unsigned char>(call[name_end])) || call[name_end] == '_')) {
        ++name_end;
    }
    // The size test comes before the index, so a cell that is all name is refused without reading
    // past its end. Requiring both parentheses also means the call has at least name_end + 2
    // characters, which keeps the length subtracted below from wrapping.
    if (name_end == 0 || name_end >= call.size() || call[name_end] != '(' || call.back() != ')') return false;
    // The search for "` |" runs past inner backticks, so a cell with two code spans, such as "`a`
    // or `b`", would arrive as one text with backticks inside. Such a row is not an example.
    if (cells[1].find('`') != std::string::npos || cells[2].find('`') != std::string::npos) return false;
    // Passes on what stands between the parentheses: for "f(1)" name_end is 1, so one character is
    // taken from index 2.
    out = {call, call.substr(0, name_end), cells[1], cells[2],
           split_arguments(call.substr(name_end + 1, call.size() - name_end - 2))};
    return true;
}

// Lines that do not parse are passed over without a message, and a document that cannot be opened
// gives an empty list. The minimum count in the test below is what turns either into a failure
// when too few rows remain.
std::vector<Example> read_examples() {
    std::ifstream in(IEEE32_DOCS_PATH);
    std::vector<Example> examples;
    for (std::string line; std::getline(in, line);) {
        Example example;
        if (read_row(line, example)) examples.push_back(example);
    }
    return examples;
}

// Base 16 accepts the text with or without its 0x prefix. Text that does not start with a number
// makes stoul throw, which ends the test as a failure.
uint32_t word_arg(const std::string &text) { return static_cast<uint32_t>(std::stoul(text, nullptr, 16)); }
// Drops the first and last characters without looking at them, so the argument must really be
// quoted.
std::string unquote(const std::string &text) { return text.substr(1, text.size() - 2); }
std::string quote(const std::string &text) { return "\"" + text + "\""; }

// The exact binary value printed with %.*f, its integer part zero-padded to the width.
std::string printf_reference(uint32_t x, int width, int digits) {
    char text[512];
    // Widening a float to double is exact, so printf sees the very value the word holds.
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(test::value(x)));
    std::string s = text;
    // Padding goes after the sign: -3.1415 with width 3 and 5 digits is printed as "-3.14150", has
    // one integer digit, and gets two zeros at index 1 to become "-003.14150".
    const size_t start = s[0] == '-' ? 1 : 0;
    // Infinities and NaNs are printed as letters and take no zero padding.
    if (s.find_first_not_of("0123456789.-") != std::string::npos) return s;
    // With no fraction digits there is no '.', find returns npos, and the minimum falls back to
    // the end of the string.
    const size_t integer_digits = std::min(s.find('.'), s.size()) - start;
    // At least one integer digit is always printed, so a width of 0 never passes this test and the
    // subtraction below cannot go under zero.
    if (integer_digits < static_cast<size_t>(std::max(width, 1)))
        s.insert(start, static_cast<size_t>(width) - integer_digits, '0');
    return s;
}

// The function's result and the IEEE 754 reference, both as they are written in the table.
std::pair<std::string, std::string> evaluate(const Example &e) {
    // Arguments are indexed without a count check, so a row has to supply as many as its function
    // takes.
    const auto &a = e.arguments;
    // The machine's NaN may differ in sign and payload between targets, so the reference is
    // reduced to the text "NaN". The library's side goes through hex directly, so its NaN is held
    // to the exact word in the table.
    const auto word_or_nan = [](float f) { return std::isnan(f) ? std::string("NaN") : test::hex(test::word(f)); };
    if (e.function == "ieee32_add_u")
        return {test::hex(ieee32_add_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) + test::value(word_arg(a[1])))};
    if (e.function == "ieee32_mul_u")
        return {test::hex(ieee32_mul_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) * test::value(word_arg(a[1])))};
    if (e.function == "ieee32_inv_u")
        return {test::hex(ieee32_inv_u(word_arg(a[0]))), word_or_nan(1.0f / test::value(word_arg(a[0])))};
    if (e.function == "ieee32_sub_u")
        return {test::hex(ieee32_sub_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) - test::value(word_arg(a[1])))};
    if (e.function == "ieee32_div_u")
        return {test::hex(ieee32_div_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) / test::value(word_arg(a[1])))};
    if (e.function == "ieee32_sqrt_u")
        return {test::hex(ieee32_sqrt_u(word_arg(a[0]))), word_or_nan(std::sqrt(test::value(word_arg(a[0]))))};
    // IEEE 754's contract: the same references.
    if (e.function == "ieee32_fadd_u")
        return {test::hex(ieee32_fadd_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) + test::value(word_arg(a[1])))};
    if (e.function == "ieee32_fsub_u")
        return {test::hex(ieee32_fsub_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) - test::value(word_arg(a[1])))};
    if (e.function == "ieee32_fmul_u")
        return {test::hex(ieee32_fmul_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) * test::value(word_arg(a[1])))};
    if (e.function == "ieee32_fdiv_u")
        return {test::hex(ieee32_fdiv_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(test::value(word_arg(a[0])) / test::value(word_arg(a[1])))};
    if (e.function == "ieee32_fsqrt_u")
        return {test::hex(ieee32_fsqrt_u(word_arg(a[0]))), word_or_nan(std::sqrt(test::value(word_arg(a[0]))))};
    // The math library's rows: the C library's double function rounded to binary32.
    const auto twice_rounded = [&](double (*f)(double)) {
        return word_or_nan(static_cast<float>(f(static_cast<double>(test::value(word_arg(a[0]))))));
    };
    if (e.function == "ieee32_atan_u") return {test::hex(ieee32_atan_u(word_arg(a[0]))), twice_rounded(std::atan)};
    if (e.function == "ieee32_asin_u") return {test::hex(ieee32_asin_u(word_arg(a[0]))), twice_rounded(std::asin)};
    if (e.function == "ieee32_acos_u") return {test::hex(ieee32_acos_u(word_arg(a[0]))), twice_rounded(std::acos)};
    if (e.function == "ieee32_atan2_u")
        return {test::hex(ieee32_atan2_u(word_arg(a[0]), word_arg(a[1]))),
                word_or_nan(static_cast<float>(std::atan2(static_cast<double>(test::value(word_arg(a[0]))),
                                                          static_cast<double>(test::value(word_arg(a[1]))))))};
    // The math library's functions against IEEE 754's correctly rounded result, here the
    // C library's double function rounded once to float (the tables' rows lie clear of the
    // halfway points).
    if (e.function == "ieee32_sin_u" || e.function == "ieee32_cos_u" || e.function == "ieee32_tan_u") {
        const uint32_t x = word_arg(a[0]);
        const double d = static_cast<double>(test::value(x));
        if (e.function == "ieee32_sin_u") return {test::hex(ieee32_sin_u(x)), word_or_nan(static_cast<float>(std::sin(d)))};
        if (e.function == "ieee32_cos_u") return {test::hex(ieee32_cos_u(x)), word_or_nan(static_cast<float>(std::cos(d)))};
        return {test::hex(ieee32_tan_u(x)), word_or_nan(static_cast<float>(std::tan(d)))};
    }
    // The IEEE operations on the sign change that bit alone, a NaN's included.
    if (e.function == "ieee32_neg_u")
        return {test::hex(ieee32_neg_u(word_arg(a[0]))), test::hex(word_arg(a[0]) ^ 0x80000000u)};
    if (e.function == "ieee32_abs_u")
        return {test::hex(ieee32_abs_u(word_arg(a[0]))), test::hex(word_arg(a[0]) & 0x7FFFFFFFu)};
    // With a NaN operand the first three are all false, giving "0", and only unordered gives "1".
    // The library's int is printed as it is, so a true result has to be exactly 1.
    if (e.function == "ieee32_eq_u" || e.function == "ieee32_lt_u" || e.function == "ieee32_le_u" ||
        e.function == "ieee32_unordered_u") {
        const uint32_t x = word_arg(a[0]), y = word_arg(a[1]);
        const float f = test::value(x), g = test::value(y);
        if (e.function == "ieee32_eq_u") return {std::to_string(ieee32_eq_u(x, y)), std::to_string(f == g)};
        if (e.function == "ieee32_lt_u") return {std::to_string(ieee32_lt_u(x, y)), std::to_string(f < g)};
        if (e.function == "ieee32_le_u") return {std::to_string(ieee32_le_u(x, y)), std::to_string(f <= g)};
        return {std::to_string(ieee32_unordered_u(x, y)), std::to_string(std::isunordered(f, g) ? 1 : 0)};
    }
    if (e.function == "ieee32_to_i") {
        const float f = test::value(word_arg(a[0]));
        // Converting an out-of-range float to an integer is undefined, so the range is tested
        // before the cast. The upper bound is strict because 2^31 itself does not fit; the largest
        // float below it is 2147483520.
        const bool invalid = std::isnan(f) || !(f >= -0x1p31f && f < 0x1p31f);
        return {std::to_string(ieee32_to_i(word_arg(a[0]))), invalid ? "invalid" : std::to_string(static_cast<int32_t>(f))};
    }
    if (e.function == "ieee32_to_u") {
        const float f = test::value(word_arg(a[0]));
        // The lower bound is -1, not 0, because conversion truncates toward zero: -0.5 becomes 0
        // and is valid.
        const bool invalid = std::isnan(f) || !(f > -1.0f && f < 0x1p32f);
        return {std::to_string(ieee32_to_u(word_arg(a[0]))), invalid ? "invalid" : std::to_string(static_cast<uint32_t>(f))};
    }
    if (e.function == "ieee32_to_ull") {
        const float f = test::value(word_arg(a[0]));
        const bool invalid = std::isnan(f) || !(f > -1.0f && f < 0x1p64f);
        return {std::to_string(ieee32_to_ull(word_arg(a[0]))), invalid ? "invalid" : std::to_string(static_cast<uint64_t>(f))};
    }
    if (e.function == "i_to_ieee32") {
        const auto n = static_cast<int32_t>(std::stol(a[0]));
        // The machine rounds the integer to nearest, ties to even, in its default mode: 16777217
        // lies halfway between two floats and becomes 16777216.
        return {test::hex(i_to_ieee32(n)), test::hex(test::word(static_cast<float>(n)))};
    }
    if (e.function == "u_to_ieee32") {
        const auto n = static_cast<uint32_t>(std::stoul(a[0]));
        return {test::hex(u_to_ieee32(n)), test::hex(test::word(static_cast<float>(n)))};
    }
    if (e.function == "ull_to_ieee32") {
        // Parsed as unsigned long long because unsigned long has only 32 bits on some targets.
        const uint64_t n = std::stoull(a[0]);
        return {test::hex(ull_to_ieee32(n)), test::hex(test::word(static_cast<float>(n)))};
    }
    if (e.function == "ieee32_to_ll") {
        const float f = test::value(word_arg(a[0]));
        const bool invalid = std::isnan(f) || !(f > -0x1p63f && f < 0x1p63f);
        return {std::to_string(ieee32_to_ll(word_arg(a[0]))),
                invalid ? "invalid" : std::to_string(static_cast<int64_t>(f))};
    }
    if (e.function == "ll_to_ieee32") {
        const int64_t n = std::stoll(a[0]);
        return {test::hex(ll_to_ieee32(n)), test::hex(test::word(static_cast<float>(n)))};
    }
    if (e.function == "ieee32_to_str") {
        char text[64];
        const int width = std::stoi(a[1]), digits = std::stoi(a[2]);
        ieee32_to_str(text, sizeof text, word_arg(a[0]), static_cast<uint16_t>(width), static_cast<uint16_t>(digits));
        // String cells carry their double quotes inside the backticks, so both texts are quoted
        // again before the comparison.
        return {quote(text), quote(printf_reference(word_arg(a[0]), width, digits))};
    }
    if (e.function == "str_to_ieee32") {
        const std::string text = unquote(a[0]);
        return {test::hex(str_to_ieee32(text.c_str())), word_or_nan(std::strtof(text.c_str(), nullptr))};
    }
    // The math library's functions beside the C library's of the same name (exact, or
    // correctly rounded, in glibc); where C leaves the result open the column says "unspecified".
    const auto word1 = [&](uint32_t (*f)(uint32_t), float (*c)(float)) {
        return std::pair{test::hex(f(word_arg(a[0]))), word_or_nan(c(test::value(word_arg(a[0]))))};
    };
    const auto word2 = [&](uint32_t (*f)(uint32_t, uint32_t), float (*c)(float, float)) {
        return std::pair{test::hex(f(word_arg(a[0]), word_arg(a[1]))),
                         word_or_nan(c(test::value(word_arg(a[0])), test::value(word_arg(a[1]))))};
    };
    // cbrtf is not correctly rounded in every C library (i686's glibc is a unit off on some
    // words): the double root rounded once to float, the rows lying clear of the halfway points.
    if (e.function == "ieee32_cbrt_u") {
        const uint32_t x = word_arg(a[0]);
        return {test::hex(ieee32_cbrt_u(x)), word_or_nan(static_cast<float>(std::cbrt(static_cast<double>(test::value(x)))))};
    }
    if (e.function == "ieee32_floor_u") return word1(ieee32_floor_u, floorf);
    if (e.function == "ieee32_ceil_u") return word1(ieee32_ceil_u, ceilf);
    if (e.function == "ieee32_round_u") return word1(ieee32_round_u, roundf);
    if (e.function == "ieee32_rint_u") return word1(ieee32_rint_u, rintf);
    if (e.function == "ieee32_logb_u") return word1(ieee32_logb_u, logbf);
    if (e.function == "ieee32_fmod_u") return word2(ieee32_fmod_u, fmodf);
    if (e.function == "ieee32_remainder_u") return word2(ieee32_remainder_u, remainderf);
    if (e.function == "ieee32_fmin_u" || e.function == "ieee32_fmax_u") {
        // Between zeros of opposite signs C leaves the choice open (glibc's differs by target).
        const uint32_t x = word_arg(a[0]), y = word_arg(a[1]);
        const bool min = e.function == "ieee32_fmin_u";
        // The library is called even where C leaves the choice open, so its own column is still
        // checked and only the reference is replaced.
        const auto r = word2(min ? ieee32_fmin_u : ieee32_fmax_u, min ? fminf : fmaxf);
        // So is what a signalling NaN beside a number gives (glibc's differs by target too).
        const auto signalling = [](uint32_t w) { return (w & 0x7FC00000u) == 0x7F800000u && (w & 0x003FFFFFu) != 0; };
        // Shifting out the sign makes both zeros compare equal to 0, and x != y then leaves only
        // the pair with opposite signs.
        const bool open = (x << 1 == 0 && y << 1 == 0 && x != y) || signalling(x) || signalling(y);
        return open ? std::pair{r.first, std::string("unspecified")} : r;
    }
    if (e.function == "ieee32_fdim_u") return word2(ieee32_fdim_u, fdimf);
    if (e.function == "ieee32_hypot_u") return word2(ieee32_hypot_u, hypotf);
    if (e.function == "ieee32_nextafter_u") return word2(ieee32_nextafter_u, nextafterf);
    if (e.function == "ieee32_copysign_u") return word2(ieee32_copysign_u, copysignf);
    if (e.function == "ieee32_ldexp_u") {
        const int n = std::stoi(a[1]);
        return {test::hex(ieee32_ldexp_u(word_arg(a[0]), n)), word_or_nan(ldexpf(test::value(word_arg(a[0])), n))};
    }
    if (e.function == "ieee32_fma_u") {
        const uint32_t x = word_arg(a[0]), y = word_arg(a[1]), z = word_arg(a[2]);
        return {test::hex(ieee32_fma_u(x, y, z)), word_or_nan(fmaf(test::value(x), test::value(y), test::value(z)))};
    }
    if (e.function == "ieee32_lround_u" || e.function == "ieee32_lrint_u") {
        const uint32_t x = word_arg(a[0]);
        // The two differ on ties: 2.5 gives 3 with roundf and 2 with rintf in the default rounding
        // mode.
        const float f = test::value(x), r = e.function == "ieee32_lround_u" ? roundf(f) : rintf(f);
        // The range is tested on the rounded value, and always against 32 bits, so the column
        // reads the same whether long has 32 or 64.
        const bool invalid = std::isnan(f) || !(r >= -0x1p31f && r < 0x1p31f);
        const long n = e.function == "ieee32_lround_u" ? ieee32_lround_u(x) : ieee32_lrint_u(x);
        return {std::to_string(n), invalid ? "unspecified" : std::to_string(static_cast<long>(r))};
    }
    if (e.function == "ieee32_ilogb_u") {
        const float f = test::value(word_arg(a[0]));
        // Infinity is not included, since C fixes its result as INT_MAX; for zero and NaN the
        // value is left to the implementation.
        const bool open = std::isnan(f) || f == 0;
        return {std::to_string(ieee32_ilogb_u(word_arg(a[0]))), open ? "unspecified" : std::to_string(ilogbf(f))};
    }
    // A name without a branch puts this message in the library's column, so the mismatch names the
    // function instead of letting the row pass.
    return {"unknown function " + e.function, ""};
}

TEST(Docs, ReferenceExamples) {
    const std::vector<Example> examples = read_examples();
    // Without a minimum, an empty list would run no comparisons and the test would pass.
    EXPECT_GE(examples.size(), 30u) << "the tables of " << IEEE32_DOCS_PATH << " were not found";
    for (const Example &e : examples) {
        SCOPED_TRACE(e.call);
        const auto [library, ieee] = evaluate(e);
        EXPECT_EQ(library, e.library);
        EXPECT_EQ(ieee, e.ieee);
    }
}

}  // namespace
