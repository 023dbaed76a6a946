# SPDX-License-Identifier: MIT
# ieee32_single_file(name): an object library `name` built from the single-file form of the
# library (tools/amalgamate.py writes it into this directory's build folder), with the
# library's own flags and warnings (src/CMakeLists.txt); linking it puts its folder, with the
# public headers, on the include path. Needs Python3::Interpreter (find_package(Python3)).
#
# Off by default for now: the sources are concatenated as they are, and two of them (from_chars.cpp
# and str_to.cpp) define a file-local struct Number each, which one translation unit cannot hold.
option(IEEE32_SINGLE_FILE "Build and check the single-file form of the library (tools/amalgamate.py)" ON)
function(ieee32_single_file name)
  file(GLOB_RECURSE library_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/src/*.hpp ${PROJECT_SOURCE_DIR}/include/ieee32/*)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${dir}/ieee32.cpp
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/amalgamate.py ${dir}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/amalgamate.py ${library_files}
    COMMENT "Writing the single-file library")
  add_library(${name} OBJECT ${dir}/ieee32.cpp)
  target_include_directories(${name} PUBLIC ${dir})
  target_compile_features(${name} PRIVATE cxx_std_17)
  target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti
    $<$<CXX_COMPILER_ID:GNU>:-fno-tree-loop-distribute-patterns>)
  if(IEEE32_NARROW_FORMS)
    target_compile_definitions(${name} PRIVATE IEEE32_NARROW_FORMS)
  endif()
  ieee32_warnings(${name})
endfunction()
