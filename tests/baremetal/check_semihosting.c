/* SPDX-License-Identifier: MIT */
/* The check program on a bare-metal Cortex-M under qemu-system-arm: a vector table, a reset
 * handler that lays out RAM and calls run_checks(), and output and exit through semihosting
 * (BKPT 0xAB), which needs nothing from the C library. */
#include <stdint.h>

#include "check.h"

static uint32_t semihost(uint32_t operation, const void *argument) {
    register uint32_t r0 __asm__("r0") = operation;
    register const void *r1 __asm__("r1") = argument;
    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

void emit(const char *line) { semihost(0x04, line); /* SYS_WRITE0 */ }

extern uint32_t __data_load, __data_start, __data_end, __bss_start, __bss_end, __stack_top;

void reset(void) {
    for (uint32_t *from = &__data_load, *to = &__data_start; to < &__data_end;) *to++ = *from++;
    for (uint32_t *to = &__bss_start; to < &__bss_end;) *to++ = 0;
    const uint32_t status = (uint32_t)run_checks();
    /* SYS_EXIT with ADP_Stopped_ApplicationExit (0x20026) ends qemu with status 0; any other
     * reason with status 1. */
    semihost(0x18, (const void *)(uintptr_t)(status == 0 ? 0x20026u : 0x20023u));
    for (;;) {
    }
}

static void hang(void) {
    semihost(0x18, (const void *)(uintptr_t)0x20023u);
    for (;;) {
    }
}

/* Initial stack pointer, reset, then NMI and HardFault: a fault ends the run with status 1. */
__attribute__((section(".vectors"), used)) static const void *const vectors[] = {
    &__stack_top, (const void *)reset, (const void *)hang, (const void *)hang,
};
