# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with arm-none-eabi-gcc and newlib. IEEE32_CORTEX_CPU picks the core:
# cortex-m0 (the default), cortex-m0plus, cortex-m1, cortex-m3, cortex-m4, cortex-m7,
# cortex-m23, cortex-m33 or cortex-m35p, each built and run on an emulated board
# (tests/baremetal/). Soft-float ABI throughout, so that any float operation would show as a
# helper call, and the library's code runs on a core with or without an FPU. Not the Cortex-M55:
# GCC 12 predefines for it, under the soft-float ABI, exactly the M33's macros, so its archives
# could not be told from an M33's (src/core/target.h), yet its code takes ARMv8.1-M
# instructions (CSNEG) that an M33 lacks.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
if(NOT IEEE32_CORTEX_CPU)
  set(IEEE32_CORTEX_CPU cortex-m0)
endif()
set(ieee32_cortex_cpus cortex-m0 cortex-m0plus cortex-m1 cortex-m3 cortex-m4 cortex-m7 cortex-m23
  cortex-m33 cortex-m35p)
set(IEEE32_CORTEX_CPU ${IEEE32_CORTEX_CPU} CACHE STRING "Cortex-M core")
set_property(CACHE IEEE32_CORTEX_CPU PROPERTY STRINGS ${ieee32_cortex_cpus})
if(NOT IEEE32_CORTEX_CPU IN_LIST ieee32_cortex_cpus)
  string(REPLACE ";" ", " ieee32_cortex_cpus "${ieee32_cortex_cpus}")
  message(FATAL_ERROR "IEEE32_CORTEX_CPU=${IEEE32_CORTEX_CPU} is not a core this toolchain file builds "
    "for; give one of ${ieee32_cortex_cpus}")
endif()
set(ieee32_flags "-mcpu=${IEEE32_CORTEX_CPU} -mthumb -mfloat-abi=soft -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${ieee32_flags}")
set(CMAKE_CXX_FLAGS_INIT "${ieee32_flags} -fno-exceptions -fno-rtti")
# Assembly sources too: without -mcpu an object is tagged for the assembler's default (v4T, Arm
# state), and so is every image that links it.
set(CMAKE_ASM_FLAGS_INIT "${ieee32_flags}")
# Firmware is built for size unless IEEE32_CORTEX_OPT says otherwise (the cycle table also
# builds -O2).
set(IEEE32_CORTEX_OPT "-Os" CACHE STRING "Optimisation flag of Cortex-M release builds")
set(CMAKE_C_FLAGS_RELEASE "${IEEE32_CORTEX_OPT} -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "${IEEE32_CORTEX_OPT} -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=nosys.specs -Wl,--gc-sections")
