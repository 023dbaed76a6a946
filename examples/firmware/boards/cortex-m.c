/* SPDX-License-Identifier: MIT */
/* Start-up code for the Cortex-M boards (microbit, mps2-an385, mps2-an386): the vector table,
 * a reset handler that copies .data from flash, clears .bss and calls main, and semihosting
 * (BKPT 0xAB) for the output and for the end of the run, which needs nothing from the C
 * library. A fault ends the run with status 1. The symbols come from cortex-m.ld. */
#include <stdint.h>

#include "board.h"

int main(void);

static uint32_t semihost(uint32_t operation, const void *argument) {
    register uint32_t r0 __asm__("r0") = operation;
    register const void *r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

void board_write(const char *line) { semihost(0x04, line); /* SYS_WRITE0 */ }

/* SYS_EXIT: ADP_Stopped_ApplicationExit (0x20026) ends qemu with status 0, any other reason 1. */
static void end(int status) {
    semihost(0x18, (const void *)(uintptr_t)(status == 0 ? 0x20026u : 0x20023u));
    for (;;) {
    }
}

extern uint32_t __data_load, __data_start, __data_end, __bss_start, __bss_end, __stack_top;

void reset(void) {
    for (uint32_t *from = &__data_load, *to = &__data_start; to < &__data_end;) *to++ = *from++;
    for (uint32_t *to = &__bss_start; to < &__bss_end;) *to++ = 0;
    end(main());
}

static void fault(void) { end(1); }

/* The initial stack pointer, then reset, NMI and HardFault. */
__attribute__((section(".vectors"), used)) static const void *const vectors[] = {
    &__stack_top, (const void *)reset, (const void *)fault, (const void *)fault,
};
