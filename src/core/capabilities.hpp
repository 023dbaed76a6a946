// SPDX-License-Identifier: MIT
// The target's capabilities: which operations are one instruction here and which a helper
// call. Read once, from the compiler's predefined macros; every step that has a wide and a
// narrow form picks one with `if constexpr` on these, and both forms give the same bits (the
// tests hold each narrow form against the wide one; IEEE32_NARROW_FORMS=ON runs the whole suite
// on the narrow forms of a host that has the wide ones). Not installed.
//
// A Cortex-M0 has no 32 x 32 -> 64-bit multiply, no divide and no leading-zero count, and
// would call a helper (with a 256-byte table, for the count) for each.
#ifndef IEEE32_SRC_CORE_CAPABILITIES_HPP
#define IEEE32_SRC_CORE_CAPABILITIES_HPP

namespace ieee32::target {
namespace {

#if defined(IEEE32_NARROW_FORMS)
inline constexpr bool narrow_forms = true;
#else
inline constexpr bool narrow_forms = false;
#endif

// The smaller tables of powers of ten (src/text/ten_powers.hpp): a fifth of the exact text
// functions' 64-bit significands and one small product more where one is taken, for images
// where the flash counts for more than those cycles. IEEE32_SMALL_TABLES=1 or =0 (the CMake
// option of the same name) chooses; without it, builds that optimise for size take them
// (__OPTIMIZE_SIZE__, GCC's and Clang's -Os and -Oz).
inline constexpr bool small_tables =
#if defined(IEEE32_SMALL_TABLES)
    IEEE32_SMALL_TABLES != 0;
#elif defined(__OPTIMIZE_SIZE__)
    true;
#else
    false;
#endif

// A 32 x 32 -> 64-bit multiply instruction: x86 (MUL), AArch64, Arm state and Thumb-2 (UMULL:
// ARMv7-A, ARMv7-M, ARMv8-M Mainline, not Thumb-1 cores such as the Cortex-M0), RISC-V with M
// (MULHU) or 64-bit registers, z/Architecture.
inline constexpr bool has_wide_multiply = !narrow_forms &&
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) || \
    (defined(__arm__) && (!defined(__thumb__) || defined(__thumb2__))) ||                     \
    defined(__riscv_mul) || (defined(__riscv_xlen) && __riscv_xlen == 64) || defined(__powerpc64__)
                                          true;
#else
                                          false;
#endif

// 64-bit registers, so 64-bit division (and a 64-bit division by a constant, which is then a
// multiplication) is an instruction.
inline constexpr bool has_divide_64 = !narrow_forms &&
#if defined(__x86_64__) || defined(__aarch64__) || defined(__s390x__) || defined(__powerpc64__) || \
    (defined(__riscv_xlen) && __riscv_xlen == 64)
                                      true;
#else
                                      false;
#endif

// A 32-bit division instruction (UDIV on ARMv7-M and ARMv8-M Mainline, DIVU in RISC-V's M, x86,
// AArch64, z/Architecture, Power), which a Cortex-M0 lacks: there a division is a libgcc call
// of a few hundred cycles.
inline constexpr bool has_divide_32 = !narrow_forms &&
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) || \
    defined(__ARM_FEATURE_IDIV) || defined(__riscv_div) || defined(__powerpc__)
                                      true;
#else
                                      false;
#endif

// The same 64-bit registers make a 64-bit shift one instruction; 32-bit cores shift the two
// words (at -Os GCC calls libgcc's __ashldi3 and __lshrdi3 for a 64-bit shift on RV32).
inline constexpr bool has_shift_64 = has_divide_64;

// Any multiply instruction, if only 32 x 32 -> 32 bits (a Cortex-M0's MULS): every core here
// but RISC-V without M (rv32e, rv32i), where each multiplication is a call of libgcc's
// shift-and-add __mulsi3, dozens of instructions. Not one of the narrow forms, which are a
// Cortex-M0's: the tests hold the multiply-free steps against the others on the host.
inline constexpr bool has_multiply =
#if defined(__riscv) && !defined(__riscv_mul)
    false;
#else
    true;
#endif

// A count-leading-zeros instruction: x86 (BSR), AArch64, Arm from ARMv5 except Thumb-1
// (__ARM_FEATURE_CLZ), RISC-V with Zbb, z/Architecture (FLOGR), Power.
inline constexpr bool has_count_leading_zeros = !narrow_forms &&
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) || \
    defined(__ARM_FEATURE_CLZ) || defined(__riscv_zbb) || defined(__powerpc__)
                                                true;
#else
                                                false;
#endif

}  // namespace
}  // namespace ieee32::target

#endif
