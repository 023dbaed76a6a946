/* SPDX-License-Identifier: MIT */
/* qemu-system-arm -machine mps2-an385: a Cortex-M3 with 4 MiB of SSRAM for code at 0 and 4 MiB
 * for data at 0x20000000. */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 4M
  RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 4M
}
INCLUDE cortex-m.ld
