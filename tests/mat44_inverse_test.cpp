// Determinants, inverse and LU solving of SbMat44f and SbMat44d.
//
// Bit-exact expectations below were worked out apart from the library, with
// an independent model of the rounding rules (each named quantity rounded to
// the element type, every expression evaluated in double).
#include <cmath>
#include <limits>
#include <random>

#include "BitCompare.h"
#include "MatrixBuilders.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

using testing_support::sameComponents;
using testing_support::sameElements;

using testing_support::fromRows;

// Ugly values on purpose: the rounding of each intermediate shows in the
// last bits. Plain partial pivoting would take row 2 first (the largest
// magnitude in column 0); scaled pivoting takes row 1, whose 0.3 is large
// next to the rest of its row.
constexpr double kGeneral[4][4] = {
    {0.5, 10, -3.25, 0.1}, {0.3, 0.2, 0.7, -0.4}, {-0.7, 3, 5, 2}, {0.2, -1.5, 0.3, 1.3}};
// Rows 0 and 1 tie at the first step (same magnitudes); the earlier row
// must win, and taking row 1 would round differently.
constexpr double kTie[4][4] = {{2, 3, 0.1, 0.3}, {-2, -3, 0.1, 0.3}, {-2, 0.3, 2, 4}, {2, -1, 2, 2}};
constexpr double kAffine[4][4] = {
    {0.8, 0.1, -0.35, 0}, {-0.2, 1.7, 0.45, 0}, {0.3, -0.6, 2.2, 0}, {1.5, -2.25, 0.1, 1}};

