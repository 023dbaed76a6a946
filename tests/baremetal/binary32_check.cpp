// SPDX-License-Identifier: MIT
// ieee32::binary32 on the emulated core: the table of tests/support/binary32_cases.hpp, asserted
// in constant evaluation by the cross compiler (its static_assert) and run here through the
// library. The image links ieee32's library alone, and ieee32_check_image() fails the build
// where one of the compiler's float helpers came from elsewhere: a float operation of the
// constant branch compiled into run-time code would call one. Built at the build's optimisation
// and at -O0, where the folding of the builtin in the condition is all that keeps it out.
#include <stdint.h>

#include "support/binary32_cases.hpp"

extern "C" {
#include "check.h"
}

namespace {

// "<text><n>\n" into line, which holds 64 characters.
void emit_count(char *line, const char *text, unsigned n) {
    unsigned at = 0;
    while (*text != '\0' && at < 40) line[at++] = *text++;
    char digits[10];
    unsigned count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count != 0) line[at++] = digits[--count];
    line[at++] = '\n';
    line[at] = '\0';
    emit(line);
}

}  // namespace

extern "C" int run_checks(void) {
    char line[64];
    unsigned failed = 0;
    for (const test::binary32_case &c : test::binary32_cases) {
        if (test::evaluate(c) == c.expected) continue;
        ++failed;
        emit_count(line, "failed: row ", static_cast<unsigned>(&c - test::binary32_cases));
        emit(c.why);
        emit("\n");
    }
    emit_count(line, "binary32 cases: ", test::binary32_case_count);
    emit_count(line, "binary32 failed: ", failed);
    return failed != 0;
}
