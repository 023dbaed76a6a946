@ SPDX-License-Identifier: MIT
@ ieee32_div_u for ARMv6-M (Cortex-M0, M0+, M1): the body of src/arith/div.hpp with the narrow
@ quotient of src/arith/significands.hpp (divide_by_reciprocal and its reciprocal_estimate),
@ instruction for instruction the same results (the bare-metal checks hold the two against each
@ other), written out for the reasons add_sub.S gives.
@
@ a / b, rounded to nearest, ties to even; the contract and its departures are div.hpp's: an
@ exponent-field-0 operand is read with its hidden bit, a quotient whose rounded magnitude is
@ below 2^-126 is the zero with the quotient's sign, NaN results are 0x7FC00000.

    .syntax unified
    .cpu cortex-m0
    .thumb
    .text

@ uint32_t ieee32_div_u(uint32_t a, uint32_t b)
    .global ieee32_div_u
    .type ieee32_div_u, %function
    .thumb_func
    .p2align 1
ieee32_div_u:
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

    @ The exponent field ea - eb + 127, less one below when x < y.
    lsrs    r4, r4, #24
    lsrs    r5, r5, #24
    subs    r3, r4, r5
    adds    r3, #127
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

    @ Nearest, ties to even: 24 bits kept (25 .. 2), the guard bit 1 and the sticky bit 0 off.
    lsls    r6, r0, #29
    lsrs    r6, r6, #31
    adds    r0, #1
    adds    r0, r0, r6
    lsrs    r0, r0, #2          @ r, in [2^23, 2^24]

    @ From exponent field 1 to 253 no limit can be passed, not even by rounding's carry.
    subs    r3, #1              @ e - 1, from -129 to 380
    cmp     r3, #252
    bhi     .Llimits
    lsls    r3, r3, #23
    adds    r0, r0, r3
    orrs    r0, r2
    pop     {r4, r5, r6, r7, pc}

@ Both limits on the rounded result, as pack_with_limits, e taken no lower than -127 (every
@ exponent field below 0 underflows): the word biased by 128 in the exponent orders the three
@ outcomes.
.Llimits:
    adds    r3, #128            @ e + 127
    bpl     1f
    movs    r3, #0
1:  lsls    r3, r3, #23
    adds    r3, r3, r0          @ biased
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

    .size ieee32_div_u, . - ieee32_div_u
