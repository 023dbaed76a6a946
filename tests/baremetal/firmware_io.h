/* SPDX-License-Identifier: MIT */
/* The inputs and outputs of the size images: volatile, so that every call stays in the image.
 * Each image is one translation unit and includes this once. */
#ifndef IEEE32_TESTS_BAREMETAL_FIRMWARE_IO_H
#define IEEE32_TESTS_BAREMETAL_FIRMWARE_IO_H

#include <ieee32/ieee32.h>

volatile uint32_t word_in = 0xC0490E56u;
volatile int64_t integer_in = -3;
volatile uint32_t word_out;
volatile int64_t integer_out;
char text[64];

#endif
