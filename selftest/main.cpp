// SPDX-License-Identifier: MIT
// ieee32-selftest: shows two binary32 operands and checks the library's results on them
// against the machine's own floating point.
//
//   ieee32-selftest          the built-in example operands; ends with the usage line, status 1
//   ieee32-selftest x y      the given operands; status 0 whatever the checks say
//
// Any other command line, or an operand that is not wholly one number (white space around it
// allowed), prints only the usage line on standard error, status 1. When standard output cannot
// be written (a full device, a closed descriptor), the report is lost: one line on standard
// error says so and the status is 2, in either run.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "print_float_parts.hpp"
#include "report.hpp"

namespace {

constexpr int status_write_failed = 2;

void print_usage(const char *program) {
    std::fflush(stdout);  // keeps the report ahead of the usage line on a shared terminal
    std::fprintf(stderr, "\x1b[1;31mUsage:\x1b[0m %s x y\n\r", program);
}

// A failed write sets the stream's error flag, which stays set, so one test after the last
// write covers them all; the flush makes the still buffered end of the report a write too.
bool report_written(const char *program) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write standard output%s%s\n\r", program,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return false;
}

// Accepted only when sscanf converts one number and consumes the whole text.
bool parse_operand(const char *text, float &value) {
    int consumed = 0;
    if (std::sscanf(text, " %f %n", &value, &consumed) != 1) return false;
    return static_cast<size_t>(consumed) == std::strlen(text);
}

}  // namespace

int main(int argc, char **argv) {
    // argv[0] may be missing (argc 0) when started through a bare execve.
    const char *program = argc > 0 && argv[0] != nullptr ? argv[0] : "ieee32-selftest";
    const bool example = argc == 1;

    float x = value_of(0xB8D1B717u);  // -0.0001
    float y = value_of(0xC0490E56u);  // -3.1415
    if (example) {
        std::printf("Example: x = %g, y = %g\n\n\r", static_cast<double>(x),
                    static_cast<double>(y));
    } else if (argc != 3 || !parse_operand(argv[1], x) || !parse_operand(argv[2], y)) {
        print_usage(program);
        return 1;
    }

    print_float_parts(word_of(x), "x");
    print_float_parts(word_of(y), "y");
    report_arithmetic(x, y);
    report_conversions(y);

    if (!report_written(program)) return status_write_failed;
    if (example) {
        print_usage(program);
        return 1;
    }
    return 0;
}
