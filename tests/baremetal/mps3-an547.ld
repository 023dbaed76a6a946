/* SPDX-License-Identifier: MIT */
/* qemu-system-arm -machine mps3-an547: a Cortex-M55 that starts in the secure state, its vector
 * table at 0x10000000: the 512 KiB instruction TCM there (the secure alias) for code, the 512 KiB
 * data TCM at 0x30000000 for data. */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x10000000, LENGTH = 512K
  RAM (rwx) : ORIGIN = 0x30000000, LENGTH = 512K
}
INCLUDE cortex-m.ld