template <class T>
struct Reference;
template <>
struct Reference<float> {
    static constexpr float tieInverse[4][4] = {{0x1.73ecb4p+0f, 0x1.609a96p+0f, -0x1.21cfb6p-2f, 0x1.21cfbp-3f},
                                               {-0x1.9a90fp-1f, -0x1.15bc64p+0f, 0x1.826a46p-3f, -0x1.826a42p-4f},
                                               {-0x1.51f65ap+2f, -0x1.584d4ap+2f, 0x1.21cfb6p-1f, 0x1.de305p-2f},
                                               {0x1.b6a43ap+1f, 0x1.bade3p+1f, -0x1.826a46p-3f, -0x1.3ecadep-3f}};
    static constexpr float det3 = -0x1.7d47aep+4f;
    static constexpr float det4 = -0x1.542232p+5f;
    static constexpr float generalInverse[4][4] = {{0x1.51aab4p-3f, 0x1.ef54bcp+0f, -0x1.c04376p-3f, 0x1.d6bc0ep-1f},
                                                   {0x1.317d6p-4f, 0x1.133d44p-5f, 0x1.88947p-5f, -0x1.1b23a2p-4f},
                                                   {-0x1.9ea432p-5f, 0x1.8faf4ep-2f, 0x1.d9e3cp-4f, -0x1.ba630cp-5f},
                                                   {0x1.286f14p-4f, -0x1.655b2ap-2f, 0x1.fe1ceap-5f, 0x1.1ef7fap-1f}};
    static constexpr float affineInverse[4][4] = {{0x1.2dc07ep+0f, -0x1.814786p-9f, 0x1.81477ep-3f, 0},
                                                  {0x1.5a263cp-3f, 0x1.18ae96p-1f, -0x1.5d28cap-4f, 0},
                                                  {-0x1.d58f24p-4f, 0x1.3304fap-3f, 0x1.9f6114p-2f, 0},
                                                  {-0x1.6056bp+0f, 0x1.390ee8p+0f, -0x1.077322p-1f, 0x1p+0f}};
    static constexpr float luFactors[4][4] = {{-0x1.666666p-1f, 0x1.8p+1f, 0x1.4p+2f, 0x1p+1f},
                                              {-0x1.6db6dcp-1f, 0x1.84924ap+3f, 0x1.492498p-2f, 0x1.875076p+0f},
                                              {-0x1.b6db7p-2f, 0x1.f5285ep-4f, 0x1.66da0ep+1f, 0x1.1499bcp-2f},
                                              {-0x1.24924ap-2f, -0x1.b1b1aep-5f, 0x1.3eca9cp-1f, 0x1.c8bf2ap+0f}};
    static constexpr float luSolution[4] = {0x1.2e4a46p-1f, 0x1.119164p-4f, -0x1.306e38p-8f, 0x1.be9d24p-3f};
    static constexpr float luTieSolution[4] = {0x1.94ccb2p+5f, -0x1.50ccb8p+5f, 0x1.a5664cp+5f, 0x1.479984p+5f};
};
template <>
struct Reference<double> {
    static constexpr double tieInverse[4][4] = {
        {0x1.73ecade304d4ap+0, 0x1.609a90e7d95bdp+0, -0x1.21cfb2b78c136p-2, 0x1.21cfb2b78c134p-3},
        {-0x1.9a90e7d95bc6p-1, -0x1.15bc609a90e7dp+0, 0x1.826a439f656f2p-3, -0x1.826a439f656f1p-4},
        {-0x1.51f656f1826a6p+2, -0x1.584d4873ecadfp+2, 0x1.21cfb2b78c136p-1, 0x1.de304d4873eccp-2},
        {0x1.b6a439f656f1ap+1, 0x1.bade304d4874p+1, -0x1.826a439f656f3p-3, -0x1.3ecade304d489p-3}};
    static constexpr double det3 = -0x1.7d47ae147ae15p+4;
    static constexpr double det4 = -0x1.5422339c0ebedp+5;
    static constexpr double generalInverse[4][4] = {
        {0x1.51aab66ecd7acp-3, 0x1.ef54bd24ddf28p+0, -0x1.c04379beb2b51p-3, 0x1.d6bc0c05495d7p-1},
        {0x1.317d602c4be72p-4, 0x1.133d4adce9148p-5, 0x1.8894717fb9f16p-5, -0x1.1b23a1f4e72adp-4},
        {-0x1.9ea432c5da10dp-5, 0x1.8faf51003b585p-2, 0x1.d9e3bff9cbb92p-4, -0x1.ba630d3f94e8fp-5},
        {0x1.286f154f3b5cfp-4, -0x1.655b26232fbccp-2, 0x1.fe1ceb6e0de1ap-5, 0x1.1ef7f971b449ep-1}};
    static constexpr double affineInverse[4][4] = {
        {0x1.2dc07d373bbf7p+0, -0x1.81477cc3a64ecp-9, 0x1.81477cc3a64d3p-3, 0},
        {0x1.5a263a17c7696p-3, 0x1.18ae946488a74p-1, -0x1.5d28c9114eb6p-4, 0},
        {-0x1.d58f200e72ae2p-4, 0x1.3304f76be8858p-3, 0x1.9f611282ef4b4p-2, 0},
        {-0x1.6056b015ac053p+0, 0x1.390ee643b990dp+0, -0x1.077321dcc8771p-1, 0x1p+0}};
    static constexpr double luFactors[4][4] = {
        {-0x1.6666666666666p-1, 0x1.8p+1, 0x1.4p+2, 0x1p+1},
        {-0x1.6db6db6db6db7p-1, 0x1.8492492492492p+3, 0x1.4924924924928p-2, 0x1.8750750750751p+0},
        {-0x1.b6db6db6db6dcp-2, 0x1.f5285b8ec1f53p-4, 0x1.66da0d4073a6fp+1, 0x1.1499b870c2ae4p-2},
        {-0x1.2492492492493p-2, -0x1.b1b1b1b1b1b1bp-5, 0x1.3eca9bc52131fp-1, 0x1.c8bf2b69e4bf7p+0}};
    static constexpr double luSolution[4] = {0x1.2e4a4427ecd55p-1, 0x1.119165143e66ap-4, -0x1.306e160cfafc5p-8,
                                             0x1.be9d2088205fdp-3};
    static constexpr double luTieSolution[4] = {0x1.94cccccccccccp+5, -0x1.50ccccccccccdp+5, 0x1.a566666666666p+5,
                                                0x1.479999999999ap+5};
};

