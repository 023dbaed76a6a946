/* SPDX-License-Identifier: MIT */
/* A bare-metal image that calls the seven functions of the first release, so that the linker keeps
 * each one and the helpers it needs; the size report reads the symbols from it. Never run. */
#include "firmware_io.h"

int main(void) {
    word_out = ieee32_add_u(word_in, word_in);
    word_out = ieee32_mul_u(word_in, word_in);
    word_out = ieee32_inv_u(word_in);
    integer_out = ieee32_to_ll(word_in);
    word_out = ll_to_ieee32(integer_in);
    integer_out = (int64_t)ieee32_to_str(text, sizeof text, word_in, 3, 5);
    word_out = str_to_ieee32(text);
    return 0;
}
