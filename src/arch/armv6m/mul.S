@ SPDX-License-Identifier: MIT
@ The multiplication for ARMv6-M (Cortex-M0, M0+, M1): the body of src/arith/mul.hpp, the same
@ results bit for bit (the bare-metal checks hold the two against each other), written out for
@ the reasons add.S gives. The common path takes the 32 leading bits of the product from three
@ 16 x 8 and 16 x 16-bit products, less than 2 units of their last place below the exact ones,
@ and rounds on them where that bound decides (all but 2 in 128 values of the bits below the
@ kept ones); the other products, and those near a limit, take the exact path: the narrow
@ product of src/arith/significands.hpp (round_product_by_halves), four 12 x 12-bit products,
@ where the carry flag also moves the product's top bit in one instruction.
@
@ a * b, rounded to nearest, ties to even. Assembled under one of the two contracts of
@ src/core/contract.hpp:
@  - the library's (ieee32_mul_u): an exponent-field-0 operand is read with its hidden bit, a
@    product whose rounded magnitude is below 2^-126 is the zero with the product's sign;
@  - IEEE 754's, with IEEE32_RUNTIME_ENTRIES defined (the float runtime's __aeabi_fmul):
@    subnormal operands and results. Subnormal operands leave for C++, __ieee32_fmul_subnormal
@    (the body's mul_subnormal, which scales them and comes back); a product of normal operands
@    that lies below 2^-126 is rounded here from its exact bits, one test on the common path.
@ NaN results are 0x7FC00000 under both.

    .syntax unified
    .cpu cortex-m0
    .thumb

@ In a section of the function's name, as the C++ ones are (-ffunction-sections).
#if defined(IEEE32_RUNTIME_ENTRIES)
    .set ieee, 1
    .section .text.__aeabi_fmul, "ax", %progbits
#else
    .set ieee, 0
    .section .text.ieee32_mul_u, "ax", %progbits
#endif

@ uint32_t ieee32_mul_u(uint32_t a, uint32_t b), __aeabi_fmul
.if ieee
    .global __aeabi_fmul
    .type __aeabi_fmul, %function
    .thumb_func
    .p2align 1
__aeabi_fmul:
.else
    .global ieee32_mul_u
    .type ieee32_mul_u, %function
    .thumb_func
    .p2align 1
ieee32_mul_u:
.endif
    push    {r4, r5, r6, lr}
    lsrs    r2, r0, #23         @ sa : ea, a's sign and exponent field
    lsrs    r3, r1, #23         @ sb : eb
    uxtb    r4, r2              @ ea
    uxtb    r5, r3              @ eb
    @ Two normal operands skip the ladder; exponent-field-0 words pass through it.
    subs    r6, r4, #1
    cmp     r6, #253
    bhi     .Lspecial
    subs    r6, r5, #1
    cmp     r6, #253
    bhi     .Lspecial
    @ S = (sa + sb) 256 + ea + eb: bit 8 is the product's sign, sa ^ sb, as long as the exponent
    @ part stays below 256, and S << 23 drops what lies above it.
    adds    r2, r2, r3
    @ t = ea + eb - 128, the exponent field less one of a product below 2^47 (one more above):
    @ from 0 to 251 no limit can be passed, not even by rounding's carry. Elsewhere, the exact
    @ path below.
    adds    r4, r4, r5
    subs    r4, #128
    cmp     r4, #251
    bhi     .Lexact
    @ The significands x and y as 16-bit high parts (hidden bit at 15) and 8-bit low ones, their
    @ product P = xh yh 2^16 + (xh yl + xl yh) 2^8 + xl yl, in [2^46, 2^48).
    movs    r3, #1
    lsls    r3, r3, #31
    lsls    r4, r0, #8
    orrs    r4, r3
    lsrs    r4, r4, #16         @ xh
    lsls    r5, r1, #8
    orrs    r5, r3
    lsrs    r5, r5, #16         @ yh
    uxtb    r6, r0              @ xl
    muls    r6, r5              @ xl yh
    uxtb    r3, r1              @ yl
    muls    r3, r4              @ xh yl
    adds    r6, r6, r3          @ mid, below 2^25
    muls    r4, r5              @ xh yh, below 2^32
    @ h = xh yh + (mid >> 8) drops (mid & 0xFF) 2^8 + xl yl, below 2^17: P / 2^16 lies in
    @ [h, h + 2), and h from 2^30 on, below 2^32.
    lsrs    r3, r6, #8
    adds    r4, r4, r3          @ h; N: the product's top bit, 47
    bpl     1f
    lsrs    r4, r4, #1          @ from 2^47: one place down, P / 2^17 in [h, h + 1.5)
    adds    r2, #1              @ and the exponent one more
1:
    @ Nearest on the 24 leading bits of h (30 .. 7), the low seven L against half (64): the
    @ exact value lies less than 2 above h, so up to L = 62 it rounds down, from L = 65 up (a
    @ carry out of L included); L = 63 or 64, with 63 added from 126 to 127, takes the exact
    @ path. h + 63 stays below 2^31.
    adds    r4, #63
    mvns    r3, r4
    lsls    r3, r3, #25
    lsrs    r3, r3, #26
    beq     .Lexact
    lsrs    r4, r4, #7          @ r, in [2^23, 2^24]
    @ The word: S - 128 is the sign at 8 above e - 1, in [0, 252]; r's hidden bit adds the last
    @ one to the exponent field, rounding's carry one more.
    subs    r2, #128
    lsls    r2, r2, #23
    adds    r0, r2, r4
    pop     {r4, r5, r6, pc}

@ The ladder, in the order of mul.hpp.
.Lspecial:
    movs    r2, r0
    eors    r2, r1
    lsrs    r2, r2, #31
    lsls    r2, r2, #31         @ the product's sign
    lsls    r5, r0, #1          @ |a| << 1
    lsls    r6, r1, #1          @ |b| << 1
    movs    r4, #255
    lsls    r4, r4, #24         @ the infinities'
    cmp     r5, r4
    bhi     .Lnan               @ NaN * x = NaN
    cmp     r6, r4
    bhi     .Lnan               @ x * NaN = NaN
    cmp     r5, #0
    bne     1f
    cmp     r6, r4
    beq     .Lnan               @ 0 * inf = NaN
    b       .Lsign              @ 0 * x = +-0
1:  cmp     r6, #0
    bne     2f
    cmp     r5, r4
    beq     .Lnan               @ inf * 0 = NaN
    b       .Lsign              @ x * 0 = +-0
2:  cmp     r5, r4
    beq     .Linfinity          @ inf * x = +-inf
    cmp     r6, r4
    beq     .Linfinity          @ x * inf = +-inf
.if ieee
    bl      __ieee32_fmul_subnormal    @ C++ scales subnormal operands into the normal range
    pop     {r4, r5, r6, pc}
.else
    lsrs    r3, r5, #24         @ an exponent-field-0 operand: the main path
    lsrs    r4, r6, #24
    b       .Lmain
.endif
.Linfinity:
    ldr     r0, .Linfinity_word
    orrs    r0, r2
    pop     {r4, r5, r6, pc}
.Lsign:
    movs    r0, r2
    pop     {r4, r5, r6, pc}
.Lnan:
    ldr     r0, .Lcanonical_nan
    pop     {r4, r5, r6, pc}

@ The exact path: the product in full, from a and b (r0, r1), for the products whose rounding the
@ fast path cannot tell and those that may pass a limit.
.Lexact:
    movs    r2, r0
    eors    r2, r1
    lsrs    r2, r2, #31
    lsls    r2, r2, #31         @ the product's sign
    lsls    r3, r0, #1
    lsrs    r3, r3, #24         @ ea
    lsls    r4, r1, #1
    lsrs    r4, r4, #24         @ eb
.Lmain:
    @ t = ea + eb - 128, the exponent field less one of a product below 2^47 (one more above).
    adds    r3, r3, r4
    subs    r3, #128
    @ The significands' 12-bit halves, each product below 2^24 and their sums below 2^26.
    lsls    r4, r0, #9
    lsrs    r4, r4, #21
    movs    r5, #1
    lsls    r5, r5, #11
    orrs    r4, r5              @ xh, the hidden bit at 11
    lsls    r6, r1, #9
    lsrs    r6, r6, #21
    orrs    r6, r5              @ yh
    lsls    r0, r0, #20
    lsrs    r0, r0, #20         @ xl
    lsls    r1, r1, #20
    lsrs    r1, r1, #20         @ yl
    movs    r5, r4
    muls    r5, r1              @ xh * yl
    muls    r1, r0              @ xl * yl
    muls    r0, r6              @ xl * yh
    adds    r5, r5, r0          @ middle, weight 2^12, below 2^25
    muls    r6, r4              @ xh * yh, weight 2^24
    @ The product as its 24 leading bits (kept, r6) and the 24 below left-aligned (rest, r1):
    @   | kept: 47 .. 24 | rest: 23 .. 0, at 31 .. 8 of its word |
    lsls    r0, r5, #20
    lsrs    r0, r0, #8          @ (middle & 0xFFF) << 12
    adds    r1, r1, r0          @ low, weight 1, below 2^25
    lsrs    r5, r5, #12
    adds    r6, r6, r5
    lsrs    r0, r1, #24
    adds    r6, r6, r0          @ kept
    lsls    r1, r1, #8          @ rest
    @ Below 2^47 (no bit at 23 of kept) the kept bits move up one, taking the rest's top bit.
    lsrs    r0, r6, #23         @ top
    bne     1f
    lsls    r1, r1, #1
    adcs    r6, r6
1:
    @ The exponent field less one, e - 1 = t + top.
    adds    r3, r3, r0
.if ieee
    bmi     .Lsubnormal         @ exponent field 0 or less: rounded at the subnormals' unit
.endif
    @ Nearest, ties to even: up when the rest is above half, or is half with kept odd.
    lsls    r1, r1, #1          @ C: the half bit; Z: nothing below it
    bcc     3f
    bne     2f
    lsls    r4, r6, #31
    beq     3f
2:  adds    r6, #1              @ r, in [2^23, 2^24]
3:
    @ From e - 1 = 0 to 252 no limit can be passed, not even by rounding's carry, and packing is
    @ two additions.
    cmp     r3, #252
    bhi     .Llimits
    lsls    r3, r3, #23
    adds    r0, r3, r6
    orrs    r0, r2
    pop     {r4, r5, r6, pc}

.if ieee
@ A product of exponent field 0 or less, rounded once from its exact bits, the kept ones in r6
@ (hidden bit at 23) and the rest left-aligned in r1, at the subnormals' unit: s = 1 - e more
@ bits dropped, as round_ieee does. From s = 25 on the product is below 2^-150, half the smallest
@ subnormal: the zero of the sign.
.Lsubnormal:
    rsbs    r3, r3, #0          @ s
    cmp     r3, #24
    bhi     .Lsign
    movs    r0, r6
    lsrs    r0, r3              @ q = kept >> s, the subnormal's bits
    movs    r4, #32
    subs    r4, r4, r3          @ 32 - s, from 8 to 31
    lsls    r6, r4              @ the kept bits that q drops, left-aligned
    movs    r5, r1
    lsls    r5, r4              @ the rest's bits that its shift below drops
    lsrs    r1, r3
    orrs    r6, r1              @ the dropped part, left-aligned
    subs    r4, r5, #1          @ borrows exactly when r5 is 0 ...
    sbcs    r5, r4              @ ... so r5 = (r5 != 0)
    orrs    r6, r5              @ a sticky bit at 0, below every dropped bit that decides
    @ Nearest, ties to even: up when the dropped part with q's lowest bit or-ed in is above half.
    movs    r4, #1
    ands    r4, r0
    orrs    r6, r4
    movs    r4, #1
    lsls    r4, r4, #31
    cmp     r4, r6
    bhs     1f
    adds    r0, #1              @ at most 2^23, the word of 2^-126 itself
1:  orrs    r0, r2
    pop     {r4, r5, r6, pc}
.endif

@ Both limits on the rounded result, as pack_with_limits: e - 1 lies in [-128, 381], and the
@ word biased by 128 in the exponent, ((e + 127) << 23) + r, neither wraps nor loses the order.
.Llimits:
    adds    r3, #128
    lsls    r3, r3, #23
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
    pop     {r4, r5, r6, pc}

    .p2align 2
.Linfinity_word:
    .word   0x7F800000
.Lcanonical_nan:
    .word   0x7FC00000

.if ieee
    .size __aeabi_fmul, . - __aeabi_fmul
.else
    .size ieee32_mul_u, . - ieee32_mul_u
.endif