template <class M>
class Mat44InverseTest : public ::testing::Test {
protected:
    using T = typename M::value_type;
    static constexpr T eps = std::numeric_limits<T>::epsilon();

    struct Factored {
        int index[4];
        T parity;
    };
    // Runs luDecompose on m and checks what it reports: success, the row
    // exchanged at each step, and the parity.
    static Factored factor(M& m, const int (&expectedIndex)[4], T expectedParity)
    {
        Factored f{{-1, -1, -1, -1}, 0};
        EXPECT_TRUE(m.luDecompose(f.index, f.parity));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(f.index[i], expectedIndex[i]) << "step " << i;
        EXPECT_BITEQ(f.parity, expectedParity);
        return f;
    }
};

using MatrixTypes = ::testing::Types<SbMat44f, SbMat44d>;
TYPED_TEST_SUITE(Mat44InverseTest, MatrixTypes, testing_support::PrecisionName);

// ---- determinants ------------------------------------------------------------

// Small integers keep every product exact, so det3 for any choice of rows and
// columns must equal the textbook determinant exactly: a mixed-up index or a
// wrong sign shows at once.
TYPED_TEST(Mat44InverseTest, Det3TakesRowsAndColumnsInTheOrderGiven)
{
    const int g[4][4] = {{2, -1, 3, 5}, {4, 7, -2, 1}, {-3, 6, 8, -4}, {9, 1, -5, 2}};
    const double rows[4][4] = {{2, -1, 3, 5}, {4, 7, -2, 1}, {-3, 6, 8, -4}, {9, 1, -5, 2}};
    const auto m = fromRows<TypeParam>(rows);
    for (int r = 0; r < 64; ++r) {
        const int r1 = r / 16, r2 = r / 4 % 4, r3 = r % 4;
        for (int c = 0; c < 64; ++c) {
            const int c1 = c / 16, c2 = c / 4 % 4, c3 = c % 4;
            const long expected = long(g[r1][c1]) * (g[r2][c2] * g[r3][c3] - g[r2][c3] * g[r3][c2]) -
                                  long(g[r1][c2]) * (g[r2][c1] * g[r3][c3] - g[r2][c3] * g[r3][c1]) +
                                  long(g[r1][c3]) * (g[r2][c1] * g[r3][c2] - g[r2][c2] * g[r3][c1]);
            ASSERT_EQ(m.det3(r1, r2, r3, c1, c2, c3), expected)
                << "rows " << r1 << r2 << r3 << ", columns " << c1 << c2 << c3;
        }
    }
    EXPECT_EQ(m.det3(), m.det3(0, 1, 2, 0, 1, 2));
    // Expanded by hand along row 0.
    EXPECT_EQ(m.det4(), 2 * m.det3(1, 2, 3, 1, 2, 3) + 1 * m.det3(1, 2, 3, 0, 2, 3) + 3 * m.det3(1, 2, 3, 0, 1, 3) -
                            5 * m.det3(1, 2, 3, 0, 1, 2));
    EXPECT_EQ(TypeParam::identity().det3(), 1);
    EXPECT_EQ(TypeParam::identity().det4(), 1);
    static_assert(TypeParam(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5).det4() == 120,
                  "determinants are usable in constant expressions");
}

