# SPDX-License-Identifier: MIT
# Install rules: the library, its public headers under include/ieee32/, the float runtime's two
# archives and the math library's, the CMake package (targets in namespace ieee32::: ieee32,
# runtime, runtime_sqrtf, math; config and SameMajorVersion version files), ieee32.pc,
# ieee32-runtime.pc and ieee32-math.pc, the licence and
# the reference in the documentation folder, and the self-test with its man page. The install
# directories come from GNUInstallDirs, included by the top-level CMakeLists.txt.
include(CMakePackageConfigHelpers)

set(ieee32_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ieee32)

install(TARGETS ieee32 ieee32-runtime ieee32-runtime-sqrtf ieee32-math EXPORT ieee32-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/ieee32/ieee32.h ${PROJECT_SOURCE_DIR}/include/ieee32/ieee32.hpp
  ${PROJECT_SOURCE_DIR}/include/ieee32/iostream.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ieee32)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/docs/reference.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(EXPORT ieee32-targets NAMESPACE ieee32:: DESTINATION ${ieee32_cmake_dir})
export(EXPORT ieee32-targets NAMESPACE ieee32:: FILE ${PROJECT_BINARY_DIR}/ieee32-targets.cmake)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ieee32-config.cmake.in
  ${PROJECT_BINARY_DIR}/ieee32-config.cmake INSTALL_DESTINATION ${ieee32_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ieee32-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ieee32-config.cmake ${PROJECT_BINARY_DIR}/ieee32-config-version.cmake
  DESTINATION ${ieee32_cmake_dir})

# ieee32.pc finds its prefix from where it lies (${pcfiledir}), so the install can be moved;
# absolute install directories are written as they are.
set(ieee32_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(ieee32_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH ieee32_pc_up /prefix/${ieee32_pc_dir} /prefix)
  set(ieee32_pc_prefix "\${pcfiledir}/${ieee32_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(ieee32_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(ieee32_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
foreach(pc ieee32 ieee32-runtime ieee32-math)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${ieee32_pc_dir})
endforeach()

if(IEEE32_SELFTEST)
  install(TARGETS ieee32-selftest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/selftest/ieee32-selftest.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
