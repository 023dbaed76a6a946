@ SPDX-License-Identifier: MIT
@ The division for ARMv6-M (Cortex-M0, M0+, M1): the body of src/arith/div.hpp with the narrow
@ quotient of src/arith/significands.hpp (divide_by_reciprocal and its reciprocal_estimate),
@ instruction for instruction the same results (the bare-metal checks hold the two against each
@ other), written out for the reasons add.S gives.
@
@ a / b, rounded to nearest, ties to even. Assembled under one of the two contracts of
@ src/core/contract.hpp:
@  - the library's (ieee32_div_u): an exponent-field-0 operand is read with its hidden bit, a
@    quotient whose rounded magnitude is below 2^-126 is the zero with the quotient's sign;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fdiv):
@    subnormal operands and results. Subnormal operands leave for C++, __ieee32_fdiv_subnormal
@    (the body's div_subnormal, which scales them and comes back); a quotient below 2^-126 is
@    rounded here from its 26 bits, three tests on the common path.
@ NaN results are 0x7FC00000 under both.

    .syntax unified
    .cpu cortex-m0
    .thumb

@ In a section of the function's name, as the C++ ones are (-ffunction-sections).
#if defined(IEEE32_RUNTIME_ENTRIES)
    .set ieee, 1
    .section .text.__aeabi_fdiv, "ax", %progbits
#else
    .set ieee, 0
    .section .text.ieee32_div_u, "ax", %progbits
#endif

@ uint32_t ieee32_div_u(uint32_t a, uint32_t b), __aeabi_fdiv
.if ieee
    .global __aeabi_fdiv
    .type __aeabi_fdiv, %function
    .thumb_func
    .p2align 1
__aeabi_fdiv:
.else
    .global ieee32_div_u
    .type ieee32_div_u, %function
    .thumb_func
    .p2align 1
ieee32_div_u:
.endif
    push    {r4, r5, r6, r7, lr}
    movs    r2, r0
    eors    r2, r1
    lsrs    r2, r2, #31
    lsls    r2, r2, #31         @ the quotient's sign
    @ Two finite non-zero operands skip the ladder: |a| << 1, less one, below 0xFEFFFFFF.
    lsls    r4, r0, #1
    lsls    r5, r1, #1
    ldr     r7, .Lfinite_limit
    subs    r6, r4, #1
    cmp     r6, r7
    bhs     .Lspecial
    subs    r6, r5, #1
    cmp     r6, r7
    bhs     .Lspecial

    @ The exponent field less one, ea - eb + 126, less one more below when x < y.
    lsrs    r4, r4, #24
.if ieee
    beq     .Lsubnormal_operand @ a subnormal
.endif
    lsrs    r5, r5, #24
.if ieee
    beq     .Lsubnormal_operand @ b subnormal
.endif
    subs    r3, r4, r5
    adds    r3, #126
.if ieee
    ble     .Lsmall             @ ea - eb <= -126: the quotient lies below 2^-125
.Lquotient:
.endif
    @ The significands x (r0) and y (r1), hidden bits set; r = x, or 2x when x < y.
    movs    r7, #1
    lsls    r7, r7, #23
    lsls    r0, r0, #9
    lsrs    r0, r0, #9
    orrs    r0, r7
    lsls    r1, r1, #9
    lsrs    r1, r1, #9
    orrs    r1, r7
    cmp     r0, r1
    bhs     1f
    lsls    r0, r0, #1
    subs    r3, #1
1:
    @ z ~ 2^39 / y: the line through the interval's ends for the leading 16 bits a of y, then
    @ two Newton steps z += z * (2^31 - a * z) / 2^31, the error term taken as signed.
    lsrs    r6, r1, #8          @ a
    ldr     r4, .Lline_slope
    muls    r4, r6
    lsrs    r4, r4, #16
    ldr     r5, .Lline_intercept
    subs    r4, r5, r4          @ z
    movs    r7, #1
    lsls    r7, r7, #31
    movs    r5, r6
    muls    r5, r4
    subs    r5, r7, r5
    asrs    r5, r5, #16
    muls    r5, r4
    asrs    r5, r5, #15
    adds    r4, r4, r5
    movs    r5, r6
    muls    r5, r4
    subs    r5, r7, r5
    asrs    r5, r5, #16
    muls    r5, r4
    asrs    r5, r5, #15
    adds    r4, r4, r5          @ z, within 2^-13

    @ Two 13-bit digits of r * 2^25 / y, each from the partial remainder's leading 16 bits times
    @ z, corrected by its exact remainder (low 32 bits, below 2^26 in magnitude).
    lsrs    r5, r0, #9
    muls    r5, r4
    lsrs    r5, r5, #18         @ high ~ r * 2^12 / y
    lsls    r6, r0, #12
    movs    r7, r5
    muls    r7, r1
    subs    r6, r6, r7          @ rem = r * 2^12 - high * y
    bpl     3f
2:  subs    r5, #1
    adds    r6, r6, r1
    bmi     2b
3:  cmp     r6, r1
    blo     5f
4:  adds    r5, #1
    subs    r6, r6, r1
    cmp     r6, r1
    bhs     4b
5:  lsrs    r0, r6, #8
    muls    r0, r4
    lsrs    r0, r0, #18         @ low ~ rem * 2^13 / y
    lsls    r6, r6, #13
    movs    r7, r0
    muls    r7, r1
    subs    r6, r6, r7          @ rem = rem * 2^13 - low * y
    bpl     7f
6:  subs    r0, #1
    adds    r6, r6, r1
    bmi     6b
7:  cmp     r6, r1
    blo     9f
8:  adds    r0, #1
    subs    r6, r6, r1
    cmp     r6, r1
    bhs     8b
9:  lsls    r5, r5, #13
    adds    r0, r0, r5          @ q, 26 bits, the leading one at 25
    subs    r7, r6, #1          @ borrows exactly when the remainder is 0 ...
    sbcs    r6, r7              @ ... so r6 = (rem != 0)
    orrs    r0, r6              @ sticky

    @ Nearest, ties to even: 24 bits kept (25 .. 2), the guard bit 1 and the sticky bit 0 off,
    @ into r6 (q stays in r0 for the limits).
    lsls    r6, r0, #29
    lsrs    r6, r6, #31
    adds    r6, r0, r6
    adds    r6, #1
    lsrs    r6, r6, #2          @ r, in [2^23, 2^24]

    @ From exponent field 1 to 253 no limit can be passed, not even by rounding's carry. r3 is
    @ e - 1, from -129 to 380.
    cmp     r3, #252
    bhi     .Llimits
    lsls    r3, r3, #23
    adds    r0, r6, r3
    orrs    r0, r2
    pop     {r4, r5, r6, r7, pc}

@ Both limits on the rounded result, as pack_with_limits, e taken no lower than -127 (every
@ exponent field below 0 underflows): the word biased by 128 in the exponent orders the three
@ outcomes.
.Llimits:
.if ieee
    cmp     r3, #0
    blt     .Lsubnormal         @ exponent field 0 or less: rounded at the subnormals' unit
.endif
    adds    r3, #128            @ e + 127
    bpl     1f
    movs    r3, #0
1:  lsls    r3, r3, #23
    adds    r3, r3, r6          @ biased
    movs    r4, #129
    lsls    r4, r4, #23
    cmp     r3, r4
    blo     .Lsign              @ exponent field 0 or less: the zero of the sign
    lsrs    r4, r3, #23
    movs    r5, #255
    adds    r5, #128
    cmp     r4, r5
    bhs     .Linfinity          @ exponent field 255 or more: the infinity of the sign
    movs    r4, #1
    lsls    r4, r4, #30         @ 128 << 23
    subs    r0, r3, r4
    orrs    r0, r2
    pop     {r4, r5, r6, r7, pc}

.if ieee
.Lsubnormal_operand:            @ C++ scales subnormal operands into the normal range
    bl      __ieee32_fdiv_subnormal
    pop     {r4, r5, r6, r7, pc}
.Lsmall:
    @ From ea - eb = -151 down the quotient is below 2^-150, half the smallest subnormal: the
    @ zero of the sign, as for the library. Above, it may round to a subnormal: the quotient as
    @ ever, then .Lsubnormal.
    movs    r4, r3
    adds    r4, #24
    bmi     .Lsign
    b       .Lquotient

.endif

@ The ladder, in the order of div.hpp: r4 and r5 hold |a| << 1 and |b| << 1, r7 the limit.
.Lspecial:
    adds    r7, #1              @ 0xFF000000: the infinities'
    cmp     r4, r7
    bhi     .Lnan               @ NaN / x = NaN
    cmp     r5, r7
    bhi     .Lnan               @ x / NaN = NaN
    cmp     r4, r7
    bne     1f
    cmp     r5, r7
    beq     .Lnan               @ inf / inf = NaN
    b       .Linfinity          @ inf / x = +-inf
1:  cmp     r5, r7
    beq     .Lsign              @ x / inf = +-0
    cmp     r4, #0
    bne     .Linfinity          @ x / 0 = +-inf
    cmp     r5, #0
    beq     .Lnan               @ 0 / 0 = NaN
.Lsign:
    movs    r0, r2              @ 0 / x = +-0
    pop     {r4, r5, r6, r7, pc}
.Linfinity:
    ldr     r0, .Linfinity_word
    orrs    r0, r2
    pop     {r4, r5, r6, r7, pc}
.Lnan:
    ldr     r0, .Lcanonical_nan
    pop     {r4, r5, r6, r7, pc}

.if ieee
@ A quotient of exponent field 0 or less, rounded once from its 26 bits in r0 (the sticky bit at
@ 0 standing for everything below) at the subnormals' unit: drop = 2 + (1 - e) bits, from 3 to
@ 27, as round_to_nearest rounds, with room for the addition (q + 2^25 < 2^27). From a drop of
@ 27 on, q < 2^26 lies below half a unit: the zero of the sign comes out of the same steps.
.Lsubnormal:
    movs    r4, #2
    subs    r4, r4, r3          @ drop = 2 - (e - 1)
    movs    r5, r0
    lsrs    r5, r4
    movs    r6, #1
    ands    r5, r6              @ the kept lowest bit
    subs    r7, r4, #1
    lsls    r6, r7
    subs    r6, #1              @ half a unit less one
    adds    r0, r0, r6
    adds    r0, r0, r5
    lsrs    r0, r4              @ at most 2^23, the word of 2^-126 itself
    orrs    r0, r2
    pop     {r4, r5, r6, r7, pc}
.endif

    .p2align 2
.Lfinite_limit:
    .word   0xFEFFFFFF
.Lline_slope:
    .word   61681
.Lline_intercept:
    .word   92521
.Linfinity_word:
    .word   0x7F800000
.Lcanonical_nan:
    .word   0x7FC00000

.if ieee
    .size __aeabi_fdiv, . - __aeabi_fdiv
.else
    .size ieee32_div_u, . - ieee32_div_u
.endif
