// Axis-angle and matrix conversion of rotations, and rotating vectors.
#include <cmath>
#include <limits>

#include "BitCompare.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff3;
using rot_testing::pi;
using rot_testing::raw;
using testing_support::sameComponents;
using testing_support::sameElements;

template <class K>
class RotConversion : public ::testing::Test {
};
TYPED_TEST_SUITE(RotConversion, rot_testing::Both, testing_support::PrecisionName);

/// Rounds a double expression to the element type T.
template <class T>
T r(double v)
{
    return static_cast<T>(v);
}

TYPED_TEST(RotConversion, AxisAngleUsesHalfAngleAndNormalisedAxis)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    const T angle = r<T>(pi / 2);
    const T half = r<T>(double(angle) / 2);
    const T s = r<T>(std::sin(double(half)));
    const T c = r<T>(std::cos(double(half)));

    EXPECT_TRUE(sameComponents(Rot(Vec3(0, 0, 2), angle).quaternion, Vec4(0, 0, s, c), 4));
    // A zero axis keeps the cosine alone: not a unit quaternion.
    EXPECT_TRUE(sameComponents(Rot(Vec3(0, 0, 0), angle).quaternion, Vec4(0, 0, 0, c), 4));

    // The axis is scaled by the rounded reciprocal of its length, then by s.
    const T third = r<T>(1.0 / 3.0);
    const T n0 = third;
    const T n1 = r<T>(2.0 * third);
    const Vec4 expected(r<T>(double(n0) * s), r<T>(double(n1) * s), r<T>(double(n1) * s), c);
    Rot q;
    q.setAxisAngle(Vec3(1, 2, 2), angle);
    EXPECT_TRUE(sameComponents(q.quaternion, expected, 4));
}

TYPED_TEST(RotConversion, AxisAngleRoundTripAndFallbacks)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    Vec3 axis;
    T angle;

    // A negative angle comes back positive about the negated axis.
    Rot(Vec3(1, 0, 0), r<T>(-pi / 2)).getAxisAngle(axis, angle);
    EXPECT_LE(maxDiff3(axis, Vec3(-1, 0, 0)), eps<T>(4));
    EXPECT_NEAR(angle, pi / 2, eps<T>(4));

    // Negative w gives an angle above π, not the opposite axis.
    raw<Rot>(0, 0, r<T>(std::sin(3 * pi / 4)), r<T>(std::cos(3 * pi / 4))).getAxisAngle(axis, angle);
    EXPECT_LE(maxDiff3(axis, Vec3(0, 0, 1)), eps<T>(4));
    EXPECT_NEAR(angle, 3 * pi / 2, eps<T>(8));

    // w = -1: sin of the rounded π is tiny but not zero, so the axis is a
    // zero vector and the angle twice the rounded π.
    raw<Rot>(0, 0, 0, -1).getAxisAngle(axis, angle);
    EXPECT_TRUE(axis == Vec3(0, 0, 0));
    EXPECT_BITEQ(angle, r<T>(2.0 * double(r<T>(std::acos(-1.0)))));

    // Bit for bit on generic quaternions; with (0.1, 0.9) dividing by s and
    // multiplying by its reciprocal give different bits in both precisions.
    const double pairs[][2] = {{0.6, 0.8}, {0.1, 0.9}};
    for (const auto& xw : pairs) {
        const T x = r<T>(xw[0]);
        const T w = r<T>(xw[1]);
        const T a = r<T>(2.0 * double(r<T>(std::acos(double(w)))));
        const T s = r<T>(std::sin(double(r<T>(double(a) / 2))));
        raw<Rot>(x, 0, 0, w).getAxisAngle(axis, angle);
        EXPECT_BITEQ(angle, a);
        EXPECT_TRUE(sameComponents(axis, Vec3(r<T>(double(x) / s), 0, 0), 3));
    }

    // Identity, w outside [-1, 1] and NaN all fall back to +z and 0.
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const T justAbove = std::nextafter(T(1), T(2));
    for (const Rot& q : {Rot(), raw<Rot>(0, 0, 0, justAbove), raw<Rot>(1, 0, 0, T(-1.5)), raw<Rot>(1, 0, 0, nan)}) {
        axis.set(7, 7, 7);
        angle = 7;
        q.getAxisAngle(axis, angle);
        EXPECT_TRUE(sameComponents(axis, Vec3(0, 0, 1), 3));
        EXPECT_BITEQ(angle, T(0));
    }
}

