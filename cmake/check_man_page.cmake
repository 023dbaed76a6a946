# SPDX-License-Identifier: MIT
# cmake -DGROFF=groff -DPAGE=page.1 -P check_man_page.cmake: fails on any groff warning.
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww ${PAGE}
  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE}: status ${status}\n${warnings}")
endif()
