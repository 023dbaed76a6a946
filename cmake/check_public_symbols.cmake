# SPDX-License-Identifier: MIT
# cmake -DNM=nm -DLIBRARY=libieee32.a -DHEADER=ieee32.h [-DALSO=name;...] -P check_public_symbols.cmake
# Fails when the library defines a global symbol that the public header does not declare (ALSO
# names the others it may define: its target marker): an internal helper with external linkage
# could be replaced, without a word from the linker, by a program's own symbol of the same name.
cmake_minimum_required(VERSION 3.25)  # IN_LIST
execute_process(COMMAND ${NM} -g --defined-only ${LIBRARY} OUTPUT_VARIABLE defined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
file(READ ${HEADER} header)
string(REGEX MATCHALL "[0-9a-fA-F]+ [A-Za-z] [^\n]+" lines "${defined}")
set(count 0)
set(stray "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]+ [A-Za-z] " "" name "${line}")
  # The compiler's own helpers that it emits into every object that needs them: 32-bit x86's
  # position-independent code thunks.
  if(name MATCHES "^__x86\\.get_pc_thunk\\.")
    continue()
  endif()
  # Tables and out-of-line steps that several sources share are inline variables and functions
  # in namespace ieee32::detail (vague linkage, so an image holds each once: the ten powers of
  # the text functions, the math families' 64 x 64-bit product); no program names a symbol
  # inside that namespace.
  if(name MATCHES "^_ZN6ieee326detail")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  if(NOT header MATCHES "[^A-Za-z0-9_]${name}\\(" AND NOT name IN_LIST ALSO)
    string(APPEND stray "  ${line}\n")
  endif()
endforeach()
if(stray)
  message(FATAL_ERROR "${LIBRARY} defines global symbols that ${HEADER} does not declare:\n${stray}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "no global symbol found in ${LIBRARY}")
endif()
message(STATUS "${LIBRARY} defines ${count} global symbols, each declared in ${HEADER}")
