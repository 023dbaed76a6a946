@ SPDX-License-Identifier: MIT
@ ieee32_div_u for ARMv7-M (Cortex-M3, and the M4 and M7 without their FPU): the body of
@ src/arith/div.hpp, the same results bit for bit (the bare-metal checks hold the two against
@ each other), in two digits of UDIV against one divisor cut to 18 bits, 14 and 10 bits, each
@ followed by its exact remainder (one MLS): the second remainder decides the rounding. It works
@ in r0-r3 and r12 and saves no register.
@
@ a / b, rounded to nearest, ties to even. Assembled under one of the two contracts of
@ src/core/contract.hpp:
@  - the library's (ieee32_div_u): an exponent-field-0 operand is read with its hidden bit, a
@    quotient whose rounded magnitude is below 2^-126 is the zero with the quotient's sign;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fdiv):
@    subnormal operands and results. The two places where the contracts differ are paths of
@    their own, and under IEEE's each is a tail call to C++: the ladder's last step (an
@    exponent-field-0 operand, a and b still in r0 and r1) to __ieee32_fdiv_subnormal (the body's
@    div_subnormal, which scales them and comes back), the limits' underflow (a quotient below 2^-126) to
@    __ieee32_fdiv_underflow, which rounds it at the subnormals' unit from the significands.
@ NaN results are 0x7FC00000 under both.

    .syntax unified
    .arch armv7-m
    .thumb

@ In a section of the function's name, as the C++ ones are (-ffunction-sections).
#if defined(IEEE32_RUNTIME_ENTRIES)
    .set ieee, 1
    .section .text.__aeabi_fdiv, "ax", %progbits
@ uint32_t __aeabi_fdiv(uint32_t a, uint32_t b)
    .global __aeabi_fdiv
    .type __aeabi_fdiv, %function
    .thumb_func
    .p2align 1
__aeabi_fdiv:
#else
    .set ieee, 0
    .section .text.ieee32_div_u, "ax", %progbits
@ uint32_t ieee32_div_u(uint32_t a, uint32_t b)
    .global ieee32_div_u
    .type ieee32_div_u, %function
    .thumb_func
    .p2align 1
ieee32_div_u:
#endif
    ubfx    r2, r0, #23, #8         @ ea
    ubfx    r3, r1, #23, #8         @ eb
    @ Two normal operands skip the ladder; exponent-field-0 words pass through it.
    cmp     r2, #0
    ittt    ne
    cmpne   r2, #255
    cmpne   r3, #0
    cmpne   r3, #255
    beq     .Lspecial

.Lmain:
    subs    r2, r2, r3              @ ea - eb
    eor     r3, r0, r1              @ the quotient's sign at 31
    @ Both significands with the hidden bit at 31, eight zero bits below; x' = x, or 2x when
    @ x < y, so that x' / y lies in [1, 2), held as X = x' << 7.
    mov     r12, #0x80000000
    orr     r0, r12, r0, lsl #8
    orr     r1, r12, r1, lsl #8     @ y << 8
    cmp     r0, r1                  @ C: x >= y
    it      hs
    lsrhs   r0, r0, #1              @ X
    @ t = ea - eb + 126 - (x < y), the exponent field less one. Rounding never carries into it
    @ (x' / y <= 2 - 1 / y, so x' 2^23 / y stays more than half a unit below 2^24): from 0 to 253
    @ the quotient is in range, and the base, the sign and t << 23, takes the rounded
    @ significand, hidden bit and all, in one addition.
    adc     r2, r2, #125
    cmp     r2, #253
    bhi     .Llimits
    and     r3, r3, #0x80000000
    add     r2, r3, r2, lsl #23

    @ Q = round(x' 2^23 / y), in [2^23, 2^24), from X and y << 8. D = floor(y / 2^6) + 1 exceeds
    @ y / 2^6 by at most 1, a relative 2^-17: each digit read against it is below the exact one
    @ by less than one and a fraction of a unit.
    lsrs    r3, r1, #14
    adds    r3, #1                  @ D, 18 bits
    udiv    r12, r0, r3             @ q1 in (V1 - 1.2, V1) for V1 = x' 2^13 / y
    lsrs    r1, r1, #4              @ 16y
    @ 16 rem1 = x' 2^17 - q1 16y, in (0, 18y): below 2^29, so the low words are all of it.
    lsls    r0, r0, #10
    mls     r0, r12, r1, r0         @ 16 rem1
    add     r2, r2, r12, lsl #10
    @ q2 = 16 rem1 / D, below rem1 2^10 / y by less than 1.01: Q' = 2^10 q1 + q2 lies in
    @ (V - 1.01, V] for V = x' 2^23 / y, and 16 rem = 16 (x' 2^23 - Q' y) in [0, 16.2y).
    udiv    r12, r0, r3             @ q2
    lsls    r0, r0, #10
    mls     r0, r12, r1, r0         @ 16 rem
    @ Nearest: Q' + 1 exactly when rem >= y / 2 (never equal: a quotient of 24-bit significands
    @ is never halfway).
    cmp     r0, r1, lsr #1          @ C: round up
    adc     r0, r2, r12
    bx      lr

@ t below 0: the quotient is below 2^-126, rounded or not; above 253: at least 2^128. r0 = X,
@ r1 = y << 8, r2 = t and the sign at 31 of r3 are all that rounding it below 2^-126 would take.
.Llimits:
    and     r12, r3, #0x80000000    @ the sign
    cmp     r2, #0
    bge     .Linfinity
.if ieee
    @ Below 2^-126: rounded at the subnormals' unit in C++, from X, y << 8, t and the sign (r0
    @ to r3).
    mov     r3, r12
    b.w     __ieee32_fdiv_underflow
.else
    b       .Lsign                  @ below 2^-126 after rounding: the zero of the sign
.endif

@ The ladder, in the order of div.hpp.
.Lspecial:
    eor     r12, r0, r1
    and     r12, r12, #0x80000000   @ the sign
    lsls    r2, r0, #1              @ |a| << 1
    lsls    r3, r1, #1              @ |b| << 1
    cmp     r2, #0xFF000000
    bhi     .Lnan                   @ NaN / x = NaN
    cmp     r3, #0xFF000000
    bhi     .Lnan                   @ x / NaN = NaN
    cmp     r2, #0xFF000000
    beq     .La_infinite
    cmp     r3, #0xFF000000
    beq     .Lsign                  @ x / inf = +-0
    cbz     r2, .La_zero
    cbz     r3, .Linfinity          @ x / 0 = +-inf
.if ieee
    b.w     __ieee32_fdiv_subnormal    @ C++ scales subnormal operands into the normal range
.else
    @ An exponent-field-0 operand: read with its hidden bit, the main path.
    lsrs    r2, r2, #24
    lsrs    r3, r3, #24
    b       .Lmain
.endif
.La_infinite:
    cmp     r3, #0xFF000000
    beq     .Lnan                   @ inf / inf = NaN
    b       .Linfinity              @ inf / x = +-inf
.La_zero:
    cbz     r3, .Lnan               @ 0 / 0 = NaN
    b       .Lsign                  @ 0 / x = +-0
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
    .size __aeabi_fdiv, . - __aeabi_fdiv
.else
    .size ieee32_div_u, . - ieee32_div_u
.endif
