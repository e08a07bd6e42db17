// Rotation storage and quaternion algebra: construction, normalisation,
// inversion, composition order and comparisons.
#include <cmath>
#include <limits>
#include <string>

#include "BitCompare.h"
#include "PrintCapture.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff3;
using rot_testing::pi;
using rot_testing::raw;
using testing_support::printed;
using testing_support::sameComponents;

template <class K>
class RotAlgebra : public ::testing::Test {
};
TYPED_TEST_SUITE(RotAlgebra, rot_testing::Both, testing_support::PrecisionName);

TYPED_TEST(RotAlgebra, ConstructionStoresOrNormalises)
{
    using Rot = typename TypeParam::Rot;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    EXPECT_TRUE(sameComponents(Rot().quaternion, Vec4(0, 0, 0, 1), 4));
    EXPECT_TRUE(sameComponents(Rot::identity().quaternion, Vec4(0, 0, 0, 1), 4));

    struct Case {
        T in[4];
        T out[4];
    };
    const Case cases[] = {
        {{0, 0, 0, 2}, {0, 0, 0, 1}},
        {{0, 0, 0, 3}, {0, 0, 0, 1}},
        {{1, 1, 1, 1}, {0.5, 0.5, 0.5, 0.5}},
        {{-2, 0, 0, 0}, {-1, 0, 0, 0}},
        // Zero has no direction: it is stored as given.
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec4 expected(c.out);
        Rot r;
        r.set(c.in[0], c.in[1], c.in[2], c.in[3]);
        EXPECT_TRUE(sameComponents(r.quaternion, expected, 4));
        EXPECT_TRUE(sameComponents(Rot(c.in).quaternion, expected, 4));
        EXPECT_TRUE(sameComponents(Rot(c.in[0], c.in[1], c.in[2], c.in[3]).quaternion, expected, 4));
        T x, y, z, w;
        r.get(x, y, z, w);
        const T got[4] = {x, y, z, w};
        EXPECT_TRUE(sameComponents(got, expected, 4));
        EXPECT_TRUE(sameComponents(r.get(), expected, 4));
    }
}

TYPED_TEST(RotAlgebra, ScalarProductDoesNotNormaliseButInverseDoes)
{
    using Rot = typename TypeParam::Rot;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    Rot r;
    r *= 3;
    EXPECT_TRUE(sameComponents(r.quaternion, Vec4(0, 0, 0, 3), 4));
    EXPECT_TRUE(sameComponents(r.inverse().quaternion, Vec4(-0.0, -0.0, -0.0, 1), 4));
    EXPECT_TRUE(sameComponents(r.quaternion, Vec4(0, 0, 0, 3), 4)) << "inverse must not change its operand";

    // A unit quaternion inverts to its conjugate exactly.
    r.set(1, 1, 1, 1);
    r.invert();
    EXPECT_TRUE(sameComponents(r.quaternion, Vec4(-0.5, -0.5, -0.5, 0.5), 4));

    // Otherwise the conjugate is divided by the length (not the squared
    // length), through one rounded reciprocal.
    const Rot q = raw<Rot>(1, 2, 3, 4);
    const T len = static_cast<T>(std::sqrt(double(static_cast<T>(30))));
    const T recip = static_cast<T>(1.0 / len);
    const Vec4 expected(static_cast<T>(-1.0 * recip), static_cast<T>(-2.0 * recip), static_cast<T>(-3.0 * recip),
                        static_cast<T>(4.0 * recip));
    EXPECT_TRUE(sameComponents(q.inverse().quaternion, expected, 4));

    // The zero quaternion has no inverse: NaN, not a crash.
    const Rot zero = raw<Rot>(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isnan(zero.inverse().quaternion[i]));
}

