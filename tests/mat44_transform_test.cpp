// Transforming points, directions, four-vectors and lines by a matrix.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

using testing_support::sameComponents;

// Bundles one matrix class with the vectors and line of the same precision, so that a single type
// parameter gives a test body a matching set. T is read from the three-vector, which makes V3 the
// one that decides the precision.
template <class M, class V3, class V4, class L>
struct Kinds {
    using Mat = M;
    using Vec3 = V3;
    using Vec4 = V4;
    using Line = L;
    using T = typename V3::value_type;
    using value_type = T;
};
using Both = ::testing::Types<Kinds<SbMat44f, SbVec3f, SbVec4f, SbLine3f>, Kinds<SbMat44d, SbVec3d, SbVec4d, SbLine3d>>;

// The fixture is a template, so the test bodies are compiled with a dependent base class and must
// reach its aliases and helpers through TestFixture::.
template <class K>
class Transform : public ::testing::Test {
protected:
    using Mat = typename K::Mat;
    using Vec3 = typename K::Vec3;
    using Vec4 = typename K::Vec4;
    using Line = typename K::Line;
    using T = typename K::T;

    // The offsets go in row 3 because transformPoint multiplies the point as a row from the left
    // with weight 1: x = 1 comes out as 1 * 1 + 1 * m[3][0].
    static Mat translation(T x, T y, T z)
    {
        Mat m = Mat::identity();
        m[3][0] = x;
        m[3][1] = y;
        m[3][2] = z;
        return m;
    }
    // m[3][3] stays 1, so the weight of a point stays 1 and its coordinates really grow by s.
    static Mat scale(T s)
    {
        Mat m = Mat::identity();
        m[0][0] = m[1][1] = m[2][2] = s;
        return m;
    }
};
TYPED_TEST_SUITE(Transform, Both, testing_support::PrecisionName);

TYPED_TEST(Transform, TranslationMovesPointsButNotDirections)
{
    using Vec3 = typename TestFixture::Vec3;
    using T = typename TestFixture::T;
    const auto m = TestFixture::translation(1, 2, 3);
    Vec3 out;
    m.transformPoint(Vec3(1, 1, 1), out);
    EXPECT_TRUE(sameComponents(out, Vec3(2, 3, 4), 3));
    m.transformDirection(Vec3(1, 1, 1), out);
    EXPECT_TRUE(sameComponents(out, Vec3(1, 1, 1), 3));
    // Taken as a column, the bottom row becomes the weight row: w = 7.
    m.transformPointColumn(Vec3(1, 1, 1), out);
    // The three numerators stay 1. The quotient is formed in double and rounded once to T, because
    // dividing after rounding could differ in the last bit.
    const T seventh = static_cast<T>(1.0 / 7.0);
    EXPECT_TRUE(sameComponents(out, Vec3(seventh, seventh, seventh), 3));
}

TYPED_TEST(Transform, WeightDividesAndZeroWeightFollowsIeee)
{
    using Vec3 = typename TestFixture::Vec3;
    using T = typename TestFixture::T;
    auto m = TestFixture::Mat::identity();
    m[3][3] = 2;
    Vec3 out;
    m.transformPoint(Vec3(2, 4, -6), out);
    EXPECT_TRUE(sameComponents(out, Vec3(1, 2, -3), 3));

    // With a zero corner the weight is 1 * 0 + 0 * 0 - 1 * 0 + 0 = +0, so the signs of the
    // numerators decide the infinities, and the middle component is 0 / 0.
    m[3][3] = 0;
    m.transformPoint(Vec3(1, 0, -1), out);
    const T inf = std::numeric_limits<T>::infinity();
    EXPECT_EQ(out[0], inf);
    // NaN compares unequal to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(out[1]));
    EXPECT_EQ(out[2], -inf);
}

TYPED_TEST(Transform, IdentityCopiesBitForBit)
{
    using Vec3 = typename TestFixture::Vec3;
    using Vec4 = typename TestFixture::Vec4;
    using T = typename TestFixture::T;
    const auto id = TestFixture::Mat::identity();
    const T nan = std::numeric_limits<T>::quiet_NaN();
    // Plain multiplication by the identity could not return these values: NaN * 0 is NaN and would
    // spread to y and z, and -0.0 + 0.0 is +0.0. The checks pass only if the source comes through
    // as a copy.
    const Vec3 src(nan, T(-0.0), T(1e30));
    Vec3 out;
    id.transformPoint(src, out);
    EXPECT_TRUE(sameComponents(out, src, 3));
    id.transformPointColumn(src, out);
    EXPECT_TRUE(sameComponents(out, src, 3));
    id.transformDirection(src, out);
    EXPECT_TRUE(sameComponents(out, src, 3));
    // Dividing by this weight would turn 3 into -infinity, so the test also shows that the weight
    // is carried along, not applied.
    const Vec4 src4(nan, T(-0.0), T(3), T(-0.0));
    Vec4 out4;
    id.transformVec4(src4, out4);
    EXPECT_TRUE(sameComponents(out4, src4, 4));
}

