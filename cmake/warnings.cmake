# SPDX-License-Identifier: MIT
# ieee32_warnings(target): the project's warning set, PRIVATE so that users' builds are not
# affected; -Werror only when IEEE32_WERROR is on.
function(ieee32_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${IEEE32_WERROR}>:-Werror>)
endfunction()

# Code that computes hardware references: every float operation rounded once to binary32.
function(ieee32_ieee_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  endif()
endfunction()
