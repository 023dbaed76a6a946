/* SPDX-License-Identifier: MIT */
/* The check programs on the Cortex-M boards under qemu-system-arm, with the start-up code of
 * examples/firmware/boards/cortex-m.c: it lays out RAM and calls main, and board_write sends
 * each line out through semihosting, which needs nothing from the C library; main's status
 * (or a fault) ends the run. */
#include "boards/board.h"
#include "check.h"

void emit(const char *line) { board_write(line); }

int main(void) { return run_checks(); }