TYPED_TEST(Mat44InverseTest, Det3UnderRowExchangeAndRepetition)
{
    using T = typename TestFixture::T;
    const auto m = fromRows<TypeParam>(kGeneral);
    // Exchanging the first two rows permutes the cofactors without changing
    // their rounding, so the sign flips exactly.
    EXPECT_BITEQ(m.det3(1, 0, 2, 0, 1, 2), T(-m.det3()));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(m.det3(r, r, 3 - r, 0, 1, 2), 0);
        EXPECT_EQ(m.det3(r, 3 - r, r, 1, 2, 3), 0);
        EXPECT_EQ(m.det3(3 - r, r, r, 0, 2, 3), 0);
        // A repeated column is 0 only up to the rounding of the cofactors.
        EXPECT_LE(std::fabs(m.det3(0, 1, 2, r, r, 3 - r)), 64 * TestFixture::eps);
    }
}

TYPED_TEST(Mat44InverseTest, DeterminantsRoundEachCofactorAndEachStep)
{
    using T = typename TestFixture::T;
    const auto m = fromRows<TypeParam>(kGeneral);
    EXPECT_BITEQ(m.det3(), Reference<T>::det3);
    EXPECT_BITEQ(m.det4(), Reference<T>::det4);
}

// Zero determinants carry the sign their sums give: the middle cofactor is
// the negated difference (not the difference taken the other way round), and
// det4 starts from +0 before the first product is added.
TYPED_TEST(Mat44InverseTest, ZeroDeterminantsKeepTheSignOfTheirSums)
{
    using T = typename TestFixture::T;
    const double rows[4][4] = {{-0.0, 0, 0, 0}, {0, 0, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 0}};
    const auto m = fromRows<TypeParam>(rows);
    EXPECT_BITEQ(m.det3(), T(-0.0));
    EXPECT_BITEQ(m.det4(), T(0));
}

// ---- inverse: identity and affine matrices -----------------------------------

TYPED_TEST(Mat44InverseTest, InverseOfTheIdentityIsTheIdentity)
{
    EXPECT_TRUE(sameElements(TypeParam::identity().inverse(), TypeParam::identity()));
}

// The adjugate entries carry their own signs: an off-diagonal -(0 - 0)·d is
// -0, which a rearranged formula would turn into +0. Column 3 compares
// numerically, so -0 there still takes this path (elimination would give
// other zero signs).
TYPED_TEST(Mat44InverseTest, InverseOfTranslationAndScale)
{
    const double translation[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}};
    const double inverseTranslation[4][4] = {{1, -0.0, 0, 0}, {-0.0, 1, -0.0, 0}, {0, -0.0, 1, 0}, {-1, -2, -3, 1}};
    EXPECT_TRUE(sameElements(fromRows<TypeParam>(translation).inverse(), fromRows<TypeParam>(inverseTranslation)));

    auto negativeZeros = fromRows<TypeParam>(translation);
    negativeZeros[0][3] = negativeZeros[1][3] = negativeZeros[2][3] = -0.0;
    EXPECT_TRUE(sameElements(negativeZeros.inverse(), fromRows<TypeParam>(inverseTranslation)));

    const double scale[4][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    const double inverseScale[4][4] = {
        {0.5, -0.0, 0, 0}, {-0.0, 0.5, -0.0, 0}, {0, -0.0, 0.5, 0}, {-0.0, -0.0, -0.0, 1}};
    EXPECT_TRUE(sameElements(fromRows<TypeParam>(scale).inverse(), fromRows<TypeParam>(inverseScale)));
}

TYPED_TEST(Mat44InverseTest, AffineInverseRoundsEachEntryOnce)
{
    using T = typename TestFixture::T;
    EXPECT_TRUE(sameElements(fromRows<TypeParam>(kAffine).inverse(), Reference<T>::affineInverse));
}

