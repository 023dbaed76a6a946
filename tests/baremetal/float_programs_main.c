/* SPDX-License-Identifier: MIT */
/* Runs the sample float programs and prints each result as its word in hex and as text from
 * the library's formatter, one line each. The images built with libgcc's helpers and with
 * ieee32's runtime must print the same bytes (tests/baremetal/run-float-programs.sh). */
#include <stddef.h>
#include <string.h>

#include <ieee32/ieee32.h>

#include "check.h"
#include "float_programs.h"

static void print_results(const char *name) {
    for (uint32_t i = 0; i < program_result_count; ++i) {
        char line[128], text[64];
        uint32_t w;
        memcpy(&w, &program_results[i], sizeof w);
        size_t at = 0;
        for (const char *s = name; *s;) line[at++] = *s++;
        line[at++] = ' ';
        for (int shift = 28; shift >= 0; shift -= 4) line[at++] = "0123456789ABCDEF"[(w >> shift) & 15u];
        line[at++] = ' ';
        ieee32_to_str(text, sizeof text, w, 1, 6);
        for (const char *s = text; *s && at + 2 < sizeof line;) line[at++] = *s++;
        line[at++] = '\n';
        line[at] = '\0';
        emit(line);
    }
}

int run_checks(void) {
    static const struct {
        const char *name;
        void (*run)(void);
    } programs[] = {
        {"biquad", program_biquad},   {"pid", program_pid},       {"vectors", program_vectors},
        {"sums", program_sums},       {"newton", program_newton}, {"polynomials", program_polynomials},
        {"conversions", program_conversions},
    };
    for (size_t i = 0; i < sizeof programs / sizeof programs[0]; ++i) {
        programs[i].run();
        print_results(programs[i].name);
    }
    return 0;
}
