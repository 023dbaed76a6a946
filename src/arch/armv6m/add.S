@ SPDX-License-Identifier: MIT
@ The addition and the subtraction for ARMv6-M (Cortex-M0, M0+, M1): the body of
@ src/arith/add.hpp, instruction for instruction the same results (the bare-metal checks hold the
@ two against each other on random and edge operands), written out because GCC's C++ form on a
@ Cortex-M0 moves values through high registers and saves them (docs/performance.md's Cortex-M0
@ table has the cycles): this one works in r0-r5 and saves two.
@
@ a + b, rounded to nearest, ties to even; a - b is a + (-b) with IEEE's zero rules. Assembled
@ under one of the two contracts of src/core/contract.hpp:
@  - the library's (ieee32_add_u, ieee32_sub_u): an exponent-field-0 operand is read with its
@    hidden bit, a non-zero sum below 2^-126 is +0, +0 + -0 is -0;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fadd,
@    __aeabi_fsub, __aeabi_frsub): subnormal operands and results, +0 + -0 = +0. A sum of two
@    operands below 2^-95 with a subnormal among them leaves for C++, __ieee32_fadd_small (the
@    body's add_small); a difference that cancels below 2^-126 is the subnormal here.
@ NaN results are 0x7FC00000 under both.
@
@ The operands are ordered first, and only then tested: the major operand for an infinity or a
@ NaN, the minor one for exponent field 0 (a zero among them). The two zero rules of the library
@ differ there alone, so its addition and subtraction each have that first part (a macro) and
@ share the rest.

    .syntax unified
    .cpu cortex-m0
    .thumb

@ The operands ordered and tested, from a + b in r0 and r1 after push {r4, r5, lr}; `name` makes
@ the labels unique. Leaves r0 the major operand (the
@ larger magnitude, and b when the magnitudes are equal: that is the second operand that
@ +-0 + +-0 returns in the library's addition, and for other equal magnitudes the signs are the
@ same or the sum cancels, +0 either way), r1 = a ^ b, whose sign says whether the magnitudes
@ subtract, r2 and r3 the magnitudes shifted left by one (major, minor), r4 and r5 their exponent
@ fields, and Z clear; with Z set r3 is a zero or a word of field 0, for .L<name>_minor_field0.
.macro order name
    lsls    r2, r0, #1          @ x = |a| << 1
    lsls    r3, r1, #1          @ y = |b| << 1
    eors    r1, r0
    cmp     r2, r3
    bhi     1f
    eors    r0, r1              @ b
    movs    r4, r2
    movs    r2, r3
    movs    r3, r4
1:  lsrs    r4, r2, #24         @ the major operand's exponent field
    cmp     r4, #255
    beq     .L\name\()_special
    lsrs    r5, r3, #24         @ the minor one's
.endm

@ The paths of the operands that `order` sets aside, in the order of add.hpp: `ieee_zeros` picks
@ IEEE's zero rule (the library's subtraction's, and the IEEE contract's), `ieee` IEEE 754's
@ reading of subnormals.
.macro special name, ieee_zeros, ieee
.L\name\()_minor_field0:
    cmp     r3, #0
    bne     .L\name\()_minor_nonzero
.if \ieee_zeros
    cmp     r2, #0
    bne     .L\name\()_return  @ a + 0 = a, 0 + b = b
    eors    r1, r0              @ the other zero
    ands    r0, r1              @ 0 + 0: -0 only for -0 + -0
