// Building matrices from scale, rotation, translation, scale orientation and
// center, in both precisions, and where the two precisions differ.
#include <cmath>
#include <limits>

#include "BitCompare.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff3;
using rot_testing::pi;
using testing_support::sameComponents;
using testing_support::sameElements;

// One factor each, built with the elementary setters.
template <class Mat, class Vec3>
Mat scaling(const Vec3& s)
{
    Mat m;
    m.setScale(s);
    return m;
}
template <class Mat, class Rot>
Mat turning(const Rot& r)
{
    Mat m;
    m.setRotate(r);
    return m;
}
template <class Mat, class Vec3>
Mat moving(const Vec3& t)
{
    Mat m;
    m.setTranslate(t);
    return m;
}
template <class Mat, class Vec3>
Vec3 image(const Mat& m, const Vec3& p)
{
    Vec3 out;
    m.transformPoint(p, out);
    return out;
}

template <class K>
class Compose : public ::testing::Test {
};
TYPED_TEST_SUITE(Compose, rot_testing::Both, testing_support::PrecisionName);

TYPED_TEST(Compose, ElementaryFactorsOverwriteEveryElement)
{
    using Mat = typename TypeParam::Mat;
    using Vec3 = typename TypeParam::Vec3;
    const Mat junk(7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7);
    Mat m = junk;
    m.setScale(2);
    EXPECT_TRUE(sameElements(m, Mat(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1)));
    m = junk;
    m.setScale(Vec3(1, 2, -3));
    EXPECT_TRUE(sameElements(m, Mat(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, -3, 0, 0, 0, 0, 1)));
    m = junk;
    m.setTranslate(Vec3(4, 5, -6));
    EXPECT_TRUE(sameElements(m, Mat(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, -6, 1)));
}

TYPED_TEST(Compose, ScaleActsFirstThenRotationThenTranslation)
{
    using Mat = typename TypeParam::Mat;
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Vec3 zero(0, 0, 0);
    const Vec3 one(1, 1, 1);
    Mat m;
    m.composeTransform(zero, Rot(), one);
    EXPECT_TRUE(sameElements(m, Mat::identity()));
    m.composeTransform(Vec3(1, 2, 3), Rot(), one);
    EXPECT_TRUE(sameElements(m, moving<Mat>(Vec3(1, 2, 3))));

    m.composeTransform(Vec3(1, 2, 3), Rot(), Vec3(2, 2, 2));
    EXPECT_TRUE(sameElements(m, Mat(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1)));
    EXPECT_TRUE(image(m, one) == Vec3(3, 4, 5));

    const Rot quarterZ(Vec3(0, 0, 1), static_cast<T>(pi / 2));
    m.composeTransform(zero, quarterZ, one);
    EXPECT_LE(maxDiff3(image(m, Vec3(1, 0, 0)), Vec3(0, 1, 0)), eps<T>(2));
    // x is stretched, turned onto y, then moved along x.
    m.composeTransform(Vec3(10, 0, 0), quarterZ, Vec3(2, 1, 1));
    EXPECT_LE(maxDiff3(image(m, Vec3(1, 0, 0)), Vec3(10, 2, 0)), eps<T>(32));
}

TYPED_TEST(Compose, ScaleOrientationTurnsTheScaleAxes)
{
    using Mat = typename TypeParam::Mat;
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    // The quarter turn about z takes x onto y, so a stretch along x acts
    // along y.
    const Rot quarterZ(Vec3(0, 0, 1), static_cast<T>(pi / 2));
    Mat m;
    m.composeTransform(Vec3(0, 0, 0), Rot(), Vec3(2, 1, 1), quarterZ);
    EXPECT_LE(maxDiff3(image(m, Vec3(0, 1, 0)), Vec3(0, 2, 0)), eps<T>(4));
    EXPECT_LE(maxDiff3(image(m, Vec3(1, 0, 0)), Vec3(1, 0, 0)), eps<T>(4));
    EXPECT_LE(maxDiff3(image(m, Vec3(0, 0, 1)), Vec3(0, 0, 1)), eps<T>(4));
}

TYPED_TEST(Compose, CenterIsTheFixedPoint)
{
    using Mat = typename TypeParam::Mat;
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    const Vec3 zero(0, 0, 0);
    const Vec3 one(1, 1, 1);
    Mat m;
    m.composeTransform(zero, Rot(), Vec3(2, 2, 2), Rot(), one);
    EXPECT_TRUE(image(m, one) == one);
    EXPECT_TRUE(image(m, zero) == Vec3(-1, -1, -1));

    // A quarter turn about z through (1, 0, 0), then a shift by (0, 0, 5).
    const Rot quarterZ(Vec3(0, 0, 1), static_cast<T>(pi / 2));
    m.composeTransform(Vec3(0, 0, 5), quarterZ, one, Rot(), Vec3(1, 0, 0));
    EXPECT_LE(maxDiff3(image(m, Vec3(1, 0, 0)), Vec3(1, 0, 5)), eps<T>(8));
    EXPECT_LE(maxDiff3(image(m, Vec3(2, 0, 0)), Vec3(1, 1, 5)), eps<T>(8));
}

