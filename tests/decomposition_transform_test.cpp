// decomposeTransform on both matrix classes: the public face of the
// decomposition kernel.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "MatrixBuilders.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"

namespace {

using testing_support::bitsOf;
using testing_support::sameComponents;

template <class M, class V, class R>
struct Kinds {
    using Mat = M;
    using Vec3 = V;
    using Rot = R;
    using T = typename V::value_type;
    using value_type = T;
};
using Both = ::testing::Types<Kinds<SbMat44f, SbVec3f, SbRotf>, Kinds<SbMat44d, SbVec3d, SbRotd>>;

template <class K>
class Decompose : public ::testing::Test {
protected:
    using Mat = typename K::Mat;
    using Vec3 = typename K::Vec3;
    using Rot = typename K::Rot;
    using T = typename K::T;
    static constexpr double eps = std::numeric_limits<T>::epsilon();

    struct Parts {
        Vec3 translation;
        Rot rotation;
        Vec3 scaleFactor;
        Rot scaleOrientation;
    };

    static Parts decompose(const Mat& m)
    {
        Parts p;
        m.decomposeTransform(p.translation, p.rotation, p.scaleFactor, p.scaleOrientation);
        return p;
    }
    static Parts decompose(const Mat& m, const Vec3& center)
    {
        Parts p;
        m.decomposeTransform(p.translation, p.rotation, p.scaleFactor, p.scaleOrientation, center);
        return p;
    }

    static Rot aboutZ(double degrees) { return Rot(Vec3(0, 0, 1), T(degrees * M_PI / 180)); }

    /// Largest element difference of the two matrices, relative to the
    /// largest element of a (at least 1).
    static double relativeDifference(const Mat& a, const Mat& b)
    {
        double big = 1;
        double worst = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                big = std::max(big, std::fabs(double(a[i][j])));
                const double d = std::fabs(double(a[i][j]) - b[i][j]);
                worst = std::isnan(d) ? HUGE_VAL : std::max(worst, d);
            }
        }
        return worst / big;
    }
};
TYPED_TEST_SUITE(Decompose, Both, testing_support::PrecisionName);

// The results for simple matrices. Rows marked exact are compared bit for
// bit (negative zeros included), the others within a few units of rounding.
TYPED_TEST(Decompose, TableOfResults)
{
    using Mat = typename TestFixture::Mat;
    using Vec3 = typename TestFixture::Vec3;
    using Rot = typename TestFixture::Rot;
    using T = typename TestFixture::T;
    const T h = T(std::sqrt(0.5));
    const T z = 0;
    struct Case {
        const char* name;
        Mat m;
        bool exact;
        Vec3 translation;
        Rot rotation;
        Vec3 scale;
        Rot orientation;
    };
    Mat stretch60;
    {
        Mat so;
        so.setRotate(TestFixture::aboutZ(60));
        Mat inverse;
        inverse.setRotate(TestFixture::aboutZ(60).inverse());
        Mat k;
        k.setScale(Vec3(1, 2, 3));
        stretch60 = inverse * k * so;
    }
    Mat projective = Mat::identity();
    projective[0][3] = projective[1][3] = projective[2][3] = 9;
    projective[3][3] = 5;
    // The half turn about x with negative zeros, as the sign correction
    // leaves it.
    const Rot halfTurn(1, -z, -z, 0);
    const Case cases[] = {
        {"identity", Mat::identity(), true, Vec3(0, 0, 0), Rot(), Vec3(1, 1, 1), Rot()},
        {"diag(2, 3, 4) moved", Mat(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1), true, Vec3(5, 6, 7), Rot(),
         Vec3(2, 3, 4), Rot()},
        {"90 degrees about z", Mat(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), false, Vec3(0, 0, 0),
         Rot(0, 0, h, h), Vec3(1, 1, 1), Rot()},
        {"diag(-1, 1, 1)", Mat(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), true, Vec3(0, 0, 0), halfTurn,
         Vec3(-1, -1, -1), Rot()},
        {"diag(-2, -2, -2)", Mat(-2, 0, 0, 0, 0, -2, 0, 0, 0, 0, -2, 0, 0, 0, 0, 1), true, Vec3(0, 0, 0), Rot(),
         Vec3(-2, -2, -2), Rot()},
        {"diag(2, 0, 0)", Mat(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), true, Vec3(0, 0, 0), Rot(),
         Vec3(2, 0, 0), Rot()},
        {"diag(-2, 0, 0)", Mat(-2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), true, Vec3(0, 0, 0), Rot(),
         Vec3(-2, 0, 0), Rot()},
        {"zero block", Mat(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), true, Vec3(0, 0, 0), Rot(), Vec3(0, 0, 0),
         Rot()},
        {"stretch along axes turned by 60 degrees", stretch60, false, Vec3(0, 0, 0), Rot(), Vec3(2, 1, 3),
         TestFixture::aboutZ(-30)},
        {"projective column ignored", projective, true, Vec3(0, 0, 0), Rot(), Vec3(1, 1, 1), Rot()},
    };
    const double tol = 16 * TestFixture::eps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = TestFixture::decompose(c.m);
        if (c.exact) {
            EXPECT_TRUE(sameComponents(p.translation, c.translation, 3));
            EXPECT_TRUE(sameComponents(p.rotation.get(), c.rotation.get(), 4));
            EXPECT_TRUE(sameComponents(p.scaleFactor, c.scale, 3));
            EXPECT_TRUE(sameComponents(p.scaleOrientation.get(), c.orientation.get(), 4));
        } else {
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(p.translation[i], c.translation[i], tol) << i;
                EXPECT_NEAR(p.scaleFactor[i], c.scale[i], 4 * tol) << i;
            }
            EXPECT_TRUE(p.rotation.equals(c.rotation, T(tol * tol)));
            EXPECT_TRUE(p.scaleOrientation.equals(c.orientation, T(tol * tol)));
        }
    }
}

