/* SPDX-License-Identifier: MIT */
/* A bare-metal image that calls every function of the library: the flash of all of it. Never
 * run. */
#include "firmware_io.h"

/* Volatile operands keep the compiler from folding a call to a constant, and a volatile store
   makes its result count as used; the values themselves are never examined. */
int main(void) {
    word_out = ieee32_add_u(word_in, word_in);
    word_out = ieee32_sub_u(word_in, word_in);
    word_out = ieee32_mul_u(word_in, word_in);
    word_out = ieee32_div_u(word_in, word_in);
    word_out = ieee32_inv_u(word_in);
    word_out = ieee32_sqrt_u(word_in);
    /* One store depends on both calls, so neither can be dropped as unused. */
    word_out = ieee32_neg_u(word_in) ^ ieee32_abs_u(word_in);
    integer_out = ieee32_eq_u(word_in, word_in) + ieee32_lt_u(word_in, word_in) +
                  ieee32_le_u(word_in, word_in) + ieee32_unordered_u(word_in, word_in);
    integer_out = ieee32_to_ll(word_in);
    word_out = ll_to_ieee32(integer_in);
    integer_out = ieee32_to_i(word_in);
    word_out = i_to_ieee32((int32_t)integer_in);
    integer_out = ieee32_to_u(word_in);
    /* Conversion to unsigned wraps modulo 2^32: the initial -3 becomes 4294967293. */
    word_out = u_to_ieee32((uint32_t)integer_in);
    integer_out = (int64_t)ieee32_to_ull(word_in);
    word_out = ull_to_ieee32((uint64_t)integer_in);
    integer_out = (int64_t)ieee32_to_str(text, sizeof text, word_in, 3, 5);
    word_out = str_to_ieee32(text);
    {
        /* Starts at zero so that the store from w below reads a defined value even if the parse
           writes nothing. */
        uint32_t w = 0;
        integer_out = (int64_t)ieee32_to_chars(text, sizeof text, word_in);
        /* The range is the whole 64-byte buffer, not just the characters written above. */
        integer_out = ieee32_from_chars(text, text + sizeof text, &w).ec;
        word_out = w;
        integer_out = (int64_t)ieee32_to_fixed(text, sizeof text, word_in, 6);
        integer_out = (int64_t)ieee32_to_scientific(text, sizeof text, word_in, 6);
    }
    word_out = ieee32_sin_u(word_in);
    word_out = ieee32_cos_u(word_in);
    word_out = ieee32_tan_u(word_in);
    {
        uint32_t s = 0, c = 0;
        ieee32_sincos_u(word_in, &s, &c);
        /* The XOR makes both outputs needed by a single store. */
        word_out = s ^ c;
    }
    return 0;
}