// The block with rows (1, 1, 0), (1, 1 + k·u, 0), (0, 0, 1), u the unit in
// the last place of 1, has determinant k·u against terms summing to about 2:
// the relative test rejects k = 2 (just under epsilon) and accepts k = 3.
TYPED_TEST(Mat44InverseTest, AffineSingularityIsRelativeToTheTerms)
{
    using T = typename TestFixture::T;
    const T u = TestFixture::eps;
    const struct {
        int k;
        bool singular;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        auto m = TypeParam::identity();
        m[0][1] = m[1][0] = 1;
        m[1][1] = T(1 + c.k * u);
        const auto inv = m.inverse();
        if (c.singular) {
            EXPECT_TRUE(sameElements(inv, m)) << "k = " << c.k;
        } else {
            EXPECT_BITEQ(inv[1][1], T(1 / (c.k * u))) << "k = " << c.k;
            EXPECT_BITEQ(inv[0][1], T(-1 / (c.k * u))) << "k = " << c.k;
        }
    }

    // Tiny but well proportioned: the one non-zero term is the determinant.
    auto thin = TypeParam::identity();
    thin[2][2] = T(1e-8);
    EXPECT_BITEQ(thin.inverse()[2][2], T(1e8));

    auto flat = TypeParam::identity();
    flat[2][2] = 0;
    EXPECT_TRUE(sameElements(flat.inverse(), flat));
}

// The block with rows (1.5 + 2u, 1.5 - u, 0), (1, 1, 0), (0, 0, 1), u the
// unit in the last place of 1 in float, has the terms 1.5 + 2u and
// -(1.5 - u): det = 3u against the magnitude sum 3 + u, which is no float.
// Divided in double the ratio rounds to just under epsilon, so the matrix is
// singular; rounding the magnitude sum to 3 first would give exactly epsilon
// and invert it.
TEST(Mat44fInverse, RelativeSingularityDividesByTheUnroundedMagnitudeSum)
{
    const SbMat44f m(0x1.800004p+0f, 0x1.7ffffep+0f, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0.25f, 0.5f, 0.75f, 1);
    EXPECT_TRUE(sameElements(m.inverse(), m));
}

TYPED_TEST(Mat44InverseTest, AffineNaNSpreadsIntoTheInverse)
{
    auto m = fromRows<TypeParam>(kAffine);
    m[1][2] = std::numeric_limits<typename TestFixture::T>::quiet_NaN();
    const auto inv = m.inverse();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(std::isnan(inv[i][j])) << i << j;
        EXPECT_EQ(inv[i][3], i == 3 ? 1 : 0);
    }
}

// ---- inverse: general matrices -------------------------------------------------

TYPED_TEST(Mat44InverseTest, GeneralInverseUsesScaledPivots)
{
    using T = typename TestFixture::T;
    EXPECT_TRUE(sameElements(fromRows<TypeParam>(kGeneral).inverse(), Reference<T>::generalInverse));
    EXPECT_TRUE(sameElements(fromRows<TypeParam>(kTie).inverse(), Reference<T>::tieInverse));

    // Needs an exchange at the first step and is its own inverse.
    const double swap[4][4] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}};
    const auto m = fromRows<TypeParam>(swap);
    EXPECT_TRUE(m.inverse() == m);
}

// Singular input comes back bit for bit, NaN payloads included; in
// particular a matrix found singular after a step of elimination does not
// leak its partly reduced copy.
TYPED_TEST(Mat44InverseTest, SingularGeneralMatrixComesBackUnchanged)
{
    using T = typename TestFixture::T;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    const double zero[4][4] = {};
    const double lateZeroPivot[4][4] = {{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 2}};
    const double dependentRows[4][4] = {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 0}, {0, 0, 1, 2}};
    for (const auto* rows : {&zero, &lateZeroPivot, &dependentRows}) {
        const auto m = fromRows<TypeParam>(*rows);
        EXPECT_TRUE(sameElements(m.inverse(), m));
    }
    TypeParam allNaN;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) allNaN[i][j] = nan;
    }
    EXPECT_TRUE(sameElements(allNaN.inverse(), allNaN));
}

