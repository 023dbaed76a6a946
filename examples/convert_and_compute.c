/* SPDX-License-Identifier: MIT */
/* The library from C: a float to a word and back, arithmetic, text out and text in. */
#include <inttypes.h>
#include <stdio.h>

#include <ieee32/ieee32.h>

int main(void) {
    const uint32_t radius = ieee32_word_of(2.5f);
    const uint32_t pi = str_to_ieee32("3.14159");
    const uint32_t area = ieee32_mul_u(pi, ieee32_mul_u(radius, radius));

    char text[64];
    ieee32_to_str(text, sizeof text, area, 1, 4);
    printf("area of a circle of radius 2.5: %s (word 0x%08" PRIX32 ", %g as a float)\n", text, area,
           (double)ieee32_float_of(area));

    const uint32_t back = str_to_ieee32(text);
    printf("read back: 0x%08" PRIX32 ", %s\n", back, ieee32_lt_u(back, area) ? "below" : "not below");
    printf("as an integer: %" PRId64 "\n", ieee32_to_ll(area));
    return 0;
}
