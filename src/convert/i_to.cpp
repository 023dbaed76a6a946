// SPDX-License-Identifier: MIT
// i_to_ieee32: the exported conversion from a 32-bit integer; its body and contract
// are in i_to.hpp.
#include "ieee32/ieee32.h"

#include "i_to.hpp"

[[gnu::flatten]] uint32_t i_to_ieee32(int32_t n) { return ieee32::op::i_to(n); }
