// Lines: construction from two points, closest point, closest points of two
// lines.
#include <cmath>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"

namespace {

using testing_support::sameComponents;

template <class L>
class Line : public ::testing::Test {
protected:
    using Vec3 = typename L::Vec3;
    using T = typename Vec3::value_type;
};
using Both = ::testing::Types<SbLine3f, SbLine3d>;
TYPED_TEST_SUITE(Line, Both, testing_support::PrecisionName);

TYPED_TEST(Line, TwoPointsGivePositionAndUnitDirection)
{
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam line(Vec3(0, 0, 0), Vec3(2, 0, 0));
    EXPECT_TRUE(sameComponents(line.position(), Vec3(0, 0, 0), 3));
    EXPECT_TRUE(sameComponents(line.direction(), Vec3(1, 0, 0), 3));
    EXPECT_TRUE(sameComponents(line.closestPoint(Vec3(5, 3, 4)), Vec3(5, 0, 0), 3));

    // The direction is the difference times the rounded reciprocal length.
    const TypeParam slanted(Vec3(1, 1, 1), Vec3(4, 5, 1));
    Vec3 expected(3, 4, 0);
    expected *= static_cast<typename TestFixture::T>(1.0 / 5.0);
    EXPECT_TRUE(sameComponents(slanted.direction(), expected, 3));
}

TYPED_TEST(Line, EqualPointsGiveZeroDirection)
{
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam line(Vec3(1, 2, 3), Vec3(1, 2, 3));
    EXPECT_TRUE(sameComponents(line.direction(), Vec3(0, 0, 0), 3));
    EXPECT_TRUE(sameComponents(line.closestPoint(Vec3(7, -8, 9)), Vec3(1, 2, 3), 3));
}

TYPED_TEST(Line, ClosestPointsOfSkewAndIntersectingLines)
{
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam xAxis(Vec3(0, 0, 0), Vec3(1, 0, 0));
    const TypeParam skew(Vec3(0, 1, 5), Vec3(0, 2, 5));
    Vec3 a, b;
    ASSERT_TRUE(xAxis.closestPoints(skew, a, b));
    EXPECT_TRUE(sameComponents(a, Vec3(0, 0, 0), 3));
    EXPECT_TRUE(sameComponents(b, Vec3(0, 0, 5), 3));

    const TypeParam diagonal(Vec3(-1, -1, 0), Vec3(2, 2, 0));
    const TypeParam other(Vec3(4, 0, 0), Vec3(0, 4, 0));
    ASSERT_TRUE(diagonal.closestPoints(other, a, b));
    const auto tol = 16 * std::numeric_limits<typename TestFixture::T>::epsilon();
    EXPECT_TRUE(a.equals(Vec3(2, 2, 0), tol)) << a[0] << " " << a[1] << " " << a[2];
    EXPECT_TRUE(b.equals(Vec3(2, 2, 0), tol)) << b[0] << " " << b[1] << " " << b[2];
}

TYPED_TEST(Line, ParallelLinesLeaveOutputsUntouched)
{
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam a(Vec3(0, 0, 0), Vec3(1, 0, 0));
    const TypeParam cases[] = {
        TypeParam(Vec3(0, 1, 0), Vec3(3, 1, 0)),  // parallel
        TypeParam(Vec3(0, 1, 0), Vec3(-3, 1, 0)), // opposite
        TypeParam(Vec3(5, 5, 5), Vec3(6, 5, 5)),  // parallel, elsewhere
    };
    for (const TypeParam& b : cases) {
        Vec3 p(7, 7, 7), q(8, 8, 8);
        EXPECT_FALSE(a.closestPoints(b, p, q));
        EXPECT_TRUE(sameComponents(p, Vec3(7, 7, 7), 3));
        EXPECT_TRUE(sameComponents(q, Vec3(8, 8, 8), 3));
    }
}

// The parallelism tolerance on the dot product of the directions is 1e-6 in
// single precision and 1e-8 in double: an angle of 1e-3 radians (1 − cos of
// about 5e-7) is parallel only for the single-precision line.
TEST(LineTolerance, DiffersBetweenPrecisions)
{
    struct Case {
        double angle;
        bool parallelF;
        bool parallelD;
    };
    const Case cases[] = {{1e-4, true, true}, {1e-3, true, false}, {2e-3, false, false}};
    for (const Case& c : cases) {
        const double x = std::cos(c.angle), y = std::sin(c.angle);
        SbVec3f pf, qf;
        const SbLine3f af(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0));
        const SbLine3f bf(SbVec3f(0, 0, 1), SbVec3f(float(x), float(y), 1));
        EXPECT_EQ(!af.closestPoints(bf, pf, qf), c.parallelF) << c.angle;
        SbVec3d pd, qd;
        const SbLine3d ad(SbVec3d(0, 0, 0), SbVec3d(1, 0, 0));
        const SbLine3d bd(SbVec3d(0, 0, 1), SbVec3d(x, y, 1));
        EXPECT_EQ(!ad.closestPoints(bd, pd, qd), c.parallelD) << c.angle;
    }
}

TYPED_TEST(Line, ZeroDirectionLineTakesItsPosition)
{
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam point(Vec3(1, 2, 3), Vec3(1, 2, 3));
    const TypeParam zAxis(Vec3(0, 0, 0), Vec3(0, 0, 1));
    Vec3 a, b;
    ASSERT_TRUE(point.closestPoints(zAxis, a, b));
    EXPECT_TRUE(sameComponents(a, Vec3(1, 2, 3), 3));
    EXPECT_TRUE(sameComponents(b, Vec3(0, 0, 3), 3));
}

// Expected bits from an independent model of the rounding rules: the
// difference of points, each dot product and the parameter t are rounded to
// float, and both points are built by rounded vector steps. Keeping the dot
// products or t in double, or fusing the projection into one expression,
// moves at least one component of these results.
TEST(LineBits, SinglePrecisionRoundsEachNamedStep)
{
    const SbLine3f first(SbVec3f(9, -8, 6), SbVec3f(-2, 3, 4));
    const SbLine3f second(SbVec3f(-4, 2, 8), SbVec3f(2, -7, 5));
    SbVec3f a, b;
    ASSERT_TRUE(first.closestPoints(second, a, b));
    EXPECT_TRUE(sameComponents(a, SbVec3f(0x1.dced08p+0f, -0x1.b9da1p-1f, 0x1.2cf38p+2f), 3));
    EXPECT_TRUE(sameComponents(b, SbVec3f(-0x1.40e83p-1f, -0x1.87a8ecp+1f, 0x1.940e84p+2f), 3));
    EXPECT_TRUE(sameComponents(first.closestPoint(SbVec3f(-4, 2, 8)),
                               SbVec3f(-0x1.112bcp+1f, 0x1.912bcp+1f, 0x1.fce0c6p+1f), 3));
}

} // namespace
