# SPDX-License-Identifier: MIT
# 32-bit x86 with the native compilers and -m32, SSE2 arithmetic so that float operations
# round once to binary32 (x87 keeps excess precision).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# The kernel's asm headers exist only for x86-64 here; the 32-bit build reaches them through a
# private folder searched after the system ones.
set(ieee32_asm_dir ${CMAKE_BINARY_DIR}/i686-include)
if(NOT EXISTS ${ieee32_asm_dir}/asm)
  file(MAKE_DIRECTORY ${ieee32_asm_dir})
  file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${ieee32_asm_dir}/asm SYMBOLIC)
endif()
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse -idirafter ${ieee32_asm_dir}")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse -idirafter ${ieee32_asm_dir}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(IEEE32_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "")
