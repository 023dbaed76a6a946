@ SPDX-License-Identifier: MIT
@ The run-time ABI's comparisons of two floats in r0 and r1 for ARMv6-M, in place of ../fcmp.cpp
@ and ../cfcmp.S (../fcmp.cpp says why):
@   __aeabi_fcmpeq, __aeabi_fcmplt, __aeabi_fcmple, __aeabi_fcmpge, __aeabi_fcmpgt (a, b): 1 in r0
@   when the relation holds, 0 when not or unordered; r1-r3 clobbered;
@   __aeabi_cfcmpeq(a, b), __aeabi_cfcmple(a, b), __aeabi_cfrcmple(a, b) (which compares b with a):
@   Z is set only when the operands are ordered and equal, C clear only when they are ordered
@   and the first is less; r0-r3 are preserved.
@ IEEE 754's order: a NaN is unordered with everything, itself included, +0 and -0 are equal, and
@ subnormals order as themselves. Without floating-point exceptions, cfcmpeq and cfcmple are the
@ same comparison. fcmpun is C++ (../compare.cpp).
@
@ The ordered comparisons and the flag-returning ones are one body: each entry hands it, in r2,
@ its answer to each of the four outcomes, two bits apiece,
@   | unordered (7..6) | a > b (5..4) | a == b (3..2) | a < b (1..0) |
@ and the body returns the answer to the operands' outcome. The flag-returning entries ask for
@ each outcome's own number, 0 to 3, which one comparison with 1 turns into their flags.
@ Equality has a body of its own: most pairs answer it with a comparison of the words. A section
@ for each group, so that a program keeps only those it calls.
    .syntax unified
    .thumb

    .section .text.__aeabi_cfcmple, "ax", %progbits

    .global __aeabi_cfrcmple
    .type __aeabi_cfrcmple, %function
    .thumb_func
__aeabi_cfrcmple:
    push {r0, r1, r2, r3, lr}
    movs r2, r0
    movs r0, r1
    movs r1, r2
    b 1f
    .size __aeabi_cfrcmple, . - __aeabi_cfrcmple

    .global __aeabi_cfcmpeq
    .type __aeabi_cfcmpeq, %function
    .global __aeabi_cfcmple
    .type __aeabi_cfcmple, %function
    .thumb_func
__aeabi_cfcmpeq:
    .thumb_func
__aeabi_cfcmple:
    push {r0, r1, r2, r3, lr}
1:  movs r2, #0xE4           @ 3 unordered, 2 greater, 1 equal, 0 less
    bl .Lcompare
    cmp r0, #1               @ Z: equal; C clear: less
    pop {r0, r1, r2, r3, pc}
    .size __aeabi_cfcmple, . - __aeabi_cfcmple
    .size __aeabi_cfcmpeq, . - __aeabi_cfcmpeq

    .section .text.__aeabi_fcmpge, "ax", %progbits
    .global __aeabi_fcmplt
    .type __aeabi_fcmplt, %function
    .thumb_func
__aeabi_fcmplt:
    movs r2, #0x01
    b .Lcompare
    .size __aeabi_fcmplt, . - __aeabi_fcmplt

    .global __aeabi_fcmple
    .type __aeabi_fcmple, %function
    .thumb_func
__aeabi_fcmple:
    movs r2, #0x05
    b .Lcompare
    .size __aeabi_fcmple, . - __aeabi_fcmple

    .global __aeabi_fcmpgt
    .type __aeabi_fcmpgt, %function
    .thumb_func
__aeabi_fcmpgt:
    movs r2, #0x10
    b .Lcompare
    .size __aeabi_fcmpgt, . - __aeabi_fcmpgt

@ The last entry falls into the body.
    .global __aeabi_fcmpge
    .type __aeabi_fcmpge, %function
    .thumb_func
__aeabi_fcmpge:
    movs r2, #0x14
.Lcompare:
    @ The doubled word less 1 has a top byte of 0xFF for a NaN (from 0xFF000001 up) and for a
    @ zero (wrapped round) alone: every other word, the infinities included, orders as below.
    lsls r3, r0, #1
    subs r3, r3, #1
    asrs r3, r3, #24
    adds r3, r3, #1
    beq .La_special
    lsls r3, r1, #1
    subs r3, r3, #1
    asrs r3, r3, #24
    adds r3, r3, #1
    beq .Lb_special
.Lordered:
    @ As signed integers the words order as their values where either is positive (a negative
    @ word is a negative integer, positive ones order by magnitude); where both are negative
    @ every bit of both flipped turns the magnitudes' order round. -0 < +0 is the one pair it
    @ gets wrong, and two zeros do not come here.
    movs r3, r0
    ands r3, r1
    asrs r3, r3, #31         @ all ones when both are negative
    eors r0, r3
    eors r1, r3
    cmp r0, r1
    blt .Lless
    beq .Lequal
    lsrs r2, r2, #2          @ a > b: bits 5..4
.Lequal:
    lsrs r2, r2, #2
.Lless:
    movs r0, #3
    ands r0, r2
    bx lr
.La_special:
    lsls r3, r0, #1
    bne .Lunordered          @ a NaN
    lsls r3, r1, #1          @ a zero: b decides
    beq .Lequal              @ +0 == -0
    subs r3, r3, #1
    asrs r3, r3, #24
    adds r3, r3, #1
    bne .Lordered
.Lunordered:
    lsrs r2, r2, #6
    b .Lless
.Lb_special:
    lsls r3, r1, #1
    bne .Lunordered          @ a NaN
    b .Lordered              @ a zero beside a non-zero a orders as an integer
    .size __aeabi_fcmpge, . - __aeabi_fcmpge

@ a == b: the same word and not a NaN, or two zeros.
    .section .text.__aeabi_fcmpeq, "ax", %progbits
    .global __aeabi_fcmpeq
    .type __aeabi_fcmpeq, %function
    .thumb_func
__aeabi_fcmpeq:
    cmp r0, r1
    bne 2f
    lsls r2, r0, #1
    asrs r2, r2, #24
    adds r2, r2, #1
    bne 1f                   @ the same finite word
    lsls r2, r0, #9
    bne 3f                   @ a NaN: unequal to itself
1:  movs r0, #1
    bx lr
2:  orrs r0, r1
    lsls r0, r0, #1
    beq 1b                   @ +0 == -0
3:  movs r0, #0
    bx lr
    .size __aeabi_fcmpeq, . - __aeabi_fcmpeq
