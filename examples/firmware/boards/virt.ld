/* SPDX-License-Identifier: MIT */
/* qemu-system-riscv32 -machine virt -bios none: RAM from 0x80000000, where the core starts at
 * _start (rv32.S). Code and constants in its first 4 MiB, data and stack in the next 4 MiB;
 * __global_pointer$ in the middle of the small data, so that GP-relative accesses reach it. */
ENTRY(_start)
MEMORY
{
  FLASH (rx) : ORIGIN = 0x80000000, LENGTH = 4M
  RAM (rwx) : ORIGIN = 0x80400000, LENGTH = 4M
}
SECTIONS
{
  .text : {
    KEEP(*(.text.start))
    *(.text .text.*)
    *(.rodata .rodata.* .srodata .srodata.*)
    . = ALIGN(4);
  } > FLASH
  .data : {
    . = ALIGN(4);
    __data_start = .;
    *(.data .data.*)
    __global_pointer$ = . + 0x800;
    *(.sdata .sdata.*)
    . = ALIGN(4);
    __data_end = .;
  } > RAM AT > FLASH
  __data_load = LOADADDR(.data);
  .bss (NOLOAD) : {
    . = ALIGN(4);
    __bss_start = .;
    *(.sbss .sbss.* .bss .bss.* COMMON)
    . = ALIGN(4);
    __bss_end = .;
  } > RAM
  __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
