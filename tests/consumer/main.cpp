// Links the geometry library from outside its source tree and checks a few
// exact results, so that a package that builds but links the wrong thing, or
// drops the compile options, fails here.
#include <cstdio>
#include <cstring>

#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"
#include "geometry/Version.h"

// The build passes the version CMake found for the package.
#if GEOMETRY_VERSION_MAJOR != EXPECTED_VERSION_MAJOR || GEOMETRY_VERSION_MINOR != EXPECTED_VERSION_MINOR ||            \
    GEOMETRY_VERSION_PATCH != EXPECTED_VERSION_PATCH
#error "geometry/Version.h disagrees with the version of the package CMake found"
#endif

int main()
{
    int failures = 0;
    auto expect = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAILED: %s\n", what);
            ++failures;
        }
    };

    expect(std::strcmp(GEOMETRY_VERSION_STRING, EXPECTED_VERSION_STRING) == 0, "version string");

    SbVec3f v(3.0f, 4.0f, 0.0f);
    expect(v.normalize() == 5.0f, "length of (3, 4, 0)");
    expect(v[0] == 0.6f && v[1] == 0.8f && v[2] == 0.0f, "(3, 4, 0) normalized");
    expect(SbVec3f(1, 0, 0).cross(SbVec3f(0, 1, 0)) == SbVec3f(0, 0, 1), "x cross y");

    // The translation is the bottom row and a product applies its left
    // factor first, so two translations add up.
    SbMat44f m = SbMat44f::identity();
    m[3][0] = 1.0f;
    m[3][1] = 2.0f;
    m[3][2] = 3.0f;
    const SbMat44f twice = m * m;
    expect(twice[3][0] == 2.0f && twice[3][1] == 4.0f && twice[3][2] == 6.0f, "translation composed twice");

    // The double matrix and its conversion live in the compiled library.
    expect(SbMat44d(twice) == SbMat44d(SbMat44f(SbMat44d(twice))), "float-double round trip");

    if (failures == 0) std::printf("consumer: the geometry library works from outside its source tree\n");
    return failures == 0 ? 0 : 1;
}
