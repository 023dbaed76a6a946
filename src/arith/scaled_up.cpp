// SPDX-License-Identifier: MIT
// What the kernels (../arch/<architecture>/) leave to C++ with a subnormal operand: the operand
// times 2^64, exactly, a normal word (../core/contract.hpp), with which they go on. In the
// library for its square root and for the float runtime's ways out (../runtime/<op>_exits.cpp),
// which links it; once more in each archive that takes the square root's kernel for sqrtf
// (ieee32_c_name, ../CMakeLists.txt), so that the archive needs no other.
#include <stdint.h>

#include "../core/contract.hpp"

extern "C" uint32_t __ieee32_scaled_up(uint32_t w) { return ieee32::contract::scaled_up(w); }
