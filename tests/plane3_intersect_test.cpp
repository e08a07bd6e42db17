// Planes meeting lines and other planes.
#include <cmath>
#include <limits>

#include "PlaneTesting.h"

namespace {

using namespace plane_testing;

template <class Plane>
class PlaneIntersectTest : public PlaneFixture<Plane> {
};

TYPED_TEST_SUITE(PlaneIntersectTest, PlaneTypes, testing_support::PrecisionName);

// ---- a plane and a line ----------------------------------------------------

TYPED_TEST(PlaneIntersectTest, LineMeetsPlane)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    const TypeParam plane(Vec3(0, 0, 1), T(3));
    Vec3 point(-1, -1, -1);
    ASSERT_TRUE(plane.intersect(Line3(Vec3(0, 0, 0), Vec3(0, 0, 1)), point));
    EXPECT_TRUE(sameComponents(point, Vec3(0, 0, 3), 3));

    // The line's orientation does not matter, nor does a position beyond the
    // plane.
    ASSERT_TRUE(plane.intersect(Line3(Vec3(1, 2, 10), Vec3(1, 2, 4)), point));
    EXPECT_TRUE(sameComponents(point, Vec3(1, 2, 3), 3));
}

TYPED_TEST(PlaneIntersectTest, LineWithoutCrossingLeavesThePointAlone)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    const TypeParam plane(Vec3(0, 0, 1), T(3));
    const TypeParam flat(Vec3(0, 0, 0), Vec3(1, 1, 1), Vec3(2, 2, 2));
    struct Case {
        const TypeParam& plane;
        Line3 line;
    } const cases[] = {
        {plane, Line3(Vec3(0, 0, 0), Vec3(1, 0, 0))}, // parallel, off the plane
        {plane, Line3(Vec3(0, 0, 3), Vec3(5, 1, 3))}, // lying in the plane
        {plane, Line3(Vec3(1, 2, 0), Vec3(1, 2, 0))}, // zero direction
        {flat, Line3(Vec3(0, 0, 0), Vec3(0, 0, 1))},  // zero normal
    };
    for (const Case& c : cases) {
        Vec3 point(-1, -2, -3);
        EXPECT_FALSE(c.plane.intersect(c.line, point));
        EXPECT_TRUE(sameComponents(point, Vec3(-1, -2, -3), 3));
    }
}

// An oblique plane and line, traced by hand: the two dot products are
// rounded, then the parameter, then each product and sum of the point.
// In the second case the float parameter moves if distance - normal ·
// position is rounded before the division.
TYPED_TEST(PlaneIntersectTest, LineIntersectionRoundsTheParameterOnce)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    struct Case {
        TypeParam plane;
        Line3 line;
    } const cases[] = {
        {TypeParam(Vec3(1, -2, 3), round<T>(0.7)),
         Line3(Vec3(round<T>(0.3), round<T>(-1.1), round<T>(2.9)), Vec3(round<T>(-4.1), 5, round<T>(0.2)))},
        {TypeParam(Vec3(0, 0, -1), round<T>(0.1)), Line3(Vec3(1, 2, 3), Vec3(2, 2, 2))},
    };
    for (const Case& c : cases) {
        const Vec3& n = c.plane.normal();
        const Vec3& p = c.line.position();
        const Vec3& d = c.line.direction();

        const T along = round<T>(double(d[0]) * n[0] + double(d[1]) * n[1] + double(d[2]) * n[2]);
        const T np = round<T>(double(n[0]) * p[0] + double(n[1]) * p[1] + double(n[2]) * p[2]);
        const T t = round<T>((double(c.plane.originDistance()) - np) / along);
        T expected[3];
        for (int i = 0; i < 3; ++i) expected[i] = round<T>(double(p[i]) + round<T>(double(t) * d[i]));

        Vec3 point;
        ASSERT_TRUE(c.plane.intersect(c.line, point));
        EXPECT_TRUE(sameComponents(point, expected, 3));
    }
}

// ---- two planes ------------------------------------------------------------

