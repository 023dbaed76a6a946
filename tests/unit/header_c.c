/* SPDX-License-Identifier: MIT */
/* The public header as a C99 translation unit: every function declared and callable from C. */
#include <ieee32/ieee32.h>

/* Calls the API from C and folds the comparisons into one flag, where a single mismatch clears ok
   for good. Order matters: the formatter leaves "-003.14150" in text, ten characters without the
   NUL, and both parsers read it back before the later formatters overwrite it. */
int ieee32_header_from_c(void) {
    char text[16];
    int ok = 1;
    ok &= ieee32_add_u(0x3F800000u, 0x40000000u) == 0x40400000u;
    ok &= ieee32_mul_u(0x3FC00000u, 0x40000000u) == 0x40400000u;
    ok &= ieee32_inv_u(0x40000000u) == 0x3F000000u;
    ok &= ieee32_to_ll(0xC0490E56u) == -3;
    ok &= ll_to_ieee32(-3) == 0xC0400000u;
    ok &= ieee32_to_str(text, sizeof text, 0xC0490E56u, 3, 5) == 10;
    ok &= str_to_ieee32(text) == 0xC0490E56u;
    {
        uint32_t w = 0;
        const ieee32_from_chars_result r = ieee32_from_chars(text, text + 10, &w);
        ok &= w == 0xC0490E56u && r.ptr == text + 10 && r.ec == IEEE32_OK;
    }
    ok &= ieee32_to_chars(text, sizeof text, 0x3DCCCCCDu) == 3;
    ok &= ieee32_to_fixed(text, sizeof text, 0x3F800000u, 2) == 4;
    ok &= ieee32_to_scientific(text, sizeof text, 0x3F800000u, 2) == 8;
    ok &= ieee32_word_of(-3.1415f) == 0xC0490E56u;
    ok &= ieee32_float_of(0x3FC00000u) == 1.5f;
    return ok;
}
