@ SPDX-License-Identifier: MIT
@ The addition and the subtraction for ARMv7-M (Cortex-M3, and the M4 and M7 without their FPU):
@ the body of src/arith/add.hpp, the same results bit for bit (the bare-metal checks hold the
@ two against each other on random and edge operands), written out because GCC keeps the C++
@ form's common path behind taken branches, saves registers and rounds in 64 bits: this one
@ works in r0-r3 and r12, saves nothing, takes one branch on the signs (to the difference's
@ path) and falls through on each path's common case.
@
@ a + b, rounded to nearest, ties to even; a - b is a + (-b) with IEEE's zero rules, so the body
@ is written once, as a macro. Assembled under one of the two contracts of src/core/contract.hpp:
@  - the library's (ieee32_add_u, ieee32_sub_u, the body instantiated for each, as their zero
@    rules differ): an exponent-field-0 operand is read with its hidden bit, a non-zero sum below
@    2^-126 is +0, +0 + -0 is -0;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fadd,
@    __aeabi_fsub, __aeabi_frsub, on one instance): subnormal operands and results, +0 + -0 =
@    +0. A sum of two operands below 2^-95 with a subnormal among them leaves for C++,
@    __ieee32_fadd_small (the body's add_small); a difference that cancels below 2^-126 is the
@    subnormal here.
@ NaN results are 0x7FC00000 under both.

    .syntax unified
    .arch armv7-m
    .thumb

@ The sum of r0 and r1; `name` makes the labels unique, `ieee_zeros` picks IEEE's zero rule (the
@ subtraction's, and the IEEE contract's), `ieee` IEEE 754's reading of subnormals and results.
.macro addition name, ieee_zeros, ieee
    @ The signs decide the path: the same, the magnitudes add; else they subtract. On each, the
    @ words are put in order of magnitude in one step: the major operand (the larger magnitude,
    @ and b when the magnitudes are equal) in r0, the minor one in r1. b is the one that
    @ +-0 + +-0 returns; for other equal magnitudes the signs are the same (either operand) or
    @ the sum cancels (+0 either way).
    teq     r0, r1
    bmi     .L\name\()_subtract
    subs    r2, r1, r0              @ |b| - |a|, the signs being the same: borrow where |b| < |a|
    itt     hs
    addhs   r0, r0, r2              @ b
    subhs   r1, r1, r2              @ a
    lsls    r3, r0, #1              @ x, the major magnitude shifted left by one
    cmn     r3, #0x01000000
    bcs     .L\name\()_special_add  @ exponent field 255 (the minor operand's is no larger)
    lsls    r2, r1, #1              @ y, the minor one's
.if \ieee
    cmp     r2, #0x01000000
    blo     .L\name\()_minor_small_add  @ a zero or a subnormal
.else
    it      eq
    bxeq    lr                      @ a + 0 = a, 0 + b = b, and +-0 + +-0 of one sign
.endif
    @ From an exponent difference of 26 on, the sum rounds to the major operand (add.hpp).
    lsrs    r3, r3, #24
    sub     r3, r3, r2, lsr #24     @ d
    cmp     r3, #26
    it      hs
    bxhs    lr

    @ Both significands with the hidden bit at 31, eight bits of room below:
    @   | hidden (31) | fraction (30 .. 8) | 0 (7 .. 0) |
    mov     r12, #0x80000000
    orr     r2, r12, r2, lsl #7     @ small
    orr     r12, r12, r0, lsl #8    @ big
    @ The minor significand shifted right by d, and in r1 the window of what lies below the
    @ sum's last place, left-aligned: the aligned significand's bits 7 .. 0 and the bits it
    @ dropped, which is the small significand shifted left by 24 - d. Its lowest set bit is at
    @ 32 - d >= 7 or above, so that it is exact up to d = 24; for d = 25 the register shift of
    @ -1 gives 0, and the part below the last place, the aligned significand (64 to 127), is
    @ below half of it as 0 is: the same rounding.
    rsb     r1, r3, #24
    lsl     r1, r2, r1
    lsrs    r2, r2, r3
    adds    r3, r2, r12             @ the sum; C: it reached 2^32
    bcs     .L\name\()_carry
    @ Nearest, ties to even: SBCS with the kept lowest bit (the sum's bit 8) in C carries
    @ exactly when the window is above half, or is half with the kept part odd. The major
    @ operand's word is the base: its fraction plus the aligned bits 31 .. 8 is the sum's
    @ fraction, below 2^23 as the sum did not carry, and the rounding's carry out of it is the
    @ exponent's one more (to 255, the infinity, from the largest finite magnitude).
    lsrs    r3, r3, #9
    sbcs    r1, r1, #0x80000000
    adc     r0, r0, r2, lsr #8
    bx      lr

.L\name\()_carry:
    @ The sum reached 2^32, bit 32 in the carry: kept bits 32 .. 9, the exponent one more; the
    @ discarded bits 8 .. 0 with the window below bit 8, shifted by 9, as a sticky part: a carry
    @ needs d <= 23 (the aligned significand above 2^32 less big, at least 256), so that the
    @ window's lowest set bit is at 32 - d >= 9 and the shift keeps every set bit. Only
    @ here can the sum pass the largest finite word before rounding, from major exponent field
    @ 254: the infinity of the sign. Rounding into exponent field 255 elsewhere gives a zero
    @ fraction, which is that infinity too.
    sub     r0, r0, r12, lsr #8     @ the sign and the exponent field less one
    lsls    r12, r0, #1
    cmp     r12, #0xFD000000
    beq     .L\name\()_infinity
    lsls    r12, r3, #23            @ C: the sum's bit 9, the kept lowest
    orr     r12, r12, r1, lsr #9
    sbcs    r12, r12, #0x80000000
    add     r0, r0, #0x01000000     @ the carry's hidden bit and the exponent's one more
    adc     r0, r0, r3, lsr #9
    bx      lr
.L\name\()_infinity:
    add     r0, r0, #0x01000000     @ sign | 0x7F800000
    bx      lr

.L\name\()_special_add:
    @ The major operand is an infinity or a NaN, the signs are the same; r3 = x.
    cmp     r3, #0xFF000000
    it      ls
    bxls    lr                      @ inf + x = inf (x not a NaN, as its magnitude is no larger)
    b       .L\name\()_nan          @ NaN + x = x + NaN = NaN

.if \ieee
.L\name\()_minor_small_add:
    @ A zero minor operand: the sum is the major operand (both zeros of one sign: that zero).
    @ A subnormal one: beside a major field of 26 or more it is below a quarter of the major
    @ operand's last unit, and the sum is the major operand; else both lie below 2^-95 and
    @ C++ adds them, scaled.
    cmp     r2, #0
    it      ne
    cmpne   r3, #0x1A000000
    it      hs
    bxhs    lr
    b.w     __ieee32_fadd_small
.endif

.L\name\()_subtract:
    @ The signs differ: as words, b - a is |b| - |a| + 2^31 (modulo 2^32), negative where
    @ |b| >= |a|.
    subs    r2, r1, r0
    itt     mi
    addmi   r0, r0, r2              @ b
    submi   r1, r1, r2              @ a
    lsls    r3, r0, #1              @ x
    cmn     r3, #0x01000000
    bcs     .L\name\()_special_subtract
    lsls    r2, r1, #1              @ y
.if \ieee
    cmp     r2, #0x01000000
    blo     .L\name\()_minor_small_subtract
.elseif \ieee_zeros
    beq     .L\name\()_minor_zero
.else
    it      eq
    bxeq    lr                      @ a + 0 = a, 0 + b = b, and +-0 + -+0 = b
.endif
    lsrs    r3, r3, #24
    sub     r3, r3, r2, lsr #24     @ d
    cmp     r3, #26
    it      hs
    bxhs    lr
    @ The significands as for the sum, and the base: the major operand's sign and exponent
    @ field less one, to which the rounded significand adds its hidden bit (modulo 2^32: for
    @ exponent field 0 the borrow from the sign comes back with it).
    mov     r12, #0x80000000
    orr     r2, r12, r2, lsl #7     @ small
    orr     r12, r12, r0, lsl #8    @ big
    sub     r0, r0, r12, lsr #8     @ base
    @ The minor significand shifted right by d, and the bits it drops, left-aligned in r1 (the
    @ rest; none for d = 0, as a register shift by 32 gives 0). Its lowest set bit is at
    @ 40 - d >= 15 or above, since the small significand's lowest is at 8 or above.
    @ The exact difference (r2 : r1) = (big : 0) - (aligned : rest), never below 0 as the major
    @ operand is the larger; N: the leading bit is still at 31.
    rsb     r1, r3, #32
    lsl     r1, r2, r1
    lsrs    r2, r2, r3
    negs    r1, r1                  @ borrows unless the rest is 0
    sbcs    r2, r12, r2
    bpl     .L\name\()_normalise
    @ Nearest, ties to even, on the exact difference: the kept bits 31 .. 8, the discarded bits
    @ 7 .. 0 with the rest below them as a sticky part (0 - rest has the rest's lowest set bit,
    @ so that shifted by 8 it keeps every set bit); SBCS as for the sum.
    lsls    r3, r2, #24
    orr     r3, r3, r1, lsr #8
    sbcs    r3, r3, #0x80000000
    adc     r0, r0, r2, lsr #8
    bx      lr

.L\name\()_normalise:
    @ The leading bit fell below 31. After an exponent difference of 2 or more the difference
    @ exceeds 2^31 - 2^30: its leading bit is at 30, so that the kept bits are 30 .. 7 and the
    @ exponent one less, which stays at 1 or more as e >= d >= 2; the discarded bits are 6 .. 0
    @ with the rest, shifted by 7, as the sticky part below them.
    cmp     r3, #2
    blo     .L\name\()_cancel
    lsls    r3, r2, #25
    orr     r3, r3, r1, lsr #7
    sbcs    r3, r3, #0x80000000
    sub     r0, r0, #0x00800000
    adc     r0, r0, r2, lsr #7
    bx      lr
.L\name\()_cancel:
    @ After one of 0 or 1 the difference is exact, its lowest bit at 7 or above, and it may
    @ have lost any number n of places: shifted up by n >= 1 it needs no rounding. Exact
    @ cancellation is +0 whatever the signs, and so is a difference below 2^-126 (no rounding
    @ lifts it back into range: no subnormal), which is where n reaches the exponent field e.
    cbz     r2, .L\name\()_zero
    clz     r3, r2
    lsls    r2, r2, r3
    add     r12, r0, #0x00800000    @ sign | e << 23 (e = 0 included)
    ubfx    r12, r12, #23, #8
    cmp     r3, r12
.if \ieee
    bhs     .L\name\()_subnormal_difference
.else
    bhs     .L\name\()_zero
.endif
.L\name\()_shifted:
    sub     r0, r0, r3, lsl #23
    add     r0, r0, r2, lsr #8
    bx      lr
.L\name\()_zero:
    movs    r0, #0
    bx      lr

.if \ieee
.L\name\()_subnormal_difference:
    @ Shifted only as far as exponent field 1: the r3 - (e - 1) places too many go back out
    @ (zeros, as the difference is exact and its bits lay at 7 and above before the shift), and
    @ packed at field 1 with the hidden bit's place clear, the bits are the subnormal's word.
    sub     r3, r3, r12
    add     r3, r3, #1
    lsrs    r2, r2, r3
    sub     r3, r12, #1
    b       .L\name\()_shifted

.L\name\()_minor_small_subtract:
    @ As for the sum; a zero minor operand beside a zero major one gives +0.
    cbz     r2, .L\name\()_minor_zero
    cmp     r3, #0x1A000000
    it      hs
    bxhs    lr
    b.w     __ieee32_fadd_small
.endif

.if \ieee_zeros
.L\name\()_minor_zero:
    @ a + 0 = a, 0 + b = b, the signs differing; both zeros: +0.
    cmp     r3, #0
    it      eq
    moveq   r0, #0
    bx      lr
.endif

.L\name\()_special_subtract:
    @ The major operand is an infinity or a NaN, the signs differ; r3 = x, r1 the minor operand.
    cmp     r3, #0xFF000000
    bhi     .L\name\()_nan          @ NaN - x = x - NaN = NaN
    cmp     r3, r1, lsl #1
    it      ne
    bxne    lr                      @ inf - finite = inf
.L\name\()_nan:                     @ inf - inf = NaN
    mov     r0, #0x7F800000
    orr     r0, r0, #0x00400000
    bx      lr
.endm

#if defined(IEEE32_RUNTIME_ENTRIES)
@ One instance: b - a swaps the operands for a - b, which negates b for a + b, falling through.
    .section .text.__aeabi_fadd, "ax", %progbits
@ uint32_t __aeabi_frsub(uint32_t a, uint32_t b)
    .global __aeabi_frsub
    .type __aeabi_frsub, %function
    .thumb_func
    .p2align 1
__aeabi_frsub:
    mov     r2, r0
    mov     r0, r1
    mov     r1, r2
@ uint32_t __aeabi_fsub(uint32_t a, uint32_t b)
    .global __aeabi_fsub
    .type __aeabi_fsub, %function
    .thumb_func
__aeabi_fsub:
    eor     r1, r1, #0x80000000     @ b = -b
@ uint32_t __aeabi_fadd(uint32_t a, uint32_t b)
    .global __aeabi_fadd
    .type __aeabi_fadd, %function
    .thumb_func
__aeabi_fadd:
    addition fadd, 1, 1
    .size __aeabi_fadd, . - __aeabi_fadd
    .size __aeabi_fsub, . - __aeabi_fsub
    .size __aeabi_frsub, . - __aeabi_frsub
#else
@ Each function in its own section, as the C++ ones are (-ffunction-sections), so that an image
@ that calls one of them links that one alone.
@ uint32_t ieee32_sub_u(uint32_t a, uint32_t b)
    .section .text.ieee32_sub_u, "ax", %progbits
    .global ieee32_sub_u
    .type ieee32_sub_u, %function
    .thumb_func
    .p2align 1
ieee32_sub_u:
    eor     r1, r1, #0x80000000     @ b = -b
    addition sub, 1, 0
    .size ieee32_sub_u, . - ieee32_sub_u

@ uint32_t ieee32_add_u(uint32_t a, uint32_t b)
    .section .text.ieee32_add_u, "ax", %progbits
    .global ieee32_add_u
    .type ieee32_add_u, %function
    .thumb_func
    .p2align 1
ieee32_add_u:
    addition add, 0, 0
    .size ieee32_add_u, . - ieee32_add_u
#endif
