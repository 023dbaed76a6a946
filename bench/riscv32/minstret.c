/* SPDX-License-Identifier: MIT */
/* The instruction counter on qemu-system-riscv32's virt machine (-icount shift=0): minstret
 * read around calls of library functions, one line per call, `name a b instructions`. The
 * first line times a function that only returns, which gives the reading's own overhead.
 * tools/rv32_instructions.py --check makes the same calls on its emulated core and compares
 * the counts, so that the table's counting is held against the core's own counter. */
#include <stdint.h>
#include <stdio.h>

#include <ieee32/ieee32.h>

__attribute__((noinline)) uint32_t returns_only(uint32_t a, uint32_t b) {
    (void)b;
    return a;
}

static const char *const names[] = {"returns_only", "ieee32_add_u", "ieee32_sub_u", "ieee32_mul_u",
                                    "ieee32_div_u"};
/* volatile: each call goes through the pointer, the same call sequence for every function. */
static uint32_t (*volatile const functions[])(uint32_t, uint32_t) = {
    returns_only, ieee32_add_u, ieee32_sub_u, ieee32_mul_u, ieee32_div_u,
};

static const uint32_t pairs[][2] = {
    {0x3F800000u, 0x40000000u}, {0x3F812345u, 0xBF800001u}, {0x42C80000u, 0x3E99999Au},
    {0x7F000000u, 0x3F000000u}, {0x00000000u, 0x80000000u}, {0x7FC00000u, 0x3F800000u},
};

static inline uint32_t instret(void) {
    uint32_t n;
    __asm__ volatile("rdinstret %0" : "=r"(n));
    return n;
}

int main(void) {
    for (size_t k = 0; k < sizeof names / sizeof names[0]; ++k) {
        for (size_t i = 0; i < sizeof pairs / sizeof pairs[0]; ++i) {
            uint32_t (*f)(uint32_t, uint32_t) = functions[k];
            const uint32_t a = pairs[i][0], b = pairs[i][1];
            const uint32_t start = instret();
            const uint32_t r = f(a, b);
            const uint32_t end = instret();
            (void)r;
            printf("%s %08lx %08lx %lu\n", names[k], (unsigned long)a, (unsigned long)b,
                   (unsigned long)(end - start));
        }
    }
    return 0;
}