TYPED_TEST(Transform, Vec4KeepsItsWeight)
{
    using Vec4 = typename TestFixture::Vec4;
    // The weight multiplies row 3: 0 cancels the translation, while 1 adds it in full, as in 1 +
    // 10 = 11.
    const auto m = TestFixture::translation(10, 20, 30);
    Vec4 out;
    m.transformVec4(Vec4(1, 2, 3, 0), out);
    EXPECT_TRUE(sameComponents(out, Vec4(1, 2, 3, 0), 4));
    m.transformVec4(Vec4(1, 2, 3, 1), out);
    EXPECT_TRUE(sameComponents(out, Vec4(11, 22, 33, 1), 4));
}

TYPED_TEST(Transform, DestinationMayBeTheSource)
{
    using Mat = typename TestFixture::Mat;
    using Vec3 = typename TestFixture::Vec3;
    using Vec4 = typename TestFixture::Vec4;
    // A projective matrix, so every element takes part.
    const Mat m(1, 2, 0, 0.5, -1, 0.25, 3, 0.125, 4, -2, 1, -0.75, 0.5, 1.5, -3, 2);
    const Vec3 p(0.3f, -1.7f, 2.9f);
    Vec3 expected, inPlace = p;
    m.transformPoint(p, expected);
    // Each result component depends on several source components, so all of them must be read
    // before the first is written. The call with a separate destination supplies the expected
    // value.
    m.transformPoint(inPlace, inPlace);
    EXPECT_TRUE(sameComponents(inPlace, expected, 3));
    // The call above overwrote inPlace, so it has to start from p again.
    inPlace = p;
    m.transformPointColumn(p, expected);
    m.transformPointColumn(inPlace, inPlace);
    EXPECT_TRUE(sameComponents(inPlace, expected, 3));
    inPlace = p;
    m.transformDirection(p, expected);
    m.transformDirection(inPlace, inPlace);
    EXPECT_TRUE(sameComponents(inPlace, expected, 3));
    const Vec4 q(0.3f, -1.7f, 2.9f, 0.6f);
    Vec4 expected4, inPlace4 = q;
    m.transformVec4(q, expected4);
    m.transformVec4(inPlace4, inPlace4);
    EXPECT_TRUE(sameComponents(inPlace4, expected4, 4));
}

TYPED_TEST(Transform, LineIsRebuiltFromTwoPoints)
{
    using Vec3 = typename TestFixture::Vec3;
    using Line = typename TestFixture::Line;
    const Line line(Vec3(1, 0, 0), Vec3(1, 1, 0));
    Line out;
    // Position (1, 0, 0) goes to (2, 0, 0) and position + direction (1, 1, 0) to (2, 2, 0). Their
    // difference (0, 2, 0) is normalized to (0, 1, 0).
    TestFixture::scale(2).transformLine(line, out);
    EXPECT_TRUE(sameComponents(out.position(), Vec3(2, 0, 0), 3));
    EXPECT_TRUE(sameComponents(out.direction(), Vec3(0, 1, 0), 3)); // still unit length

    // A matrix that maps the direction to zero gives the zero direction.
    auto flatten = TestFixture::Mat::identity();
    // Both points now land on (1, 0, 0). Their difference has length zero and must come out as
    // zeros, not as the NaN of 0 / 0.
    flatten[1][1] = 0;
    flatten.transformLine(line, out);
    EXPECT_TRUE(sameComponents(out.position(), Vec3(1, 0, 0), 3));
    EXPECT_TRUE(sameComponents(out.direction(), Vec3(0, 0, 0), 3));

    // In place.
    Line same = line;
    // The second point must be formed from the old position. Were the new one stored first, (1, 1,
    // 5) would move to (1, 1, 10) and the direction would tilt towards z.
    TestFixture::translation(0, 0, 5).transformLine(same, same);
    EXPECT_TRUE(sameComponents(same.position(), Vec3(1, 0, 5), 3));
    EXPECT_TRUE(sameComponents(same.direction(), Vec3(0, 1, 0), 3));
}

