// The point shared by three planes (fromPlanes), solved by elimination with
// the first non-zero pivot of each column.
#include <cmath>
#include <limits>

#include "PlaneTesting.h"

namespace {

using namespace plane_testing;

template <class Plane>
class PointOfPlanesTest : public PlaneFixture<Plane> {
protected:
    using Vec3 = typename Plane::Vec3;

    static Vec3 solve(const Plane& p0, const Plane& p1, const Plane& p2)
    {
        Vec3 v(-7, -7, -7);
        const Vec3& same = v.fromPlanes(p0, p1, p2);
        EXPECT_EQ(&same, &v);
        return v;
    }
};

TYPED_TEST_SUITE(PointOfPlanesTest, PlaneTypes, testing_support::PrecisionName);

TYPED_TEST(PointOfPlanesTest, AxisPlanesInAnyOrder)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam x1(Vec3(1, 0, 0), T(1));
    const TypeParam y2(Vec3(0, 1, 0), T(2));
    const TypeParam z3(Vec3(0, 0, 1), T(3));
    const Vec3 expected(1, 2, 3);
    // In order; z, y, x (rows 0 and 2 exchanged); and orders that exchange
    // rows in the second column too.
    EXPECT_TRUE(sameComponents(TestFixture::solve(x1, y2, z3), expected, 3));
    EXPECT_TRUE(sameComponents(TestFixture::solve(z3, y2, x1), expected, 3));
    EXPECT_TRUE(sameComponents(TestFixture::solve(x1, z3, y2), expected, 3));
    EXPECT_TRUE(sameComponents(TestFixture::solve(y2, z3, x1), expected, 3));
    EXPECT_TRUE(sameComponents(TestFixture::solve(z3, x1, y2), expected, 3));
}

// The plane through (2, 1, 0) with normal (1, 1, 0), then y = 1 and z = -2.
// No exchange happens and only the first component carries rounding:
// x0 = (d - n·1) / n with n the stored normal component.
TYPED_TEST(PointOfPlanesTest, ObliquePlaneWithoutExchange)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam oblique(Vec3(1, 1, 0), Vec3(2, 1, 0));
    const TypeParam y1(Vec3(0, 1, 0), T(1));
    const TypeParam zm2(Vec3(0, 0, 1), T(-2));
    const T n = oblique.normal()[0];
    ASSERT_BITEQ(oblique.normal()[1], n);
    const T d = oblique.originDistance();

    const Vec3 p = TestFixture::solve(oblique, y1, zm2);
    const T expected[3] = {round<T>((double(d) - n) / n), T(1), T(-2)};
    EXPECT_TRUE(sameComponents(p, expected, 3));
    EXPECT_NEAR(p[0], 2, 4 * std::numeric_limits<T>::epsilon());
}

// Second column exchange after a real elimination step: x = 1, the plane
// with normal (3, 0, 4) through (1, 0, 3), and y = 2. Eliminating x from the
// second row leaves a zero in the second column, so rows 1 and 2 swap.
TYPED_TEST(PointOfPlanesTest, ExchangeInTheSecondColumn)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam x1(Vec3(1, 0, 0), T(1));
    const TypeParam tilted(Vec3(3, 0, 4), Vec3(1, 0, 3));
    const TypeParam y2(Vec3(0, 1, 0), T(2));
    const Vec3& n = tilted.normal();
    const T afterX = round<T>(double(tilted.originDistance()) - double(n[0]) * 1);
    const T expected[3] = {T(1), T(2), round<T>(double(afterX) / n[2])};

    const Vec3 p = TestFixture::solve(x1, tilted, y2);
    EXPECT_TRUE(sameComponents(p, expected, 3));
    EXPECT_NEAR(p[2], 3, 8 * std::numeric_limits<T>::epsilon());
}

// A tiny but non-zero first entry is taken as the pivot as it stands: the
// huge multiplier wipes out the second plane's distance and x comes out 0
// instead of 2. A solver that picked the largest pivot would find 2.
TYPED_TEST(PointOfPlanesTest, TinyFirstPivotIsUsedWithoutExchange)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const T tiny = round<T>(1e-30);
    const TypeParam steep(Vec3(tiny, 1, 0), T(1));
    ASSERT_BITEQ(steep.normal()[0], tiny);
    const TypeParam x2(Vec3(1, 0, 0), T(2));
    const TypeParam z3(Vec3(0, 0, 1), T(3));
    EXPECT_TRUE(sameComponents(TestFixture::solve(steep, x2, z3), Vec3(0, 1, 3), 3));
    // Put first, the well-scaled plane is the pivot and the answer is sound.
    EXPECT_TRUE(sameComponents(TestFixture::solve(x2, steep, z3), Vec3(2, 1, 3), 3));
}

