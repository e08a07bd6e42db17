// Shortest-arc rotation between two directions.
#include <cmath>
#include <random>

#include "BitCompare.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff3;
using rot_testing::raw;
using testing_support::sameComponents;

template <class K>
class RotFromTo : public ::testing::Test {
};
TYPED_TEST_SUITE(RotFromTo, rot_testing::Both, testing_support::PrecisionName);

TYPED_TEST(RotFromTo, ParallelOppositeAndZeroDirections)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    struct Case {
        Vec3 from, to;
        Rot expected;
    };
    // Compared with ==, so the signs of zero components are not pinned.
    const Case cases[] = {
        {Vec3(1, 0, 0), Vec3(1, 0, 0), raw<Rot>(0, 0, 0, 1)},
        {Vec3(1, 0, 0), Vec3(5, 0, 0), raw<Rot>(0, 0, 0, 1)},
        // Opposite: a half turn about from × x, or from × y when from is
        // along x.
        {Vec3(1, 0, 0), Vec3(-1, 0, 0), raw<Rot>(0, 0, 1, 0)},
        {Vec3(-1, 0, 0), Vec3(1, 0, 0), raw<Rot>(0, 0, -1, 0)},
        {Vec3(0, 0, 1), Vec3(0, 0, -1), raw<Rot>(0, 1, 0, 0)},
        {Vec3(0, 1, 0), Vec3(0, -1, 0), raw<Rot>(0, 0, -1, 0)},
        {Vec3(0, 3, 0), Vec3(0, -0.5, 0), raw<Rot>(0, 0, -1, 0)},
        // A zero direction: no axis at all from a zero first direction; a
        // zero second direction counts as opposite (its dot is not > 0).
        {Vec3(0, 0, 0), Vec3(1, 2, 3), raw<Rot>(0, 0, 0, 0)},
        {Vec3(0, 0, 1), Vec3(0, 0, 0), raw<Rot>(0, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        Rot q;
        q.setFromTo(c.from, c.to);
        EXPECT_EQ(q, c.expected) << "from " << c.from[0] << ' ' << c.from[1] << ' ' << c.from[2];
        EXPECT_EQ(Rot(c.from, c.to), c.expected);
    }
}

TYPED_TEST(RotFromTo, PerpendicularDirectionsGiveQuarterTurn)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    const T h = static_cast<T>(std::sqrt(0.5));
    Vec4 expected(0, 0, h, h);
    expected.normalize();
    EXPECT_TRUE(sameComponents(Rot(Vec3(2, 0, 0), Vec3(0, 3, 0)).quaternion, expected, 4));
}

TYPED_TEST(RotFromTo, NearlyOppositeTakesTheGeneralBranch)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Vec3 to(-1, static_cast<T>(1e-3), 0);
    const Rot q(Vec3(1, 0, 0), to);
    // The axis is the tiny cross product made unit, +z; w is about half of
    // the small angle left.
    EXPECT_EQ(q.quaternion[0], 0);
    EXPECT_EQ(q.quaternion[1], 0);
    EXPECT_GT(q.quaternion[2], T(0.999));
    EXPECT_GT(q.quaternion[3], T(0));
    EXPECT_LT(q.quaternion[3], T(1e-3));
    // w comes from 1 + d, which cancels here: the turn is only as accurate
    // as that difference.
    Vec3 unitTo(to);
    unitTo.normalize();
    Vec3 v;
    q.rotateVector(Vec3(1, 0, 0), v);
    EXPECT_LE(maxDiff3(v, unitTo), eps<T>(1024));
}

TYPED_TEST(RotFromTo, RandomDirectionsAreTurnedOntoEachOther)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    std::mt19937 gen(20261213);
    std::uniform_real_distribution<double> u(-4, 4);
    for (int n = 0; n < 500; ++n) {
        Vec3 from(static_cast<T>(u(gen)), static_cast<T>(u(gen)), static_cast<T>(u(gen)));
        Vec3 to(static_cast<T>(u(gen)), static_cast<T>(u(gen)), static_cast<T>(u(gen)));
        const Rot q(from, to);
        from.normalize();
        to.normalize();
        Vec3 v;
        q.rotateVector(from, v);
        ASSERT_LE(maxDiff3(v, to), eps<T>(16)) << "case " << n;
        ASSERT_NEAR(q.quaternion.length(), 1, eps<T>(2)) << "case " << n;
        ASSERT_GE(q.quaternion[3], T(0)) << "case " << n;
    }
}

TEST(RotfFromTo, SineAndCosineRoundDifferently)
{
    // For this pair, rounding the sine's steps in double, or the cosine's
    // steps in float, changes the result's bits.
    const SbVec3f second(-0x1.6631b2p-3f, 0x1.7a14c6p+0f, 0x1p-2f);
    SbVec3f to(second);
    to.normalize();
    const SbVec3f from(1, 0, 0);
    const double d = from.dot(to);
    SbVec3f axis = from.cross(to);
    axis.normalize();
    const float oneMinus = static_cast<float>(1 - d);
    const float halfSine = static_cast<float>(static_cast<float>(std::fabs(double(oneMinus)) * 0.5));
    axis *= static_cast<float>(std::sqrt(double(halfSine)));
    SbVec4f expected(axis[0], axis[1], axis[2], static_cast<float>(std::sqrt(std::fabs(1 + d) * 0.5)));
    expected.normalize();
    EXPECT_TRUE(sameComponents(SbRotf(from, second).quaternion, expected, 4));
}

} // namespace
