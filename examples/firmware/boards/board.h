/* SPDX-License-Identifier: MIT */
/* What a board's start-up code gives the program: its main is called with RAM laid out, and
 * board_write sends a line to the host (semihosting: qemu's -semihosting-config), which the
 * program's return from main ends, status 0 or 1. */
#ifndef IEEE32_EXAMPLE_BOARD_H
#define IEEE32_EXAMPLE_BOARD_H

void board_write(const char *line);

#endif