// ---- single precision: trivial factors are left out ---------------------------

TEST(ComposeSingle, ScaleOrientationWithoutScaleIsIgnored)
{
    const SbRotf turn(SbVec3f(1, 2, 3), 0.7f);
    const SbRotf r(SbVec3f(-1, 0, 2), 1.9f);
    const SbVec3f t(1, -2, 0.5f);
    const SbVec3f one(1, 1, 1);
    SbMat44f plain, oriented;
    plain.composeTransform(t, r, one);
    oriented.composeTransform(t, r, one, turn);
    EXPECT_TRUE(sameElements(oriented, plain));
    // The plain result is exactly R·T: nothing else was multiplied in.
    EXPECT_TRUE(sameElements(plain, turning<SbMat44f>(r) * moving<SbMat44f>(t)));

    // Likewise about a center.
    const SbVec3f c(0.3f, -2, 5);
    oriented.composeTransform(t, r, one, turn, c);
    EXPECT_TRUE(sameElements(oriented, moving<SbMat44f>(-c) * turning<SbMat44f>(r) * moving<SbMat44f>(c + t)));
}

TEST(ComposeSingle, ZeroTranslationAloneKeepsItsSign)
{
    SbMat44f m;
    m.composeTransform(SbVec3f(-0.0f, 0, 0), SbRotf(), SbVec3f(1, 1, 1));
    EXPECT_TRUE(sameElements(m, SbMat44f(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.0f, 0, 0, 1)));
}

TEST(ComposeSingle, NanScaleIsAppliedAndSpreads)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SbMat44f m;
    m.composeTransform(SbVec3f(0, 0, 0), SbRotf(SbVec3f(0, 0, 1), 1), SbVec3f(nan, 1, 1));
    EXPECT_TRUE(std::isnan(m[0][0]));
    EXPECT_TRUE(std::isnan(m[0][1]));
    EXPECT_EQ(m[1][1], m[1][1]);
}

TEST(ComposeSingle, FactorsEqualToTheTrivialOnesAreLeftOut)
{
    // -0 components compare equal to the zero translation and the identity
    // rotation, so those factors are not multiplied in; if they were, their
    // -0 elements would force full products and spread the NaN of the scale
    // into more elements. With the center, setTranslate(-0) is the first
    // factor and does spread it, down column 2 only.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SbVec3f t(-0.0f, 0, 0);
    const SbRotf r = rot_testing::raw<SbRotf>(-0.0f, 0, 0, 1);
    const SbVec3f s(1, 1, nan);
    const SbMat44f scaleOnly(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, nan, 0, 0, 0, 0, 1);
    const SbMat44f column2(1, 0, nan, 0, 0, 1, nan, 0, 0, 0, nan, 0, 0, 0, nan, 1);
    SbMat44f m[3];
    m[0].composeTransform(t, r, s);
    m[1].composeTransform(t, r, s, r);
    m[2].composeTransform(t, r, s, r, SbVec3f(0, 0, 0));
    const SbMat44f* expected[3] = {&scaleOnly, &scaleOnly, &column2};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const float e = (*expected[k])[i][j];
                if (std::isnan(e)) {
                    EXPECT_TRUE(std::isnan(m[k][i][j])) << k << ": [" << i << "][" << j << "]";
                } else {
                    EXPECT_BITEQ(m[k][i][j], e) << k << ": [" << i << "][" << j << "]";
                }
            }
        }
    }
}

TEST(ComposeSingle, FactorsInOrderWithCenterAndTranslationMerged)
{
    const SbRotf r(SbVec3f(0.3f, -1, 2), 2.2f);
    const SbRotf so(SbVec3f(1, 1, -0.5f), 0.9f);
    const SbVec3f s(2, 0.5f, 3);
    const SbVec3f t(0.1f, 1e-3f, 7);
    const SbVec3f c(1e4f, -3, 0.7f);
    SbMat44f m;
    m.composeTransform(t, r, s, so);
    EXPECT_TRUE(sameElements(m, turning<SbMat44f>(so.inverse()) * scaling<SbMat44f>(s) * turning<SbMat44f>(so) *
                                    turning<SbMat44f>(r) * moving<SbMat44f>(t)));
    m.composeTransform(t, r, s, so, c);
    EXPECT_TRUE(sameElements(m, moving<SbMat44f>(-c) * turning<SbMat44f>(so.inverse()) * scaling<SbMat44f>(s) *
                                    turning<SbMat44f>(so) * turning<SbMat44f>(r) * moving<SbMat44f>(c + t)));
}

