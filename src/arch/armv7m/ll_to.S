@ SPDX-License-Identifier: MIT
@ ll_to_ieee32 and ull_to_ieee32 for ARMv7-M (Cortex-M3, and the M4 and M7 without their FPU):
@ the bodies of src/convert/ll_to.hpp and ull_to.hpp, the same results bit for bit (the bare-metal
@ checks hold them against each other at every bit length, at the ties and beside them), written
@ out because GCC tests the operand's sign and the high word apart, shifts the words through a
@ 64-bit helper form and rounds in several steps: here the magnitude's leading word with its
@ sticky bit comes from one CLZ, two shifts and an IT, and rounding is one SBCS and one ADC. The
@ unsigned conversion is the signed one's magnitude path; no register saved.
@
@ n rounded to nearest, ties to even, always the IEEE 754 result: 0 gives +0, and no integer
@ yields an infinity (2^64 - 1 gives 2^64).

    .syntax unified
    .arch armv7-m
    .thumb
    .section .text.ll_to_ieee32, "ax", %progbits

@ Rounds the leading word in r1 (its leading bit at 31, bit 0 the sticky bit for all below it)
@ to its 24 leading bits and returns the word with the exponent field less one in r3 and the
@ sign mask in r2 (0 or -1). SBCS with the kept lowest bit in C carries exactly when the
@ discarded bits, 7 .. 0 at 31 .. 24 of r0, are above half, or are half with the kept part odd.
.macro round_and_pack
    lsls    r3, r3, #23
    orr     r3, r3, r2, lsl #31
    lsls    r0, r1, #24
    sbcs    r0, r0, #0x80000000
    adc     r0, r3, r1, lsr #8
    bx      lr
.endm

@ uint32_t ull_to_ieee32(uint64_t n)
    .global ull_to_ieee32
    .type ull_to_ieee32, %function
    .thumb_func
    .p2align 1
ull_to_ieee32:
    movs    r2, #0                  @ no sign
    b       .Lmagnitude
    .size ull_to_ieee32, . - ull_to_ieee32

@ uint32_t ll_to_ieee32(int64_t n)
    .global ll_to_ieee32
    .type ll_to_ieee32, %function
    .thumb_func
    .p2align 1
ll_to_ieee32:
    @ |n| in r1 : r0, two's complement negation of the pair, so that -2^63 has magnitude 2^63
    @ (a branch, as the negation's flags would change an IT block's condition).
    asrs    r2, r1, #31             @ the sign mask
    bpl     .Lmagnitude
    rsbs    r0, r0, #0
    sbc     r1, r1, r1, lsl #1      @ -high less the borrow
.Lmagnitude:
    cbz     r1, .Lword
    @ From 2^32: the high word shifted up by its leading zeros n, the low word's top n bits
    @ below it (none for n = 0: a register shift by 32 gives 0), and bit 0 set when the low
    @ word's remaining bits are not all zero. The exponent field is 190 - n.
    clz     r3, r1
    lsls    r1, r1, r3
    rsb     r12, r3, #32
    lsr     r12, r0, r12
    orr     r1, r1, r12
    lsls    r0, r0, r3
    it      ne
    orrne   r1, r1, #1
    rsb     r3, r3, #189
    round_and_pack
.Lword:
    @ Below 2^32: the low word alone, shifted up by its leading zeros n (exactly as it is below
    @ 2^24, where the discarded bits are all zero); the exponent field is 158 - n.
    cbz     r0, .Lreturn            @ 0 -> +0
    clz     r3, r0
    lsls    r1, r0, r3
    rsb     r3, r3, #157
    round_and_pack
.Lreturn:
    bx      lr

    .size ll_to_ieee32, . - ll_to_ieee32
