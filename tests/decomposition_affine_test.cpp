// The kernel's driver: sign, rotation and a stretch in canonical form.
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/decomposition/Affine.h"

namespace {

namespace dec = geometry::decomposition;
using testing_support::sameComponents;

template <class T>
class Affine : public ::testing::Test {
protected:
    using Family = geometry::detail::Family<T>;
    using Vec3 = typename Family::Vec3;
    using Vec4 = typename Family::Vec4;
    using Mat = typename Family::Mat44;
    using Rot = typename Family::Rot;
    static constexpr double eps = std::numeric_limits<T>::epsilon();

    static Rot aboutZ(double degrees) { return Rot(Vec3(0, 0, 1), T(degrees * M_PI / 180)); }

    /// Decomposes the row-vector matrix m the way decomposeTransform does:
    /// the kernel gets its transpose.
    static dec::AffineDecomposition<T> decompose(const Mat& m)
    {
        dec::WorkMatrix<T> a;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) a[i][j] = m[j][i];
        }
        dec::AffineDecomposition<T> parts;
        dec::decomposeAffine(a, parts);
        return parts;
    }

    /// SO(θ)⁻¹·diag(k)·SO(θ) with SO(θ) the rotation by θ about z: a
    /// stretch by k along axes turned by θ.
    static Mat turnedStretch(double degrees, T k0, T k1, T k2)
    {
        Mat so;
        so.setRotate(aboutZ(degrees));
        Mat soInverse;
        soInverse.setRotate(aboutZ(degrees).inverse());
        Mat scale;
        scale.setScale(Vec3(k0, k1, k2));
        return soInverse * scale * so;
    }

    /// The stretch SO⁻¹·diag(k)·SO of the rotation q and factors k, in
    /// double, for comparing two (q, k) pairs.
    static void stretchOf(const Rot& q, const Vec4& k, double (&out)[3][3])
    {
        Mat r;
        r.setRotate(q);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                out[i][j] = 0;
                for (int n = 0; n < 3; ++n) out[i][j] += double(r[n][i]) * k[n] * r[n][j];
            }
        }
    }
};
TYPED_TEST_SUITE(Affine, testing_support::Precisions, testing_support::PrecisionName);

TYPED_TEST(Affine, CycleAxesMovesTheValueRoundThroughSlotThree)
{
    using T = TypeParam;
    T ka[4] = {1, 2, 3, 0};
    const T forward[4] = {2, 3, 1, 1};
    dec::cycleAxes(ka, 1);
    EXPECT_TRUE(sameComponents(ka, forward, 4));
    const T back[4] = {3, 1, 2, 3};
    dec::cycleAxes(ka, 0);
    dec::cycleAxes(ka, 0);
    EXPECT_TRUE(sameComponents(ka, back, 4));
}

