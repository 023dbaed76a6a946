# SPDX-License-Identifier: MIT
# ieee32's archives as cmake/archives.txt lists them: ieee32_archives (their names, in the file's
# order), and for each archive a, ieee32_archive_<a>_ahead (the library it is linked ahead of,
# or -) and ieee32_archive_<a>_names (the names it supplies). Then:
#   ieee32_marker(<variable> <archive>)  its marker, <archive with _ for ->_for_<IEEE32_TARGET_ID>
#   ieee32_require_markers()             each static archive whose target exists requires its
#                                        marker on the links that use it (interface link options,
#                                        exported with the package)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/archives.txt ieee32_archive_lines REGEX "^[^#]")
set(ieee32_archives "")
foreach(line IN LISTS ieee32_archive_lines)
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(POP_FRONT fields archive ahead)
  if(NOT archive IN_LIST ieee32_archives)
    list(APPEND ieee32_archives ${archive})
    set(ieee32_archive_${archive}_names "")
  endif()
  set(ieee32_archive_${archive}_ahead ${ahead})
  list(APPEND ieee32_archive_${archive}_names ${fields})
endforeach()

function(ieee32_marker out archive)
  string(REPLACE "-" "_" name "${archive}")
  set(${out} "${name}_for_${IEEE32_TARGET_ID}" PARENT_SCOPE)
endfunction()

# --require-defined is GNU ld's (and newer lld's and gold's); with a linker that lacks it the
# markers are defined all the same but no link asks for them. Asked of the linker through the
# compiler driver, which a cross build's try_compile (static libraries, no link) cannot do.
if(NOT DEFINED IEEE32_LINKER_REQUIRE_DEFINED)
  separate_arguments(ieee32_flags UNIX_COMMAND "${CMAKE_C_FLAGS}")
  execute_process(COMMAND ${CMAKE_C_COMPILER} ${ieee32_flags} -Wl,--help
    OUTPUT_VARIABLE ieee32_linker_help ERROR_QUIET)
  if(ieee32_linker_help MATCHES "--require-defined")
    set(IEEE32_LINKER_REQUIRE_DEFINED ON CACHE INTERNAL "The linker has --require-defined")
  else()
    set(IEEE32_LINKER_REQUIRE_DEFINED OFF CACHE INTERNAL "The linker has --require-defined")
  endif()
endif()

function(ieee32_require_markers)
  foreach(archive IN LISTS ieee32_archives)
    if(NOT TARGET ${archive})
      continue()
    endif()
    get_target_property(type ${archive} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND IEEE32_LINKER_REQUIRE_DEFINED)
      ieee32_marker(marker ${archive})
      target_link_options(${archive} INTERFACE "LINKER:--require-defined=${marker}")
    endif()
  endforeach()
endfunction()