TYPED_TEST(PlaneIntersectTest, PerpendicularPlanesMeetOnEachAxisChoice)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    const TypeParam x2(Vec3(1, 0, 0), T(2));
    const TypeParam y1(Vec3(0, 1, 0), T(1));
    const TypeParam z3(Vec3(0, 0, 1), T(3));
    struct Case {
        const TypeParam& first;
        const TypeParam& second;
        Vec3 position;
        Vec3 direction;
    } const cases[] = {
        {x2, y1, Vec3(2, 1, 0), Vec3(0, 0, 1)},        // z set to zero
        {y1, x2, Vec3(2, 1, T(-0.0)), Vec3(0, 0, -1)}, // the order flips the direction
        {z3, x2, Vec3(2, T(-0.0), 3), Vec3(0, 1, 0)},  // y set to zero
        {x2, z3, Vec3(2, 0, 3), Vec3(0, -1, 0)},       {y1, z3, Vec3(0, 1, 3), Vec3(1, 0, 0)}, // x set to zero
    };
    // A negative reciprocal determinant turns the zeroed coordinate into -0.
    for (const Case& c : cases) {
        Line3 line = TestFixture::sentinelLine();
        ASSERT_TRUE(c.first.intersect(c.second, line));
        EXPECT_TRUE(sameComponents(line.position(), c.position, 3));
        EXPECT_TRUE(sameComponents(line.direction(), c.direction, 3));
    }
}

// Which coordinate is set to zero shows as a zero in the position. Equal
// squared components go to the lower axis.
TYPED_TEST(PlaneIntersectTest, AxisTiesGoToTheLowerAxis)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    struct Case {
        Vec3 a;
        Vec3 b;
        int zeroAxis;
        int tiedWith;
    } const cases[] = {
        {Vec3(0, 0, 1), Vec3(1, -1, 0), 0, 1},  // a × b = (s, s, 0)
        {Vec3(0, 1, 0), Vec3(1, 0, -1), 0, 2},  // a × b = (-s, 0, -s)
        {Vec3(1, 0, 0), Vec3(0, 1, -1), 1, 2},  // a × b = (0, s, s)
        {Vec3(1, -1, 0), Vec3(0, 1, -1), 0, 1}, // a × b = (s², s², s²)
        {Vec3(1, -1, 0), Vec3(0, 1, -1), 0, 2},
    };
    for (const Case& c : cases) {
        const TypeParam first(c.a, T(3));
        const TypeParam second(c.b, T(1));
        const Vec3 xdir = first.normal().cross(second.normal());
        ASSERT_EQ(std::fabs(xdir[c.zeroAxis]), std::fabs(xdir[c.tiedWith]));

        Line3 line = TestFixture::sentinelLine();
        ASSERT_TRUE(first.intersect(second, line));
        for (int i = 0; i < 3; ++i) {
            if (i == c.zeroAxis) {
                EXPECT_EQ(line.position()[i], T(0)) << "axis " << i;
            } else {
                EXPECT_NE(line.position()[i], T(0)) << "axis " << i;
            }
        }
        // Still a point of both planes.
        const T tolerance = 8 * std::numeric_limits<T>::epsilon();
        EXPECT_NEAR(first.distanceTo(line.position()), 0, tolerance);
        EXPECT_NEAR(second.distanceTo(line.position()), 0, tolerance);
    }
}

TYPED_TEST(PlaneIntersectTest, ParallelPlanesGiveNoLine)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    const TypeParam plane(Vec3(1, 2, 3), T(1));
    const TypeParam cases[] = {
        TypeParam(Vec3(1, 2, 3), T(5)),                         // same normal
        TypeParam(Vec3(-1, -2, -3), T(1)),                      // opposite normal
        plane,                                                  // identical
        TypeParam(Vec3(0, 0, 0), Vec3(1, 1, 1), Vec3(2, 2, 2)), // zero normal
    };
    for (const TypeParam& other : cases) {
        Line3 line = TestFixture::sentinelLine();
        EXPECT_FALSE(plane.intersect(other, line));
        EXPECT_FALSE(other.intersect(plane, line));
        EXPECT_TRUE(sameComponents(line.position(), TestFixture::sentinelLine().position(), 3));
        EXPECT_TRUE(sameComponents(line.direction(), TestFixture::sentinelLine().direction(), 3));
    }
}

