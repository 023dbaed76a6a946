# SPDX-License-Identifier: MIT
# cmake -DFIRST=program -DSECOND=program -P same_output.cmake: fails unless both programs exit 0
# with the same standard output.
foreach(program FIRST SECOND)
  execute_process(COMMAND ${${program}} OUTPUT_VARIABLE out_${program} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${program}} exited with ${status}")
  endif()
endforeach()
if(NOT out_FIRST STREQUAL out_SECOND)
  message(FATAL_ERROR "${FIRST} and ${SECOND} print different outputs")
endif()
string(LENGTH "${out_FIRST}" length)
message(STATUS "the same ${length} bytes")