.endif
.L\name\()_return:
    pop     {r4, r5, pc}        @ a + 0 = a, 0 + b = b (+-0 + +-0 = b, the library's addition)
.L\name\()_minor_nonzero:
.if \ieee
    @ A subnormal minor operand: beside a major field of 26 or more it is below a quarter of the
    @ major operand's last unit, and the sum is the major operand; else both lie below 2^-95
    @ and C++ adds them, scaled. r0 is the major operand, r0 ^ r1 the minor one.
    cmp     r4, #25
    bhi     .L\name\()_return
    eors    r1, r0
    bl      __ieee32_fadd_small
    pop     {r4, r5, pc}
.else
    b       .Ljoin              @ exponent field 0: read with the hidden bit, e = 0
.endif
.L\name\()_special:
    @ The major operand is an infinity or a NaN; x in r2, y in r3.
    lsls    r4, r2, #8
    bne     .Lnan               @ NaN + x = x + NaN = NaN
    cmp     r3, r2
    bne     .L\name\()_return  @ inf + finite = inf
    cmp     r1, #0
    bpl     .L\name\()_return  @ inf + inf = inf
    b       .Lnan               @ inf - inf = NaN
.endm

@ In a section of the function's name, as the C++ ones are (-ffunction-sections).
#if defined(IEEE32_RUNTIME_ENTRIES)
    .set ieee, 1
    .section .text.__aeabi_fadd, "ax", %progbits

@ uint32_t __aeabi_frsub(uint32_t a, uint32_t b): b - a, the operands swapped for the subtraction
    .global __aeabi_frsub
    .type __aeabi_frsub, %function
    .thumb_func
    .p2align 1
__aeabi_frsub:
    movs    r2, r0
    movs    r0, r1
    movs    r1, r2

@ uint32_t __aeabi_fsub(uint32_t a, uint32_t b): a + (-b), IEEE's zero rules being the addition's
    .global __aeabi_fsub
    .type __aeabi_fsub, %function
    .thumb_func
__aeabi_fsub:
    movs    r2, #1
    lsls    r2, r2, #31
    eors    r1, r2              @ b = -b

@ uint32_t __aeabi_fadd(uint32_t a, uint32_t b)
    .global __aeabi_fadd
    .type __aeabi_fadd, %function
    .thumb_func
__aeabi_fadd:
    push    {r4, r5, lr}
    order   fadd
    beq     .Lfadd_minor_field0
#else
    .set ieee, 0
    .section .text.ieee32_add_u, "ax", %progbits

@ uint32_t ieee32_sub_u(uint32_t a, uint32_t b): a + (-b) with IEEE's zero rule
    .global ieee32_sub_u
    .type ieee32_sub_u, %function
    .thumb_func
    .p2align 1
ieee32_sub_u:
    push    {r4, r5, lr}
    movs    r2, #1
    lsls    r2, r2, #31
    eors    r1, r2              @ b = -b
    order   sub
    beq     .Lsub_minor_field0
#endif

@ The body both entries share: a local function of its own, so that the flash reports see the
@ addition's entry reach it (the subtraction's falls into it).
    .type sum_body, %function
sum_body:
.Ljoin:
    @ From an exponent difference of 26 on the sum rounds to the major operand.
    subs    r5, r4, r5          @ d
    cmp     r5, #25
    bhi     .Lreturn_major

    @ Both significands with the leading bit at 30, seven bits of room below:
    @   | 0 | hidden (30) | fraction (29 .. 7) | G R and sticky (6 .. 0) |
    lsls    r2, r2, #7
    lsrs    r2, r2, #1
    lsls    r3, r3, #7
    lsrs    r3, r3, #1
    movs    r4, #1
    lsls    r4, r4, #30
    orrs    r2, r4              @ big
    orrs    r3, r4              @ small
    @ The minor one aligned, the bits shifted out folded into bit 0: those bits, moved to the
    @ top by a shift of 32 - d (a register shift of 32 leaves nothing, for d = 0), are non-zero.
    movs    r4, r3
    lsrs    r3, r5
    rsbs    r5, r5, #0
    adds    r5, #32
    lsls    r4, r5
    subs    r5, r4, #1          @ borrows exactly when r4 is 0 ...
    sbcs    r4, r5              @ ... so r4 = (r4 != 0)
    orrs    r3, r4              @ minor

    cmp     r1, #0
    bmi     .Lsubtract
    adds    r2, r2, r3          @ below 2^32
    bpl     .Lround
    @ A carry to bit 31: one place down, the bit pushed out kept as sticky, exponent + 1. Only
    @ here can the sum pass the largest finite word before rounding.
    movs    r3, #1
    ands    r3, r2
    lsrs    r2, r2, #1
    orrs    r2, r3
    movs    r3, #1
    lsls    r3, r3, #23
    adds    r0, r0, r3
    lsls    r3, r0, #1
    asrs    r3, r3, #24
    adds    r3, #1
    bne     .Lround
    lsrs    r0, r0, #23         @ exponent field 255: the infinity of the sign
    lsls    r0, r0, #23
    pop     {r4, r5, pc}

