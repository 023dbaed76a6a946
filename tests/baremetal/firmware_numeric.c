/* SPDX-License-Identifier: MIT */
/* A bare-metal image that calls the five numeric functions alone: the flash that firmware without
 * text conversions pays. Never run. */
#include "firmware_io.h"

int main(void) {
    word_out = ieee32_add_u(word_in, word_in);
    word_out = ieee32_mul_u(word_in, word_in);
    word_out = ieee32_inv_u(word_in);
    integer_out = ieee32_to_ll(word_in);
    word_out = ll_to_ieee32(integer_in);
    return 0;
}
