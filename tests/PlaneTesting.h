// Shared pieces of the plane tests: the two precisions as a typed-test list,
// the types of one precision, and a rounding helper for hand-traced values.
#ifndef GEOMETRY_TESTS_PLANETESTING_H
#define GEOMETRY_TESTS_PLANETESTING_H

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3d.h"
#include "geometry/SbPlane3f.h"

namespace plane_testing {

using testing_support::sameComponents;

/// Rounds a value computed in double to the element type, as every stored
/// step of the library does.
template <class T>
T round(double v)
{
    return static_cast<T>(v);
}

using PlaneTypes = ::testing::Types<SbPlane3f, SbPlane3d>;

/// Base of the typed fixtures: the classes of the plane's precision.
template <class Plane>
class PlaneFixture : public ::testing::Test {
protected:
    using T = typename Plane::value_type;
    using Vec3 = typename Plane::Vec3;
    using Line3 = typename Plane::Line3;
    using Mat44 = typename Plane::Mat44;

    /// A line whose members are recognisable, to show an output left alone.
    static Line3 sentinelLine() { return Line3(Vec3(7, 8, 9), Vec3(7, 8, 10)); }

    /// The scale by (x, y, z), no translation.
    static Mat44 diagonal(T x, T y, T z) { return Mat44(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1); }
};

} // namespace plane_testing

#endif
