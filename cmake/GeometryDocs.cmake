# The 'docs' target: the API reference, written by Doxygen into
# <build>/docs/html. Not part of 'all'; build it with
#   cmake --build <build> --target docs
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no 'docs' target")
    return()
endif()

option(GEOMETRY_DOCS_WERROR "Fail the 'docs' target on any Doxygen warning" OFF)
option(GEOMETRY_DOCS_UNDOCUMENTED "Warn about public members without a doc comment" OFF)

set(GEOMETRY_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
if(GEOMETRY_DOCS_WERROR)
    set(GEOMETRY_DOCS_WARN_AS_ERROR FAIL_ON_WARNINGS)
else()
    set(GEOMETRY_DOCS_WARN_AS_ERROR NO)
endif()
# Listing every member even without a comment keeps the reference complete;
# the check for missing comments needs that switched off.
if(GEOMETRY_DOCS_UNDOCUMENTED)
    set(GEOMETRY_DOCS_WARN_UNDOCUMENTED YES)
    set(GEOMETRY_DOCS_EXTRACT_ALL NO)
else()
    set(GEOMETRY_DOCS_WARN_UNDOCUMENTED NO)
    set(GEOMETRY_DOCS_EXTRACT_ALL YES)
endif()

configure_file(${PROJECT_SOURCE_DIR}/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
add_custom_target(docs
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GEOMETRY_DOCS_OUTPUT}
    COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the API reference to ${GEOMETRY_DOCS_OUTPUT}/html"
    VERBATIM)
