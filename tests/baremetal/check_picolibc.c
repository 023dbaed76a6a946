/* SPDX-License-Identifier: MIT */
/* The check program on a core whose C library is picolibc with its semihosting support: its
 * start-up code runs main and ends the run with main's status, and each line goes out in one
 * semihosting call (picolibc's stdout would make one a character, ten times slower). */
#include <semihost.h>

#include "check.h"

void emit(const char *line) { sys_semihost_write0(line); }

int main(void) { return run_checks(); }