TYPED_TEST(RotConversion, QuarterTurnAboutZTurnsXIntoY)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using Mat = typename TypeParam::Mat;
    using T = typename TypeParam::T;
    const Rot q(Vec3(0, 0, 1), r<T>(pi / 2));
    Mat m;
    q.getMatrix(m);
    const Mat expected(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(m.equals(expected, eps<T>(2)));
    Vec3 v;
    q.rotateVector(Vec3(1, 0, 0), v);
    EXPECT_LE(maxDiff3(v, Vec3(0, 1, 0)), eps<T>(2));

    Mat viaSetRotate;
    viaSetRotate.setRotate(q);
    EXPECT_TRUE(sameElements(viaSetRotate, m));
    Mat viaAssign;
    EXPECT_TRUE(sameElements(viaAssign = q, m));
}

TYPED_TEST(RotConversion, RotateVectorMayWriteItsSource)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    const Rot q(Vec3(1, 2, 3), 1);
    Vec3 out;
    q.rotateVector(Vec3(3, -1, 2), out);
    Vec3 v(3, -1, 2);
    q.rotateVector(v, v);
    EXPECT_TRUE(sameComponents(v, out, 3));
}

TEST(RotfMatrix, NormalisesBeforeBuilding)
{
    // The stored (1, 2, 3, 4) is divided by its single-precision length.
    const float len = static_cast<float>(std::sqrt(30.0));
    const double x = static_cast<float>(1 / double(len)), y = static_cast<float>(2 / double(len)),
                 z = static_cast<float>(3 / double(len)), w = static_cast<float>(4 / double(len));
    const SbMat44f expected(
        r<float>(1 - 2 * (y * y + z * z)), r<float>(2 * (x * y + z * w)), r<float>(2 * (z * x - y * w)), 0,
        r<float>(2 * (x * y - z * w)), r<float>(1 - 2 * (z * z + x * x)), r<float>(2 * (y * z + x * w)), 0,
        r<float>(2 * (z * x + y * w)), r<float>(2 * (y * z - x * w)), r<float>(1 - 2 * (y * y + x * x)), 0, 0, 0, 0, 1);
    SbMat44f m;
    raw<SbRotf>(1, 2, 3, 4).getMatrix(m);
    EXPECT_TRUE(sameElements(m, expected));

    // Scaling the quaternion does not change the matrix.
    SbMat44f unit, doubled;
    raw<SbRotf>(0.5f, 0.5f, 0.5f, 0.5f).getMatrix(unit);
    raw<SbRotf>(1, 1, 1, 1).getMatrix(doubled);
    EXPECT_TRUE(sameElements(unit, doubled));
}

TEST(RotfMatrix, TinyZeroOrNanQuaternionGivesIdentity)
{
    const float epsilon = 1.1920928955078125e-07f; // 2^-23
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SbMat44f m;
    // The test is strict: a length of exactly 2^-23 is still too short.
    for (const SbRotf& q : {raw<SbRotf>(epsilon, 0, 0, 0), raw<SbRotf>(0, 0, 0, 0), raw<SbRotf>(0, nan, 0, 1)}) {
        q.getMatrix(m);
        EXPECT_TRUE(sameElements(m, SbMat44f::identity()));
    }
    raw<SbRotf>(2 * epsilon, 0, 0, 0).getMatrix(m);
    EXPECT_TRUE(sameElements(m, SbMat44f(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1)));
}

