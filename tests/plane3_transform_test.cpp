// Planes moved by matrices: the normal follows the inverse transpose, the
// point of the plane nearest the origin follows the matrix.
#include <cmath>
#include <limits>

#include "PlaneTesting.h"

namespace {

using namespace plane_testing;

template <class Plane>
class PlaneTransformTest : public PlaneFixture<Plane> {
};

TYPED_TEST_SUITE(PlaneTransformTest, PlaneTypes, testing_support::PrecisionName);

TYPED_TEST(PlaneTransformTest, TranslationScaleAndHalfTurn)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Mat44 = typename TestFixture::Mat44;
    struct Case {
        const char* name;
        Mat44 matrix;
        Vec3 normal;
        T distance;
    } const cases[] = {
        {"translation by (0, 0, 5)", Mat44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1), Vec3(0, 0, 1), T(6)},
        {"uniform scale by 2", TestFixture::diagonal(2, 2, 2), Vec3(0, 0, 1), T(2)},
        {"half turn about x", TestFixture::diagonal(1, -1, -1), Vec3(0, 0, -1), T(1)},
        {"identity", Mat44::identity(), Vec3(0, 0, 1), T(1)},
    };
    for (const Case& c : cases) {
        TypeParam plane(Vec3(0, 0, 1), T(1));
        plane.transform(c.matrix);
        EXPECT_TRUE(sameComponents(plane.normal(), c.normal, 3)) << c.name;
        EXPECT_BITEQ(plane.originDistance(), c.distance) << c.name;
    }
}

// The scale (2, 1, 1) takes the plane through the unit points on the axes to
// the plane through (2, 0, 0), (0, 1, 0), (0, 0, 1). Carrying the normal by
// the matrix itself would give (2, 1, 1), which is not perpendicular to it.
TYPED_TEST(PlaneTransformTest, NonUniformScaleCarriesTheNormalByTheInverseTranspose)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    TypeParam plane(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));
    const Vec3 n = plane.normal();
    const T d = plane.originDistance();
    plane.transform(TestFixture::diagonal(2, 1, 1));

    // Traced by hand: ptInPlane = n·d; the inverse transpose halves the
    // x component of the normal; the point doubles its x; then normalize and
    // take the dot product.
    T pt[3], m[3];
    for (int i = 0; i < 3; ++i) pt[i] = round<T>(double(n[i]) * d);
    pt[0] = round<T>(double(pt[0]) * 2);
    m[0] = round<T>(double(n[0]) * 0.5);
    m[1] = n[1];
    m[2] = n[2];
    const T len =
        round<T>(std::sqrt(double(round<T>(double(m[0]) * m[0] + double(m[1]) * m[1] + double(m[2]) * m[2]))));
    const T inv = round<T>(1.0 / len);
    for (T& c : m) c = round<T>(double(c) * inv);
    const T dist = round<T>(double(m[0]) * pt[0] + double(m[1]) * pt[1] + double(m[2]) * pt[2]);
    EXPECT_TRUE(sameComponents(plane.normal(), m, 3));
    EXPECT_BITEQ(plane.originDistance(), dist);

    const T tolerance = 4 * std::numeric_limits<T>::epsilon();
    for (const Vec3& image : {Vec3(2, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        EXPECT_NEAR(plane.distanceTo(image), 0, tolerance);
    }
    const TypeParam direct(Vec3(2, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));
    EXPECT_TRUE(plane.normal().equals(direct.normal(), tolerance * tolerance));
}

// A general affine matrix (rotation-like block with shear and translation).
// The inverse comes from the matrix class; every step after it is traced by
// hand.
TYPED_TEST(PlaneTransformTest, GeneralMatrixRoundsEachStep)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Mat44 = typename TestFixture::Mat44;
    const Mat44 matrix(round<T>(0.8), round<T>(0.6), 0, 0, round<T>(-0.6), round<T>(0.8), round<T>(0.3), 0, 0,
                       round<T>(0.1), round<T>(1.5), 0, round<T>(-2.5), round<T>(0.75), round<T>(4.2), 1);
    TypeParam plane(Vec3(round<T>(0.2), round<T>(-0.7), round<T>(0.4)), round<T>(-1.3));
    const Vec3 n = plane.normal();
    const T d = plane.originDistance();
    const Mat44 it = matrix.inverse().transpose();

    T pt[3], normal[3], moved[3];
    for (int i = 0; i < 3; ++i) pt[i] = round<T>(double(n[i]) * d);
    for (int j = 0; j < 3; ++j) {
        normal[j] = round<T>(double(n[0]) * it[0][j] + double(n[1]) * it[1][j] + double(n[2]) * it[2][j]);
        moved[j] = round<T>(double(pt[0]) * matrix[0][j] + double(pt[1]) * matrix[1][j] + double(pt[2]) * matrix[2][j] +
                            matrix[3][j]);
    }
    const T len = round<T>(std::sqrt(double(
        round<T>(double(normal[0]) * normal[0] + double(normal[1]) * normal[1] + double(normal[2]) * normal[2]))));
    const T inv = round<T>(1.0 / len);
    for (T& c : normal) c = round<T>(double(c) * inv);
    const T dist = round<T>(double(normal[0]) * moved[0] + double(normal[1]) * moved[1] + double(normal[2]) * moved[2]);

    plane.transform(matrix);
    EXPECT_TRUE(sameComponents(plane.normal(), normal, 3));
    EXPECT_BITEQ(plane.originDistance(), dist);
}

TYPED_TEST(PlaneTransformTest, ZeroNormalStaysZero)
{
    using T = typename TestFixture::T;
    using Vec3 = typename TestFixture::Vec3;
    using Mat44 = typename TestFixture::Mat44;
    TypeParam flat(Vec3(1, 1, 1), Vec3(2, 2, 2), Vec3(3, 3, 3));
    flat.transform(Mat44(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1));
    EXPECT_TRUE(sameComponents(flat.normal(), Vec3(0, 0, 0), 3));
    EXPECT_BITEQ(flat.originDistance(), T(0));

    // A matrix that flattens z cannot be inverted and comes back unchanged
    // from inverse(); the plane z = 1 is then flattened onto the zero normal.
    TypeParam plane(Vec3(0, 0, 1), T(1));
    plane.transform(TestFixture::diagonal(1, 1, 0));
    EXPECT_TRUE(sameComponents(plane.normal(), Vec3(0, 0, 0), 3));
    EXPECT_BITEQ(plane.originDistance(), T(0));
}

} // namespace
