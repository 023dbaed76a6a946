@ SPDX-License-Identifier: MIT
@ The run-time ABI's flag-returning comparisons of two floats in r0 and r1:
@   __aeabi_cfcmpeq(a, b), __aeabi_cfcmple(a, b), __aeabi_cfrcmple(a, b) (which compares b with a)
@ Z is set only when the operands are ordered and equal, C is clear only when they are ordered
@ and the first is less; r0-r3 are preserved (and r4, pushed for the stack's 8-byte alignment).
@ Without floating-point exceptions, cfcmpeq and cfcmple are the same comparison. Thumb
@ instructions that every Cortex-M core has.
    .syntax unified
    .thumb
    .text

    .global __aeabi_cfrcmple
    .type __aeabi_cfrcmple, %function
    .thumb_func
__aeabi_cfrcmple:
    push {r0, r1, r2, r3, r4, lr}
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
    push {r0, r1, r2, r3, r4, lr}
1:  bl __ieee32_cfcmp        @ 0 less, 1 equal, 2 greater or unordered
    cmp r0, #1               @ Z: equal; C clear: less
    pop {r0, r1, r2, r3, r4, pc}
    .size __aeabi_cfcmple, . - __aeabi_cfcmple
    .size __aeabi_cfcmpeq, . - __aeabi_cfcmpeq
