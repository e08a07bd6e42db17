// The value-returning conveniences give exactly what the forms with output
// parameters give, and leave their receivers alone.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "RotKinds.h"
#include "TypedTests.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"

namespace {

using testing_support::inf;
using testing_support::nan;
using testing_support::sameComponents;

template <class V>
::testing::AssertionResult sameOrBothNan(const V& a, const V& b)
{
    V x = a;
    V y = b;
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(x[i]) && std::isnan(y[i])) x[i] = y[i] = 0;
    }
    return sameComponents(x, y, 3);
}

template <class K>
class Conveniences : public ::testing::Test {
};
TYPED_TEST_SUITE(Conveniences, rot_testing::Both, testing_support::PrecisionName);

// A projective matrix with awkward values, the identity (which the
// transforms copy through) and one with NaN, so that every path is covered.
template <class M>
std::vector<M> matrices()
{
    using T = typename M::value_type;
    M general(T(0.8), T(0.1), T(-0.35), T(0.01), T(-0.2), T(1.7), T(0.45), T(-0.02), T(0.3), T(-0.6), T(2.2), T(0.03),
              T(1.5), T(-2.25), T(0.1), T(1.1));
    M withNan = general;
    withNan[1][2] = nan<T>;
    return {general, M::identity(), withNan};
}

TYPED_TEST(Conveniences, MatrixTransformsReturnWhatTheirTwinsWrite)
{
    using M = typename TypeParam::Mat;
    using V3 = typename TypeParam::Vec3;
    using V4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    using L = typename geometry::detail::Family<T>::Line3;
    const V3 points[] = {V3(T(0.1), T(-3.7), T(12.5)), V3(0, T(-0.0), 0), V3(inf<T>, 1, 2)};
    for (const M& m : matrices<M>()) {
        for (const V3& p : points) {
            V3 expected;
            m.transformPoint(p, expected);
            EXPECT_TRUE(sameComponents(m.transformPoint(p), expected, 3));
            m.transformPointColumn(p, expected);
            EXPECT_TRUE(sameComponents(m.transformPointColumn(p), expected, 3));
            m.transformDirection(p, expected);
            EXPECT_TRUE(sameComponents(m.transformDirection(p), expected, 3));

            const V4 h(p[0], p[1], p[2], T(0.5));
            V4 expected4;
            m.transformVec4(h, expected4);
            EXPECT_TRUE(sameComponents(m.transformVec4(h), expected4, 4));

            const L line(p, V3(1, 2, 3));
            L expectedLine;
            m.transformLine(line, expectedLine);
            const L got = m.transformLine(line);
            // The sign of a NaN made from NaN operands follows operand order,
            // which the compiler may swap between two inlined copies.
            EXPECT_TRUE(sameOrBothNan(got.position(), expectedLine.position()));
            EXPECT_TRUE(sameOrBothNan(got.direction(), expectedLine.direction()));
        }
    }
}

TYPED_TEST(Conveniences, RotateVectorReturnsWhatItsTwinWrites)
{
    using R = typename TypeParam::Rot;
    using V3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const R rotations[] = {R(V3(1, 2, 3), T(0.7)), R(), rot_testing::raw<R>(0, 0, 0, 0),
                           rot_testing::raw<R>(1, 2, 3, 4)};
    for (const R& r : rotations) {
        const V3 v(T(0.25), T(-8), T(3.1));
        V3 expected;
        r.rotateVector(v, expected);
        EXPECT_TRUE(sameComponents(r.rotateVector(v), expected, 3));
    }
}

// The direction is normalised as normalize does, without forming
// point + direction: far from the origin the two-point form loses the
// direction's low bits, this one does not.
TYPED_TEST(Conveniences, LineFromPointAndDirection)
{
    using V3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    using L = typename geometry::detail::Family<T>::Line3;

    const V3 far(T(1e6), T(-3e6), T(2e6));
    const V3 dir(T(0.3), T(0.1), T(-0.7));
    const L line = L::fromPointDirection(far, dir);
    EXPECT_TRUE(sameComponents(line.position(), far, 3));
    EXPECT_TRUE(sameComponents(line.direction(), dir.normalized(), 3));
    EXPECT_NE(L(far, far + dir).direction(), line.direction());

    const L zero = L::fromPointDirection(far, V3(0, 0, 0));
    EXPECT_EQ(zero.direction(), V3(0, 0, 0));
    const L huge = L::fromPointDirection(V3(0, 0, 0), V3(0, std::numeric_limits<T>::max(), 0));
    EXPECT_EQ(huge.direction(), V3(0, 1, 0));
}

} // namespace
