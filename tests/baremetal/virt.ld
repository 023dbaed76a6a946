/* SPDX-License-Identifier: MIT */
/* qemu-system-riscv32 -machine virt -bios none: RAM from 0x80000000, where the core starts.
 * Code and constants in its first 4 MiB, data and stack in the next 4 MiB; picolibc's script
 * (found through its specs' library path) lays out the sections and its crt0 starts the
 * program. */
__flash = 0x80000000;
__flash_size = 4M;
__ram = 0x80400000;
__ram_size = 4M;
INCLUDE picolibc.ld