// A scale by 2 about the point (1, 1, 1): without a center its fixed point
// shows up as a translation, with that center as none.
TYPED_TEST(Decompose, Center)
{
    using Mat = typename TestFixture::Mat;
    using Vec3 = typename TestFixture::Vec3;
    const Mat m(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, -1, -1, -1, 1);
    const auto plain = TestFixture::decompose(m);
    EXPECT_TRUE(sameComponents(plain.translation, Vec3(-1, -1, -1), 3));
    EXPECT_TRUE(sameComponents(plain.scaleFactor, Vec3(2, 2, 2), 3));
    const auto centered = TestFixture::decompose(m, Vec3(1, 1, 1));
    EXPECT_TRUE(sameComponents(centered.translation, Vec3(0, 0, 0), 3));
    EXPECT_TRUE(sameComponents(centered.scaleFactor, Vec3(2, 2, 2), 3));
    // A zero center changes nothing.
    const auto origin = TestFixture::decompose(m, Vec3(0, 0, 0));
    EXPECT_TRUE(sameComponents(origin.translation, plain.translation, 3));
    EXPECT_TRUE(sameComponents(origin.scaleFactor, plain.scaleFactor, 3));
}

TYPED_TEST(Decompose, NaNStaysWhereItEnters)
{
    using Mat = typename TestFixture::Mat;
    using Rot = typename TestFixture::Rot;
    using T = typename TestFixture::T;
    const T nan = std::numeric_limits<T>::quiet_NaN();

    Mat m = Mat::identity();
    m[2][0] = nan;
    m[3][1] = 3;
    auto p = TestFixture::decompose(m);
    EXPECT_TRUE(std::isnan(p.rotation.get()[0]) || std::isnan(p.rotation.get()[3]));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(p.scaleFactor[i])) << i;
    EXPECT_TRUE(p.scaleOrientation == Rot());
    EXPECT_BITEQ(p.translation[1], T(3));

    m = Mat::identity();
    m[3][1] = nan;
    p = TestFixture::decompose(m);
    EXPECT_TRUE(std::isnan(p.translation[1]));
    EXPECT_TRUE(p.rotation == Rot());
    EXPECT_TRUE(p.scaleOrientation == Rot());
    EXPECT_TRUE(sameComponents(p.scaleFactor, typename TestFixture::Vec3(1, 1, 1), 3));
}

