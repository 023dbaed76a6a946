// ieee32_add_u: the exported entry point. The arithmetic and its contract are in add.hpp.
#include "ieee32/ieee32.h"

#include "ieee32/add.hpp"

uint32_t ieee32_add_u(uint32_t a, uint32_t b) { return ieee32::core::add(a, b); }