// Rebuilding a line from two points loses a direction that is small beside
// the position when single precision cannot hold position + direction.
TEST(TransformLine, FarPositionLosesDirectionOnlyInSinglePrecision)
{
    // 1e8 + 8 is the next float after 1e8, so this direction is (1, 0, 0).
    const SbLine3f lf(SbVec3f(1e8f, 0, 0), SbVec3f(1e8f + 8, 0, 0));
    // Asserted, since the loss checked below means nothing unless the line starts with a proper
    // direction.
    ASSERT_TRUE(sameComponents(lf.direction(), SbVec3f(1, 0, 0), 3));
    SbLine3f outF;
    // The identity moves neither point, so the loss comes from the rebuilding alone: 1e8 + 1
    // rounds back to 1e8 in float, and the two points coincide.
    SbMat44f::identity().transformLine(lf, outF);
    EXPECT_TRUE(sameComponents(outF.direction(), SbVec3f(0, 0, 0), 3));

    // Double holds 1e8 + 1 exactly, so the difference is still 1.
    const SbLine3d ld(SbVec3d(1e8, 0, 0), SbVec3d(1e8 + 8, 0, 0));
    SbLine3d outD;
    SbMat44d::identity().transformLine(ld, outD);
    EXPECT_TRUE(sameComponents(outD.direction(), SbVec3d(1, 0, 0), 3));
}

// Expected values from an independent model of the rounding rules (each
// component evaluated left to right in double, the weight rounded to float,
// each quotient rounded to float once). A compiler that fused multiply-adds
// or evaluated in float would miss them.
TEST(TransformBits, SinglePrecisionMatchesTheModel)
{
    // Hexadecimal literals state each float exactly, with no decimal conversion in between.
    const SbMat44f m(-0x1.0e97c6p+0f, -0x1.0c25d8p+1f, 0x1.cfabb4p-1f, -0x1.485e72p+1f, //
                     0x1.b8eb06p-3f, -0x1.9c9a88p-1f, -0x1.5374f2p+1f, 0x1.6d7b2ep-5f,  //
                     -0x1.63340ep+1f, -0x1.97ae5p-2f, -0x1.4a59dep+1f, -0x1.3a5518p+1f, //
                     -0x1.cfc10cp-2f, 0x1.f60b7cp+0f, -0x1.20eb8cp+1f, -0x1.a91adep+0f);
    const SbVec3f s(0x1.463aa2p+0f, 0x1.1e88a2p+2f, 0x1.8ac46p-1f);
    SbVec3f out;
    m.transformPoint(s, out);
    EXPECT_TRUE(sameComponents(out, SbVec3f(0x1.cc09b4p-2f, 0x1.65655ap-1f, 0x1.213b04p+1f), 3));
    m.transformPointColumn(s, out);
    EXPECT_TRUE(sameComponents(out, SbVec3f(-0x1.4fad3p+1f, -0x1.1c58a6p+0f, -0x1.044628p+1f), 3));
    m.transformDirection(s, out);
    EXPECT_TRUE(sameComponents(out, SbVec3f(-0x1.42e872p+1f, -0x1.a56894p+2f, -0x1.96b15cp+3f), 3));
    SbVec4f out4;
    // This is the direction result plus 0.75 times row 3: for x, about -2.5227 - 0.75 * 0.4529 =
    // -2.8624.
    m.transformVec4(SbVec4f(s[0], s[1], s[2], 0.75f), out4);
    EXPECT_TRUE(sameComponents(out4, SbVec4f(-0x1.6e628cp+1f, -0x1.47466cp+2f, -0x1.ccdd86p+3f, -0x1.8d5436p+2f), 4));

    // The same matrix in double keeps the unrounded weight.
    SbVec3d outD;
    SbMat44d(m).transformPoint(SbVec3d(s), outD);
    // Rounding these to float does not always give the single precision result: y would become
    // 0x1.656558p-1, one float step below the 0x1.65655ap-1 expected above, where the weight was
    // rounded before the division.
    EXPECT_TRUE(sameComponents(outD, SbVec3d(0x1.cc09b35b813b1p-2, 0x1.656558b322b17p-1, 0x1.213b03f436039p+1), 3));
}

} // namespace
