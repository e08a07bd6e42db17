# The files that let other projects use an installed copy of the library:
# a CMake package (config, version and exported targets) and a pkg-config
# file. Both are relocatable, so `cmake --install build --prefix DIR` works
# for any DIR chosen at install time.
include(CMakePackageConfigHelpers)

set(GEOMETRY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/geometry
    CACHE STRING "Where to install the CMake package files, relative to the prefix")
mark_as_advanced(GEOMETRY_CMAKE_DIR)

install(EXPORT geometryTargets
    NAMESPACE geometry::
    DESTINATION ${GEOMETRY_CMAKE_DIR}
    COMPONENT geometry_development)

configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/geometryConfig.cmake.in
    ${PROJECT_BINARY_DIR}/geometryConfig.cmake
    INSTALL_DESTINATION ${GEOMETRY_CMAKE_DIR})

# Before 1.0 a minor release may change the interface, so only the same
# major.minor satisfies a request.
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/geometryConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)

install(FILES
    ${PROJECT_BINARY_DIR}/geometryConfig.cmake
    ${PROJECT_BINARY_DIR}/geometryConfigVersion.cmake
    DESTINATION ${GEOMETRY_CMAKE_DIR}
    COMPONENT geometry_development)

# pkg-config: the prefix is found from the .pc file's own directory
# (${pcfiledir}); absolute libdir or includedir settings are kept as given.
set(GEOMETRY_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH GEOMETRY_PC_PREFIX_FROM_PCDIR
    /prefix/${GEOMETRY_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" GEOMETRY_PC_PREFIX_FROM_PCDIR "${GEOMETRY_PC_PREFIX_FROM_PCDIR}")
foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
        set(GEOMETRY_PC_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
        set(GEOMETRY_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/geometry.pc.in ${PROJECT_BINARY_DIR}/geometry.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/geometry.pc
    DESTINATION ${GEOMETRY_PKGCONFIG_DIR}
    COMPONENT geometry_development)

# The licence, the changelog and the README go with every installed copy.
install(FILES
    ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT geometry_development)

# A Debian package of everything above (`cpack -G DEB` in the build
# directory, or the release workflow preset). Configure with
# -DCMAKE_INSTALL_PREFIX=/usr so that the library lands in the multiarch
# directory where the compiler, CMake and pkg-config look.
set(CPACK_PACKAGE_NAME libgeometry-dev)
set(CPACK_PACKAGE_VENDOR "The geometry authors")
set(CPACK_PACKAGE_CONTACT "The geometry authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Vectors, 4x4 matrices, quaternion rotations, lines and planes in float and double, with results that are the same bits on every platform. Library, headers, CMake package and pkg-config file.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# Dependencies of the shared library, as dpkg-shlibdeps finds them.
find_program(GEOMETRY_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(GEOMETRY_DPKG_SHLIBDEPS)
if(GEOMETRY_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-.*/" "/install/" "/\\\\.cache/")
include(CPack)
