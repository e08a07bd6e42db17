// Jacobi diagonalisation of the symmetric stretch, S = U·diag(k)·Uᵀ.
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "DecompositionSupport.h"
#include "TypedTests.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/decomposition/Jacobi.h"

namespace {

namespace dec = geometry::decomposition;
using testing_support::isBordered;
using testing_support::isOrthogonal;
using testing_support::makeWork;
using testing_support::sameComponents;
using testing_support::sameElements;
using testing_support::Work;

template <class T>
class Spectral : public ::testing::Test {
protected:
    using Vec4 = typename geometry::detail::Family<T>::Vec4;
    static constexpr double eps = std::numeric_limits<T>::epsilon();

    /// max |(U·diag(k)·Uᵀ − S)[i][j]| over the block.
    static double residual(const Work<T>& s, const Work<T>& u, const Vec4& k)
    {
        double worst = 0;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                double sum = 0;
                for (int n = 0; n < 3; ++n) sum += double(u[i][n]) * k[n] * u[j][n];
                worst = std::max(worst, std::fabs(sum - s[i][j]));
            }
        }
        return worst;
    }
};
TYPED_TEST_SUITE(Spectral, testing_support::Precisions, testing_support::PrecisionName);

// Blocks with nothing to rotate: already diagonal, or with the only non-zero
// off-diagonal element NaN, which is never rotated (all sweeps run, since
// the off-diagonal sum is NaN). U stays the identity, k is the diagonal.
TYPED_TEST(Spectral, NothingToRotate)
{
    using T = TypeParam;
    using Vec4 = typename TestFixture::Vec4;
    Work<T> identity;
    makeWork(identity, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    dec::border(identity);
    for (const double off : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(off);
        Work<T> s;
        Work<T> u;
        makeWork(s, {{2, off, 0}, {off, 3, 0}, {0, 0, 4}});
        const Vec4 k = dec::spectralDecompose(s, u);
        EXPECT_TRUE(sameComponents(k, Vec4(2, 3, 4, 1), 4));
        EXPECT_TRUE(sameElements(u, identity));
    }
}

// One rotation of the plane of axes 0 and 1 does all the work; the
// eigenvalues come out in the order of U's columns, the largest in the
// middle.
TYPED_TEST(Spectral, OnePlaneRotation)
{
    using T = TypeParam;
    using Vec4 = typename TestFixture::Vec4;
    Work<T> s;
    Work<T> u;
    makeWork(s, {{2, 1, 0}, {1, 2, 0}, {0, 0, 1}});
    const Vec4 k = dec::spectralDecompose(s, u);
    EXPECT_TRUE(sameComponents(k, Vec4(1, 3, 1, 1), 4));
    EXPECT_TRUE(isBordered(u));
    const double c = std::sqrt(0.5);
    const double want[3][3] = {{c, c, 0}, {-c, c, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (std::is_same<T, float>::value) {
                EXPECT_BITEQ(u[i][j], static_cast<T>(want[i][j]));
            } else {
                EXPECT_NEAR(u[i][j], want[i][j], 2 * TestFixture::eps);
            }
        }
    }
}

// Random symmetric blocks, including ones whose off-diagonal elements are
// negligible beside the gaps of the diagonal (the t = offDiag / gap branch):
// U is orthogonal and U·diag(k)·Uᵀ gives S back.
TYPED_TEST(Spectral, RandomSymmetricBlocksFactorBack)
{
    using T = TypeParam;
    using Vec4 = typename TestFixture::Vec4;
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> uni(-1, 1);
    for (int n = 0; n < 2000; ++n) {
        SCOPED_TRACE(n);
        const double offScale = n % 2 ? 1.0 : 1e-12;
        double block[3][3];
        for (int i = 0; i < 3; ++i) {
            block[i][i] = (i + 1) * (2 + uni(rng));
            for (int j = 0; j < i; ++j) block[i][j] = block[j][i] = offScale * uni(rng);
        }
        Work<T> s;
        Work<T> u;
        makeWork(s, block);
        const Vec4 k = dec::spectralDecompose(s, u);
        EXPECT_BITEQ(k[3], T(1));
        EXPECT_TRUE(isBordered(u));
        EXPECT_TRUE(isOrthogonal(u, 16 * TestFixture::eps));
        EXPECT_LE(TestFixture::residual(s, u, k), 64 * TestFixture::eps);
    }
}

} // namespace