// Random matrices with a dominant diagonal (so well conditioned), rows
// shuffled so that pivoting has to exchange them; every other one affine.
// The worst element error seen is 2 epsilon; 8 leaves room without letting a
// wrong term through.
TYPED_TEST(Mat44InverseTest, RandomMatrixTimesItsInverseIsTheIdentity)
{
    using T = typename TestFixture::T;
    const T tolerance = 8 * TestFixture::eps;
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<double> element(-1, 1);
    const auto id = TypeParam::identity();
    for (int n = 0; n < 200; ++n) {
        double rows[4][4];
        const bool affine = n % 2 == 1;
        // An affine matrix keeps its bottom row in place.
        int order[4] = {0, 1, 2, 3};
        std::shuffle(order, order + (affine ? 3 : 4), rng);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) rows[order[i]][j] = element(rng) + (i == j ? (element(rng) < 0 ? -4 : 4) : 0);
        }
        if (affine) {
            for (int i = 0; i < 4; ++i) rows[i][3] = i == 3;
        }
        const auto a = fromRows<TypeParam>(rows);
        const auto inv = a.inverse();
        EXPECT_TRUE((a * inv).equals(id, tolerance)) << "matrix " << n;
        EXPECT_TRUE((inv * a).equals(id, tolerance)) << "matrix " << n;

        // The same system through the LU factors: x back from b = A·x.
        const T x[4] = {T(element(rng)), T(element(rng)), T(element(rng)), T(element(rng))};
        T b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = T(double(a[i][0]) * x[0] + double(a[i][1]) * x[1] + double(a[i][2]) * x[2] + double(a[i][3]) * x[3]);
        auto lu = a;
        int index[4];
        T parity;
        ASSERT_TRUE(lu.luDecompose(index, parity));
        lu.luBackSubstitute(index, b);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], x[i], tolerance) << "matrix " << n << ", unknown " << i;
    }
}

// ---- LU factorisation and solving ----------------------------------------------

// A·x = b with x and b as columns: a pure row exchange swaps the unknowns
// exactly; the row sums of an integer matrix give ones within rounding.
TYPED_TEST(Mat44InverseTest, LuSolvesSmallSystems)
{
    using T = typename TestFixture::T;
    const struct {
        double rows[4][4];
        int index[4];
        T parity;
        T b[4];
        T x[4];
        T tolerance;
    } cases[] = {
        {{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, {1, 1, 2, 3}, -1, {2, 3, 4, 5}, {3, 2, 4, 5}, 0},
        {{{2, 1, 1, 0}, {4, 3, 3, 1}, {8, 7, 9, 5}, {6, 7, 9, 8}},
         {2, 3, 3, 3},
         -1,
         {4, 11, 29, 30},
         {1, 1, 1, 1},
         16 * TestFixture::eps},
    };
    for (const auto& c : cases) {
        auto m = fromRows<TypeParam>(c.rows);
        const auto f = TestFixture::factor(m, c.index, c.parity);
        T b[4] = {c.b[0], c.b[1], c.b[2], c.b[3]};
        m.luBackSubstitute(f.index, b);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], c.x[i], c.tolerance) << "unknown " << i;
    }
}

TYPED_TEST(Mat44InverseTest, LuRoundsEachFactorAndEachSum)
{
    using T = typename TestFixture::T;
    auto m = fromRows<TypeParam>(kGeneral);
    const auto f = TestFixture::factor(m, {2, 2, 2, 3}, T(1));
    EXPECT_TRUE(sameElements(m, Reference<T>::luFactors));
    T b[4] = {1, T(0.1), T(0.2), T(0.3)};
    m.luBackSubstitute(f.index, b);
    EXPECT_TRUE(sameComponents(b, Reference<T>::luSolution, 4));
}

