/* SPDX-License-Identifier: MIT */
/* The cycle benchmark's image: every library function and the C library's peers, kept by the
 * linker through one table. tools/m0_cycles.py loads it into an emulated Cortex-M0 and calls
 * each function itself, so nothing here runs; `text` is where it puts the parser's input and
 * the formatters' output, `format` and `format_g` the peer formatter's formats, `scratch` where
 * ieee32_from_chars's result and word go. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <ieee32/ieee32.h>

/* libgcc's soft-float helpers, the compiler's own code for float operations on this core. */
float __aeabi_fadd(float, float);
float __aeabi_fsub(float, float);
float __aeabi_fmul(float, float);
float __aeabi_fdiv(float, float);
int __aeabi_fcmpeq(float, float);
int __aeabi_fcmplt(float, float);
int __aeabi_fcmple(float, float);
int __aeabi_fcmpun(float, float);
long long __aeabi_f2lz(float);
float __aeabi_l2f(long long);
int __aeabi_f2iz(float);
float __aeabi_i2f(int);
unsigned __aeabi_f2uiz(float);
float __aeabi_ui2f(unsigned);
unsigned long long __aeabi_f2ulz(float);
float __aeabi_ul2f(unsigned long long);

char text[64];
const char format[] = "%.5f";
const char format_g[] = "%g";
uint32_t scratch[4];

void *volatile keep[] = {
    (void *)ieee32_add_u,   (void *)ieee32_sub_u,   (void *)ieee32_mul_u,  (void *)ieee32_div_u,
    (void *)ieee32_inv_u,   (void *)ieee32_sqrt_u,  (void *)ieee32_eq_u,   (void *)ieee32_lt_u,
    (void *)ieee32_le_u,    (void *)ieee32_unordered_u, (void *)ieee32_to_ll, (void *)ll_to_ieee32,
    (void *)ieee32_to_i,    (void *)i_to_ieee32,    (void *)ieee32_to_u,   (void *)u_to_ieee32,
    (void *)ieee32_to_ull,  (void *)ull_to_ieee32,  (void *)ieee32_to_str, (void *)str_to_ieee32,
    (void *)__aeabi_fadd,   (void *)__aeabi_fsub,   (void *)__aeabi_fmul,  (void *)__aeabi_fdiv,
    (void *)__aeabi_fcmpeq, (void *)__aeabi_fcmplt, (void *)__aeabi_fcmple, (void *)__aeabi_fcmpun,
    (void *)__aeabi_f2lz,   (void *)__aeabi_l2f,    (void *)__aeabi_f2iz,  (void *)__aeabi_i2f,
    (void *)__aeabi_f2uiz,  (void *)__aeabi_ui2f,   (void *)__aeabi_f2ulz, (void *)__aeabi_ul2f,
    (void *)sqrtf,          (void *)strtof,         (void *)snprintf,      (void *)format,
    (void *)text,           (void *)ieee32_from_chars, (void *)ieee32_to_chars, (void *)ieee32_to_fixed,
    (void *)format_g,       (void *)scratch,
};

int main(void) { return keep[0] != 0; }