// The planes z = 0 and one tilted by 2^-e about the y axis: their common
// direction has the squared length 2^-2e (before renormalisation). It must
// strictly exceed the machine epsilon of the element type.
TYPED_TEST(PlaneIntersectTest, NearlyParallelPlanesFailUpToTheMachineEpsilon)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    // 2^-24 < 2^-23 for float; 2^-52 is not above 2^-52 for double.
    const int fails = std::numeric_limits<T>::digits == 24 ? 12 : 26;
    const TypeParam flat(Vec3(0, 0, 1), T(0));
    const TypeParam barely(Vec3(std::ldexp(T(1), -fails), 0, 1), T(0));
    const TypeParam enough(Vec3(std::ldexp(T(1), -(fails - 1)), 0, 1), T(0));

    Line3 line = TestFixture::sentinelLine();
    EXPECT_FALSE(flat.intersect(barely, line));
    EXPECT_TRUE(sameComponents(line.position(), TestFixture::sentinelLine().position(), 3));
    ASSERT_TRUE(flat.intersect(enough, line));
    EXPECT_TRUE(sameComponents(line.direction(), Vec3(0, 1, 0), 3));
}

// Oblique pairs on the z branch, traced by hand through every stored
// rounding: squares, numerators, the reciprocal determinant, the scaled
// point, the rounded length and the rebuilt direction. In single precision
// the second pair's direction depends on the squares being rounded before
// they are summed.
TYPED_TEST(PlaneIntersectTest, PlaneIntersectionRoundsEveryStoredStep)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Line3 = typename TestFixture::Line3;
    struct Case {
        TypeParam first, second;
    } const cases[] = {
        {TypeParam(Vec3(round<T>(0.9), round<T>(0.2), round<T>(-0.3)), round<T>(1.7)),
         TypeParam(Vec3(round<T>(-0.1), round<T>(0.8), round<T>(0.4)), round<T>(-2.3))},
        {TypeParam(Vec3(round<T>(0.4), round<T>(-0.4), round<T>(-0.4)), round<T>(-0.7)),
         TypeParam(Vec3(round<T>(-0.4), round<T>(-0.1), round<T>(0.2)), round<T>(-0.1))},
        // In float the length of the direction moves if the sum of the
        // squares is not rounded before its square root.
        {TypeParam(Vec3(1, 1, 0), T(1)), TypeParam(Vec3(0, -1, round<T>(0.3)), T(2))},
    };
    for (const Case& c : cases) {
        const TypeParam& first = c.first;
        const TypeParam& second = c.second;
        const Vec3& a = first.normal();
        const Vec3& b = second.normal();
        const T d1 = first.originDistance();
        const T d2 = second.originDistance();

        const T xdir[3] = {round<T>(double(a[1]) * b[2] - double(a[2]) * b[1]),
                           round<T>(double(a[2]) * b[0] - double(a[0]) * b[2]),
                           round<T>(double(a[0]) * b[1] - double(a[1]) * b[0])};
        T dir2[3];
        for (int i = 0; i < 3; ++i) dir2[i] = round<T>(double(xdir[i]) * xdir[i]);
        ASSERT_LT(dir2[0], dir2[2]);
        ASSERT_LT(dir2[1], dir2[2]);

        const T nd1 = -d1;
        const T nd2 = -d2;
        const T invdet = round<T>(1.0 / xdir[2]);
        const T numerator[2] = {round<T>(double(a[1]) * nd2 - double(b[1]) * nd1),
                                round<T>(double(b[0]) * nd1 - double(a[0]) * nd2)};
        const T xpt[3] = {round<T>(double(numerator[0]) * invdet), round<T>(double(numerator[1]) * invdet),
                          round<T>(0.0 * invdet)};
        const T len = round<T>(std::sqrt(double(round<T>(double(dir2[0]) + dir2[1] + dir2[2]))));
        const T scale = round<T>(1.0 / len);
        T unit[3], ahead[3], diff[3];
        for (int i = 0; i < 3; ++i) {
            unit[i] = round<T>(double(xdir[i]) * scale);
            ahead[i] = round<T>(double(xpt[i]) + unit[i]);
            diff[i] = round<T>(double(ahead[i]) - xpt[i]);
        }
        const T diffLength = round<T>(std::sqrt(
            double(round<T>(double(diff[0]) * diff[0] + double(diff[1]) * diff[1] + double(diff[2]) * diff[2]))));
        const T diffScale = round<T>(1.0 / diffLength);
        T direction[3];
        for (int i = 0; i < 3; ++i) direction[i] = round<T>(double(diff[i]) * diffScale);

        Line3 line;
        ASSERT_TRUE(first.intersect(second, line));
        EXPECT_TRUE(sameComponents(line.position(), xpt, 3));
        EXPECT_TRUE(sameComponents(line.direction(), direction, 3));
    }
}

} // namespace
