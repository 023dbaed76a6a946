# SPDX-License-Identifier: MIT
# ieee32_target_id(<variable> HEADER <target.h>): the target that this project's compiler and
# flags build for, as ieee32's archives name it (src/core/target.h: armv6m, armv7em, rv32imc,
# x86_64, ...), or empty when the project has neither C nor C++. The build names its markers
# with it, and the installed package (ieee32-config-version.cmake, installed as
# ieee32-target-id.cmake) compares a consumer's with its own. A compile of one small source with
# the project's compiler and flags, as CMake's own compiler identification does; the answer is
# kept in the cache for the same compiler, flags and header.
function(ieee32_target_id out)
  cmake_parse_arguments(arg "" "HEADER" "" ${ARGN})
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if("C" IN_LIST languages)
    set(lang C)
    set(extension c)
  elseif("CXX" IN_LIST languages)
    set(lang CXX)
    set(extension cpp)
  else()
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(key "${CMAKE_${lang}_COMPILER} ${CMAKE_${lang}_COMPILER_TARGET} ${CMAKE_${lang}_FLAGS} ${arg_HEADER}")
  if(DEFINED CACHE{IEEE32_TARGET_ID_KEY} AND "$CACHE{IEEE32_TARGET_ID_KEY}" STREQUAL "${key}")
    set(${out} "$CACHE{IEEE32_TARGET_ID_FOUND}" PARENT_SCOPE)
    return()
  endif()

  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/ieee32-target-id)
  file(WRITE ${dir}/probe.${extension}
    "#include \"${arg_HEADER}\"\n"
    "const char ieee32_target_probe[] = \"INFO:ieee32_target[\" IEEE32_TARGET_NAME \"]\";\n"
    "int main(int argc, char **argv) { (void)argv; return ieee32_target_probe[argc]; }\n")
  # The string must lie in the object as bytes, not as link-time optimiser's code.
  set(options "")
  if(CMAKE_${lang}_COMPILER_ID MATCHES "GNU|Clang")
    set(options COMPILE_DEFINITIONS -fno-lto)
  endif()
  try_compile(compiled ${dir}/build SOURCES ${dir}/probe.${extension} ${options}
    COPY_FILE ${dir}/probe.bin COPY_FILE_ERROR copy_error OUTPUT_VARIABLE log)
  if(NOT compiled OR copy_error)
    message(FATAL_ERROR "ieee32: the probe of this compiler's target (${arg_HEADER}) did not build:\n${log}${copy_error}")
  endif()
  file(STRINGS ${dir}/probe.bin found REGEX "INFO:ieee32_target\\[[A-Za-z0-9_]+\\]" LIMIT_COUNT 1)
  if(NOT found MATCHES "INFO:ieee32_target\\[([A-Za-z0-9_]+)\\]")
    message(FATAL_ERROR "ieee32: the probe of this compiler's target holds no name (${dir}/probe.bin)")
  endif()
  set(IEEE32_TARGET_ID_FOUND "${CMAKE_MATCH_1}" CACHE INTERNAL "ieee32's name of this compiler's target")
  set(IEEE32_TARGET_ID_KEY "${key}" CACHE INTERNAL "the compiler, flags and header it was found for")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
