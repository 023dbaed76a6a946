@ SPDX-License-Identifier: MIT
@ The multiplication for ARMv7-M (Cortex-M3, and the M4 and M7 without their FPU): the body of
@ src/arith/mul.hpp with the wide product of src/arith/significands.hpp, the same results bit for
@ bit (the bare-metal checks hold the two against each other), written out for the reasons
@ add.S gives: one UMULL, the rounding on the product's high word against its low one, no
@ register saved on the common path.
@
@ a * b, rounded to nearest, ties to even. Assembled under one of the two contracts of
@ src/core/contract.hpp:
@  - the library's (ieee32_mul_u): an exponent-field-0 operand is read with its hidden bit, a
@    product whose rounded magnitude is below 2^-126 is the zero with the product's sign;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fmul):
@    subnormal operands and results. Subnormal operands leave for C++, __ieee32_fmul_subnormal
@    (the body's mul_subnormal, which scales them and comes back); a product of normal operands
@    that may round to a subnormal is rounded here from its exact bits, off the common path.
@ NaN results are 0x7FC00000 under both.

    .syntax unified
    .arch armv7-m
    .thumb

#if defined(IEEE32_RUNTIME_ENTRIES)
    .set ieee, 1
    .section .text.__aeabi_fmul, "ax", %progbits
@ uint32_t __aeabi_fmul(uint32_t a, uint32_t b)
    .global __aeabi_fmul
    .type __aeabi_fmul, %function
    .thumb_func
    .p2align 1
__aeabi_fmul:
#else
    .set ieee, 0
    .section .text.ieee32_mul_u, "ax", %progbits
@ uint32_t ieee32_mul_u(uint32_t a, uint32_t b)
    .global ieee32_mul_u
    .type ieee32_mul_u, %function
    .thumb_func
    .p2align 1
ieee32_mul_u:
#endif
    @ t = ea + eb - 128, the exponent field less one of a product below 2^47 (one more above).
    @ From 0 to 252 no limit can be passed but by rounding's carry into field 255 (from 254
    @ with the fraction all ones), which gives the infinity's word, and the base, the sign and
    @ t << 23, takes the rounded significand, hidden bit and all, in one addition.
    @ (ea + eb) << 23 is below 2^32 (at most 510 << 23); less 125 << 23 it is (t + 3) << 23
    @ modulo 2^32, which as a signed word is above 2 << 23 exactly for t from 0 to 252 (t + 3
    @ from 3 to 255; from 256 up, or below 0, the word is negative). Then it is also below
    @ 2^31, so that BFI puts it under the sign, the top bit of a ^ b: the base and 3 << 23,
    @ which the packing takes back.
    @ The test joins the ladder's: two normal operands and t in range skip the ladder and the
    @ limits (an equal field, 0 or 255, ends the chain with Z set); exponent-field-0 words pass
    @ through the ladder.
    and     r2, r0, #0x7F800000     @ ea << 23
    and     r3, r1, #0x7F800000     @ eb << 23
    add     r12, r2, r3
    sub     r12, r12, #125 << 23
    cmp     r2, #0
    itttt   ne
    cmpne   r2, #0x7F800000
    cmpne   r3, #0
    cmpne   r3, #0x7F800000
    cmpne   r12, #2 << 23
    ble     .Lslow
.Lbase:
    eor     r3, r0, r1
    bfi     r3, r12, #0, #31

@ The product of the significands, rounded and added to the base in r3, which holds 3 << 23
@ more. It uses r0 to r3 and r12 and returns through lr, so that the limits below can call it.
.Lproduct:
    @ Both significands with the hidden bit at 31, eight zero bits below:
    @   | hidden (31) | fraction (30 .. 8) | 0 (7 .. 0) |
    mov     r12, #0x80000000
    orr     r0, r12, r0, lsl #8
    orr     r1, r12, r1, lsl #8
    umull   r1, r2, r0, r1          @ 2^62 <= p < 2^64, r2 : r1, its low 16 bits 0
    cmp     r2, #0
    bpl     .Lbelow
    @ From 2^63 (as 2 - 2 ln 2 = 61 % of uniform significands are): the kept bits are p's
    @ 63 .. 40, the high word's 31 .. 8, and the exponent is one more; the discarded ones its
    @ bits 7 .. 0 with the low word below them as a sticky part (its set bits lie at 16 and up,
    @ so that shifted by 8 it keeps them all). SBCS with the kept lowest bit in C carries exactly
    @ when the discarded part is above half, or is half with the kept part odd.
    lsls    r0, r2, #24
    orr     r0, r0, r1, lsr #8
    sbcs    r0, r0, #0x80000000
    adc     r0, r3, r2, lsr #8
    sub     r0, r0, #2 << 23        @ less 3 << 23, and the exponent one more
    bx      lr
.Lbelow:
    @ Below 2^63: the kept bits are the high word's 30 .. 7, the discarded ones its 6 .. 0 and
    @ the low word.
    lsls    r0, r2, #25
    orr     r0, r0, r1, lsr #7
    sbcs    r0, r0, #0x80000000
    adc     r0, r3, r2, lsr #7
    sub     r0, r0, #3 << 23
    bx      lr

@ t below 0 or above 252. The result's exponent field less one is t or t + 1 before rounding:
@ from t = -3 down the product is below 2^-126 even after rounding, from t = 254 up at least
@ 2^128. Between, the product rounded on a base without the sign, w = ((t + top) << 23) + r
@ (modulo 2^32), gives the exponent field w >> 23: 0, or above 256 where w wrapped below 0,
@ for the zero; 255 or 256 for the infinity.
.Llimits:
    add     r2, r2, r3              @ (ea + eb) << 23, below 2^32
    eor     r12, r0, r1
    and     r12, r12, #0x80000000   @ the sign