TEST(RotdMatrix, HomogeneousFormCarriesTheSquaredLength)
{
    // (1, 2, 3, 4) has squared length 30; every element is an exact integer.
    SbMat44d m;
    raw<SbRotd>(1, 2, 3, 4).getMatrix(m);
    EXPECT_TRUE(sameElements(m, SbMat44d(4, 28, -10, 0, -20, 10, 20, 0, 22, 4, 20, 0, 0, 0, 0, 30)));

    SbMat44d unit, doubled;
    raw<SbRotd>(0.5, 0.5, 0.5, 0.5).getMatrix(unit);
    raw<SbRotd>(1, 1, 1, 1).getMatrix(doubled);
    EXPECT_TRUE(sameElements(doubled, unit * SbMat44d(4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4)));
    EXPECT_EQ(doubled[3][3], 4.0);

    raw<SbRotd>(0, 0, 0, 0).getMatrix(m);
    EXPECT_TRUE(sameElements(m, SbMat44d(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
}

TEST(RotfRotateVector, CrossProductFormBitForBit)
{
    const SbRotf q(SbVec3f(0, 0, 1), static_cast<float>(pi / 2));
    const double s = q.quaternion[2], w = q.quaternion[3];
    // a = q×v = (0, s, 0); b = q×a = (-s², 0, 0); v + 2(w·a + b).
    const float minusSquare = r<float>(-s * s);
    const float ws = r<float>(w * s);
    SbVec3f v;
    q.rotateVector(SbVec3f(1, 0, 0), v);
    EXPECT_TRUE(sameComponents(v, SbVec3f(r<float>(1 + 2.0 * minusSquare), r<float>(2.0 * ws), 0), 3));

    // The quaternion is used as stored: doubling it is not a rotation.
    raw<SbRotf>(0, 0, 1, 1).rotateVector(SbVec3f(1, 0, 0), v);
    EXPECT_TRUE(sameComponents(v, SbVec3f(-1, 2, 0), 3));

    // w·a is rounded before b is added: one rounding for w·a + b would give
    // y = -0x1.8d0fbp-4.
    raw<SbRotf>(0x1.0ed568p-4f, 0x1.0ed568p-3f, 0x1.96401cp-3f, 0x1.f0154ap-1f).rotateVector(SbVec3f(-1, 0.5f, 2), v);
    EXPECT_TRUE(sameComponents(v, SbVec3f(-0x1.02739cp-1f, -0x1.8d0fcp-4f, 0x1.1dcf4cp+1f), 3));
}

TEST(RotdRotateVector, DividesByTheWeightOfTheMatrix)
{
    // Through the homogeneous matrix of (1, 2, 3, 4): row i over 30.
    SbVec3d v;
    raw<SbRotd>(1, 2, 3, 4).rotateVector(SbVec3d(1, 0, 0), v);
    EXPECT_TRUE(sameComponents(v, SbVec3d(4.0 / 30, 28.0 / 30, -10.0 / 30), 3));
    raw<SbRotd>(1, 2, 3, 4).rotateVector(SbVec3d(0, 1, 0), v);
    EXPECT_TRUE(sameComponents(v, SbVec3d(-20.0 / 30, 10.0 / 30, 20.0 / 30), 3));

    raw<SbRotd>(0, 0, 0, 0).rotateVector(SbVec3d(1, 2, 3), v);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(v[i]));
}

// ---- setMatrix ----------------------------------------------------------------

TYPED_TEST(RotConversion, SetMatrixBranchesTiesAndScale)
{
    using Rot = typename TypeParam::Rot;
    using Mat = typename TypeParam::Mat;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    const T r2 = r<T>(std::sqrt(2.0));
    const T h = r<T>(double(r2) * 0.5);
    const T s2 = r<T>(0.5 / double(r2));
    const T twoS2 = r<T>(2.0 * s2);
    struct Case {
        const char* what;
        Mat m;
        Vec4 q;
    };
    const Case cases[] = {
        {"identity", Mat::identity(), Vec4(0, 0, 0, 1)},
        {"translation is ignored", Mat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1), Vec4(0, 0, 0, 1)},
        {"half turn about x", Mat(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1), Vec4(1, 0, 0, 0)},
        {"trace exactly 0 takes the second branch", Mat(0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1),
         Vec4(0.5, 0.5, 0.5, 0.5)},
        {"whole matrix times 4", Mat(0, 4, 0, 0, 0, 0, 4, 0, 4, 0, 0, 0, 0, 0, 0, 4), Vec4(0.5, 0.5, 0.5, 0.5)},
        {"half turn about (0, 1, 1): [1][1] ties [2][2]", Mat(-1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1),
         Vec4(0, h, twoS2, 0)},
        // Not rotations: the extra element shows which index won the tie.
        {"tie of [1][1] and [2][2] keeps 1", Mat(-1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1),
         Vec4(0, h, twoS2, s2)},
        {"tie of [0][0] and [1][1] keeps 0", Mat(0, 1, 0, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 1),
         Vec4(h, twoS2, 0, -s2)},
        {"uniform stretch is not normalised", Mat(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1),
         Vec4(0, 0, 0, r<T>(std::sqrt(7.0) * 0.5))},
        // [3][3] = 6: sqrt(3 + 6) = 3 gives w = 1.5, then scaled by the
        // rounded reciprocal of the rounded sqrt(6).
        {"weight is divided out", Mat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 6),
         Vec4(0, 0, 0, r<T>(1.5 * double(r<T>(1.0 / double(r<T>(std::sqrt(6.0)))))))},
    };
    for (const Case& c : cases) {
        Rot q;
        q.setMatrix(c.m);
        EXPECT_TRUE(sameComponents(q.quaternion, c.q, 4)) << c.what;
        EXPECT_TRUE(Rot(c.m) == q) << c.what;
    }
}

