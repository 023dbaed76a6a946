# SPDX-License-Identifier: MIT
# Start-up code for the RV32 board (qemu-system-riscv32 -machine virt -bios none, which starts
# the core at 0x80000000): the global and stack pointers, .data copied from its load address,
# .bss cleared, main called, and semihosting for the output (board_write) and for the end of the
# run with main's status. The symbols come from virt.ld. Assembled with the compiler's -march
# and -mabi, as the C sources are.
    .section .text.start, "ax", %progbits
    .global _start
_start:
    .option push
    .option norelax
    la gp, __global_pointer$
    .option pop
    la sp, __stack_top
    la a0, __data_load
    la a1, __data_start
    la a2, __data_end
1:  bgeu a1, a2, 2f
    lw t0, 0(a0)
    sw t0, 0(a1)
    addi a0, a0, 4
    addi a1, a1, 4
    j 1b
2:  la a0, __bss_start
    la a1, __bss_end
3:  bgeu a0, a1, 4f
    sw zero, 0(a0)
    addi a0, a0, 4
    j 3b
4:  call main
    # SYS_EXIT: ADP_Stopped_ApplicationExit (0x20026) ends qemu with status 0, any other reason 1.
    li a1, 0x20026
    beqz a0, 5f
    li a1, 0x20023
5:  li a0, 0x18
    call semihost
6:  j 6b

    # board_write(line): SYS_WRITE0.
    .section .text.board_write, "ax", %progbits
    .global board_write
board_write:
    mv a1, a0
    li a0, 0x04
    j semihost

    # semihost(operation, argument): the semihosting call, the three uncompressed instructions
    # in this order, aligned so that they lie in one page.
    .section .text.semihost, "ax", %progbits
    .balign 16
semihost:
    .option push
    .option norvc
    slli zero, zero, 0x1f
    ebreak
    srai zero, zero, 7
    .option pop
    ret
