/* SPDX-License-Identifier: MIT */
/* The target a compile is for, named as ieee32's archives name it: IEEE32_TARGET is a token such
 * as armv6m, armv7em, armv8m_main_dsp, rv32imc or x86_64, read from the compiler's predefined
 * macros alone. Each archive defines a marker that carries it (IEEE32_MARKER); the builds that
 * link the archive require that marker, the installed CMake package and pkg-config files record
 * the target, and the package's probe and tools/ieee32-check-image read a consumer's target
 * through this same header. An archive built for one target is then refused on another instead
 * of linking and faulting on the core (a linker merges Cortex-M architectures without a word).
 *
 * The name holds what changes the archive's code: on Arm's M profile the architecture and the
 * optional DSP and MVE extensions, elsewhere on Arm the architecture and profile; on RISC-V the
 * base (I or E), M, C and Zbb; a float ABI other than soft, and big-endian Arm; elsewhere the
 * architecture. GCC 12 predefines for the Cortex-M55 under the soft-float ABI exactly the
 * Cortex-M33's macros, so the two share a name here, although the M55's code takes ARMv8.1-M
 * instructions (cmake/toolchain-cortex-m.cmake leaves it out for that). (Tokens that compilers predefine in GNU modes, such as i386, are avoided: they
 * would expand.) C and C++, macros only. */
#ifndef IEEE32_CORE_TARGET_H
#define IEEE32_CORE_TARGET_H

#define IEEE32_CAT_(a, b) a##b
#define IEEE32_CAT(a, b) IEEE32_CAT_(a, b)
#define IEEE32_STRING_(x) #x
#define IEEE32_STRING(x) IEEE32_STRING_(x)

#if defined(__arm__) || defined(__thumb__)
#if defined(__ARM_ARCH_6M__)
#define IEEE32_TARGET_ARCH armv6m
#elif defined(__ARM_ARCH_7M__)
#define IEEE32_TARGET_ARCH armv7m
#elif defined(__ARM_ARCH_7EM__)
#define IEEE32_TARGET_ARCH armv7em
#elif defined(__ARM_ARCH_8M_BASE__)
#define IEEE32_TARGET_ARCH armv8m_base
#elif defined(__ARM_ARCH_8M_MAIN__)
#define IEEE32_TARGET_ARCH armv8m_main
#elif defined(__ARM_ARCH_8_1M_MAIN__)
#define IEEE32_TARGET_ARCH armv81m_main
#elif defined(__ARM_ARCH_PROFILE) && __ARM_ARCH_PROFILE == 'R'
#define IEEE32_TARGET_ARCH IEEE32_CAT(IEEE32_CAT(armv, __ARM_ARCH), r)
#else
#define IEEE32_TARGET_ARCH IEEE32_CAT(IEEE32_CAT(armv, __ARM_ARCH), a)
#endif
/* DSP is part of ARMv7E-M and absent from ARMv6-M and ARMv7-M; on ARMv8-M Mainline and later it
 * is optional, and so is MVE. */
#if (defined(__ARM_ARCH_8M_MAIN__) || defined(__ARM_ARCH_8_1M_MAIN__)) && defined(__ARM_FEATURE_DSP)
#define IEEE32_TARGET_DSP _dsp
#else
#define IEEE32_TARGET_DSP
#endif
#if defined(__ARM_FEATURE_MVE)
#define IEEE32_TARGET_MVE _mve
#else
#define IEEE32_TARGET_MVE
#endif
#if defined(__ARM_PCS_VFP)
#define IEEE32_TARGET_ABI _hardfp
#else
#define IEEE32_TARGET_ABI
#endif
#if defined(__ARMEB__)
#define IEEE32_TARGET_ORDER _be
#else
#define IEEE32_TARGET_ORDER
#endif
#define IEEE32_TARGET                                                                         \
    IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(IEEE32_TARGET_ARCH, IEEE32_TARGET_DSP),     \
                                     IEEE32_TARGET_MVE), IEEE32_TARGET_ABI), IEEE32_TARGET_ORDER)

#elif defined(__riscv)
#if defined(__riscv_32e) || defined(__riscv_64e)
#define IEEE32_TARGET_BASE e
#else
#define IEEE32_TARGET_BASE i
#endif
#if defined(__riscv_mul)
#define IEEE32_TARGET_M m
#else
#define IEEE32_TARGET_M
#endif
#if defined(__riscv_compressed)
#define IEEE32_TARGET_C c
#else
#define IEEE32_TARGET_C
#endif
#if defined(__riscv_zbb)
#define IEEE32_TARGET_ZBB _zbb
#else
#define IEEE32_TARGET_ZBB
#endif
#if defined(__riscv_float_abi_double)
#define IEEE32_TARGET_ABI _hardfloat64
#elif defined(__riscv_float_abi_single)
#define IEEE32_TARGET_ABI _hardfloat32
#else
#define IEEE32_TARGET_ABI
#endif
#define IEEE32_TARGET                                                                         \
    IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(IEEE32_CAT(rv, __riscv_xlen),    \
                                                           IEEE32_TARGET_BASE),             \
                                                IEEE32_TARGET_M), IEEE32_TARGET_C),         \
                          IEEE32_TARGET_ZBB), IEEE32_TARGET_ABI)

#elif defined(__x86_64__) && defined(__ILP32__)
#define IEEE32_TARGET x32
#elif defined(__x86_64__)
#define IEEE32_TARGET x86_64
#elif defined(__i386__)
#define IEEE32_TARGET x86
#elif defined(__aarch64__) && defined(__AARCH64EB__)
#define IEEE32_TARGET aarch64_be
#elif defined(__aarch64__)
#define IEEE32_TARGET aarch64
#elif defined(__s390x__)
#define IEEE32_TARGET s390x
#elif defined(__powerpc64__) && defined(__LITTLE_ENDIAN__)
#define IEEE32_TARGET ppc64le
#elif defined(__powerpc64__)
#define IEEE32_TARGET ppc64
#elif defined(__powerpc__)
#define IEEE32_TARGET ppc
#elif defined(__mips__)
#define IEEE32_TARGET mips
#elif defined(__loongarch64)
#define IEEE32_TARGET loongarch64
#else
#define IEEE32_TARGET other
#endif

#define IEEE32_TARGET_NAME IEEE32_STRING(IEEE32_TARGET)

/* IEEE32_MARKER(ieee32_runtime); defines ieee32_runtime_for_<target>, the archive's marker: one
 * byte of read-only data (in a section of its own where the build asks for data sections). */
#define IEEE32_MARKER_NAME(archive) IEEE32_CAT(IEEE32_CAT(archive, _for_), IEEE32_TARGET)
#ifdef __cplusplus
#define IEEE32_MARKER(archive) extern "C" const unsigned char IEEE32_MARKER_NAME(archive) = 0
#else
#define IEEE32_MARKER(archive) const unsigned char IEEE32_MARKER_NAME(archive) = 0
#endif

#endif
