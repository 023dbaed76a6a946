@ SPDX-License-Identifier: MIT
@ ieee32_inv_u for ARMv7-M (Cortex-M3, and the M4 and M7 without their FPU): the body of
@ src/arith/inv.hpp, the same results bit for bit (the bare-metal checks hold the two against
@ each other on every significand), in two digits: the quotient's leading 15 bits from one UDIV
@ against a divisor cut to 18 bits, the 9 below from that quotient as the reciprocal of the
@ remainder's divisor, and one exact remainder that decides the rounding. No table, no register
@ saved.
@
@ 1 / x, rounded to nearest, ties to even; the contract and its departures are inv.hpp's: an
@ exponent-field-0 x is read with its hidden bit, |x| > 2^126 gives the zero of x's sign, NaN
@ results are 0x7FC00000.

    .syntax unified
    .arch armv7-m
    .thumb
    .section .text.ieee32_inv_u, "ax", %progbits

@ uint32_t ieee32_inv_u(uint32_t x)
    .global ieee32_inv_u
    .type ieee32_inv_u, %function
    .thumb_func
    .p2align 1
ieee32_inv_u:
    @ Finite non-zero |x| < 2^126, exponent field 0 included, skips the ladder.
    lsls    r1, r0, #1              @ |x| << 1
    beq     .Lspecial
    cmp     r1, #0xFD000000
    bhs     .Lspecial

.Lmain:
    @ m2 = 2m = 2 (2^23 + f). The divisor D = floor(m / 2^6) + 1 exceeds m / 2^6 by at most 1,
    @ a relative 2^-17, so q1 = floor((2^32 - 1) / D) lies in (R - 1.25, R) for R = 2^38 / m.
    lsls    r2, r0, #9
    lsrs    r2, r2, #8
    orr     r2, r2, #0x01000000     @ m2
    lsrs    r3, r2, #7
    adds    r3, #1                  @ D
    mov     r12, #0xFFFFFFFF
    udiv    r3, r12, r3             @ q1
    @ 2 rem1 = 2^39 - q1 m2, in (0, 2.5 m): m2 q1 modulo 2^32, negated. The digit below,
    @ q2 = 2^9 rem1 / m = 2 rem1 q1 / 2^30 but for q1's error, from (2 rem1 >> 10) q1 < 2^32.
    mul     r12, r3, r2
    negs    r12, r12                @ 2 rem1
    lsr     r1, r12, #10
    muls    r1, r3
    lsrs    r1, r1, #20             @ q2
    @ q = 2^9 q1 + q2 lies in (2^47 / m - 1.1, 2^47 / m], checked for every m, and its remainder
    @ 2 rem = 2^48 - 2 q m = 2^9 2 rem1 - q2 m2 in [0, 2.2 m). Nearest: q + 1 exactly when
    @ 2 rem >= m (never equal: 2^48 / m is no odd multiple of a half).
    lsls    r12, r12, #9
    mls     r12, r1, r2, r12        @ 2 rem
    add     r1, r1, r3, lsl #9      @ q
    @ The base, sign | (252 - e) << 23, from the word's top nine bits w = sign : e as
    @ (252 - w) << 23 (armv6m/inv.S); the hidden bit of q adds the exponent field's last one.
    lsrs    r0, r0, #23
    rsb     r0, r0, #252
    cmp     r12, r2, lsr #1         @ C: round up
    adc     r0, r1, r0, lsl #23
    bx      lr

@ The ladder, in the order of inv.hpp: r1 holds |x| << 1.
.Lspecial:
    and     r3, r0, #0x80000000     @ x's sign
    cmp     r1, #0xFF000000
    bhi     .Lnan                   @ 1 / NaN = NaN
    beq     .Lsign                  @ 1 / +-inf = +-0
    cbz     r1, .Linfinity          @ 1 / +-0 = +-inf
    cmp     r1, #0xFD000000
    @ |x| = 2^126: 2^-126, from the main path (exponent field 0, q = 2^24).
    beq     .Lmain
.Lsign:
    mov     r0, r3                  @ |x| > 2^126: the zero of x's sign
    bx      lr
.Linfinity:
    orr     r0, r3, #0x7F800000
    bx      lr
.Lnan:
    mov     r0, #0x7F800000
    orr     r0, r0, #0x00400000
    bx      lr

    .size ieee32_inv_u, . - ieee32_inv_u
