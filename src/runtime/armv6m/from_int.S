@ SPDX-License-Identifier: MIT
@ The run-time ABI's conversions of integers to float for ARMv6-M, in place of ../from_int.cpp
@ (which says why): __aeabi_i2f, __aeabi_ui2f (the integer in r0), __aeabi_l2f, __aeabi_ul2f
@ (in r1:r0), the float in r0; rounded to nearest, ties to even, always the IEEE 754 result; 0
@ gives +0, and no integer reaches the infinity. The same bits as ../../convert's bodies.
@
@ One body: a magnitude of 64 bits with the sign beside it, a 32-bit one as its low word. Its
@ leading bit is brought to bit 31 of a word m, the bits of the low word left below that folded
@ into bit 0, and m rounded at bit 8.
    .syntax unified
    .thumb
    .section .text.__aeabi_i2f, "ax", %progbits

    .global __aeabi_l2f
    .type __aeabi_l2f, %function
    .thumb_func
__aeabi_l2f:
    lsrs    r2, r1, #31
    lsls    r2, r2, #8          @ the sign at bit 8, where the packing shift takes it to 31
    asrs    r3, r1, #31         @ all ones when negative
    eors    r0, r3
    eors    r1, r3
    subs    r0, r0, r3
    sbcs    r1, r3              @ |n|, 2^63 for the most negative
    b       .Lmagnitude
    .size __aeabi_l2f, . - __aeabi_l2f

    .global __aeabi_ul2f
    .type __aeabi_ul2f, %function
    .thumb_func
__aeabi_ul2f:
    movs    r2, #0
    b       .Lmagnitude
    .size __aeabi_ul2f, . - __aeabi_ul2f

    .global __aeabi_i2f
    .type __aeabi_i2f, %function
    .thumb_func
__aeabi_i2f:
    lsrs    r2, r0, #31
    lsls    r2, r2, #8          @ the sign at bit 8
    asrs    r3, r0, #31
    eors    r0, r3
    subs    r0, r0, r3          @ |n|, 2^31 for the most negative
    b       .Lword
    .size __aeabi_i2f, . - __aeabi_i2f

@ The last entry falls into the body.
    .global __aeabi_ui2f
    .type __aeabi_ui2f, %function
    .thumb_func
__aeabi_ui2f:
    movs    r2, #0
.Lword:
    movs    r1, #0
.Lmagnitude:
    @ r1:r0 the magnitude, r2 the sign at bit 8. r2 becomes the sign there beside the exponent
    @ field less one (the hidden bit adds the last one): 189 for a leading bit at 63, at least
    @ 126, so that counting it down never reaches the sign.
    adds    r2, #189
    cmp     r1, #0
    bne     1f
    movs    r1, r0              @ a high word of 0: the low word's leading bit is 32 places down
    beq     .Lzero              @ 0 -> +0
    movs    r0, #0
    subs    r2, #32
1:  @ The leading bit of r1 to bit 31, by 16, 8, 4, 2 and 1 places.
    lsrs    r3, r1, #16
    bne     2f
    lsls    r1, r1, #16
    subs    r2, #16
2:  lsrs    r3, r1, #24
    bne     2f
    lsls    r1, r1, #8
    subs    r2, #8
2:  lsrs    r3, r1, #28
    bne     2f
    lsls    r1, r1, #4
    subs    r2, #4
2:  lsrs    r3, r1, #30
    bne     2f
    lsls    r1, r1, #2
    subs    r2, #2
2:  cmp     r1, #0
    blt     2f
    lsls    r1, r1, #1
    subs    r2, #1
2:  cmp     r0, #0
    bne     .Lmerge
.Lround:
    @ m = | 24 kept bits (31 .. 8) | round bit 7 | sticky 6 .. 0 | in r1: half a unit less one
    @ added, and one more when the kept part is odd, rounds to nearest, ties to even.
    lsrs    r3, r1, #9          @ C: the kept part's lowest bit
    movs    r3, #0x7F
    adcs    r1, r3
    bcs     .Lcarry             @ up to 2^32
    lsrs    r0, r1, #8
.Lpack:
    lsls    r2, r2, #23
    adds    r0, r0, r2          @ a carry of the rounding to 2^24 moves into the field
.Lzero:
    bx      lr
.Lcarry:
    movs    r0, #1
    lsls    r0, r0, #24
    b       .Lpack
.Lmerge:
    @ The high word was shifted up by s = 189 - the field (modulo 256, the sign aside), below 32:
    @ the low word's top s bits go below it, and its other bits, if any, set bit 0. A register
    @ shift takes the count's bottom byte: 32 - s is r2 - 157's, and 32 shifts a word to 0.
    movs    r3, r2
    subs    r3, #157
    mov     ip, r0
    lsrs    r0, r3              @ low >> (32 - s)
    orrs    r1, r0
    lsls    r0, r3
    mov     r3, ip
    eors    r0, r3              @ the low word's bits below m
    beq     .Lround
    movs    r0, #1
    orrs    r1, r0
    b       .Lround
    .size __aeabi_ui2f, . - __aeabi_ui2f