// The record for simple matrices: sign, the two rotations, the factors and
// the fixed w components.
TYPED_TEST(Affine, SimpleMatrices)
{
    using T = TypeParam;
    using Mat = typename TestFixture::Mat;
    using Rot = typename TestFixture::Rot;
    using Vec4 = typename TestFixture::Vec4;
    struct Case {
        const char* name;
        Mat m;
        Vec4 translation;
        T sign;
        Rot rotation;
        Vec4 factors;
    };
    const Case cases[] = {
        {"identity", Mat::identity(), Vec4(0, 0, 0, 0), 1, Rot(), Vec4(1, 1, 1, 1)},
        {"diag(2, 3, 4) moved", Mat(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1), Vec4(5, 6, 7, 0), 1, Rot(),
         Vec4(2, 3, 4, 1)},
        // Q is diag(-1, 1, 1); made proper it is the half turn about x.
        {"diag(-1, 1, 1)", Mat(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), Vec4(0, 0, 0, 0), -1, Rot(1, 0, 0, 0),
         Vec4(1, 1, 1, 1)},
        {"diag(-2, -2, -2)", Mat(-2, 0, 0, 0, 0, -2, 0, 0, 0, 0, -2, 0, 0, 0, 0, 1), Vec4(0, 0, 0, 0), -1, Rot(),
         Vec4(2, 2, 2, 1)},
        // Singular: the determinant counts as positive.
        {"zero block", Mat(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), Vec4(0, 0, 0, 0), 1, Rot(),
         Vec4(0, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = TestFixture::decompose(c.m);
        EXPECT_TRUE(sameComponents(parts.translation, c.translation, 4));
        EXPECT_BITEQ(parts.determinantSign, c.sign);
        EXPECT_TRUE(parts.rotation == c.rotation);
        EXPECT_TRUE(parts.stretchRotation == Rot());
        EXPECT_TRUE(sameComponents(parts.stretchFactors, c.factors, 4));
    }
}

// Stretches along axes turned about z. Two equal factors: the stretch
// rotation turns back to the identity. Three distinct: the nearest of the
// axis-permuting rotations is taken out, leaving at most 45° of turn.
TYPED_TEST(Affine, CanonicalStretchOfTurnedAxes)
{
    using T = TypeParam;
    using Rot = typename TestFixture::Rot;
    struct Case {
        double degrees;
        T k[3];
        double turn; // the stretch rotation, degrees about z
        T factors[3];
    };
    const Case cases[] = {
        {30, {2, 2, 3}, 0, {2, 2, 3}},   {60, {2, 2, 3}, 0, {2, 2, 3}}, {30, {1, 2, 3}, 30, {1, 2, 3}},
        {60, {1, 2, 3}, -30, {2, 1, 3}}, {90, {1, 2, 3}, 0, {2, 1, 3}},
    };
    const double tol = 16 * TestFixture::eps;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, k " << c.k[0] << c.k[1] << c.k[2]);
        const auto parts = TestFixture::decompose(TestFixture::turnedStretch(c.degrees, c.k[0], c.k[1], c.k[2]));
        EXPECT_BITEQ(parts.determinantSign, T(1));
        EXPECT_TRUE(parts.rotation.equals(Rot(), T(tol * tol)));
        const Rot want = TestFixture::aboutZ(c.turn);
        EXPECT_TRUE(parts.stretchRotation.equals(want, T(tol * tol)))
            << parts.stretchRotation.get()[2] << " " << parts.stretchRotation.get()[3];
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(parts.stretchFactors[i], c.factors[i], 4 * tol) << i;
        EXPECT_BITEQ(parts.stretchFactors[3], T(1));
    }
}

// Equality of factors is exact: one unit in the last place apart, the
// factors are all distinct and the stretch keeps its turn, where equal ones
// would have the turn cancelled.
TYPED_TEST(Affine, FactorsOneUlpApartAreDistinct)
{
    using T = TypeParam;
    using Rot = typename TestFixture::Rot;
    using Vec4 = typename TestFixture::Vec4;
    const Rot q = TestFixture::aboutZ(30);
    const T tol = T(16 * TestFixture::eps);

    Vec4 equal(2, 2, 3, 1);
    const Rot pEqual = dec::canonicalizeStretch<T>(q, equal);
    EXPECT_TRUE((pEqual * q).equals(Rot(), tol * tol));
    EXPECT_TRUE(sameComponents(equal, Vec4(2, 2, 3, 1), 4));

    Vec4 apart(2, std::nextafter(T(2), T(3)), 3, 1);
    const Vec4 before = apart;
    const Rot pApart = dec::canonicalizeStretch<T>(q, apart);
    EXPECT_TRUE((pApart * q).equals(q, tol * tol));
    EXPECT_TRUE(sameComponents(apart, before, 4));
}

TYPED_TEST(Affine, AllEqualFactorsUndoTheRotation)
{
    using T = TypeParam;
    using Rot = typename TestFixture::Rot;
    using Vec4 = typename TestFixture::Vec4;
    const Rot q(0.1, -0.7, 0.3, 0.6);
    Vec4 k(5, 5, 5, 7);
    const Rot p = dec::canonicalizeStretch<T>(q, k);
    EXPECT_TRUE(p == q.inverse());
    EXPECT_TRUE(sameComponents(k, Vec4(5, 5, 5, 7), 4));
}

// For random stretch rotations and every pattern of equal factors, the
// canonical pair describes the same stretch as the one it replaces, leaves
// w of the factors alone, and is never further from the identity.
TYPED_TEST(Affine, CanonicalPairKeepsTheStretch)
{
    using T = TypeParam;
    using Rot = typename TestFixture::Rot;
    using Vec4 = typename TestFixture::Vec4;
    std::mt19937_64 rng(31);
    std::normal_distribution<double> normal;
    const T patterns[][3] = {{2, 2, 3}, {2, 3, 2}, {3, 2, 2}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {0.5, 4, 4}};
    for (int n = 0; n < 500; ++n) {
        const Rot q(T(normal(rng)), T(normal(rng)), T(normal(rng)), T(normal(rng)));
        for (const auto& pattern : patterns) {
            SCOPED_TRACE(::testing::Message() << "sample " << n << " k " << pattern[0] << pattern[1] << pattern[2]);
            Vec4 k(pattern[0], pattern[1], pattern[2], 9);
            const Vec4 original = k;
            const Rot canonical = dec::canonicalizeStretch<T>(q, k) * q;
            EXPECT_BITEQ(k[3], T(9));
            double before[3][3];
            double after[3][3];
            TestFixture::stretchOf(q, original, before);
            TestFixture::stretchOf(canonical, k, after);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) EXPECT_NEAR(after[i][j], before[i][j], 64 * TestFixture::eps);
            }
            // |w| is the cosine of half the turn: the canonical turn is no
            // larger than the original one.
            EXPECT_GE(std::fabs(canonical.get()[3]), std::fabs(q.get()[3]) - 16 * TestFixture::eps);
        }
    }
}

