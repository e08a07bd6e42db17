// Spherical interpolation and angle scaling.
#include <cmath>

#include "BitCompare.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff4;
using rot_testing::pi;
using rot_testing::raw;
using testing_support::sameComponents;

template <class K>
class RotSlerp : public ::testing::Test {
};
TYPED_TEST_SUITE(RotSlerp, rot_testing::Both, testing_support::PrecisionName);

TYPED_TEST(RotSlerp, EndpointsAndShorterArc)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Rot a(Vec3(1, 2, 3), T(0.4));
    const Rot b(Vec3(-1, 0.5, 2), T(1.3));
    const Rot nearB = b;
    Rot farB = b;
    farB *= -1;

    // t = 0: w1 = sin 0 = 0 and w0 = sin θ / sin θ = 1, so a comes back
    // renormalised.
    const Rot aAgain(a.quaternion[0], a.quaternion[1], a.quaternion[2], a.quaternion[3]);
    EXPECT_TRUE(sameComponents(Rot::slerp(a, nearB, 0).quaternion, aAgain.quaternion, 4));

    // t = 1 reaches b, or -b when b lies on the far side: the same rotation
    // reached along the shorter arc.
    ASSERT_GT(a.quaternion.dot(nearB.quaternion), T(0));
    EXPECT_LE(maxDiff4(Rot::slerp(a, nearB, 1), nearB), eps<T>(4));
    EXPECT_LE(maxDiff4(Rot::slerp(a, farB, 1), nearB), eps<T>(4));
}

TYPED_TEST(RotSlerp, FollowsTheArcAndExtrapolates)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Vec3 z(0, 0, 1);
    const Rot quarter(z, static_cast<T>(pi / 2));
    const Rot eighth(z, static_cast<T>(pi / 4));
    EXPECT_LE(maxDiff4(Rot::slerp(Rot(), quarter, 0.5), eighth), eps<T>(4));
    EXPECT_LE(maxDiff4(Rot::slerp(Rot(), eighth, 2), quarter), eps<T>(4));
    EXPECT_LE(maxDiff4(Rot::slerp(Rot(), eighth, -1), Rot(z, static_cast<T>(-pi / 4))), eps<T>(4));

    // Orthogonal quaternions have c exactly 0, which is not negative: the end
    // keeps its sign and the path runs to +x, not to -x.
    const Rot half = Rot::slerp(Rot(), raw<Rot>(1, 0, 0, 0), 0.5);
    EXPECT_GT(half.quaternion[0], T(0));
    EXPECT_LE(maxDiff4(half, Rot(Vec3(1, 0, 0), static_cast<T>(pi / 2))), eps<T>(4));
}

TYPED_TEST(RotSlerp, CloseQuaternionsInterpolateLinearly)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    // q and -q: the far one is negated, leaving equal quaternions and the
    // linear weights; the result is the identity for every t.
    Rot minus;
    minus *= -1;
    const Rot q(Vec3(1, 1, 0), T(0.7));
    for (const T t : {T(0), T(0.25), T(0.5), T(1), T(3)}) {
        EXPECT_EQ(Rot::slerp(Rot(), minus, t), Rot()) << t;
        EXPECT_LE(maxDiff4(Rot::slerp(q, q, t), q), eps<T>(2)) << t;
    }
    // Two zero quaternions stay zero.
    const Rot zero = raw<Rot>(0, 0, 0, 0);
    EXPECT_EQ(Rot::slerp(zero, zero, 0.5), zero);
}

