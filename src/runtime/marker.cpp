// SPDX-License-Identifier: MIT
// The runtime's marker, ieee32_runtime_for_<target> (core/target.h): links through the CMake
// package or ieee32-runtime.pc require it, so that a runtime built for another target, which a
// linker skips without a word and takes libgcc's helpers instead, fails the link naming the
// target.
#include "../core/target.h"

IEEE32_MARKER(ieee32_runtime);
