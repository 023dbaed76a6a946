/* SPDX-License-Identifier: MIT */
/* qemu-system-arm -machine mps2-an505: a Cortex-M33 that starts in the secure state, its vector
 * table at 0x10000000: 4 MiB of SSRAM there (the secure alias) for code, 2 MiB at 0x38000000 for
 * data. The Cortex-M23 and M35P images run on it too (ARMv8-M Mainline holds Baseline). */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x10000000, LENGTH = 4M
  RAM (rwx) : ORIGIN = 0x38000000, LENGTH = 2M
}
INCLUDE cortex-m.ld
