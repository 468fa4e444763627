include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Quorel")
set(sample_data_dir "${CMAKE_INSTALL_DATADIR}/quorel")

install(TARGETS quorel EXPORT QuorelTargets INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY include/quorel TYPE INCLUDE)
install(FILES "${PROJECT_BINARY_DIR}/quorel.dat" DESTINATION "${sample_data_dir}")

install(EXPORT QuorelTargets NAMESPACE Quorel:: DESTINATION "${package_dir}")
configure_package_config_file(cmake/QuorelConfig.cmake.in QuorelConfig.cmake
    INSTALL_DESTINATION "${package_dir}" PATH_VARS sample_data_dir)
write_basic_package_version_file(QuorelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/QuorelConfig.cmake" "${PROJECT_BINARY_DIR}/QuorelConfigVersion.cmake"
    DESTINATION "${package_dir}")

# Its paths start from the file's own place, so they hold for whatever prefix `cmake --install` is given.
set(pkgconfig_dir "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH pc_includedir "${pkgconfig_dir}" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
file(RELATIVE_PATH pc_datadir "${pkgconfig_dir}" "${CMAKE_INSTALL_FULL_DATADIR}")
configure_file(cmake/quorel.pc.in quorel.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/quorel.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