TYPED_TEST(Affine, NaNBlockGivesNaNRotationAndFactors)
{
    using T = TypeParam;
    using Mat = typename TestFixture::Mat;
    using Rot = typename TestFixture::Rot;
    Mat m = Mat::identity();
    m[1][2] = std::numeric_limits<T>::quiet_NaN();
    m[3][0] = 4;
    const auto parts = TestFixture::decompose(m);
    EXPECT_BITEQ(parts.determinantSign, T(1));
    EXPECT_TRUE(std::isnan(parts.rotation.get()[0]) || std::isnan(parts.rotation.get()[3]));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(parts.stretchFactors[i])) << i;
    EXPECT_TRUE(parts.stretchRotation == Rot());
    EXPECT_BITEQ(parts.translation[0], T(4));
}

// The twist magnitudes and the candidate scores of the canonical stretch are
// compared in double even in the single-precision kernel. Rounded to float,
// the first case would pick the pair candidate (factors 1, 3, 2) instead of
// the four-component one, and the second would move the last bit of p.
TEST(AffineSingle, CanonicalChoiceComparesInDouble)
{
    struct Case {
        const char* name;
        float q[4];
        float k[3];
        float p[4];
        float kOut[3];
    };
    const Case cases[] = {
        {"all distinct, near the four-component tie",
         {-0x1.4e7ae2p-1f, 0x1.1517c4p-2f, -0x1.15178cp-2f, 0x1.4e7af2p-1f},
         {1, 2, 3},
         {0.5f, -0.5f, 0.5f, 0.5f},
         {3, 1, 2}},
        {"y distinct",
         {-0x1.18576cp-1f, -0x1.132054p-1f, -0x1.ef3b5ep-2f, -0x1.af7bc4p-2f},
         {2, 3, 2},
         {0x1.f26ea4p-2f, 0x1.069bd4p-1f, 0x1.069bd4p-1f, -0x1.f26ea4p-2f},
         {2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SbRotf q;
        // Stored as given: these components are the rounded output of an
        // earlier step, and renormalising them would change their bits.
        q.quaternion = SbVec4f(c.q[0], c.q[1], c.q[2], c.q[3]);
        SbVec4f k(c.k[0], c.k[1], c.k[2], 1);
        const SbRotf p = dec::canonicalizeStretch<float>(q, k);
        EXPECT_TRUE(sameComponents(p.get(), c.p, 4));
        EXPECT_TRUE(sameComponents(k, c.kOut, 3));
        EXPECT_BITEQ(k[3], 1.0f);
    }
}

} // namespace
