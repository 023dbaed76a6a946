/* SPDX-License-Identifier: MIT */
/* The check program's two halves: run_checks() in check.c, emit() from each build. */
#ifndef IEEE32_TESTS_BAREMETAL_CHECK_H
#define IEEE32_TESTS_BAREMETAL_CHECK_H

void emit(const char *line);
int run_checks(void);

#endif
