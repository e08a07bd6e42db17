// Planes: construction, signed distances, half-spaces, offsets, comparison
// and printing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "PlaneTesting.h"

namespace {

using namespace plane_testing;

// Checks planes held as a unit normal and a distance from the origin, so that a point's signed
// distance is normal · point - distance. Typed tests take their scalar and vector types from the
// fixture and build their own planes, so they share no state and can run in any order. Simple
// inputs have exact answers; for the others the expected value is recomputed in double and
// narrowed with round<T> where the plane stores a result, then compared bit for bit. The two
// closing tests are untyped because float and double evaluate the distance differently.
template <class Plane>
class Plane3Test : public PlaneFixture<Plane> {
};

TYPED_TEST_SUITE(Plane3Test, PlaneTypes, testing_support::PrecisionName);

TYPED_TEST(Plane3Test, ThreePointsRunCounterClockwiseSeenFromThePositiveSide)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const Vec3 o(0, 0, 0), ex(1, 0, 0), ey(0, 1, 0);

    // The edges from the first point are x and y, and x × y = +z. Swapping the last two points
    // swaps the factors, which flips the normal.
    const TypeParam up(o, ex, ey);
    EXPECT_TRUE(sameComponents(up.normal(), Vec3(0, 0, 1), 3));
    EXPECT_BITEQ(up.originDistance(), T(0));

    const TypeParam down(o, ey, ex);
    EXPECT_TRUE(sameComponents(down.normal(), Vec3(0, 0, -1), 3));

    // Raising the triangle to z = 1 leaves its edges unchanged, so the normal is still +z and the
    // distance is 1. Heights 3 and -1 then give 3 - 1 = 2 and -1 - 1 = -2.
    const TypeParam lifted(Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(0, 1, 1));
    EXPECT_BITEQ(lifted.originDistance(), T(1));
    EXPECT_BITEQ(lifted.distanceTo(Vec3(5, 5, 3)), T(2));
    EXPECT_BITEQ(lifted.distanceTo(Vec3(5, 5, -1)), T(-2));
}

// A general triangle, with the expected values traced by hand through the
// rounding steps: differences, cross product, length, reciprocal, scaling and
// the dot product with the first point.
TYPED_TEST(Plane3Test, ThreePointsRoundAtEveryStoredStep)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const T p0[3] = {round<T>(0.1), round<T>(-2.3), round<T>(4.7)};
    const T p1[3] = {round<T>(3.9), round<T>(0.7), round<T>(-1.3)};
    const T p2[3] = {round<T>(-5.5), round<T>(2.2), round<T>(0.3)};
    const TypeParam plane{Vec3(p0), Vec3(p1), Vec3(p2)};

    // Both edges start at p0, and e1 comes first in the cross product; the reverse order would
    // negate the normal. For float, a product of two 24-bit significands fits in a double, so the
    // products are exact before they are summed.
    T e1[3], e2[3];
    for (int i = 0; i < 3; ++i) {
        e1[i] = round<T>(double(p1[i]) - p0[i]);
        e2[i] = round<T>(double(p2[i]) - p0[i]);
    }
    const T c[3] = {round<T>(double(e1[1]) * e2[2] - double(e1[2]) * e2[1]),
                    round<T>(double(e1[2]) * e2[0] - double(e1[0]) * e2[2]),
                    round<T>(double(e1[0]) * e2[1] - double(e1[1]) * e2[0])};
    const T sqr = round<T>(double(c[0]) * c[0] + double(c[1]) * c[1] + double(c[2]) * c[2]);
    const T len = round<T>(std::sqrt(double(sqr)));
    // Scaling by a rounded reciprocal can differ in the last bit from dividing by the length, so
    // the expected value has to take the same route.
    const T inv = round<T>(1.0 / len);
    const T n[3] = {round<T>(double(c[0]) * inv), round<T>(double(c[1]) * inv), round<T>(double(c[2]) * inv)};
    // The dot product uses p0; p1 or p2 lie on the same plane but could round to a different
    // distance.
    const T d = round<T>(double(n[0]) * p0[0] + double(n[1]) * p0[1] + double(n[2]) * p0[2]);

    EXPECT_TRUE(sameComponents(plane.normal(), n, 3));
    EXPECT_BITEQ(plane.originDistance(), d);
}