TYPED_TEST(RotAlgebra, ProductAppliesLeftOperandFirst)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    // Half turns about x and about y: their products in the two orders are
    // half turns about -z and +z, exactly.
    const Rot hx = raw<Rot>(1, 0, 0, 0);
    const Rot hy = raw<Rot>(0, 1, 0, 0);
    EXPECT_EQ(hx * hy, raw<Rot>(0, 0, -1, 0));
    EXPECT_EQ(hy * hx, raw<Rot>(0, 0, 1, 0));

    const Rot a(Vec3(1, 0, 0), static_cast<T>(pi / 2));
    const Rot b(Vec3(0, 1, 0), static_cast<T>(pi / 2));
    Vec3 v;
    (a * b).rotateVector(Vec3(0, 1, 0), v);
    EXPECT_LE(maxDiff3(v, Vec3(1, 0, 0)), eps<T>(4));
    (b * a).rotateVector(Vec3(0, 1, 0), v);
    EXPECT_LE(maxDiff3(v, Vec3(0, 0, 1)), eps<T>(4));

    // The same order as the matrices: M(a * b) = M(a)·M(b).
    typename TypeParam::Mat ma, mb, mab;
    a.getMatrix(ma);
    b.getMatrix(mb);
    (a * b).getMatrix(mab);
    EXPECT_TRUE(mab.equals(ma * mb, eps<T>(4)));

    // *= with itself reads both operands before writing.
    Rot sq = hx;
    sq *= sq;
    EXPECT_EQ(sq, raw<Rot>(0, 0, 0, -1));
}

TEST(RotdProduct, SumsTermsInTheWrittenOrder)
{
    // 0.7 about (1, 1, 1), then 1.1 about (1, -2, 2). Summing the terms of w
    // in another order moves the last bit of every component.
    const SbRotd a =
        raw<SbRotd>(0x1.95726b07fe9cap-3, 0x1.95726b07fe9cap-3, 0x1.95726b07fe9cap-3, 0x1.e0f575d0de5b7p-1);
    const SbRotd b =
        raw<SbRotd>(0x1.64d236c61e11ap-3, -0x1.64d236c61e11ap-2, 0x1.64d236c61e11ap-2, 0x1.b47e181a91350p-1);
    EXPECT_TRUE(sameComponents(
        (a * b).quaternion,
        SbVec4d(0x1.8e4767b6aecfcp-3, -0x1.fc29fa8e61754p-4, 0x1.32fce571ece5dp-1, 0x1.885e7904bb8a2p-1), 4));
}

TYPED_TEST(RotAlgebra, ProductWithInverseIsIdentity)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Rot q(Vec3(1, -2, 3), static_cast<T>(2.5));
    const Rot p = q * q.inverse();
    EXPECT_TRUE(p.equals(Rot::identity(), eps<T>(4) * eps<T>(4)));
    EXPECT_GT(p.quaternion[3], T(0.5));
}

TYPED_TEST(RotAlgebra, ComparisonsAreExactOrSquaredDistance)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    const Rot one;
    Rot half;
    half *= 0.5;
    // Squared distance 0.25: the tolerance is not a distance.
    EXPECT_TRUE(one.equals(half, T(0.25)));
    EXPECT_FALSE(one.equals(half, T(0.24)));

    Rot minus;
    minus *= -1;
    EXPECT_FALSE(one == minus) << "q and -q are the same rotation but not equal";
    EXPECT_TRUE(one != minus);
    EXPECT_FALSE(one.equals(minus, T(3.9)));
    EXPECT_TRUE(raw<Rot>(0, 0, 0, 1) == raw<Rot>(-0.0, -0.0, -0.0, 1));

    const T nan = std::numeric_limits<T>::quiet_NaN();
    const Rot withNan = raw<Rot>(nan, 0, 0, 1);
    EXPECT_FALSE(withNan == withNan);
    EXPECT_TRUE(withNan != withNan);
    EXPECT_FALSE(withNan.equals(withNan, T(1)));
}

TYPED_TEST(RotAlgebra, PrintsComponentsExactly)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    const std::string tenth = sizeof(T) == 4 ? "0.100000001" : "0.10000000000000001";
    EXPECT_EQ(printed(Rot()), "0 0 0 1\n");
    EXPECT_EQ(printed(raw<Rot>(-0.0, 0.5, T(0.1), -2)), "-0 0.5 " + tenth + " -2\n");
}

} // namespace
