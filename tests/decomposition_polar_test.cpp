// Polar decomposition M = Q·S of the kernel and the steps it is built from.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "DecompositionSupport.h"
#include "TypedTests.h"
#include "geometry/decomposition/Polar.h"

namespace {

namespace dec = geometry::decomposition;
using testing_support::det3;
using testing_support::isBordered;
using testing_support::isOrthogonal;
using testing_support::makeWork;
using testing_support::productNear;
using testing_support::sameElements;
using testing_support::Work;

template <class T>
class Polar : public ::testing::Test {
protected:
    static constexpr double eps = std::numeric_limits<T>::epsilon();

    Work<T> m;
    Work<T> q;
    Work<T> s;
    int passes = 0;

    T run(const double (&block)[3][3])
    {
        makeWork(m, block);
        return dec::polarDecompose(m, q, s, dec::maxPolarPasses, passes);
    }

    /// A working matrix holding exactly the given block, bordered.
    static void expected(Work<T>& out, const double (&block)[3][3])
    {
        makeWork(out, block);
        dec::border(out);
    }
};
TYPED_TEST_SUITE(Polar, testing_support::Precisions, testing_support::PrecisionName);

TYPED_TEST(Polar, RotationIsItsOwnFactorAfterOnePass)
{
    using T = TypeParam;
    const double c = static_cast<T>(std::cos(M_PI / 6));
    const double sn = static_cast<T>(std::sin(M_PI / 6));
    const double rot[3][3] = {{1, 0, 0}, {0, c, -sn}, {0, sn, c}};
    const T d = this->run(rot);
    EXPECT_EQ(this->passes, 1);
    EXPECT_BITEQ(d, T(1));
    Work<T> want;
    TestFixture::expected(want, rot);
    EXPECT_TRUE(sameElements(this->q, want));
    TestFixture::expected(want, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_TRUE(sameElements(this->s, want));
}

// Exact results the scaled iteration reaches on simple blocks, and the
// number of passes it needs for them.
TYPED_TEST(Polar, SimpleBlocks)
{
    using T = TypeParam;
    struct Case {
        const char* name;
        double m[3][3];
        int passes;
        double d;
        double q[3][3];
        double s[3][3];
    };
    const Case cases[] = {
        {"diag(2, 3, 4)",
         {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}},
         4,
         1,
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}},
        {"2 R(90 about z)",
         {{0, -2, 0}, {2, 0, 0}, {0, 0, 2}},
         2,
         1,
         {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
         {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}},
        {"reflection diag(-1, 1, 1)",
         {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         1,
         -1,
         {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"zero block",
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         1,
         0,
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        // Rank 1: the identity is the orthogonal factor and S is the
        // symmetric part of M, so Q·S need not give M back.
        {"diag(-2, 0, 0)",
         {{-2, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         1,
         0,
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{-2, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"single element [1][0]",
         {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
         1,
         0,
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{0, 0.5, 0}, {0.5, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const T d = this->run(c.m);
        EXPECT_EQ(this->passes, c.passes);
        // The last pass sees an orthogonal iterate, whose determinant is 1
        // only up to rounding in double (0x1.ffffffffffffdp-1 for diag(2, 3,
        // 4)); Q and S are exact all the same.
        EXPECT_NEAR(d, c.d, 4 * TestFixture::eps);
        Work<T> want;
        TestFixture::expected(want, c.q);
        EXPECT_TRUE(sameElements(this->q, want));
        TestFixture::expected(want, c.s);
        EXPECT_TRUE(sameElements(this->s, want));
    }
}

TYPED_TEST(Polar, RankTwoWithReflectedPlaneKeepsTheReflection)
{
    using T = TypeParam;
    const double tol = 4 * TestFixture::eps;
    const T d = this->run({{1, 0, 0}, {0, -1, 0}, {0, 0, 0}});
    EXPECT_BITEQ(d, T(0));
    EXPECT_TRUE(isBordered(this->q));
    EXPECT_TRUE(isBordered(this->s));
    // Q is diag(1, -1, 1) up to rounding: determinant -1, left uncorrected.
    const double diag[3] = {1, -1, 1};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(this->q[i][j], i == j ? diag[i] : 0.0, tol) << i << j;
            EXPECT_NEAR(this->s[i][j], i == j && i < 2 ? 1.0 : 0.0, tol) << i << j;
        }
    }
    EXPECT_NEAR(det3(this->q), -1, tol);
}

TYPED_TEST(Polar, RankTwoRotationReproducesTheBlock)
{
    using T = TypeParam;
    const double tol = 16 * TestFixture::eps;
    // Rows 0 and 1 independent, row 2 their sum: an exact zero determinant
    // in both precisions.
    const double block[3][3] = {{1, 2, 0}, {0, 1, 3}, {1, 3, 3}};
    const T d = this->run(block);
    EXPECT_BITEQ(d, T(0));
    EXPECT_TRUE(isOrthogonal(this->q, tol));
    EXPECT_NEAR(det3(this->q), 1, tol);
    EXPECT_TRUE(productNear(this->q, this->s, this->m, 8 * tol));
}

// Non-finite elements end the iteration after one pass, and the results are
// NaN rather than a hang or an out-of-range read.
TYPED_TEST(Polar, NonFiniteElementsStopAfterOnePass)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        this->run({{1, 0, 0}, {0, bad, 0}, {0, 0, 1}});
        EXPECT_EQ(this->passes, 1);
        EXPECT_TRUE(std::isnan(this->q[0][0]) || std::isnan(this->q[1][1]));
        EXPECT_TRUE(isBordered(this->q));
        EXPECT_TRUE(isBordered(this->s));
    }
}

// The tiny scaled identity: its float determinant rounds to zero and the
// singular path divides by zero lengths; in double it is an ordinary block.
TYPED_TEST(Polar, TinyScaledIdentity)
{
    using T = TypeParam;
    const T d = this->run({{1e-20, 0, 0}, {0, 1e-20, 0}, {0, 0, 1e-20}});
    if (std::is_same<T, float>::value) {
        EXPECT_BITEQ(d, T(0));
        EXPECT_TRUE(std::isnan(this->q[0][0]));
        EXPECT_TRUE(std::isnan(this->s[0][0]));
    } else {
        EXPECT_GT(d, 0);
        EXPECT_TRUE(isOrthogonal(this->q, 4 * TestFixture::eps));
        EXPECT_NEAR(this->s[0][0], 1e-20, 1e-20 * 4 * TestFixture::eps);
    }
}

// For random non-singular blocks over a wide range of scales and
// conditions: Q orthogonal with the sign of det M, S exactly symmetric, Q·S
// gives M back, and the pass bound is never what ends the iteration. The
// iteration stops once a pass changes the iterate by less than 1e-6 of its
// norm; the quadratic step after that leaves an error near 1e-12, which in
// double is far above the rounding, so the tolerance is the larger of the two.
TYPED_TEST(Polar, RandomBlocksFactorBack)
{
    using T = TypeParam;
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> u(-1, 1);
    std::uniform_int_distribution<int> exponent(-20, 20);
    const double tol = std::max(16 * TestFixture::eps, 1e-11);
    int mostPasses = 0;
    for (int n = 0; n < 2000; ++n) {
        double block[3][3];
        for (auto& row : block) {
            const double scale = std::ldexp(1.0, exponent(rng));
            for (double& e : row) e = u(rng) * scale;
        }
        const T d = this->run(block);
        mostPasses = std::max(mostPasses, this->passes);
        const double det = det3(this->m);
        if (std::fabs(det) < 1e-30) continue;
        SCOPED_TRACE(n);
        ASSERT_LT(this->passes, dec::maxPolarPasses);
        EXPECT_EQ(d < 0, det < 0);
        EXPECT_TRUE(isOrthogonal(this->q, tol));
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) EXPECT_BITEQ(this->s[i][j], this->s[j][i]);
        }
        // Relative to the largest element of M.
        double big = 0;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) big = std::max(big, std::fabs(double(this->m[i][j])));
        }
        EXPECT_TRUE(productNear(this->q, this->s, this->m, 4 * tol * big));
    }
    this->RecordProperty("most_passes", mostPasses);
}

// The bound on the passes: a bound at exactly the passes an input needs
// changes nothing, and a smaller one returns the factors of the last
// iterate (bordered, S symmetric) with the determinant of that pass.
TYPED_TEST(Polar, PassBoundKeepsConvergedResultsAndStopsEarlyOtherwise)
{
    using T = TypeParam;
    const double block[3][3] = {{2, 0.5, 0}, {0, 3, 0}, {1, 0, 4}};
    makeWork(this->m, block);
    int needed = 0;
    const T dFull = dec::polarDecompose(this->m, this->q, this->s, dec::maxPolarPasses, needed);
    ASSERT_GT(needed, 2);

    Work<T> q2;
    Work<T> s2;
    int passes = 0;
    const T dExact = dec::polarDecompose(this->m, q2, s2, needed, passes);
    EXPECT_EQ(passes, needed);
    EXPECT_BITEQ(dExact, dFull);
    EXPECT_TRUE(sameElements(q2, this->q));
    EXPECT_TRUE(sameElements(s2, this->s));

    const T dFirst = dec::polarDecompose(this->m, q2, s2, 1, passes);
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(dFirst, det3(this->m), 4 * TestFixture::eps * 24);
    EXPECT_TRUE(isBordered(q2));
    EXPECT_TRUE(isBordered(s2));
    EXPECT_FALSE(isOrthogonal(q2, 1e-3));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_BITEQ(s2[i][j], s2[j][i]);
    }
}

TYPED_TEST(Polar, SmallSteps)
{
    using T = TypeParam;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    Work<T> a;
    makeWork(a, {{1, -2, 3}, {-4, 5, -6}, {7, 8, -9}});
    EXPECT_BITEQ(dec::maxAbsColumnSum(a), T(18));
    EXPECT_BITEQ(dec::maxAbsRowSum(a), T(24));
    // The largest magnitude is -9 at [2][2]; a tie keeps the first in row
    // order; zeros and NaN never win.
    EXPECT_EQ(dec::columnOfLargestElement(a), 2);
    makeWork(a, {{0, 3, 0}, {-3, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(dec::columnOfLargestElement(a), 1);
    makeWork(a, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    a[1][2] = nan;
    EXPECT_EQ(dec::columnOfLargestElement(a), -1);
    // A NaN sum never becomes the norm.
    makeWork(a, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    a[0][0] = nan;
    EXPECT_BITEQ(dec::maxAbsColumnSum(a), T(1));

    // The cofactor matrix is det·M⁻ᵀ: row i of M dotted with row j of it
    // gives det when i = j and 0 otherwise.
    makeWork(a, {{2, 0, 1}, {1, 3, 0}, {0, 1, 4}});
    Work<T> adj;
    dec::cofactorMatrix(a, adj);
    const double det = det3(a);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_BITEQ(dec::dot3(a[i], adj[j]), T(i == j ? det : 0));
    }

    // The Householder reflection takes v onto the z axis, to -|v| for
    // v[2] >= 0 and to +|v| for v[2] < 0.
    for (const T z : {T(2), T(-2)}) {
        const T v[3] = {3, 0, z};
        T u[3];
        dec::householderVector(v, u);
        makeWork(a, {{3, 0, 0}, {0, 1, 0}, {double(z), 0, 1}});
        dec::reflectLeft(a, u);
        const double len = std::sqrt(13.0);
        EXPECT_NEAR(a[0][0], 0, 8 * TestFixture::eps);
        EXPECT_NEAR(a[2][0], z < 0 ? len : -len, 8 * TestFixture::eps);
        // A reflection applied twice is the identity.
        Work<T> b;
        makeWork(b, {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
        Work<T> original;
        std::memcpy(&original, &b, sizeof b);
        dec::reflectRight(b, u);
        dec::reflectRight(b, u);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(b[i][j], original[i][j], 64 * TestFixture::eps);
        }
    }
}

// Single precision rounds the Householder scale f = sqrt(2 / u.u) once, as a
// whole; rounding the quotient under the root as well would move the last
// bit of these reflection vectors.
TEST(PolarSingle, HouseholderScaleIsRoundedOnce)
{
    struct Case {
        float v[3];
        float u[3];
    };
    const Case cases[] = {
        {{2, -3, 1}, {0x1.e63854p-2f, -0x1.6caa4p-1f, 0x1.202fa4p+0f}},
        {{2, -2, -2}, {0x1.d6bbd2p-2f, -0x1.d6bbd2p-2f, -0x1.41846p+0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v[0] << ' ' << c.v[1] << ' ' << c.v[2]);
        float u[3];
        dec::householderVector(c.v, u);
        for (int i = 0; i < 3; ++i) EXPECT_BITEQ(u[i], c.u[i]) << i;
    }
}

} // namespace