// Compose, decompose, compose again: the matrix comes back. Random
// translations, rotations, scale orientations and scale factors of either
// sign, with factor magnitudes within a factor 4 of each other, with and
// without a center. The tolerance is relative to the largest element: in
// float a small multiple of the rounding; in double it is set by the polar
// iteration, which stops once a pass changes its iterate by less than 1e-6
// of the norm, leaving an error of the order of the square of that.
TYPED_TEST(Decompose, ComposeOfDecomposeGivesTheMatrixBack)
{
    using Mat = typename TestFixture::Mat;
    using Vec3 = typename TestFixture::Vec3;
    using Rot = typename TestFixture::Rot;
    using T = typename TestFixture::T;
    const double tol = std::max(32 * TestFixture::eps, 1e-11);
    std::mt19937_64 rng(1213);
    std::uniform_real_distribution<double> uni(-1, 1);
    std::uniform_real_distribution<double> magnitude(0.5, 2);
    std::normal_distribution<double> normal;
    std::bernoulli_distribution negative(0.5);
    const auto randomRot = [&] { return Rot(T(normal(rng)), T(normal(rng)), T(normal(rng)), T(normal(rng))); };
    const auto factor = [&] { return T((negative(rng) ? -1 : 1) * magnitude(rng)); };
    double worst = 0;
    for (int n = 0; n < 2000; ++n) {
        SCOPED_TRACE(n);
        const Vec3 t(T(10 * uni(rng)), T(10 * uni(rng)), T(10 * uni(rng)));
        const Rot r = randomRot();
        const Vec3 s(factor(), factor(), factor());
        const Rot so = randomRot();
        const bool withCenter = n % 2 == 1;
        const Vec3 center(T(5 * uni(rng)), T(5 * uni(rng)), T(5 * uni(rng)));

        Mat m;
        Mat back;
        if (withCenter) {
            m.composeTransform(t, r, s, so, center);
            const auto p = TestFixture::decompose(m, center);
            back.composeTransform(p.translation, p.rotation, p.scaleFactor, p.scaleOrientation, center);
        } else {
            m.composeTransform(t, r, s, so);
            const auto p = TestFixture::decompose(m);
            back.composeTransform(p.translation, p.rotation, p.scaleFactor, p.scaleOrientation);
        }
        const double difference = TestFixture::relativeDifference(m, back);
        worst = std::max(worst, difference);
        EXPECT_LE(difference, tol) << (withCenter ? "with" : "without") << " center";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", worst);
    this->RecordProperty("worst_relative_difference", text);
}

// Many threads decompose at once, in a fresh process so that the first use
// of the kernel's constant rotations happens under contention; every thread
// must get the bits a single thread gets.
template <class K>
int decomposeFromManyThreads()
{
    using Mat = typename K::Mat;
    using Vec3 = typename K::Vec3;
    using Rot = typename K::Rot;
    using T = typename K::T;
    constexpr int threads = 8;
    constexpr int matrices = 64;
    std::vector<Mat> input(matrices);
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> uni(-2, 2);
    for (Mat& m : input) {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) m[i][j] = T(uni(rng));
        }
    }
    // Every third matrix has two equal stretch factors, every other one
    // three distinct ones, so both canonical paths read the constants.
    for (int n = 0; n < matrices; n += 3) {
        Mat so;
        so.setRotate(Rot(T(uni(rng)), T(uni(rng)), T(uni(rng)), T(uni(rng))));
        Mat inverse = so.transpose();
        Mat k;
        k.setScale(Vec3(2, 2, 3));
        input[n] = inverse * k * so;
    }
    struct Result {
        T values[14];
    };
    const auto run = [](const Mat& m, Result& out) {
        Vec3 t;
        Vec3 s;
        Rot r;
        Rot so;
        m.decomposeTransform(t, r, s, so, Vec3(1, 2, 3));
        for (int i = 0; i < 3; ++i) {
            out.values[i] = t[i];
            out.values[3 + i] = s[i];
        }
        for (int i = 0; i < 4; ++i) {
            out.values[6 + i] = r.get()[i];
            out.values[10 + i] = so.get()[i];
        }
    };
    std::vector<std::vector<Result>> results(threads, std::vector<Result>(matrices));
    std::atomic<int> ready{0};
    std::vector<std::thread> pool;
    for (int w = 0; w < threads; ++w) {
        pool.emplace_back([&, w] {
            ready.fetch_add(1);
            while (ready.load() < threads) std::this_thread::yield();
            for (int n = 0; n < matrices; ++n) run(input[n], results[w][n]);
        });
    }
    for (auto& thread : pool) thread.join();
    int mismatches = 0;
    for (int n = 0; n < matrices; ++n) {
        Result alone;
        run(input[n], alone);
        for (int w = 0; w < threads; ++w) {
            for (int i = 0; i < 14; ++i) mismatches += bitsOf(results[w][n].values[i]) != bitsOf(alone.values[i]);
        }
    }
    return mismatches;
}

