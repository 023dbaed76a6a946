// SPDX-License-Identifier: MIT
// The library's marker, ieee32_for_<target> (target.h). Links through the CMake package or
// ieee32.pc require it, so that an archive built for another target (or none found for this
// one) fails the link with an undefined symbol that names the target.
#include "target.h"

IEEE32_MARKER(ieee32);
