@ SPDX-License-Identifier: MIT
@ The division for ARMv6-M (Cortex-M0, M0+, M1): the body of src/arith/div.hpp, the same results
@ bit for bit (the bare-metal checks hold the two against each other), written out for the
@ reasons add.S gives. The divisor's reciprocal to 2^-13 (the reciprocal kernel's table and one
@ Newton step, inv.S), two quotient digits of 13 and 11 bits, each read against it from the
@ dividend or the first digit's exact remainder, and one exact product that decides the
@ rounding: no loop.
@
@ a / b, rounded to nearest, ties to even. Assembled under one of the two contracts of
@ src/core/contract.hpp:
@  - the library's (ieee32_div_u): an exponent-field-0 operand is read with its hidden bit, a
@    quotient whose rounded magnitude is below 2^-126 is the zero with the quotient's sign;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fdiv):
@    subnormal operands and results. Subnormal operands leave for C++, __ieee32_fdiv_subnormal
@    (the body's div_subnormal, which scales them and comes back), and so do quotients below
@    2^-126, __ieee32_fdiv_underflow, which rounds them at the subnormals' unit; the common path
@    has no test of its own for either.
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
    push    {r4, r5, lr}
    lsrs    r2, r0, #23         @ sa : ea, a's sign and exponent field
    lsrs    r3, r1, #23         @ sb : eb
    uxtb    r4, r2              @ ea
    uxtb    r5, r3              @ eb
    @ D = (sa - sb) 256 + ea - eb: with 126 added, as long as the exponent part then lies in
    @ [0, 255], bit 8 is the quotient's sign, sa ^ sb, and D << 23 drops what lies above it.
    subs    r2, r2, r3
    @ Two normal operands skip the ladder; exponent-field-0 words pass through it.
    subs    r3, r4, #1
    cmp     r3, #253
    bhi     .Lspecial
    subs    r3, r5, #1
    cmp     r3, #253
    bhi     .Lspecial
.Lrange:
    @ The exponent field less one is t = ea - eb + 126, less one more when x < y, and rounding
    @ never carries into it (x' / y <= 2 - 1 / y, so the quotient stays more than half a unit
    @ below 2^24): from t = 0 to 253 the quotient is in range. ea - eb + 125 from 0 to 252
    @ makes sure of it before the significands are compared.
    subs    r4, r4, r5
    adds    r4, #125
    cmp     r4, #252
    bhi     .Llimits

.Lquotient:
    @ The significands x (r0) and y (r1), hidden bits set, and x' = x, or 2x when x < y, so that
    @ the quotient Q* = x' 2^23 / y lies in [2^23, 2^24).
    movs    r3, #1
    lsls    r3, r3, #23
    lsls    r0, r0, #9
    lsrs    r0, r0, #9
    orrs    r0, r3              @ x
    lsls    r4, r1, #9          @ y's fraction, its top six bits the table's index
    lsrs    r1, r4, #9
    orrs    r1, r3              @ y
    lsrs    r4, r4, #26
    adr     r3, .Lestimates
    ldrb    r4, [r3, r4]        @ y0 ~ 2^31 / y
    cmp     r0, r1
    bhs     1f
    lsls    r0, r0, #1          @ x'
    subs    r2, #1
1:
    @ y1 = 2^8 y0 (1 + d), d = 1 - y y0 / 2^31 = (2^32 - 2y y0) / 2^32 below 2^-6.7, as in inv.S:
    @ y1 ~ 2^39 / y, within 2^-13.3 and never above it (checked for every y).
    lsls    r3, r1, #1
    muls    r3, r4
    negs    r3, r3              @ e = 2^32 d
    asrs    r3, r3, #3
    muls    r3, r4
    asrs    r3, r3, #21
    lsls    r4, r4, #8
    adds    r4, r4, r3          @ y1, at most 2^16
    @ q1 = (x' >> 9) y1 >> 18, below V1 = x' 2^12 / y by less than 2.5 (y1's error, x' cut to
    @ 16 bits, the floor), and its exact remainder rem1 = x' 2^12 - q1 y in [0, 2.5y), below
    @ 2^26: the low words are all of it.
    lsrs    r3, r0, #9
    muls    r3, r4
    lsrs    r3, r3, #18         @ q1, 13 bits
    movs    r5, r3
    muls    r5, r1
    lsls    r0, r0, #12         @ x' 2^12, modulo 2^32
    subs    r5, r0, r5          @ rem1
    @ q2 = (rem1 >> 10) y1 >> 18 (the product below 2^32), below V2 = rem1 2^11 / y < 5120 by
    @ less than 1.875 (y1's error 0.63, rem1's cut 0.25, the floor): Q' = 2^11 q1 + q2 lies in
    @ (Q* - 1.875, Q*].
    lsrs    r5, r5, #10
    muls    r5, r4
    lsrs    r5, r5, #18         @ q2
    lsls    r3, r3, #11
    adds    r3, r3, r5          @ Q'
    @ Nearest: Q' + 1 when Q* > Q' + 1/2, Q' + 2 when Q* > Q' + 3/2 as well (never equal: a
    @ quotient of 24-bit significands is never halfway), that is when T = x' 2^24 - (2Q' + 1) y
    @ exceeds 0 and 2y. T lies in [-y, 2.75y): in 32 bits -T and 2y - T are negative exactly
    @ then. Q' + 2 stays below 2^24, the quotient being more than half a unit below it.
    lsls    r5, r3, #1
    adds    r5, #1
    muls    r5, r1
    lsls    r0, r0, #12         @ x' 2^24, modulo 2^32
    subs    r5, r5, r0          @ -T
    lsls    r0, r1, #1
    adds    r0, r0, r5          @ 2y - T
    asrs    r0, r0, #31
    subs    r3, r3, r0          @ Q' + 1 where T > 2y
    @ The word: (D + 126) << 23 is the sign above e - 1; the rounded quotient's hidden bit adds
    @ the last one to the exponent field.
    adds    r2, #126
    lsls    r0, r2, #23
    lsls    r5, r5, #1          @ C: T > 0
    adcs    r0, r3
    pop     {r4, r5, pc}

@ ea - eb + 125 outside [0, 252]: t = ea - eb + 126 - (x < y) from -129 to 381. Between 0 and
@ 253 the quotient is in range after all; below, it is below 2^-126, rounded or not; above, at
@ least 2^128.
.Llimits:
    lsls    r3, r0, #9
    lsls    r5, r1, #9
    cmp     r3, r5              @ the fractions: C when x >= y
    sbcs    r3, r3              @ 0, or -1 when x < y
    adds    r4, r4, r3
    adds    r4, #1              @ t
    cmp     r4, #253
    bls     .Lquotient
    movs    r2, r0
    eors    r2, r1
    lsrs    r2, r2, #31
    lsls    r2, r2, #31         @ the quotient's sign (D's bit 8 is not, out of range)
    cmp     r4, #0
    bgt     .Linfinity
.if ieee
    @ Below 2^-126: from t = -25 down below 2^-150, half the smallest subnormal (the zero of the
    @ sign, as for the library); above, rounded at the subnormals' unit in C++, from the
    @ significands x' << 7 and y << 8 (as the ARMv7-M kernel holds them), t and the sign.
    movs    r3, r4
    adds    r3, #24
    bmi     .Lsign
    movs    r3, #1
    lsls    r3, r3, #31
    lsls    r0, r0, #8
    orrs    r0, r3
    lsls    r1, r1, #8
    orrs    r1, r3
    cmp     r0, r1
    blo     1f
    lsrs    r0, r0, #1
1:  movs    r3, r2
    movs    r2, r4
    bl      __ieee32_fdiv_underflow
    pop     {r4, r5, pc}
.else
    b       .Lsign              @ below 2^-126 after rounding: the zero of the sign
.endif

@ The ladder, in the order of div.hpp.
.Lspecial:
    movs    r2, r0
    eors    r2, r1
    lsrs    r2, r2, #31
    lsls    r2, r2, #31         @ the quotient's sign
    lsls    r4, r0, #1          @ |a| << 1
    lsls    r5, r1, #1          @ |b| << 1
    movs    r3, #255
    lsls    r3, r3, #24         @ the infinities'
    cmp     r4, r3
    bhi     .Lnan               @ NaN / x = NaN
    cmp     r5, r3
    bhi     .Lnan               @ x / NaN = NaN
    cmp     r4, r3
    bne     1f
    cmp     r5, r3
    beq     .Lnan               @ inf / inf = NaN
    b       .Linfinity          @ inf / x = +-inf
1:  cmp     r5, r3
    beq     .Lsign              @ x / inf = +-0
    cmp     r4, #0
    bne     2f
    cmp     r5, #0
    beq     .Lnan               @ 0 / 0 = NaN
    b       .Lsign              @ 0 / x = +-0
2:  cmp     r5, #0
    beq     .Linfinity          @ x / 0 = +-inf
.if ieee
    bl      __ieee32_fdiv_subnormal    @ C++ scales subnormal operands into the normal range
    pop     {r4, r5, pc}
.else
    @ An exponent-field-0 operand: read with its hidden bit, the main path.
    lsrs    r2, r0, #23
    lsrs    r3, r1, #23
    uxtb    r4, r2
    uxtb    r5, r3
    subs    r2, r2, r3
    b       .Lrange
.endif
.Lsign:
    movs    r0, r2
    pop     {r4, r5, pc}
.Linfinity:
    ldr     r0, .Linfinity_word
    orrs    r0, r2
    pop     {r4, r5, pc}
.Lnan:
    ldr     r0, .Lcanonical_nan
    pop     {r4, r5, pc}

    .p2align 2
.Linfinity_word:
    .word   0x7F800000
.Lcanonical_nan:
    .word   0x7FC00000
@ y0 for the divisors whose fraction's top six bits are i, the reciprocal kernel's (inv.S).
.Lestimates:
@ reciprocal table: generated by tools/kernel_tables.py
    .byte   254, 250, 246, 243, 239, 236, 232, 229, 226, 223, 220, 217, 214, 211, 209, 206
    .byte   204, 201, 199, 196, 194, 192, 189, 187, 185, 183, 181, 179, 177, 175, 173, 172
    .byte   170, 168, 166, 165, 163, 161, 160, 158, 157, 155, 154, 152, 151, 150, 148, 147
    .byte   146, 144, 143, 142, 141, 139, 138, 137, 136, 135, 134, 133, 132, 131, 130, 129
@ end of the reciprocal table
.if ieee
    .size __aeabi_fdiv, . - __aeabi_fdiv
.else
    .size ieee32_div_u, . - ieee32_div_u
.endif
