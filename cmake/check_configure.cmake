# SPDX-License-Identifier: MIT
# cmake -DSOURCE_DIR=. -DBINARY_DIR=scratch -DGENERATOR=Ninja -DOPTIONS="A=OFF;B=OFF" -P check_configure.cmake
# Configures the project once per option in OPTIONS, each alone with the rest at their defaults
# (the tests on), and fails when one of them does not configure: an option of docs/building.md's table
# that leaves a target out must leave out what refers to it.
foreach(option IN LISTS OPTIONS)
  file(REMOVE_RECURSE ${BINARY_DIR}/${option})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR}/${option} -G ${GENERATOR}
                          -D${option}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with -D${option} failed:\n${errors}")
  endif()
  file(REMOVE_RECURSE ${BINARY_DIR}/${option})
  message(STATUS "-D${option}: configures")
endforeach()