.if ieee
    @ ea + eb from 103 to 127: the product may round to a subnormal. From 102 down it is below
    @ 2^-150, half the smallest subnormal: the zero of the sign, as for the library, below.
    cmp     r2, #128 << 23
    bhs     1f
    cmp     r2, #103 << 23
    bhs     .Lunderflow
1:
.endif
    cmp     r2, #126 << 23          @ t = -2
    blo     .Lsign
    cmp     r2, #382 << 23          @ t = 254
    bhs     .Linfinity
    sub     r3, r2, #125 << 23      @ (t + 3) << 23, modulo 2^32
    push    {r12, lr}               @ the sign, and the return
    bl      .Lproduct
    pop     {r12, lr}
    lsrs    r3, r0, #23
    beq     .Lsign
    cmp     r3, #255
    blo     1f
    cmp     r3, #256
    bls     .Linfinity
    b       .Lsign
1:  orr     r0, r0, r12
    bx      lr

.if ieee
@ t from -25 to -1: the product of the significands exactly, rounded once at the result's unit as
@ round_ieee does: its 32 leading bits with the low word as a sticky bit, s = 1 - e more bits
@ dropped than for a normal result, from 8 to 33 in all.
.Lunderflow:
    lsrs    r2, r2, #23
    subs    r2, #128                @ t
    mov     r3, #0x80000000
    orr     r0, r3, r0, lsl #8
    orr     r1, r3, r1, lsl #8
    umull   r1, r3, r0, r1          @ p = r3 : r1, from 2^62
    cmp     r3, #0
    bmi     1f
    adds    r1, r1, r1              @ below 2^63: one place up, the leading bit at 63
    adc     r3, r3, r3
    b       2f
1:  add     r2, r2, #1              @ from 2^63 the exponent is one more
2:  cmp     r1, #0                  @ r2 = e - 1, from -25 to 0
    it      ne
    orrne   r3, r3, #1              @ the low word, sticky
    rsb     r2, r2, #8              @ the drop, 8 - (e - 1)
    cmp     r2, #32
    bhs     3f
    rsb     r0, r2, #32
    lsl     r1, r3, r0              @ the dropped bits, left-aligned
    lsr     r0, r3, r2              @ the kept ones, at most 2^23 below 2^-126: its word
    and     r3, r0, #1
    orr     r1, r1, r3              @ nearest, ties to even: up when above half with the kept
    cmp     r1, #0x80000000         @ lowest bit or-ed in
    it      hi
    addhi   r0, r0, #1
    orr     r0, r0, r12
    bx      lr
3:  bne     .Lsign                  @ a drop of 33: below 2^-150, zero
    cmp     r3, #0x80000000         @ 32: above 2^-150 the smallest subnormal, at it (a tie) zero
    ite     hi
    orrhi   r0, r12, #1
    movls   r0, r12
    bx      lr
.endif

@ Z set: a field 0 or 255 ended the chain, or t = -1 did (the ladder finds no special operand
@ and leaves for the limits); else t is out of range.
.Lslow:
    bne     .Llimits

@ The ladder, with the results of mul.hpp's order: a zero operand first, as products with one
@ are the common special case, then the NaNs and the infinities of nonzero operands.
.Lspecial:
    lsls    r2, r0, #1              @ |a| << 1
    lsls    r3, r1, #1              @ |b| << 1
    eor     r12, r0, r1
    and     r12, r12, #0x80000000   @ the sign
    cbz     r2, .La_zero
    cbz     r3, .Lb_zero
    cmp     r2, #0xFF000000
    bhi     .Lnan                   @ NaN * x = NaN
    cmp     r3, #0xFF000000
    bhi     .Lnan                   @ x * NaN = NaN
    cmp     r2, #0xFF000000
    beq     .Linfinity              @ inf * x = +-inf
    cmp     r3, #0xFF000000
    beq     .Linfinity              @ x * inf = +-inf
    and     r2, r0, #0x7F800000
    and     r3, r1, #0x7F800000
.if ieee
    cmp     r2, #0
    it      ne
    cmpne   r3, #0
    bne     .Llimits                @ two normal operands: t = -1
    b.w     __ieee32_fmul_subnormal    @ C++ scales subnormal operands into the normal range
.else
    add     r12, r2, r3             @ an exponent-field-0 operand, or t = -1: the main path
    sub     r12, r12, #125 << 23
    cmp     r12, #2 << 23
    bgt     .Lbase
    b       .Llimits
.endif
.La_zero:
    cmp     r3, #0xFF000000
    bhs     .Lnan                   @ 0 * NaN = 0 * inf = NaN
    mov     r0, r12                 @ 0 * x = +-0
    bx      lr
.Lb_zero:
    cmp     r2, #0xFF000000
    bhs     .Lnan                   @ NaN * 0 = inf * 0 = NaN
.Lsign:
    mov     r0, r12
    bx      lr
.Linfinity:
    orr     r0, r12, #0x7F800000
    bx      lr
.Lnan:
    mov     r0, #0x7F800000
    orr     r0, r0, #0x00400000
    bx      lr

.if ieee
    .size __aeabi_fmul, . - __aeabi_fmul
.else
    .size ieee32_mul_u, . - ieee32_mul_u
.endif