.Lsubtract:
    subs    r2, r2, r3          @ never below 0: the major operand is the larger
    lsrs    r3, r2, #30
    bne     .Lround             @ the leading bit still at 30
    cmp     r2, #0
    beq     .Lzero              @ exact cancellation is +0 whatever the signs
    @ The leading bit at 29 after an exponent difference of 2 or more (one place up, exact), or
    @ lower after one of 0 or 1, where the difference is exact: halving steps bring it to 29
    @ (16 places while it is at 13 or below, then 8, 4, 2, 1), then one place more.
    movs    r3, #1              @ the shift
    lsrs    r4, r2, #29
    bne     .Lnormalised
    lsrs    r4, r2, #14
    bne     2f
    adds    r3, #16
    lsls    r2, r2, #16
2:  lsrs    r4, r2, #22
    bne     3f
    adds    r3, #8
    lsls    r2, r2, #8
3:  lsrs    r4, r2, #26
    bne     4f
    adds    r3, #4
    lsls    r2, r2, #4
4:  lsrs    r4, r2, #28
    bne     5f
    adds    r3, #2
    lsls    r2, r2, #2
5:  lsrs    r4, r2, #29
    bne     .Lnormalised
    adds    r3, #1
    lsls    r2, r2, #1
.Lnormalised:
    lsls    r2, r2, #1
    @ A sum below 2^-126 is exact (the shift reaches the exponent field), so no rounding lifts
    @ it back into range.
    lsls    r4, r0, #1
    lsrs    r4, r4, #24         @ the major operand's exponent field
    cmp     r3, r4
.if ieee
    bhs     .Lsubnormal_difference
.else
    bhs     .Lzero              @ +0, no subnormal
.endif
.Lshifted:
    lsls    r3, r3, #23
    subs    r0, r0, r3

.Lround:
    @ Nearest, ties to even: half a unit less one, plus the kept lowest bit (bit 7).
    lsls    r3, r2, #24
    lsrs    r3, r3, #31
    adds    r2, #63
    adds    r2, r2, r3
    lsrs    r2, r2, #7          @ in [2^23, 2^24]
    @ Sign and exponent field of r0, less one for the hidden bit (a carry of rounding adds it).
    lsrs    r0, r0, #23
    subs    r0, #1
    lsls    r0, r0, #23
    adds    r0, r0, r2
.Lreturn_major:
    pop     {r4, r5, pc}
.Lzero:
    movs    r0, #0
    pop     {r4, r5, pc}
.Lnan:
    ldr     r0, .Lcanonical_nan
    pop     {r4, r5, pc}

.if ieee
.Lsubnormal_difference:
    @ Shifted only as far as exponent field 1: the r3 - (e - 1) places too many go back out
    @ (zeros, as the difference is exact and its bits lay at 7 and above), and packed at field 1
    @ with the hidden bit's place clear, the bits are the subnormal's word.
    subs    r3, r3, r4
    adds    r3, #1
    lsrs    r2, r3
    subs    r3, r4, #1
    b       .Lshifted
.endif

#if defined(IEEE32_RUNTIME_ENTRIES)
    special fadd, 1, 1
#else
    special sub, 1, 0

@ uint32_t ieee32_add_u(uint32_t a, uint32_t b)
    .global ieee32_add_u
    .type ieee32_add_u, %function
    .thumb_func
ieee32_add_u:
    push    {r4, r5, lr}
    order   add
    bne     sum_body
    special add, 0, 0
#endif

    .p2align 2
.Lcanonical_nan:
    .word   0x7FC00000

#if defined(IEEE32_RUNTIME_ENTRIES)
    .size __aeabi_fadd, . - __aeabi_fadd
    .size __aeabi_fsub, . - __aeabi_fsub
    .size __aeabi_frsub, . - __aeabi_frsub
    .size sum_body, . - sum_body
#else
    .size ieee32_sub_u, . - ieee32_sub_u
    .size ieee32_add_u, . - ieee32_add_u
    .size sum_body, . - sum_body
#endif
