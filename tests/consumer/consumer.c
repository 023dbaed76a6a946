/* SPDX-License-Identifier: MIT */
/* A C user of the installed library: every function, a few results checked. */
#include <ieee32/ieee32.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    char text[64];
    int failures = 0;
    failures += ieee32_add_u(0x3F800000u, 0x40000000u) != 0x40400000u;  /* 1 + 2 = 3 */
    failures += ieee32_mul_u(0xB8D1B717u, 0xC0490E56u) != 0x39A4B480u;
    failures += ieee32_inv_u(0x40400000u) != 0x3EAAAAABu;                /* 1/3 */
    failures += ieee32_to_ll(0xC0490E56u) != -3;
    failures += ll_to_ieee32(16777217) != 0x4B800000u;                   /* a tie, kept even */
    failures += ieee32_to_str(text, sizeof text, 0xC0490E56u, 3, 5) != 10;
    failures += strcmp(text, "-003.14150") != 0;
    failures += str_to_ieee32(text) != 0xC0490E56u;
    printf("C consumer: %s\n", failures == 0 ? "ok" : "FAILED");
    return failures != 0;
}