TEST(RotfSlerp, TwoSinesRoundTheirArgumentsDifferently)
{
    // For these rotations, rounding (1 - t)·θ to float, or not rounding
    // t·θ, changes the result's bits.
    const SbRotf a(SbVec3f(1, 2, 3), 0.4f);
    const SbRotf b(SbVec3f(-1, 0.5f, 2), 0x1.018938p+0f);
    const float t = 0.3f;
    const SbVec4f& from = a.quaternion;
    const SbVec4f& to = b.quaternion;
    const float c = from.dot(to);
    ASSERT_GT(c, 0);
    const float theta = static_cast<float>(std::acos(double(c)));
    const float s = static_cast<float>(std::sin(double(theta)));
    const float sin0 = static_cast<float>(std::sin((1 - double(t)) * theta));
    const float sin1 = static_cast<float>(std::sin(double(static_cast<float>(double(t) * theta))));
    const float w0 = static_cast<float>(double(sin0) / s);
    const float w1 = static_cast<float>(double(sin1) / s);
    SbVec4f expected = w0 * from + w1 * to;
    expected.normalize();
    EXPECT_TRUE(sameComponents(SbRotf::slerp(a, b, t).quaternion, expected, 4));
}

TEST(RotfSlerp, FirstSineTakesOneMinusTUnrounded)
{
    // 1 - 0.15f needs more than 24 bits. The first sine's argument is formed
    // from t in double; starting from the linear weight, already rounded to
    // float, would move the last bit of z and w.
    const SbRotf to = raw<SbRotf>(0, 0, 0x1.e5e15p-1f, 0x1.42e3dep-2f);
    EXPECT_TRUE(sameComponents(SbRotf::slerp(SbRotf(), to, 0x1.333334p-3f).quaternion,
                               SbVec4f(0, 0, 0x1.7dc104p-3f, 0x1.f706cp-1f), 4));
}

TEST(RotdSlerp, LinearBelowTheSinglePrecisionThreshold)
{
    // 1 - c is about 1.25e-9: far above the double epsilon, but not above
    // 2^-23, so the double class also keeps the linear weights. The spherical
    // weights would give z = 0x1.a36e2eb195495p-17.
    const SbRotd to = raw<SbRotd>(0, 0, 0x1.a36e2eaed5994p-15, 0x1.fffffff543389p-1);
    EXPECT_TRUE(sameComponents(SbRotd::slerp(SbRotd(), to, 0.25).quaternion,
                               SbVec4d(0, 0, 0x1.a36e2eb07bcfcp-17, 0x1.ffffffff5433ap-1), 4));
}

TYPED_TEST(RotSlerp, ScaleAngleKeepsTheAxis)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Vec3 x(1, 0, 0);
    const Vec3 z(0, 0, 1);

    Rot q(x, static_cast<T>(pi / 4));
    q.scaleAngle(2);
    EXPECT_LE(maxDiff4(q, Rot(x, static_cast<T>(pi / 2))), eps<T>(4));

    const Rot p(Vec3(1, -2, 2), T(1.1));
    q = p;
    q.scaleAngle(-1);
    EXPECT_LE(maxDiff4(q, p.inverse()), eps<T>(4));
    q = p;
    q.scaleAngle(0);
    EXPECT_EQ(q, Rot());

    // The angle read back lies in [0, 2π]: 3π/2 halves to 3π/4, not -π/4.
    q = raw<Rot>(0, 0, static_cast<T>(std::sin(3 * pi / 4)), static_cast<T>(std::cos(3 * pi / 4)));
    q.scaleAngle(0.5);
    EXPECT_LE(maxDiff4(q, Rot(z, static_cast<T>(3 * pi / 4))), eps<T>(8));

    // w = -1 reads back as angle 2π about a zero axis: only w survives.
    for (const T s : {T(0.25), T(0.5), T(1.5)}) {
        q = raw<Rot>(0, 0, 0, -1);
        q.scaleAngle(s);
        EXPECT_EQ(q.quaternion[0], 0);
        EXPECT_EQ(q.quaternion[1], 0);
        EXPECT_EQ(q.quaternion[2], 0);
        EXPECT_NEAR(q.quaternion[3], std::cos(pi * s), eps<T>(8));
    }
}

} // namespace
