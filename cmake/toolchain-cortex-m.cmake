# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with arm-none-eabi-gcc and newlib. IEEE32_CORTEX_CPU picks the core
# (cortex-m0 by default, or cortex-m4). Soft-float ABI throughout, so that any float operation
# would show as a helper call.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
if(NOT IEEE32_CORTEX_CPU)
  set(IEEE32_CORTEX_CPU cortex-m0)
endif()
set(IEEE32_CORTEX_CPU ${IEEE32_CORTEX_CPU} CACHE STRING "Cortex-M core")
set(ieee32_flags "-mcpu=${IEEE32_CORTEX_CPU} -mthumb -mfloat-abi=soft -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${ieee32_flags}")
set(CMAKE_CXX_FLAGS_INIT "${ieee32_flags} -fno-exceptions -fno-rtti")
# Firmware is built for size unless IEEE32_CORTEX_OPT says otherwise (the cycle table also
# builds -O2).
set(IEEE32_CORTEX_OPT "-Os" CACHE STRING "Optimisation flag of Cortex-M release builds")
set(CMAKE_C_FLAGS_RELEASE "${IEEE32_CORTEX_OPT} -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "${IEEE32_CORTEX_OPT} -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=nosys.specs -Wl,--gc-sections")