TEST(RotfMatrix, SetMatrixRoundsWhereItStores)
{
    // Neither matrix is a rotation, and both carry the weight 0.3. In the
    // first the trace is rounded to float before [3][3] is added; in the
    // second the inner difference of the diagonal is not rounded, its sum
    // with [3][3] is. Both then multiply by the rounded 1 / sqrt(0.3).
    struct Case {
        SbMat44f m;
        SbVec4f q;
    };
    const Case cases[] = {
        {SbMat44f(0.3f, 0.7f, 0, 0, 0, 1.1f, 0, 0, 0, 0, 0.7f, 0, 0, 0, 0, 0.3f),
         SbVec4f(0, 0, 0x1.a660e2p-2f, 0x1.6a09e4p+0f)},
        {SbMat44f(-0.6f, 0.2f, -0.1f, 0, 0, 0.2f, -0.6f, 0, 0.7f, -0.1f, -0.7f, 0, 0, 0, 0, 0.3f),
         SbVec4f(0x1.16b28ep-3f, 0x1.3988ep+0f, -0x1.e7b87ap-2f, 0x1.16b28cp-1f)},
    };
    for (const Case& c : cases) {
        SbRotf q;
        q.setMatrix(c.m);
        EXPECT_TRUE(sameComponents(q.quaternion, c.q, 4));
    }
}

TEST(RotdMatrix, SetMatrixMultipliesByTheReciprocalWeight)
{
    // sqrt(1 + 1 + 1 + 3) / 2 times the reciprocal of sqrt(3); dividing by
    // sqrt(3) instead would give one unit less in w.
    SbRotd q;
    q.setMatrix(SbMat44d(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3));
    EXPECT_TRUE(sameComponents(q.quaternion, SbVec4d(0, 0, 0, 0x1.6a09e667f3bcdp-1), 4));
}

} // namespace
