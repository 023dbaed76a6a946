// SPDX-License-Identifier: MIT
// ieee32_to_ll: the exported conversion to a 64-bit integer; its body and contract are in
// to_ll.hpp.
#include "ieee32/ieee32.h"

#include "to_ll.hpp"

[[gnu::flatten]] int64_t ieee32_to_ll(uint32_t y) { return ieee32::op::to_ll(y); }
