/* SPDX-License-Identifier: MIT */
/* A small float program for the boards of boards/: ordinary float code (a low-pass filter over a
 * step, Newton's square root, a dot product, conversions to and from integers and double), each
 * operation a call of the compiler's float helpers under the soft-float ABI, from ieee32's
 * runtime or, in the firmware-libgcc image, from libgcc. Each result is printed as its word in
 * hex and as the shortest text that reads back (ieee32_to_chars), so that the two images must
 * print the same bytes. */
#include <stdint.h>
#include <string.h>

#include <ieee32/ieee32.h>

#include "boards/board.h"

static void print(const char *name, float x) {
    char line[80];
    uint32_t w;
    memcpy(&w, &x, sizeof w);
    size_t at = 0;
    while (*name && at < 20) line[at++] = *name++;
    line[at++] = ' ';
    for (int shift = 28; shift >= 0; shift -= 4) line[at++] = "0123456789ABCDEF"[(w >> shift) & 15u];
    line[at++] = ' ';
    at += ieee32_to_chars(line + at, sizeof line - at - 2, w);
    line[at++] = '\n';
    line[at] = '\0';
    board_write(line);
}

/* Inputs the compiler cannot fold. */
static volatile float gain = 0.125f, target = 2.0f;
static volatile int32_t count = 1000003;

int main(void) {
    float y = 0.0f;
    for (int n = 0; n < 64; ++n) y += gain * (target - y);
    print("low-pass", y);

    float r = target;
    for (int i = 0; i < 6; ++i) r = 0.5f * (r + target / r);
    print("sqrt(2)", r);
    print("r*r-2", r * r - target);

    float a[8], b[8], dot = 0.0f;
    for (int i = 0; i < 8; ++i) {
        a[i] = (float)(i + 1) / 7.0f;
        b[i] = (float)(8 - i) * 0.3f;
        dot += a[i] * b[i];
    }
    print("dot", dot);

    print("from int", (float)count / 3.0f);
    print("to int", (float)(int32_t)(dot * 1000.0f));
    const double wide = (double)r * 1e10;
    print("via double", (float)(wide / 3.0));
    print("compare", (r > 1.4142f && dot <= 100.0f) ? 1.0f : -1.0f);
    return 0;
}