TYPED_TEST(Plane3Test, CollinearOrCoincidentPointsGiveTheZeroNormal)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const Vec3 zero(0, 0, 0);
    // The edge pairs are (1, 1, 1) with (3, 3, 3), two zero edges, and a zero edge with (6, 6, 6).
    // These small integers are exact, so the cross product is exactly zero. With a zero normal and
    // distance, any finite point is at distance 0 and counts as inside the half-space.
    const TypeParam cases[] = {
        TypeParam(Vec3(1, 1, 1), Vec3(2, 2, 2), Vec3(4, 4, 4)),
        TypeParam(Vec3(1, 2, 3), Vec3(1, 2, 3), Vec3(1, 2, 3)),
        TypeParam(Vec3(1, 2, 3), Vec3(1, 2, 3), Vec3(7, 8, 9)),
    };
    for (const TypeParam& plane : cases) {
        EXPECT_TRUE(sameComponents(plane.normal(), zero, 3));
        EXPECT_BITEQ(plane.originDistance(), T(0));
        EXPECT_BITEQ(plane.distanceTo(Vec3(-7, 3, 100)), T(0));
        EXPECT_TRUE(plane.isInHalfSpace(Vec3(-7, 3, 100)));
    }
}

TYPED_TEST(Plane3Test, NormalAndDistanceKeepsTheDistanceUnscaled)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    // Normalizing halves the normal but leaves the distance at 3, not 1.5, so the plane is z = 3.
    const TypeParam plane(Vec3(0, 0, 2), T(3));
    EXPECT_TRUE(sameComponents(plane.normal(), Vec3(0, 0, 1), 3));
    EXPECT_BITEQ(plane.originDistance(), T(3));
    EXPECT_BITEQ(plane.distanceTo(Vec3(0, 0, 3)), T(0));

    // The distance is stored as given even when the normal has no direction.
    const TypeParam degenerate(Vec3(0, 0, 0), T(3));
    EXPECT_TRUE(sameComponents(degenerate.normal(), Vec3(0, 0, 0), 3));
    EXPECT_BITEQ(degenerate.originDistance(), T(3));
}

TYPED_TEST(Plane3Test, NormalAndPointPassesThroughThePoint)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam axial(Vec3(0, 0, 2), Vec3(1, 2, 3));
    EXPECT_TRUE(sameComponents(axial.normal(), Vec3(0, 0, 1), 3));
    EXPECT_BITEQ(axial.originDistance(), T(3));

    // The distance is taken with the normalized normal, not the given one.
    Vec3 n(3, 0, 4);
    n.normalize();
    const TypeParam oblique(Vec3(3, 0, 4), Vec3(2, 9, 1));
    EXPECT_TRUE(sameComponents(oblique.normal(), n, 3));
    // The unit normal is about (0.6, 0, 0.8), so the distance is about 1.2 + 0.8 = 2; the given
    // normal would yield 10.
    EXPECT_BITEQ(oblique.originDistance(), round<T>(double(n[0]) * 2 + double(n[1]) * 9 + double(n[2]) * 1));

    const TypeParam degenerate(Vec3(0, 0, 0), Vec3(1, 2, 3));
    EXPECT_TRUE(sameComponents(degenerate.normal(), Vec3(0, 0, 0), 3));
    EXPECT_BITEQ(degenerate.originDistance(), T(0));
}

TYPED_TEST(Plane3Test, HalfSpaceIncludesThePlaneItself)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam plane(Vec3(0, 0, 1), T(3));
    // The nearest representable value below 3 shows that the boundary has no tolerance.
    const T behind = std::nextafter(T(3), T(0));
    EXPECT_TRUE(plane.isInHalfSpace(Vec3(100, -100, 3)));
    EXPECT_TRUE(plane.isInHalfSpace(Vec3(0, 0, std::nextafter(T(3), T(4)))));
    EXPECT_FALSE(plane.isInHalfSpace(Vec3(0, 0, behind)));
    // A NaN distance fails an ordered comparison, so the point is outside. Testing for "not
    // behind" instead would let it in.
    EXPECT_FALSE(plane.isInHalfSpace(Vec3(0, 0, std::numeric_limits<T>::quiet_NaN())));
}

TYPED_TEST(Plane3Test, OffsetMovesAlongTheNormal)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    TypeParam plane(Vec3(0, 0, 1), T(3));
    plane.offset(-1);
    EXPECT_BITEQ(plane.originDistance(), T(2));
    EXPECT_TRUE(sameComponents(plane.normal(), Vec3(0, 0, 1), 3));
    plane.offset(round<T>(0.1));
    // The argument is already rounded to T, so the expected sum starts from that value and is
    // rounded once more.
    EXPECT_BITEQ(plane.originDistance(), round<T>(2.0 + double(round<T>(0.1))));
}

