// SPDX-License-Identifier: MIT
// ll_to_ieee32: the exported conversion from a 64-bit integer; its body and contract are in
// ll_to.hpp.
#include "ieee32/ieee32.h"

#include "ll_to.hpp"

[[gnu::flatten]] uint32_t ll_to_ieee32(int64_t n) { return ieee32::op::ll_to(n); }
