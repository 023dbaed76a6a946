# SPDX-License-Identifier: MIT
# cmake -DNM=nm -DLIBRARY=libieee32-runtime.a -DARCHIVE=ieee32-runtime -DMARKER=name
#       [-DNAMES=name;...] -P check_archive_names.cmake
# Fails when the archive does not define its target marker, or, where NAMES (cmake/archives.txt's
# list for it) is given, when it defines a global name besides these, its marker and its
# internals (__ieee32_*, and the shared tables and steps in namespace ieee32::detail): tools/ieee32-check-image
# follows that list, so a name missing from it would not be checked in an image.
cmake_minimum_required(VERSION 3.25)  # IN_LIST
execute_process(COMMAND ${NM} -g --defined-only ${LIBRARY} OUTPUT_VARIABLE defined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[0-9a-fA-F]+ [A-Za-z] [^\n]+" lines "${defined}")
set(found_marker FALSE)
set(stray "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]+ [A-Za-z] " "" name "${line}")
  if(name STREQUAL MARKER)
    set(found_marker TRUE)
  elseif(NAMES AND NOT name IN_LIST NAMES AND NOT name MATCHES "^(__ieee32_|_ZN6ieee326detail|__x86\\.get_pc_thunk\\.)")
    string(APPEND stray "  ${name}\n")
  endif()
endforeach()
if(NOT found_marker)
  string(REPLACE "-" "_" macro_argument "${ARCHIVE}")
  message(FATAL_ERROR "${LIBRARY} does not define its marker ${MARKER}: add "
    "IEEE32_MARKER(${macro_argument}); (src/core/target.h) to one of its sources")
endif()
if(stray)
  message(FATAL_ERROR "${LIBRARY} defines names that cmake/archives.txt does not list for "
    "${ARCHIVE} (tools/ieee32-check-image would not follow them): add them there\n${stray}")
endif()
list(LENGTH NAMES count)
message(STATUS "${LIBRARY} defines its marker ${MARKER}, and of the others only the ${count} names of cmake/archives.txt")