// Normals that are linearly dependent while the first two columns still
// find pivots: the third pivot is zero and the division is left to IEEE.
TYPED_TEST(PointOfPlanesTest, DependentNormalsGiveNaNOrInfinity)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam x0(Vec3(1, 0, 0), T(0));
    const TypeParam y0(Vec3(0, 1, 0), T(0));
    // These three share the z axis: 0 / 0 everywhere.
    const TypeParam diagonal(Vec3(1, 1, 0), T(0));
    const Vec3 shared = TestFixture::solve(x0, y0, diagonal);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(shared[i])) << i;

    // These three have no common point: z is infinite, and 0 · infinity
    // makes the others NaN.
    const TypeParam shifted(Vec3(1, 1, 0), T(1));
    const Vec3 none = TestFixture::solve(x0, y0, shifted);
    EXPECT_TRUE(std::isinf(none[2]));
    EXPECT_TRUE(std::isnan(none[0]));
    EXPECT_TRUE(std::isnan(none[1]));
}

// Each component is (distance - sum) / pivot rounded once: the planes y = 3,
// z = 1 and (x - 2z)/√5 = 2 meet at x = 2 + 2√5, which in float comes out
// one unit lower if the numerator is rounded before the division. The sums
// start from +0, so a zero component keeps the sign of its numerator over
// the pivot's.
TYPED_TEST(PointOfPlanesTest, EachComponentIsRoundedOnceAndZerosKeepTheirSign)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const bool single = std::numeric_limits<T>::digits == 24;
    const T oblique[3] = {single ? T(0x1.9e377ap+2f) : T(0x1.9e3779b97f4a8p+2), 3, 1};
    EXPECT_TRUE(sameComponents(TestFixture::solve(TypeParam(Vec3(0, -2, 0), T(-3)), TypeParam(Vec3(1, 0, -2), T(2)),
                                                  TypeParam(Vec3(0, 0, 2), T(1))),
                               oblique, 3));

    const T zeros[3] = {0, T(-0.0), -1};
    EXPECT_TRUE(
        sameComponents(TestFixture::solve(TypeParam(Vec3(1, T(-0.0), 0), T(0)), TypeParam(Vec3(0, 1, 0), T(-0.0)),
                                          TypeParam(Vec3(0, T(-0.0), -1), T(1))),
                       zeros, 3));
}

// When a column has no non-zero entry left, the search stops at the last row
// rather than reading past the matrix, and every component is NaN.
TYPED_TEST(PointOfPlanesTest, ColumnWithoutPivotGivesNaN)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    struct Case {
        TypeParam p0, p1, p2;
    } const cases[] = {
        // No normal has an x component.
        {TypeParam(Vec3(0, 1, 0), T(1)), TypeParam(Vec3(0, 0, 1), T(2)), TypeParam(Vec3(0, 1, 1), T(3))},
        // All zero normals.
        {TypeParam(Vec3(0, 0, 0), T(1)), TypeParam(Vec3(0, 0, 0), T(2)), TypeParam(Vec3(0, 0, 0), T(3))},
        // After eliminating x, nothing is left in the y column.
        {TypeParam(Vec3(1, 0, 0), T(1)), TypeParam(Vec3(3, 0, 4), T(2)), TypeParam(Vec3(0, 0, 1), T(3))},
        // The same after an exchange in the x column.
        {TypeParam(Vec3(0, 0, 1), T(1)), TypeParam(Vec3(1, 0, 0), T(2)), TypeParam(Vec3(1, 0, 1), T(3))},
    };
    for (const Case& c : cases) {
        const Vec3 p = TestFixture::solve(c.p0, c.p1, c.p2);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(p[i])) << i;
    }
}

// The solution's residuals stay small for planes through a common point
// with well-separated random normals (fixed seed).
TYPED_TEST(PointOfPlanesTest, RecoversTheCommonPointOfRandomPlanes)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    unsigned state = 12345;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffff) / 65536.0 - 0.5; // in [-0.5, 0.5)
    };
    for (int trial = 0; trial < 200; ++trial) {
        const Vec3 point(round<T>(10 * next()), round<T>(10 * next()), round<T>(10 * next()));
        // Each normal leans towards its own axis so that the system stays
        // well conditioned.
        const TypeParam p0(Vec3(1, round<T>(next()), round<T>(next())), point);
        const TypeParam p1(Vec3(round<T>(next()), 1, round<T>(next())), point);
        const TypeParam p2(Vec3(round<T>(next()), round<T>(next()), 1), point);
        const Vec3 p = TestFixture::solve(p0, p1, p2);
        const T tolerance = 2000 * std::numeric_limits<T>::epsilon();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], point[i], tolerance) << "trial " << trial << " component " << i;
    }
}

} // namespace
