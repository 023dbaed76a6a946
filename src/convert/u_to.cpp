// SPDX-License-Identifier: MIT
// u_to_ieee32: the exported conversion from an unsigned 32-bit integer; its body and contract
// are in u_to.hpp.
#include "ieee32/ieee32.h"

#include "u_to.hpp"

[[gnu::flatten]] uint32_t u_to_ieee32(uint32_t n) { return ieee32::op::u_to(n); }
