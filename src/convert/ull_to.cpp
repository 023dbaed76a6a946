// SPDX-License-Identifier: MIT
// ull_to_ieee32: the exported conversion from an unsigned 64-bit integer; its body and contract
// are in ull_to.hpp.
#include "ieee32/ieee32.h"

#include "ull_to.hpp"

[[gnu::flatten]] uint32_t ull_to_ieee32(uint64_t n) { return ieee32::op::ull_to(n); }