TYPED_TEST(Plane3Test, EqualityIsExact)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    const TypeParam a(Vec3(0, 0, 1), T(3));
    TypeParam b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);

    b.offset(0);
    EXPECT_TRUE(a == b);

    const TypeParam shifted(Vec3(0, 0, 1), std::nextafter(T(3), T(4)));
    EXPECT_FALSE(a == shifted);
    EXPECT_TRUE(a != shifted);

    // Normals one unit in the last place of zero apart: the constructor keeps an
    // already unit normal as it is, so the difference survives.
    const TypeParam tilted(Vec3(0, std::numeric_limits<T>::denorm_min(), 1), T(3));
    EXPECT_FALSE(a == tilted);
    EXPECT_TRUE(a != tilted);

    // Components compare by value, so -0 equals +0; a bytewise comparison would tell them apart.
    const TypeParam negativeZero(Vec3(T(-0.0), 0, 1), T(3));
    EXPECT_TRUE(a == negativeZero);

    // NaN makes a plane unequal even to itself, which rules out a shortcut that compares
    // addresses.
    const TypeParam nan(Vec3(0, 0, 1), std::numeric_limits<T>::quiet_NaN());
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
}

// Captures print() output through a temporary file. The rewind is required between writing and
// reading the same stream, and it also flushes the text. If no file can be opened, the returned
// message makes the caller's comparison fail readably. At most 255 characters are kept.
template <class Plane>
std::string printed(const Plane& plane)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return "no temporary file";
    plane.print(file);
    std::rewind(file);
    char text[256] = {};
    const std::size_t size = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return std::string(text, size);
}

TYPED_TEST(Plane3Test, PrintWritesNormalAndDistanceExactly)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    EXPECT_EQ(printed(TypeParam(Vec3(0, 0, 2), T(-3))), "normal: 0 0 1 distance: -3\n");

    // Values that need every digit come back bit for bit.
    const TypeParam plane(Vec3(3, 0, 4), round<T>(0.1));
    const std::string written = printed(plane);
    // The first newline is also the last character, so the output is a single line.
    EXPECT_EQ(written.find('\n'), written.size() - 1);
    // %lf stores a double whatever T is, so the values are read as double and narrowed afterwards.
    // The assertion on four conversions keeps unset entries from being compared.
    double values[4];
    ASSERT_EQ(std::sscanf(written.c_str(), "normal: %lf %lf %lf distance: %lf", &values[0], &values[1], &values[2],
                          &values[3]),
              4);
    for (int i = 0; i < 3; ++i) EXPECT_BITEQ(static_cast<T>(values[i]), plane.normal()[i]);
    EXPECT_BITEQ(static_cast<T>(values[3]), plane.originDistance());
}

// The single-precision distance rounds the dot product to float before
// subtracting. Inputs chosen so that this gives a different float from one
// rounding of the whole expression.
TEST(Plane3fDistance, RoundsTheDotProductBeforeSubtracting)
{
    const SbPlane3f plane(SbVec3f(99, -70, -53), -1.375f);
    const SbVec3f point(-10.125f, -2.625f, -7.75f);
    const SbVec3f& n = plane.normal();
    const double dot = double(point[0]) * n[0] + double(point[1]) * n[1] + double(point[2]) * n[2];
    // The dot product is about -3.08, where floats are 2^-22 apart, while the result is about
    // -1.71, where they are 2^-23 apart. Rounding early can therefore land on a neighbouring
    // float.
    const float twice = static_cast<float>(double(static_cast<float>(dot)) - -1.375);
    const float once = static_cast<float>(dot - -1.375);
    // Guards the inputs: if both routes agreed, the check below could not tell them apart.
    ASSERT_NE(twice, once);
    EXPECT_BITEQ(plane.distanceTo(point), twice);
}

TEST(Plane3dDistance, IsOneDoubleExpression)
{
    const SbPlane3d plane(SbVec3d(99, -70, -53), -1.375);
    const SbVec3d point(-10.125, -2.625, -7.75);
    const SbVec3d& n = plane.normal();
    // The terms are added in x, y, z order, because floating-point addition is not associative and
    // the comparison is bitwise.
    EXPECT_BITEQ(plane.distanceTo(point), point[0] * n[0] + point[1] * n[1] + point[2] * n[2] - -1.375);
}

} // namespace
