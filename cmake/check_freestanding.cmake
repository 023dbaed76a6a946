# SPDX-License-Identifier: MIT
# cmake -DCXX=c++ -DSOURCE_DIR=src -DINCLUDE_DIR=include -DSTANDARD=c++17 -P check_freestanding.cmake
# Compiles every library source (in SOURCE_DIR and its folders) without the C++ standard library's headers (-nostdinc++), as a
# bare-metal toolchain that ships only the C headers would: a source that includes <bit>,
# <cstdint> or <algorithm> fails here.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CXX} -std=${STANDARD} -ffreestanding -nostdinc++ -fno-exceptions -fno-rtti
                          -I${INCLUDE_DIR} -fsyntax-only ${source}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${source} does not compile as freestanding ${STANDARD} without the C++ headers:\n${errors}")
  endif()
endforeach()
list(LENGTH sources count)
message(STATUS "${count} sources compile as freestanding ${STANDARD} with the C headers alone")
