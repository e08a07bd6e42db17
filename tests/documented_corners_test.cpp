// The behaviours the documentation points out because they surprise: each is
// pinned here so that a change to one shows up as a failing test and a
// documentation update, not as a silent difference.
#include <cmath>
#include <limits>
#include <type_traits>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "RotKinds.h"
#include "TypedTests.h"

namespace {

using testing_support::nan;

template <class K>
class DocumentedCorners : public ::testing::Test {
};
TYPED_TEST_SUITE(DocumentedCorners, rot_testing::Both, testing_support::PrecisionName);

// Matrix equals bounds |a - b| > tolerance, which is false for NaN; the
// vectors compare a sum with <=, which is false for NaN.
TYPED_TEST(DocumentedCorners, MatrixEqualsLetsNanPassVectorEqualsDoesNot)
{
    using M = typename TypeParam::Mat;
    using V3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    M withNan = M::identity();
    withNan[1][2] = nan<T>;
    EXPECT_TRUE(M::identity().equals(withNan, T(0)));
    EXPECT_FALSE(M::identity() == withNan);
    EXPECT_FALSE(V3(1, 1, 1).equals(V3(1, nan<T>, 1), T(1)));
}

TYPED_TEST(DocumentedCorners, ZeroQuaternionHasAngleHalfTurnAboutTheZeroAxis)
{
    using V3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    using R = typename TypeParam::Rot;
    V3 axis(7, 7, 7);
    T radians = 0;
    rot_testing::raw<R>(0, 0, 0, 0).getAxisAngle(axis, radians);
    EXPECT_EQ(axis, V3(0, 0, 0));
    EXPECT_NEAR(double(radians), rot_testing::pi, 4 * std::numeric_limits<T>::epsilon());
}

TYPED_TEST(DocumentedCorners, DecomposeIgnoresColumnThreeAndOverflowsToNan)
{
    using M = typename TypeParam::Mat;
    using V3 = typename TypeParam::Vec3;
    using R = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    V3 t;
    V3 s;
    R r;
    R so;
    M projective = M::identity();
    projective[0][3] = 5;
    projective[2][3] = -1;
    projective[3][3] = 2;
    projective.decomposeTransform(t, r, s, so);
    EXPECT_EQ(t, V3(0, 0, 0));
    EXPECT_EQ(s, V3(1, 1, 1));
    EXPECT_EQ(r, R::identity());

    // Squares of elements overflow inside the kernel long before the
    // elements reach the end of the range.
    const T huge = std::is_same<T, float>::value ? T(1e15) : T(1e100);
    M big = M::identity();
    big[0][0] = big[1][1] = big[2][2] = huge;
    big.decomposeTransform(t, r, s, so);
    EXPECT_TRUE(std::isnan(s[0]) && std::isnan(s[1]) && std::isnan(s[2]));
}

} // namespace
