# SPDX-License-Identifier: MIT
# Bare-metal 32-bit RISC-V with Debian's riscv64-unknown-elf-gcc and picolibc. IEEE32_RISCV_ARCH
# picks the instruction set (rv32imc by default, or rv32ec: 16 registers, no multiply); the ABI
# follows it (ilp32, or ilp32e for the E cores). Soft float throughout, so that any float
# operation would show as a helper call. The compiler's multilibs have no C variants: rv32imc
# links the rv32im libraries and rv32ec the rv32e ones, so the C library's and libgcc's code
# is uncompressed.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
if(NOT IEEE32_RISCV_ARCH)
  set(IEEE32_RISCV_ARCH rv32imc)
endif()
set(IEEE32_RISCV_ARCH ${IEEE32_RISCV_ARCH} CACHE STRING "RISC-V -march")
if(IEEE32_RISCV_ARCH MATCHES "^rv32e")
  set(ieee32_abi ilp32e)
else()
  set(ieee32_abi ilp32)
endif()
set(ieee32_flags "-march=${IEEE32_RISCV_ARCH} -mabi=${ieee32_abi} --specs=picolibc.specs -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${ieee32_flags}")
set(CMAKE_CXX_FLAGS_INIT "${ieee32_flags} -fno-exceptions -fno-rtti")
# Assembly sources too (start-up code): without -march and -mabi the assembler's default, rv64,
# does not link with them.
set(CMAKE_ASM_FLAGS_INIT "${ieee32_flags}")
set(IEEE32_RISCV_OPT "-Os" CACHE STRING "Optimisation flag of RISC-V release builds")
set(CMAKE_C_FLAGS_RELEASE "${IEEE32_RISCV_OPT} -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "${IEEE32_RISCV_OPT} -DNDEBUG" CACHE STRING "" FORCE)
# Semihosting for exit and the console. The toolchain has no C++ library, and the library needs
# none: C++ objects are linked by the C driver, which does not ask for libstdc++.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--gc-sections --oslib=semihost")
set(CMAKE_CXX_LINK_EXECUTABLE
  "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
