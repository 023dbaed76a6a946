/* SPDX-License-Identifier: MIT */
/* The instruction-count image: every library function and the C library's peers, kept by the
 * linker through one table. tools/rv32_instructions.py loads it into an emulated RV32 core and
 * calls each function itself, so nothing here runs; `text` is where it puts the parser's input
 * and the formatters' output, `format` and `format_g` the peer formatter's formats, `scratch`
 * where ieee32_from_chars's result and word go. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <ieee32/ieee32.h>

/* libgcc's soft-float helpers, the compiler's own code for float operations on this core. */
float __addsf3(float, float);
float __subsf3(float, float);
float __mulsf3(float, float);
float __divsf3(float, float);
int __eqsf2(float, float);
int __ltsf2(float, float);
int __lesf2(float, float);
int __unordsf2(float, float);
long long __fixsfdi(float);
float __floatdisf(long long);
int __fixsfsi(float);
float __floatsisf(int);
unsigned __fixunssfsi(float);
float __floatunsisf(unsigned);
unsigned long long __fixunssfdi(float);
float __floatundisf(unsigned long long);

char text[64];
const char format[] = "%.5f";
const char format_g[] = "%g";
uint32_t scratch[4];

void *volatile keep[] = {
    (void *)ieee32_add_u,  (void *)ieee32_sub_u,  (void *)ieee32_mul_u,  (void *)ieee32_div_u,
    (void *)ieee32_inv_u,  (void *)ieee32_sqrt_u, (void *)ieee32_eq_u,   (void *)ieee32_lt_u,
    (void *)ieee32_le_u,   (void *)ieee32_unordered_u, (void *)ieee32_to_ll, (void *)ll_to_ieee32,
    (void *)ieee32_to_i,   (void *)i_to_ieee32,   (void *)ieee32_to_u,   (void *)u_to_ieee32,
    (void *)ieee32_to_ull, (void *)ull_to_ieee32, (void *)ieee32_to_str, (void *)str_to_ieee32,
    (void *)__addsf3,      (void *)__subsf3,      (void *)__mulsf3,      (void *)__divsf3,
    (void *)__eqsf2,       (void *)__ltsf2,       (void *)__lesf2,       (void *)__unordsf2,
    (void *)__fixsfdi,     (void *)__floatdisf,   (void *)__fixsfsi,     (void *)__floatsisf,
    (void *)__fixunssfsi,  (void *)__floatunsisf, (void *)__fixunssfdi,  (void *)__floatundisf,
    (void *)sqrtf,         (void *)strtof,        (void *)snprintf,      (void *)format,
    (void *)text,          (void *)ieee32_from_chars, (void *)ieee32_to_chars, (void *)ieee32_to_fixed,
    (void *)format_g,      (void *)scratch,
};

int main(void) { return keep[0] != 0; }
