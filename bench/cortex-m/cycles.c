/* The cycle benchmark's image: every library function and the C library's peers, kept by the
 * linker through one table. tools/m0-cycles.py loads it into an emulated Cortex-M0 and calls
 * each function itself, so nothing here runs; `text` is where it puts the parser's input and
 * the formatters' output, `format` the peer formatter's format. */
#include <stdio.h>
#include <stdlib.h>

#include <ieee32/ieee32.h>

/* libgcc's soft-float helpers, the compiler's own code for float operations on this core. */
float __aeabi_fadd(float, float);
float __aeabi_fmul(float, float);
float __aeabi_fdiv(float, float);
long long __aeabi_f2lz(float);
float __aeabi_l2f(long long);

char text[64];
const char format[] = "%.5f";

void *volatile keep[] = {
    (void *)ieee32_add_u, (void *)ieee32_mul_u,  (void *)ieee32_inv_u,  (void *)ieee32_to_ll,
    (void *)ll_to_ieee32, (void *)ieee32_to_str, (void *)str_to_ieee32, (void *)__aeabi_fadd,
    (void *)__aeabi_fmul, (void *)__aeabi_fdiv,  (void *)__aeabi_f2lz,  (void *)__aeabi_l2f,
    (void *)strtof,       (void *)snprintf,      (void *)format,        (void *)text,
};

int main(void) { return keep[0] != 0; }
