# SPDX-License-Identifier: MIT
# 32-bit x86 with the native compilers and -m32, SSE2 arithmetic so that float operations
# round once to binary32 (x87 keeps excess precision). The system's 32-bit headers and
# libraries must be installed; GoogleTest, if not installed for i686, is built from sources
# given with -DIEEE32_GTEST_SOURCE_DIR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
