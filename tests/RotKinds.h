// Typed-test parameters for the rotation tests: the classes of one precision
// and a few helpers shared by the rot_* and compose test files.
#ifndef GEOMETRY_TESTS_ROTKINDS_H
#define GEOMETRY_TESTS_ROTKINDS_H

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TypedTests.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"

namespace rot_testing {

template <class R, class V3, class V4, class M>
struct Kinds {
    using Rot = R;
    using Vec3 = V3;
    using Vec4 = V4;
    using Mat = M;
    using T = typename V3::value_type;
    using value_type = T;
};
using Both = ::testing::Types<Kinds<SbRotf, SbVec3f, SbVec4f, SbMat44f>, Kinds<SbRotd, SbVec3d, SbVec4d, SbMat44d>>;

constexpr double pi = 3.14159265358979323846;

/// k units of the element type's epsilon.
template <class T>
constexpr T eps(T k)
{
    return k * std::numeric_limits<T>::epsilon();
}

/// A rotation holding exactly the given components (no normalisation).
template <class Rot>
Rot raw(typename Rot::value_type x, typename Rot::value_type y, typename Rot::value_type z, typename Rot::value_type w)
{
    Rot r;
    r.quaternion.set(x, y, z, w);
    return r;
}

/// Largest absolute component difference of two three-vectors.
template <class V>
double maxDiff3(const V& a, const V& b)
{
    double d = 0;
    for (int i = 0; i < 3; ++i) d = std::fmax(d, std::fabs(double(a[i]) - double(b[i])));
    return d;
}

/// Largest absolute component difference of two quaternions.
template <class Rot>
double maxDiff4(const Rot& a, const Rot& b)
{
    double d = 0;
    for (int i = 0; i < 4; ++i) d = std::fmax(d, std::fabs(double(a.quaternion[i]) - double(b.quaternion[i])));
    return d;
}

} // namespace rot_testing

#endif
