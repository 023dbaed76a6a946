// ieee32_inv_u: the exported entry point. The arithmetic and its contract are in inv.hpp.
#include "ieee32/ieee32.h"

#include "ieee32/inv.hpp"

uint32_t ieee32_inv_u(uint32_t x) { return ieee32::core::inv(x); }
