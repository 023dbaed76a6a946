// SPDX-License-Identifier: MIT
// The self-test program seen from outside: its exact standard output and standard error bytes
// and its exit status, for the example run and the command lines that must be accepted or
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.hpp"

namespace {

const std::string program = IEEE32_SELFTEST_PATH;
const std::string usage = "\x1b[1;31mUsage:\x1b[0m " + program + " x y\n\r";

test::Outcome run(const std::vector<std::string> &arguments) {
    return test::run(program, arguments);
}

const char *const example_operands =
    "Example: x = -0.0001, y = -3.1415\n\n\r"
    "x = -0.0001\n\r"
    "Sign bit of x: 1\n\r"
    "Exponent of x: 01110001\n\r"
    "Mantissa of x: 10100011011011100010111\n\n\r"
    "y = -3.1415\n\r"
    "Sign bit of y: 1\n\r"
    "Exponent of y: 10000000\n\r"
    "Mantissa of y: 10010010000111001010110\n\n\r";

const char *const example_arithmetic =
    "x*y = 0.00031415\n\r"
    "Sign bit of x*y: 0\n\r"
    "Exponent of x*y: 01110011\n\r"
    "Mantissa of x*y: 01001001011010010000000\n\n\r"
    "x+y = -3.1416\n\r"
    "Sign bit of x+y: 1\n\r"
    "Exponent of x+y: 10000000\n\r"
    "Mantissa of x+y: 10010010000111111111001\n\n\r"
    "inv(x) = 0xC61C4000\n\r"
    "1/x = -10000.000000\n\n\r"
    "Addition:       \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0xC0490FF9)\n\r"
    "Multiplication: \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0x39A4B480)\n\r"
    "Inverse:        \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0xC61C4000)\n\r"
    "\n\r";

const char *const example_conversions =
    "Cast Float -> LL:\n\r"
    "Original Float: -3.1415\n\r"
    "Result LL:      -3\n\r"
    "\n\r"
    "Cast LL -> Float:\n\r"
    "Original LL:    -3\n\r"
    "Result Float = -3\n\r"
    "Sign bit of Result Float: 1\n\r"
    "Exponent of Result Float: 10000000\n\r"
    "Mantissa of Result Float: 10000000000000000000000\n\n\r"
    "String Check -> Str:\n\r"
    "Result Str:     '-003.14150'\n\r"
    "String Check -> Float:\n\r"
    "Parsed Float:   -3.1415\n\r"
    "Verification:   \x1b[1;32m[OK]\x1b[0m Re-parsed matches atof()\n\r";

// The text between two markers of the output (to the end when `to` is empty).
std::string section(const std::string &out, const std::string &from, const std::string &to) {
    const size_t begin = out.find(from);
    if (begin == std::string::npos) return "<no " + from + ">";
    const size_t end = to.empty() ? out.size() : out.find(to, begin);
    return out.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TEST(Selftest, ExampleRunIsByteExact) {
    const test::Outcome r = run({});
    EXPECT_EQ(r.out, std::string(example_operands) + example_arithmetic + example_conversions);
    EXPECT_EQ(r.err, usage);
    EXPECT_EQ(r.status, 1);
}

TEST(Selftest, TwoOperandsRunTheReport) {
    const test::Outcome r = run({"2", "3"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(section(r.out, "x = ", "x*y = "),
              "x = 2\n\rSign bit of x: 0\n\rExponent of x: 10000000\n\r"
              "Mantissa of x: 00000000000000000000000\n\n\r"
              "y = 3\n\rSign bit of y: 0\n\rExponent of y: 10000000\n\r"
              "Mantissa of y: 10000000000000000000000\n\n\r");
    EXPECT_EQ(section(r.out, "inv(x)", "Cast"),
              "inv(x) = 0x3F000000\n\r1/x = 0.500000\n\n\r"
              "Addition:       \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0x40A00000)\n\r"
              "Multiplication: \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0x40C00000)\n\r"
              "Inverse:        \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0x3F000000)\n\r"
              "\n\r");
    EXPECT_EQ(section(r.out, "Cast Float", ""),
              "Cast Float -> LL:\n\rOriginal Float: 3\n\rResult LL:      3\n\r\n\r"
              "Cast LL -> Float:\n\rOriginal LL:    3\n\r"
              "Result Float = 3\n\rSign bit of Result Float: 0\n\r"
              "Exponent of Result Float: 10000000\n\r"
              "Mantissa of Result Float: 10000000000000000000000\n\n\r"
              "String Check -> Str:\n\rResult Str:     '003.00000'\n\r"
              "String Check -> Float:\n\rParsed Float:   3\n\r"
              "Verification:   \x1b[1;32m[OK]\x1b[0m Re-parsed matches atof()\n\r");
}

TEST(Selftest, AcceptedOperandForms) {
    struct Case {
        std::string x, y, x_line;
    };
    const Case cases[] = {
        {" 2", "3 ", "x = 2\n\r"},        // white space on either side is consumed
        {"\t2\n", "3", "x = 2\n\r"},      // any white space, not only blanks
        {"1e3", "3", "x = 1000\n\r"},     // exponent form
        {"0x1p-2", "3", "x = 0.25\n\r"},  // hexadecimal form
        {"-0", "3", "x = -0\n\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("'" + c.x + "' '" + c.y + "'");
        const test::Outcome r = run({c.x, c.y});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.substr(0, c.x_line.size()), c.x_line);
    }
}

TEST(Selftest, InfinityAndNanOperandsAreAccepted) {
    const test::Outcome inf = run({"inf", "-inf"});
    EXPECT_EQ(inf.status, 0);
    EXPECT_NE(inf.out.find("Exponent of x: 11111111\n\rMantissa of x: 00000000000000000000000"),
              std::string::npos);
    EXPECT_NE(inf.out.find("Result Str:     '-Inf'\n\r"), std::string::npos);
    EXPECT_NE(inf.out.find("Verification:   \x1b[1;32m[OK]\x1b[0m"), std::string::npos);

    const test::Outcome nan = run({"nan", "nan"});
    EXPECT_EQ(nan.status, 0);
    EXPECT_EQ(nan.err, "");
    EXPECT_NE(nan.out.find("Exponent of y: 11111111\n\rMantissa of y: 1"), std::string::npos);
    EXPECT_NE(nan.out.find("Result Str:     'NaN'\n\r"), std::string::npos);
}

TEST(Selftest, RefusedCommandLinesPrintOnlyTheUsage) {
    const std::vector<std::vector<std::string>> lines = {
        {"2"},                  // one operand
        {"2", "3", "4"},        // three operands
        {"2", "3", "4", "5"},   // four
        {"2.5x", "3"},          // trailing characters in x
        {"2", "3x"},            // trailing characters in y
        {"2 3", "4"},           // two numbers in one argument
        {"", "3"},              // empty x
        {"2", ""},              // empty y
        {"   ", "3"},           // white space only
        {"abc", "3"},           // no number
    };
    for (const auto &arguments : lines) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const test::Outcome r = run(arguments);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, usage);
        EXPECT_EQ(r.status, 1);
    }
}

TEST(Selftest, ZeroOperandGivesAnInfiniteReciprocal) {
    const test::Outcome r = run({"0", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("inv(x) = 0x7F800000\n\r1/x = inf\n\n\r"), std::string::npos);
    EXPECT_NE(r.out.find("Inverse:        \x1b[1;32m[OK]\x1b[0m (Matches hardware result 0x7F800000)"),
              std::string::npos);
}

// A subnormal x is read with its hidden bit, so the software product and reciprocal differ
// from the hardware's, and the report says so without changing the status.
TEST(Selftest, MismatchesAreReportedAsFail) {
    const test::Outcome r = run({"1e-45", "2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Multiplication: \x1b[1;31m[FAIL]\x1b[0m Expected 0x00000002, got 0x00800001\n\r"),
              std::string::npos);
    EXPECT_NE(r.out.find("Inverse:        \x1b[1;31m[FAIL]\x1b[0m Expected 0x7F800000, got 0x7EFFFFFE\n\r"),
              std::string::npos);

    // The check tells the zeros apart: +0 + -0 is -0 here and +0 in IEEE 754.
    const test::Outcome zeros = run({"0", "-0"});
    EXPECT_EQ(zeros.status, 0);
    EXPECT_NE(zeros.out.find("Addition:       \x1b[1;31m[FAIL]\x1b[0m Expected 0x00000000, got 0x80000000\n\r"),
              std::string::npos);
}

TEST(Selftest, ConversionCheckLines) {
    const test::Outcome small = run({"1", "0.123456789"});
    EXPECT_NE(small.out.find("Result LL:      0\n\r"), std::string::npos);
    EXPECT_NE(small.out.find("Result Str:     '000.12346'\n\r"), std::string::npos);
    EXPECT_NE(small.out.find("Verification:   Check (Parsed 0x3DFCD898 vs Original 0x3DFCD6EA)\n\r"),
              std::string::npos);

    const test::Outcome fifth = run({"1", "0.2"});
    EXPECT_NE(fifth.out.find("Verification:   Check (Parsed 0x3E4CCCCC vs Original 0x3E4CCCCD)\n\r"),
              std::string::npos);
    EXPECT_EQ(fifth.out.substr(fifth.out.size() - 2), "\n\r") << "the report ends with that line";
}

// The formatter writes FLT_MAX's 39 integer digits exactly, and they read back (issue 19).
TEST(Selftest, LargestFiniteOperandReadsBack) {
    const test::Outcome largest = run({"3", "3.4028235e38"});
    EXPECT_NE(largest.out.find("Result Str:     '340282346638528859811704183484516925440.00000'\n\r"), std::string::npos);
    EXPECT_NE(largest.out.find("Parsed Float:   3.40282e+38\n\r"), std::string::npos);
    EXPECT_NE(largest.out.find("Verification:   \x1b[1;32m[OK]\x1b[0m"), std::string::npos);
}

// Part of the display: words whose fields must show unchanged (no bias, no hidden bit).
TEST(Selftest, BitFieldDisplayOfSpecialWords) {
    struct Case {
        std::string operand, lines;
    };
    const Case cases[] = {
        {"-0", "x = -0\n\rSign bit of x: 1\n\rExponent of x: 00000000\n\r"
               "Mantissa of x: 00000000000000000000000\n\n\r"},
        {"1", "x = 1\n\rSign bit of x: 0\n\rExponent of x: 01111111\n\r"
              "Mantissa of x: 00000000000000000000000\n\n\r"},
        {"1.4013e-45", "x = 1.4013e-45\n\rSign bit of x: 0\n\rExponent of x: 00000000\n\r"
                       "Mantissa of x: 00000000000000000000001\n\n\r"},
        {"3.40282347e38", "x = 3.40282e+38\n\rSign bit of x: 0\n\rExponent of x: 11111110\n\r"
                          "Mantissa of x: 11111111111111111111111\n\n\r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operand);
        const test::Outcome r = run({c.operand, "1"});
        EXPECT_EQ(r.out.substr(0, c.lines.size()), c.lines);
    }
}

// A report that cannot be written is a failed run: one line on standard error, status 2, and
// no usage line after the example run.
TEST(Selftest, FailedWritesOfTheReportAreReported) {
    struct Case {
        const char *name;
        test::Stdout out;
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Case cases[] = {
        {"full device, two operands", test::Stdout::full_device, {"2", "3"}, ": No space left on device"},
        {"full device, example run", test::Stdout::full_device, {}, ": No space left on device"},
        {"closed descriptor", test::Stdout::closed, {"2", "3"}, ": Bad file descriptor"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Under an emulator a closed descriptor 1 can be taken by the emulator's own files.
        if (c.out == test::Stdout::closed && test::emulated()) continue;
        const test::Outcome r = test::run(program, c.arguments, c.out);
        EXPECT_EQ(r.err, program + ": cannot write standard output" + c.reason + "\n\r");
        EXPECT_EQ(r.status, 2);
    }
    // A refused command line writes nothing to standard output, so nothing fails there.
    const test::Outcome refused = test::run(program, {"2"}, test::Stdout::full_device);
    EXPECT_EQ(refused.err, usage);
    EXPECT_EQ(refused.status, 1);
}

// Linux refuses a single argument of 128 KiB or more (MAX_ARG_STRLEN), so the long operands
// stop just below that.
TEST(Selftest, HostileOperandsNeverCrash) {
    constexpr size_t longest = 128 * 1024 - 1;
    const std::vector<std::vector<std::string>> lines = {
        {std::string(longest, '7'), "1"},          // digits far beyond the binary32 range
        {"1", std::string(longest - 1, ' ') + "2"},  // blanks before a number
        {"0." + std::string(longest - 3, '0') + "1", "1"},  // a long fraction
        {"\xff\xfe", "1"},                      // bytes above 0x7F
        {"1\x01", "2"},                         // a control character
        {"1", "2", "3", "4", "5"},              // five operands
    };
    for (const auto &arguments : lines) {
        SCOPED_TRACE(arguments[0].substr(0, 16));
        const test::Outcome r = run(arguments);
        EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status;
        EXPECT_TRUE(r.status == 0 ? r.err.empty() : r.err == usage && r.out.empty());
    }
}

}  // namespace
