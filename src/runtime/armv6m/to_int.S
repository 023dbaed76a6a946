@ SPDX-License-Identifier: MIT
@ The run-time ABI's conversions of float to integers for ARMv6-M, in place of ../to_int.cpp
@ (which says why): __aeabi_f2iz, __aeabi_f2uiz (the integer in r0), __aeabi_f2lz, __aeabi_f2ulz
@ (in r1:r0), the float in r0; truncated toward zero, saturating at the integer's ends, NaN
@ giving 0 and every negative float 0 for the unsigned types. The same bits as
@ ../../convert/truncate.hpp's bodies.
@
@ One body: the significand with its leading bit at 31, m = (y << 8) | 2^31, is y's integer
@ part shifted up by 158 - e for the field e; one range test on e, the shift right 158 - e for
@ a word (a register shift of 32 or more gives 0, which is every |y| < 1), and for 64 bits the
@ high word only above 2^32. r3 is all ones for a negative float, the negation's mask.
    .syntax unified
    .thumb
    .section .text.__aeabi_f2iz, "ax", %progbits

    .global __aeabi_f2iz
    .type __aeabi_f2iz, %function
    .thumb_func
__aeabi_f2iz:
    asrs    r3, r0, #31
    lsls    r1, r0, #1
    lsrs    r1, r1, #24         @ e
    movs    r2, #158
    subs    r2, r2, r1          @ the shift: 158 - e
    bls     .Lsigned_end        @ |y| >= 2^31, the infinities and the NaNs
    lsls    r0, r0, #8
    movs    r1, #1
    lsls    r1, r1, #31
    orrs    r0, r1              @ m
    lsrs    r0, r2
    eors    r0, r3
    subs    r0, r0, r3
    bx      lr
    .size __aeabi_f2iz, . - __aeabi_f2iz

    .global __aeabi_f2uiz
    .type __aeabi_f2uiz, %function
    .thumb_func
__aeabi_f2uiz:
    @ The sign counts into the field here: a negative float's is 256 or more, past the range
    @ with the magnitudes of 2^32 and more.
    lsrs    r1, r0, #23
    movs    r2, #158
    subs    r2, r2, r1
    bcc     .Lunsigned_end
    lsls    r0, r0, #8
    movs    r1, #1
    lsls    r1, r1, #31
    orrs    r0, r1
    lsrs    r0, r2
    bx      lr
    .size __aeabi_f2uiz, . - __aeabi_f2uiz

    .global __aeabi_f2ulz
    .type __aeabi_f2ulz, %function
    .thumb_func
__aeabi_f2ulz:
    lsrs    r1, r0, #23         @ the sign counted into the field, as for f2uiz
    movs    r2, #190
    subs    r2, r2, r1          @ 190 - e, 0 for the largest, 2^63 <= y < 2^64
    bcc     .Lunsigned_end
    movs    r3, #0
    b       .Lwide
    .size __aeabi_f2ulz, . - __aeabi_f2ulz

@ The last entry falls into the 64-bit body.
    .global __aeabi_f2lz
    .type __aeabi_f2lz, %function
    .thumb_func
__aeabi_f2lz:
    asrs    r3, r0, #31
    lsls    r1, r0, #1
    lsrs    r1, r1, #24
    movs    r2, #190
    subs    r2, r2, r1
    bls     .Lsigned_wide_end   @ |y| >= 2^63, the infinities and the NaNs
.Lwide:
    lsls    r0, r0, #8
    movs    r1, #1
    lsls    r1, r1, #31
    orrs    r0, r1              @ m
    subs    r2, #32             @ 158 - e: from -32 up
    bmi     .Lhigh
    lsrs    r0, r2              @ below 2^32: the low word alone
    movs    r1, #0
.Lnegate:
    eors    r0, r3
    eors    r1, r3
    subs    r0, r0, r3
    sbcs    r1, r3
    bx      lr
.Lhigh:
    @ m shifted up by k = e - 158, 1 to 32: rotated left by k (a rotation by the count's bottom
    @ byte, 256 - k, is one by 32 - k), the bits shifted out of the low word are the high word.
    movs    r1, r0
    rors    r1, r2
    negs    r2, r2
    lsls    r0, r2              @ the low word, 0 for a shift of 32
    eors    r1, r0
    b       .Lnegate

.Lunsigned_end:
    @ f2uiz and f2ulz (r1 = r0 is the high word, unused by f2uiz): all ones for a positive
    @ float up to +inf, 0 for the NaNs and the negative floats, those words above 0x7F800000.
    movs    r2, #0xFF
    lsls    r2, r2, #23
    adds    r2, #1
    cmp     r0, r2
    sbcs    r0, r0
    movs    r1, r0
    bx      lr

.Lsigned_end:
    @ f2iz: 2^31 - 1, or -2^31 for a negative float, and 0 for the NaNs (e = 255, a fraction).
    cmp     r1, #255
    bne     1f
    lsls    r2, r0, #9
    bne     .Lzero
1:  mvns    r0, r3
    lsrs    r0, r0, #1
    lsls    r3, r3, #31
    orrs    r0, r3
    bx      lr

.Lsigned_wide_end:
    @ f2lz: 2^63 - 1, or -2^63 for a negative float, and 0 for the NaNs.
    cmp     r1, #255
    bne     1f
    lsls    r2, r0, #9
    bne     .Lzero
1:  mvns    r0, r3              @ the low word: all ones, or 0
    lsrs    r1, r0, #1
    lsls    r3, r3, #31
    orrs    r1, r3
    bx      lr
.Lzero:
    movs    r0, #0
    movs    r1, #0
    bx      lr
    .size __aeabi_f2lz, . - __aeabi_f2lz
