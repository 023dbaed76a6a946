// ieee32_to_ll: the exported entry point. The arithmetic and its contract are in to_ll.hpp.
#include "ieee32/ieee32.h"

#include "ieee32/to_ll.hpp"

int64_t ieee32_to_ll(uint32_t y) { return ieee32::core::to_ll(y); }
