// SPDX-License-Identifier: MIT
// What the kernels (../arch/<architecture>/) leave to C++ with a subnormal operand, one copy for
// every archive that holds a kernel (the library's square root, the math archives' sqrtf, the
// float runtime's ways out, ../runtime/<op>_exits.cpp): the operand times 2^64, exactly, a
// normal word (../core/contract.hpp), with which they go on.
#include <stdint.h>

#include "../core/contract.hpp"

extern "C" uint32_t __ieee32_scaled_up(uint32_t w) { return ieee32::contract::scaled_up(w); }
