# SPDX-License-Identifier: MIT
# ieee32_single_file(name): object libraries built from the single-file form (tools/amalgamate.py
# writes it into this directory's build folder), with the library's own flags and warnings
# (src/CMakeLists.txt): `name` from ieee32.cpp, the library, and `name`-runtime from
# ieee32-runtime.cpp (on Arm with ieee32-runtime-cfcmp.S), the float runtime. An image links
# both (an object library passes its usage requirements on, not its objects).
# Linking either puts the folder, with the public headers, on the include path. Needs
# Python3::Interpreter (find_package(Python3)).
option(IEEE32_SINGLE_FILE "Build and check the single-file form of the library (tools/amalgamate.py)" ON)
function(ieee32_single_file name)
  file(GLOB_RECURSE library_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/src/*.hpp ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/runtime/*.S
    ${PROJECT_SOURCE_DIR}/include/ieee32/*)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(runtime_sources ${dir}/ieee32-runtime.cpp)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(arm|ARM)")
    if(NOT CMAKE_ASM_COMPILER_LOADED)  # enable_language() in a function would not last
      message(FATAL_ERROR "ieee32_single_file(${name}): enable ASM in this folder first")
    endif()
    list(APPEND runtime_sources ${dir}/ieee32-runtime-cfcmp.S)
  endif()
  add_custom_command(OUTPUT ${dir}/ieee32.cpp ${dir}/ieee32-runtime.cpp ${dir}/ieee32-runtime-sqrtf.cpp
                            ${dir}/ieee32-runtime-cfcmp.S
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/amalgamate.py ${dir}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/amalgamate.py ${library_files}
    COMMENT "Writing the single-file library")
  add_library(${name} OBJECT ${dir}/ieee32.cpp)
  add_library(${name}-runtime OBJECT ${runtime_sources})
  target_link_libraries(${name}-runtime PUBLIC ${name})
  target_include_directories(${name} PUBLIC ${dir})
  foreach(target ${name} ${name}-runtime)
    target_compile_features(${target} PRIVATE cxx_std_17)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti
      $<$<CXX_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>>)
    if(IEEE32_NARROW_FORMS)
      target_compile_definitions(${target} PRIVATE IEEE32_NARROW_FORMS)
    endif()
    if(NOT IEEE32_SMALL_TABLES STREQUAL "AUTO")
      target_compile_definitions(${target} PRIVATE IEEE32_SMALL_TABLES=$<BOOL:${IEEE32_SMALL_TABLES}>)
    endif()
    ieee32_warnings(${target})
  endforeach()
endfunction()
