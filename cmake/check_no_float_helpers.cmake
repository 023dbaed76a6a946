# SPDX-License-Identifier: MIT
# cmake -DNM=nm -DLIBRARY=libieee32.a -P check_no_float_helpers.cmake
# Fails when the library references a soft-float or libm routine.
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
# Only the undefined-symbol lines (" U name"), not the object names, which include sqrt.cpp.o.
string(REGEX MATCHALL "[ \t]U[ \t]+(__aeabi_[fd][a-z0-9]*|__[a-z]*[sdt]f[0-9]|__[a-z]*[sdt]f[sd]i|__float[a-z]*[sdt]f|__fix[a-z]*[sdt]f[a-z]*|__extend[a-z]*|__trunc[a-z]*f2|sqrtf?|floorf?|ldexpf?)[^\n]*" hits "${undefined}")
if(hits)
  message(FATAL_ERROR "floating-point helpers referenced by ${LIBRARY}:\n${hits}")
endif()
message(STATUS "no floating-point helper referenced by ${LIBRARY}")
