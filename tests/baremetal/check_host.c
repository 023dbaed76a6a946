/* SPDX-License-Identifier: MIT */
/* The check program on the host: its output is the reference for the bare-metal runs. */
#include <stdio.h>

#include "check.h"

void emit(const char *line) { fputs(line, stdout); }

int main(void) { return run_checks(); }
