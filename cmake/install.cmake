# SPDX-License-Identifier: MIT
# Install rules: the library, its public headers under include/ieee32/, the archives of
# cmake/archives.txt that this build has (the float runtime's two and the math library's), the
# CMake package (targets in namespace ieee32::: ieee32, runtime, runtime_sqrtf, math; the config
# file with ieee32_check_image(),
# and a version file that refuses the package to a project compiling for another target), a
# pkg-config file per archive, each recording the target and requiring the archive's marker,
# the image check (bin/ieee32-check-image, with its data in share/ieee32/), the licence and the
# user's documents (the reference, the library, the C++ type, the math library, firmware and
# building) in the documentation folder, and the self-test with its man page. The install
# directories come from GNUInstallDirs, included by the top-level CMakeLists.txt.
include(CMakePackageConfigHelpers)

set(ieee32_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ieee32)

set(ieee32_installed_archives "")
foreach(archive IN LISTS ieee32_archives)
  if(TARGET ${archive})
    list(APPEND ieee32_installed_archives ${archive})
  endif()
endforeach()
install(TARGETS ${ieee32_installed_archives} EXPORT ieee32-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/ieee32/ieee32.h ${PROJECT_SOURCE_DIR}/include/ieee32/ieee32.hpp
  ${PROJECT_SOURCE_DIR}/include/ieee32/iostream.hpp ${PROJECT_SOURCE_DIR}/include/ieee32/std.hpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ieee32)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/docs/reference.md ${PROJECT_SOURCE_DIR}/docs/cpp.md
  ${PROJECT_SOURCE_DIR}/docs/library.md ${PROJECT_SOURCE_DIR}/docs/math.md ${PROJECT_SOURCE_DIR}/docs/firmware.md
  ${PROJECT_SOURCE_DIR}/docs/building.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(EXPORT ieee32-targets NAMESPACE ieee32:: DESTINATION ${ieee32_cmake_dir})
export(EXPORT ieee32-targets NAMESPACE ieee32:: FILE ${PROJECT_BINARY_DIR}/ieee32-targets.cmake)

# The image check and the target's name: the tool in bin/, its list and header in share/ieee32/,
# which the package's files reach from where they lie.
set(ieee32_data_dir ${CMAKE_INSTALL_DATADIR}/ieee32)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/ieee32-check-image DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/archives.txt ${PROJECT_SOURCE_DIR}/src/core/target.h
  DESTINATION ${ieee32_data_dir})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/target_id.cmake DESTINATION ${ieee32_cmake_dir}
  RENAME ieee32-target-id.cmake)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/image_check.cmake DESTINATION ${ieee32_cmake_dir}
  RENAME ieee32-image-check.cmake)

set(IEEE32_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(IEEE32_INSTALL_DATADIR ${ieee32_data_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ieee32-config.cmake.in
  ${PROJECT_BINARY_DIR}/ieee32-config.cmake INSTALL_DESTINATION ${ieee32_cmake_dir}
  PATH_VARS IEEE32_INSTALL_BINDIR IEEE32_INSTALL_DATADIR)
# The version file proper is CMake's; ieee32-config-version.cmake adds the target to it.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ieee32-config-version-number.cmake
  COMPATIBILITY SameMajorVersion)
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(ieee32_data_from_cmake_dir "${ieee32_data_dir}")
else()
  file(RELATIVE_PATH ieee32_data_from_cmake_dir /prefix/${ieee32_cmake_dir} /prefix/${ieee32_data_dir})
  set(ieee32_data_from_cmake_dir "\${CMAKE_CURRENT_LIST_DIR}/${ieee32_data_from_cmake_dir}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/ieee32-config-version.cmake.in
  ${PROJECT_BINARY_DIR}/ieee32-config-version.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ieee32-config.cmake ${PROJECT_BINARY_DIR}/ieee32-config-version.cmake
  ${PROJECT_BINARY_DIR}/ieee32-config-version-number.cmake DESTINATION ${ieee32_cmake_dir})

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
# One per archive, from cmake/<archive>.pc.in or else cmake/archive.pc.in: Libs requires the
# archive's marker (a static archive, where the linker has --require-defined), and an archive
# that links the library requires ieee32.pc.
foreach(archive IN LISTS ieee32_installed_archives)
  set(ieee32_pc_archive ${archive})
  set(ieee32_pc_ahead ${ieee32_archive_${archive}_ahead})
  set(ieee32_pc_marker "")
  get_target_property(type ${archive} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" AND IEEE32_LINKER_REQUIRE_DEFINED)
    ieee32_marker(marker ${archive})
    set(ieee32_pc_marker "-Wl,--require-defined=${marker} ")
  endif()
  set(ieee32_pc_requires "")
  get_target_property(links ${archive} LINK_LIBRARIES)
  if(links AND "ieee32" IN_LIST links)
    set(ieee32_pc_requires "Requires: ieee32 = ${PROJECT_VERSION}")
  endif()
  set(template ${PROJECT_SOURCE_DIR}/cmake/${archive}.pc.in)
  if(NOT EXISTS ${template})
    set(template ${PROJECT_SOURCE_DIR}/cmake/archive.pc.in)
  endif()
  configure_file(${template} ${PROJECT_BINARY_DIR}/${archive}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${archive}.pc DESTINATION ${ieee32_pc_dir})
endforeach()

if(IEEE32_SELFTEST)
  install(TARGETS ieee32-selftest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/selftest/ieee32-selftest.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