// ---- double precision: every factor is multiplied in --------------------------

TEST(ComposeDouble, EveryFactorIsMultipliedInSeparately)
{
    const SbRotd r(SbVec3d(0.3, -1, 2), 2.2);
    const SbRotd so(SbVec3d(1, 1, -0.5), 0.9);
    const SbVec3d s(2, 0.5, 3);
    const SbVec3d one(1, 1, 1);
    const SbVec3d t(0.1, 1e-3, 7);
    const SbVec3d c(1e4, -3, 0.7);
    SbMat44d m;
    // Even a unit scale keeps SO⁻¹ and SO, whose product is the identity
    // only up to rounding.
    m.composeTransform(t, r, one, so);
    EXPECT_TRUE(sameElements(m, turning<SbMat44d>(so.inverse()) * turning<SbMat44d>(so) * turning<SbMat44d>(r) *
                                    moving<SbMat44d>(t)));
    m.composeTransform(t, r, s, so, c);
    EXPECT_TRUE(sameElements(m, moving<SbMat44d>(-c) * turning<SbMat44d>(so.inverse()) * scaling<SbMat44d>(s) *
                                    turning<SbMat44d>(so) * turning<SbMat44d>(r) * moving<SbMat44d>(t) *
                                    moving<SbMat44d>(c)));
}

TEST(ComposeTranslations, SinglePrecisionAddsThemFirstDoubleDoesNot)
{
    // About the center 0.1 and moved by 0.2, with nothing in between: the
    // bottom row is -c, then + t, then + c in double, but -c + (c + t) in
    // single precision.
    SbMat44d md;
    md.composeTransform(SbVec3d(0.2, 0.2, 0.2), SbRotd(), SbVec3d(1, 1, 1), SbRotd(), SbVec3d(0.1, 0.1, 0.1));
    const double separate = (-0.1 + 0.2) + 0.1;
    EXPECT_TRUE(sameComponents(md[3], SbVec4d(separate, separate, separate, 1), 4));

    SbMat44f mf;
    mf.composeTransform(SbVec3f(0.2f, 0.2f, 0.2f), SbRotf(), SbVec3f(1, 1, 1), SbRotf(), SbVec3f(0.1f, 0.1f, 0.1f));
    const float merged = static_cast<float>(-0.1f + double(static_cast<float>(0.1f + double(0.2f))));
    EXPECT_TRUE(sameComponents(mf[3], SbVec4f(merged, merged, merged, 1), 4));
    // The double form really differs from adding first.
    EXPECT_NE(separate, -0.1 + (0.1 + 0.2));
}

TEST(ComposeDouble, UnnormalisedRotationScalesTheMatrix)
{
    SbRotd twice(SbVec3d(0, 0, 1), pi / 2);
    twice *= 2;
    SbMat44d m;
    m.composeTransform(SbVec3d(0, 0, 0), twice, SbVec3d(1, 1, 1));
    EXPECT_EQ(m[3][3], 4.0);
    EXPECT_NEAR(m[0][1], 4.0, eps(16.0));
    // The point still turns: the weight 4 is divided out.
    SbVec3d p;
    m.transformPoint(SbVec3d(1, 0, 0), p);
    EXPECT_LE(maxDiff3(p, SbVec3d(0, 1, 0)), eps(4.0));

    // As scale orientation, the doubled identity weighs in once: its
    // inverse is normalised, the factor made from it directly is not.
    SbRotd doubled;
    doubled *= 2;
    m.composeTransform(SbVec3d(0, 0, 0), SbRotd(), SbVec3d(1, 1, 1), doubled);
    EXPECT_TRUE(sameElements(m, SbMat44d(4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4)));

    // Single precision normalises the rotation factor.
    SbRotf twiceF(SbVec3f(0, 0, 1), static_cast<float>(pi / 2));
    SbMat44f unitF, mf;
    unitF.composeTransform(SbVec3f(0, 0, 0), twiceF, SbVec3f(1, 1, 1));
    twiceF *= 2;
    mf.composeTransform(SbVec3f(0, 0, 0), twiceF, SbVec3f(1, 1, 1));
    EXPECT_TRUE(sameElements(mf, unitF));
}

} // namespace