// Column 0 holds -2 three times: the first of equal magnitudes is the pivot,
// and no exchange is made at any step. Each unknown is (y - sum) / pivot
// rounded once; in float, rounding y - sum first moves the last bits.
TYPED_TEST(Mat44InverseTest, LuTiesKeepTheFirstRowAndEachUnknownIsRoundedOnce)
{
    using T = typename TestFixture::T;
    const double rows[4][4] = {{-2, 3, 2, 3}, {-2, -2, -2, 3}, {-2, 1, 2, 1}, {0.5, -1, -2, 1}};
    auto m = fromRows<TypeParam>(rows);
    const auto f = TestFixture::factor(m, {0, 1, 2, 3}, T(1));
    T b[4] = {T(0.7), T(0.5), 3, 3};
    m.luBackSubstitute(f.index, b);
    EXPECT_TRUE(sameComponents(b, Reference<T>::luTieSolution, 4));
}

// The forward and backward sums start from +0, so a zero unknown keeps the
// sign of its right-hand side over the pivot's: in the first case through
// the backward sums, in the second through the forward ones (0 · -0 added to
// +0 is +0, and -0 - +0 stays -0).
TYPED_TEST(Mat44InverseTest, LuSolveKeepsTheSignOfZero)
{
    using T = typename TestFixture::T;
    const struct {
        double rows[4][4];
        double b[4];
        double x[4];
    } cases[] = {
        {{{-1, -0.0, 0, 0}, {-0.0, 1, -0.0, 0}, {0, -0.0, 2, -0.0}, {0, 0, -0.0, -1}},
         {0, -0.0, 0, 0},
         {-0.0, -0.0, 0, -0.0}},
        {{{1, -0.0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, -1}}, {-0.0, -0.0, 1, 0}, {-0.0, -0.0, 0.5, -0.0}},
    };
    for (const auto& c : cases) {
        auto m = fromRows<TypeParam>(c.rows);
        const auto f = TestFixture::factor(m, {0, 1, 2, 3}, T(1));
        T b[4];
        T x[4];
        for (int i = 0; i < 4; ++i) {
            b[i] = T(c.b[i]);
            x[i] = T(c.x[i]);
        }
        m.luBackSubstitute(f.index, b);
        EXPECT_TRUE(sameComponents(b, x, 4));
    }
}

// A zero pivot becomes the float constant 1e-6 in both precisions (not the
// double nearest 1e-6), whether it is there from the start or appears during
// elimination.
TYPED_TEST(Mat44InverseTest, LuReplacesZeroPivots)
{
    using T = typename TestFixture::T;
    const T tiny = T(1e-6f);
    auto zero = fromRows<TypeParam>({});
    TestFixture::factor(zero, {0, 1, 2, 3}, T(1));
    const double tinyDiagonal[4][4] = {{1e-6f, 0, 0, 0}, {0, 1e-6f, 0, 0}, {0, 0, 1e-6f, 0}, {0, 0, 0, 1e-6f}};
    EXPECT_TRUE(sameElements(zero, fromRows<TypeParam>(tinyDiagonal)));

    const double rankThree[4][4] = {{1, 2, 0, 0}, {2, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    auto m = fromRows<TypeParam>(rankThree);
    TestFixture::factor(m, {1, 1, 2, 3}, T(-1));
    EXPECT_BITEQ(m[1][0], T(0.5));
    EXPECT_BITEQ(m[1][1], tiny);
}

// Factors can be written by hand; an exactly zero diagonal element of U then
// yields 0 for its unknown, and the rows above carry on with that 0.
TYPED_TEST(Mat44InverseTest, LuBackSubstituteSkipsAZeroDiagonal)
{
    using T = typename TestFixture::T;
    const double factors[4][4] = {{1, 5, 0, 0}, {0, 0, 2, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}};
    const int index[4] = {0, 1, 2, 3};
    T b[4] = {1, 2, 3, 4};
    fromRows<TypeParam>(factors).luBackSubstitute(index, b);
    const T x[4] = {1, 0, 3, 2};
    EXPECT_TRUE(sameComponents(b, x, 4));
}

} // namespace