TYPED_TEST(Decompose, ManyThreadsAtOnce)
{
#if GTEST_HAS_DEATH_TEST
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(decomposeFromManyThreads<TypeParam>() == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
#else
    // WebAssembly, for one: no child processes to run it in.
    GTEST_SKIP() << "needs death tests (a child process)";
#endif
}

// Generic matrices through the whole kernel, bit for bit in both precisions:
// a full scaled Newton iteration, a rank-2 block on the singular path, and a
// reflection with two equal factors. The float and double results differ, so
// each case carries both.
TYPED_TEST(Decompose, GenericMatricesBitForBit)
{
    using Mat = typename TestFixture::Mat;
    using T = typename TestFixture::T;
    struct Parts {
        double rotation[4];
        double scale[3];
        double orientation[4];
    };
    struct Case {
        const char* name;
        double m[4][4];
        Parts single;
        Parts twin;
    };
    const Case cases[] = {
        {"general, positive determinant",
         {{1, 2, 0.5, 0}, {-3, 1, 2, 0}, {0.25, -1, 4, 0}, {5, -6, 7, 1}},
         {{0x1.a19e62p-3, 0x1.239436p-7, 0x1.113610p-1, 0x1.a43666p-1},
          {0x1.250c2ep+1, 0x1.822ea6p+1, 0x1.2bf894p+2},
          {-0x1.4e1d38p-2, 0x1.8c21a4p-7, 0x1.1648bcp-6, 0x1.e3dc8ep-1}},
         {{0x1.a19e641dad0d4p-3, 0x1.2394326d09ad3p-7, 0x1.113611bb82ff1p-1, 0x1.a436662fc6a89p-1},
          {0x1.250c2ec15cdb4p+1, 0x1.822ea53b32e30p+1, 0x1.2bf893b52550ep+2},
          {-0x1.4e1d357ad54c4p-2, 0x1.8c21b0a87faebp-7, 0x1.1648bbdbcee93p-6, 0x1.e3dc8ee6b4b55p-1}}},
        {"rank 2",
         {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {0, 0, 0, 1}},
         {{-0x1.6a09e6p-25, 0x1.6a09e6p-24, 0x1.3cc8aap-24, 0x1.6a09e6p-1},
          {0x1.1180acp+0, -0x1.eaaaacp-22, 0x1.0d91d4p+4},
          {-0x1.fa3ac2p-3, 0x1.488634p-3, 0x1.668fc0p-3, 0x1.e0fc1ap-1}},
         {{0x1.6a09e667f3bcdp-54, 0x1.6a09e667f3bcdp-54, 0x1.6a09e667f3bcdp-55, 0x1.6a09e667f3bccp-1},
          {0x1.1180aa1d0e4d3p+0, -0x1.f039043efb6e2p-54, 0x1.0d91d4d231b21p+4},
          {-0x1.fa3ac4e6e25a3p-3, 0x1.488636ecb784fp-3, 0x1.668fafb5768c8p-3, 0x1.e0fc186a614d8p-1}}},
        {"reflection with two equal factors",
         {{0, 2, 1, 0}, {0, 1, 2, 0}, {-3, 0, 0, 0}, {1, 1, 1, 1}},
         {{0.5, -0.5, 0.5, -0.5}, {-1, -3, -3}, {0, 0, -0x1.87de2ap-2, 0x1.d906bep-1}},
         {{0.5, -0.5, 0.5, -0.5}, {-3, -1, -3}, {0, 0, 0x1.87de2a6aea963p-2, 0x1.d906bcf328d46p-1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mat m = testing_support::fromRows<Mat>(c.m);
        const Parts& want = std::is_same<T, float>::value ? c.single : c.twin;
        const auto p = TestFixture::decompose(m);
        for (int i = 0; i < 3; ++i) EXPECT_BITEQ(p.translation[i], T(c.m[3][i])) << i;
        for (int i = 0; i < 4; ++i) EXPECT_BITEQ(p.rotation.get()[i], T(want.rotation[i])) << i;
        for (int i = 0; i < 3; ++i) EXPECT_BITEQ(p.scaleFactor[i], T(want.scale[i])) << i;
        for (int i = 0; i < 4; ++i) EXPECT_BITEQ(p.scaleOrientation.get()[i], T(want.orientation[i])) << i;
    }
}

} // namespace
