# SPDX-License-Identifier: MIT
# ieee32_check_image(<target> [EXPECT <archive>...]): links the executable <target> with a map
# file (<target>.map beside its build files) and checks every link of it with
# tools/ieee32-check-image: the build fails, saying what to change, when one of the compiler's
# float helpers, or a name of another ieee32 archive in the image (sqrtf, the math functions),
# came from anywhere but ieee32, when an archive named by EXPECT (ieee32-runtime-sqrtf,
# ieee32-math, ...) is not in the image, or when an archive was built for another target than
# this project's compiler's. Needs Python 3. Installed with the package (ieee32-config.cmake
# includes it), and defined for a project that takes ieee32 with add_subdirectory.
function(ieee32_check_image target)
  cmake_parse_arguments(arg "" "" "EXPECT" ${ARGN})
  get_property(tool GLOBAL PROPERTY ieee32_check_image_tool)
  get_property(header GLOBAL PROPERTY ieee32_target_header)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "ieee32_check_image(${target}) needs Python 3, which runs ${tool}")
  endif()
  ieee32_target_id(id HEADER ${header})
  set(expected "")
  foreach(archive IN LISTS arg_EXPECT)
    list(APPEND expected --expect ${archive})
  endforeach()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  target_link_options(${target} PRIVATE "LINKER:-Map=${map}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${tool} --target ${id} ${expected} ${map}
    COMMENT "Checking the ieee32 archives of ${target}" VERBATIM)
endfunction()
