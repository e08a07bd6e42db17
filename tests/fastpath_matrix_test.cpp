// The vectorised matrix operations against a plain scalar statement of the
// rounding rules, bit for bit: products, vector transforms, det3 and both
// inversion paths, on random values mixed with NaN, infinities, signed zeros,
// denormals, the identity and its near misses, ties and singular matrices.
// The model below is written one element at a time from the rules (each
// stored value is a double expression rounded once, terms in the written
// order) and shares no code with the library.
#include <gtest/gtest.h>
#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/Mat44Dispatch.h"
#include "geometry/detail/Mat44InverseKernels.h"

namespace {

using testing_support::bitsOf;
using testing_support::describe;

// ---- the model --------------------------------------------------------------

template <class T>
using Arr = T[4][4];

template <class T>
bool modelIsIdentity(const Arr<T>& m)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const T want = i == j ? T(1) : T(0);
            if (bitsOf(m[i][j]) != bitsOf(want)) return false;
        }
    }
    return true;
}

template <class T>
void modelProduct(const Arr<T>& a, const Arr<T>& b, Arr<T>& out, bool shortcut = true)
{
    if (shortcut && modelIsIdentity(b)) {
        std::memcpy(out, a, sizeof out);
        return;
    }
    if (shortcut && modelIsIdentity(a)) {
        std::memcpy(out, b, sizeof out);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double s = double(a[i][0]) * b[0][j];
            s = s + double(a[i][1]) * b[1][j];
            s = s + double(a[i][2]) * b[2][j];
            s = s + double(a[i][3]) * b[3][j];
            out[i][j] = static_cast<T>(s);
        }
    }
}

// transformPoint (column = false) and transformPointColumn (column = true).
template <class T>
void modelPoint(const Arr<T>& m, const T (&s)[3], T (&dst)[3], bool column, bool shortcut = true)
{
    if (shortcut && modelIsIdentity(m)) {
        std::memcpy(dst, s, sizeof dst);
        return;
    }
    auto e = [&](int r, int c) { return column ? m[c][r] : m[r][c]; };
    const T w = static_cast<T>(double(s[0]) * e(0, 3) + double(s[1]) * e(1, 3) + double(s[2]) * e(2, 3) + e(3, 3));
    for (int j = 0; j < 3; ++j) {
        const double n = double(s[0]) * e(0, j) + double(s[1]) * e(1, j) + double(s[2]) * e(2, j) + e(3, j);
        dst[j] = static_cast<T>(n / w);
    }
}

template <class T>
void modelDirection(const Arr<T>& m, const T (&s)[3], T (&dst)[3], bool shortcut = true)
{
    if (shortcut && modelIsIdentity(m)) {
        std::memcpy(dst, s, sizeof dst);
        return;
    }
    for (int j = 0; j < 3; ++j)
        dst[j] = static_cast<T>(double(s[0]) * m[0][j] + double(s[1]) * m[1][j] + double(s[2]) * m[2][j]);
}

template <class T>
void modelVec4(const Arr<T>& m, const T (&s)[4], T (&dst)[4])
{
    if (modelIsIdentity(m)) {
        std::memcpy(dst, s, sizeof dst);
        return;
    }
    for (int j = 0; j < 4; ++j) {
        dst[j] = static_cast<T>(double(s[0]) * m[0][j] + double(s[1]) * m[1][j] + double(s[2]) * m[2][j] +
                                double(s[3]) * m[3][j]);
    }
}

template <class T>
T modelDet3(const Arr<T>& m)
{
    const T k1 = static_cast<T>(double(m[1][1]) * m[2][2] - double(m[2][1]) * m[1][2]);
    const T k2 = static_cast<T>(-(double(m[0][1]) * m[2][2] - double(m[2][1]) * m[0][2]));
    const T k3 = static_cast<T>(double(m[0][1]) * m[1][2] - double(m[1][1]) * m[0][2]);
    return static_cast<T>(double(m[0][0]) * k1 + double(m[1][0]) * k2 + double(m[2][0]) * k3);
}

// The inverse as documented: identity copied; affine through the adjugate of
// the block with the relative singularity test; otherwise Gauss-Jordan with
// scaled partial pivoting. Returns false (out = m) when singular.
template <class T>
bool modelInverse(const Arr<T>& m, Arr<T>& out)
{
    if (modelIsIdentity(m)) {
        std::memcpy(out, m, sizeof out);
        return true;
    }
    const double eps = std::numeric_limits<T>::epsilon();
    if (m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1) {
        const T terms[6] = {
            static_cast<T>(double(m[0][0]) * m[1][1] * m[2][2]),  static_cast<T>(double(m[0][1]) * m[1][2] * m[2][0]),
            static_cast<T>(double(m[0][2]) * m[1][0] * m[2][1]),  static_cast<T>(-double(m[0][2]) * m[1][1] * m[2][0]),
            static_cast<T>(-double(m[0][1]) * m[1][0] * m[2][2]), static_cast<T>(-double(m[0][0]) * m[1][2] * m[2][1])};
        T pos = 0;
        T neg = 0;
        for (const T t : terms) {
            if (t >= 0) {
                pos = static_cast<T>(double(pos) + t);
            } else {
                neg = static_cast<T>(double(neg) + t);
            }
        }
        const T det = static_cast<T>(double(pos) + neg);
        const T q = static_cast<T>(double(det) / (double(pos) - neg));
        if (det == 0 || std::fabs(double(q)) < eps) {
            std::memcpy(out, m, sizeof out);
            return false;
        }
        const T d = static_cast<T>(1.0 / det);
        auto adj = [&](int r0, int c0, int r1, int c1) {
            return double(m[r0][c0]) * m[r1][c1] - double(m[r0][c1]) * m[r1][c0];
        };
        out[0][0] = static_cast<T>(adj(1, 1, 2, 2) * d);
        out[1][0] = static_cast<T>(-adj(1, 0, 2, 2) * d);
        out[2][0] = static_cast<T>(adj(1, 0, 2, 1) * d);
        out[0][1] = static_cast<T>(-adj(0, 1, 2, 2) * d);
        out[1][1] = static_cast<T>(adj(0, 0, 2, 2) * d);
        out[2][1] = static_cast<T>(-adj(0, 0, 2, 1) * d);
        out[0][2] = static_cast<T>(adj(0, 1, 1, 2) * d);
        out[1][2] = static_cast<T>(-adj(0, 0, 1, 2) * d);
        out[2][2] = static_cast<T>(adj(0, 0, 1, 1) * d);
        for (int j = 0; j < 3; ++j) {
            out[3][j] = static_cast<T>(
                -(double(m[3][0]) * out[0][j] + double(m[3][1]) * out[1][j] + double(m[3][2]) * out[2][j]));
        }
        out[0][3] = out[1][3] = out[2][3] = 0;
        out[3][3] = 1;
        return true;
    }
    Arr<T> a;
    std::memcpy(a, m, sizeof a);
    auto magnitude = [](T x) { return x < 0 ? static_cast<T>(-double(x)) : x; };
    int p[4];
    for (int i = 0; i < 4; ++i) {
        T max = 0;
        p[i] = -1;
        for (int j = i; j < 4; ++j) {
            T s = 0;
            for (int k = i; k < 4; ++k) s = static_cast<T>(double(s) + magnitude(a[j][k]));
            if (!(s > 0)) continue;
            const T ratio = static_cast<T>(double(magnitude(a[j][i])) / s);
            if (ratio > max) {
                max = ratio;
                p[i] = j;
            }
        }
        if (p[i] < 0) {
            std::memcpy(out, m, sizeof out);
            return false;
        }
        for (int k = 0; k < 4; ++k) std::swap(a[i][k], a[p[i]][k]);
        const T inv = static_cast<T>(1.0 / a[i][i]);
        for (int k = 0; k < 4; ++k) {
            if (k != i) a[i][k] = static_cast<T>(-double(a[i][k]) * inv);
        }
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            for (int k = 0; k < 4; ++k) {
                if (k != i) a[j][k] = static_cast<T>(double(a[j][i]) * a[i][k] + a[j][k]);
            }
            a[j][i] = static_cast<T>(double(a[j][i]) * inv);
        }
        a[i][i] = inv;
    }
    for (int i = 2; i >= 0; --i) {
        for (int k = 0; k < 4; ++k) std::swap(a[k][i], a[k][p[i]]);
    }
    std::memcpy(out, a, sizeof out);
    return true;
}

// ---- inputs -------------------------------------------------------------------

template <class T>
T special(std::mt19937& rng)
{
    const T values[] = {std::numeric_limits<T>::quiet_NaN(),
                        std::numeric_limits<T>::infinity(),
                        -std::numeric_limits<T>::infinity(),
                        T(0),
                        -T(0),
                        std::numeric_limits<T>::denorm_min(),
                        -std::numeric_limits<T>::denorm_min() * 7,
                        std::numeric_limits<T>::min() / 3,
                        std::numeric_limits<T>::max(),
                        T(1),
                        T(-1)};
    return values[std::uniform_int_distribution<int>(0, 10)(rng)];
}

// Mostly ordinary values of assorted magnitudes; now and then a special one.
template <class T>
T element(std::mt19937& rng, int specialOdds)
{
    if (std::uniform_int_distribution<int>(0, specialOdds)(rng) == 0) return special<T>(rng);
    const double mantissa = std::uniform_real_distribution<double>(-1, 1)(rng);
    return static_cast<T>(std::ldexp(mantissa, std::uniform_int_distribution<int>(-8, 8)(rng)));
}

template <class T>
struct Types;
template <>
struct Types<float> {
    using Mat = SbMat44f;
    using Vec3 = SbVec3f;
    using Vec4 = SbVec4f;
};
template <>
struct Types<double> {
    using Mat = SbMat44d;
    using Vec3 = SbVec3d;
    using Vec4 = SbVec4d;
};

template <class M>
M fromArray(const Arr<typename M::value_type>& a)
{
    M m;
    std::memcpy(m.get(), a, sizeof a);
    return m;
}

// A varied set of matrices: random (projective), affine, the identity and
// its near misses, ties, singular and near-singular, each kind with and
// without special values.
template <class M>
std::vector<M> matrixCases()
{
    using T = typename M::value_type;
    std::mt19937 rng(20240611);
    std::vector<M> out;
    auto randomArray = [&](int odds, Arr<T>& a) {
        for (auto& row : a)
            for (T& e : row) e = element<T>(rng, odds);
    };
    for (int n = 0; n < 400; ++n) {
        Arr<T> a;
        const int odds = n % 4 == 0 ? 6 : 1000;
        randomArray(odds, a);
        switch (n % 8) {
        case 1: // affine
        case 2:
            a[0][3] = a[1][3] = a[2][3] = 0;
            a[3][3] = 1;
            break;
        case 3: { // the identity, or one element off by one unit in the last place or by sign
            std::memcpy(a, geometry::detail::IdentityMatrix<T>::value, sizeof a);
            const int i = n / 8 % 4;
            const int j = n / 32 % 4;
            if (n % 16 == 3) {
                a[i][j] = std::nextafter(a[i][j], T(2));
            } else if (n % 32 == 11) {
                a[i][j] = -a[i][j];
            }
            break;
        }
        case 4: // a repeated row (singular), in a projective or an affine matrix
            std::memcpy(a[2], a[n / 8 % 2], sizeof a[2]);
            if (n % 16 == 4) {
                a[0][3] = a[1][3] = a[2][3] = 0;
                a[3][3] = 1;
            }
            break;
        case 5: // rows tying for the pivot: the same magnitudes, signs changed
            for (int k = 0; k < 4; ++k) a[1][k] = -a[0][k];
            if (n % 16 == 5) a[3][0] = a[0][0];
            break;
        case 6: // near-singular: row 3 is row 0 plus a last-place change
            std::memcpy(a[3], a[0], sizeof a[3]);
            a[3][1] = std::nextafter(a[3][1], T(0));
            break;
        default:
            break;
        }
        out.push_back(fromArray<M>(a));
    }
    return out;
}

// Bit for bit, except that any NaN matches any NaN: the rules fix values,
// signed zeros included, but not which operand's NaN payload or sign comes
// through, which compilers change by commuting the operands of + and ×.
template <class T>
::testing::AssertionResult sameArray(const T* got, const T* want, int n)
{
    for (int k = 0; k < n; ++k) {
        if (std::isnan(got[k]) && std::isnan(want[k])) continue;
        if (bitsOf(got[k]) != bitsOf(want[k])) {
            return ::testing::AssertionFailure()
                   << "element " << k << ": got " << describe(got[k]) << ", model " << describe(want[k]);
        }
    }
    return ::testing::AssertionSuccess();
}

// a*b, a.multiplyRight(b) and b.multiplyLeft(a) against the model's product.
template <class M>
::testing::AssertionResult publicProductsMatch(const M& a, const M& b)
{
    Arr<typename M::value_type> want;
    modelProduct(a.get(), b.get(), want);
    M got = a * b;
    if (auto same = sameArray(&got[0][0], &want[0][0], 16); !same) return same << " (a*b)";
    got = a;
    got.multiplyRight(b);
    if (auto same = sameArray(&got[0][0], &want[0][0], 16); !same) return same << " (multiplyRight)";
    got = b;
    got.multiplyLeft(a);
    if (auto same = sameArray(&got[0][0], &want[0][0], 16); !same) return same << " (multiplyLeft)";
    return ::testing::AssertionSuccess();
}

template <class M>
class FastPathMatrix : public ::testing::Test {
};
using Matrices = ::testing::Types<SbMat44f, SbMat44d>;
TYPED_TEST_SUITE(FastPathMatrix, Matrices, testing_support::PrecisionName);

TYPED_TEST(FastPathMatrix, ProductsMatchTheModel)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const auto cases = matrixCases<M>();
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const M& a = cases[n];
        const M& b = cases[(n * 7 + 3) % cases.size()];
        Arr<T> want;
        modelProduct(a.get(), b.get(), want);
        const M product = a * b;
        ASSERT_TRUE(sameArray(&product[0][0], &want[0][0], 16)) << "a*b, case " << n;
        M right = a;
        right.multiplyRight(b);
        ASSERT_TRUE(sameArray(&right[0][0], &want[0][0], 16)) << "multiplyRight, case " << n;
        M left = b;
        left.multiplyLeft(a);
        ASSERT_TRUE(sameArray(&left[0][0], &want[0][0], 16)) << "multiplyLeft, case " << n;
        // In place with itself: the square.
        Arr<T> square;
        modelProduct(a.get(), a.get(), square);
        M self = a;
        self *= self;
        ASSERT_TRUE(sameArray(&self[0][0], &square[0][0], 16)) << "square, case " << n;
        self = a;
        self.multiplyLeft(self);
        ASSERT_TRUE(sameArray(&self[0][0], &square[0][0], 16)) << "square from the left, case " << n;
    }
}

TYPED_TEST(FastPathMatrix, VectorTransformsMatchTheModel)
{
    using M = TypeParam;
    using T = typename M::value_type;
    using Vec3 = typename Types<T>::Vec3;
    using Vec4 = typename Types<T>::Vec4;
    std::mt19937 rng(7);
    const auto cases = matrixCases<M>();
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const M& m = cases[n];
        for (int trial = 0; trial < 4; ++trial) {
            const int odds = trial == 0 ? 3 : 1000;
            const T s[4] = {element<T>(rng, odds), element<T>(rng, odds), element<T>(rng, odds), element<T>(rng, odds)};
            T want[4];
            T want3[3];
            const T s3[3] = {s[0], s[1], s[2]};
            Vec3 v(s[0], s[1], s[2]);
            Vec3 got;

            modelPoint(m.get(), s3, want3, false);
            m.transformPoint(v, got);
            ASSERT_TRUE(sameArray(&got[0], want3, 3)) << "transformPoint, case " << n;
            Vec3 inPlace = v;
            m.transformPoint(inPlace, inPlace);
            ASSERT_TRUE(sameArray(&inPlace[0], want3, 3)) << "transformPoint in place, case " << n;

            modelPoint(m.get(), s3, want3, true);
            m.transformPointColumn(v, got);
            ASSERT_TRUE(sameArray(&got[0], want3, 3)) << "transformPointColumn, case " << n;

            modelDirection(m.get(), s3, want3);
            m.transformDirection(v, got);
            ASSERT_TRUE(sameArray(&got[0], want3, 3)) << "transformDirection, case " << n;
            inPlace = v;
            m.transformDirection(inPlace, inPlace);
            ASSERT_TRUE(sameArray(&inPlace[0], want3, 3)) << "transformDirection in place, case " << n;

            modelVec4(m.get(), s, want);
            Vec4 v4(s[0], s[1], s[2], s[3]);
            m.transformVec4(v4, v4);
            ASSERT_TRUE(sameArray(&v4[0], want, 4)) << "transformVec4 in place, case " << n;
        }
    }
}

TYPED_TEST(FastPathMatrix, Det3MatchesTheModel)
{
    using M = TypeParam;
    for (const M& m : matrixCases<M>()) {
        const auto want = modelDet3(m.get());
        const auto got = m.det3();
        ASSERT_TRUE(sameArray(&got, &want, 1));
    }
}

// det3 in a constant expression takes the general form; it must give the
// bits of the run-time kernels.
TYPED_TEST(FastPathMatrix, Det3SameInConstantExpressions)
{
    using M = TypeParam;
    using T = typename M::value_type;
    static constexpr M m(T(0.1), T(3), T(-7), 0, T(1e-3), T(5.5), T(2), 0, T(-4), T(0.3), T(9), 0, 1, 2, 3, 1);
    constexpr T atCompileTime = m.det3();
    const T atRunTime = m.det3();
    EXPECT_TRUE(sameArray(&atRunTime, &atCompileTime, 1));
    const T want = modelDet3(m.get());
    EXPECT_TRUE(sameArray(&atRunTime, &want, 1));
}

// Where the three terms are zeros, the sign of the result is the sign of the
// middle cofactor's zero: k2 is the negated difference, -(+0) = -0, which the
// same difference taken the other way round (+0) would not give. Row 0 is
// (-0, 1, 1), row 2 (0, 1, 1), so that p0 and p2 are -0; m10 = ±1 decides p1.
TYPED_TEST(FastPathMatrix, Det3KeepsTheSignOfAZeroCofactor)
{
    using M = TypeParam;
    using T = typename M::value_type;
    struct Case {
        T m10;
        T want;
    };
    const Case cases[] = {{T(1), -T(0)}, {T(-1), T(0)}};
    for (const Case& c : cases) {
        const M m(-T(0), 1, 1, 0, c.m10, 2, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1);
        const T model = modelDet3(m.get());
        ASSERT_TRUE(sameArray(&model, &c.want, 1)) << "the model, m10 = " << c.m10;
        const T got = m.det3();
        EXPECT_TRUE(sameArray(&got, &c.want, 1)) << "m10 = " << c.m10;
        if constexpr (std::is_same<T, float>::value) {
            for (const auto path : {geometry::detail::MatrixPath::sse2, geometry::detail::MatrixPath::avx2,
                                    geometry::detail::MatrixPath::avx512}) {
                const auto* k = geometry::detail::floatMatrixKernelsOf(path);
                if (k == nullptr) continue;
                const T viaKernel = k->det3(m.get());
                EXPECT_TRUE(sameArray(&viaKernel, &c.want, 1))
                    << "kernel " << static_cast<int>(path) << ", m10 = " << c.m10;
            }
        }
    }
}

// ---- the out-of-line float kernels ------------------------------------------
// x86-64 builds call them for SbMat44f's product, point and direction
// transforms and det3; each instruction set's kernel is run here directly
// (also on targets that inline instead) and through the public operations
// with that kernel forced.

// The float cases above, plus matrices whose results leave the range of
// ordinary floats and whose w is zero of either sign.
std::vector<SbMat44f> floatKernelCases()
{
    std::vector<SbMat44f> cases = matrixCases<SbMat44f>();
    std::mt19937 rng(99);
    for (int n = 0; n < 40; ++n) {
        Arr<float> a;
        // 2^-70 squared is below the smallest normal float: denormal and
        // zero results; 2^70 squared overflows to infinity.
        const int scale = n % 4 == 0 ? -70 : n % 4 == 1 ? 70 : 0;
        for (auto& row : a)
            for (float& e : row) e = std::ldexp(element<float>(rng, 1000), scale);
        // w a zero, of either sign as the point's signs make it
        if (n % 4 == 2) a[0][3] = a[1][3] = a[2][3] = a[3][3] = 0;
        if (n % 4 == 3) a[0][3] = a[1][3] = a[2][3] = a[3][3] = -0.0f;
        cases.push_back(fromArray<SbMat44f>(a));
    }
    return cases;
}

using geometry::detail::DoubleMatrixKernels;
using geometry::detail::FloatMatrixKernels;
using geometry::detail::FloatMatrixPath;

constexpr FloatMatrixPath floatPaths[] = {FloatMatrixPath::sse2, FloatMatrixPath::avx2, FloatMatrixPath::avx512};

const char* pathName(FloatMatrixPath p)
{
    return p == FloatMatrixPath::sse2 ? "sse2" : p == FloatMatrixPath::avx2 ? "avx2" : "avx512";
}

TEST(FastPathFloatKernels, EveryKernelMatchesTheModel)
{
    const auto cases = floatKernelCases();
    std::mt19937 rng(11);
    for (const FloatMatrixPath path : floatPaths) {
        SCOPED_TRACE(pathName(path));
        const FloatMatrixKernels* k = geometry::detail::floatMatrixKernelsOf(path);
        if (k == nullptr) {
            std::printf("float matrix kernels %s: not available here\n", pathName(path));
            continue;
        }
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const Arr<float>& a = cases[n].get();
            const Arr<float>& b = cases[(n * 7 + 3) % cases.size()].get();
            // The kernels do no identity test: the arithmetic throughout.
            Arr<float> want;
            Arr<float> got;
            modelProduct(a, b, want, false);
            k->multiply(a, b, got);
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "product, case " << n;
            std::memcpy(got, a, sizeof got);
            k->multiply(got, b, got);
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "product into a, case " << n;
            std::memcpy(got, b, sizeof got);
            k->multiply(a, got, got);
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "product into b, case " << n;
            modelProduct(a, a, want, false);
            std::memcpy(got, a, sizeof got);
            k->multiply(got, got, got);
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "square in place, case " << n;

            const float det = k->det3(a);
            const float wantDet = modelDet3(a);
            ASSERT_TRUE(sameArray(&det, &wantDet, 1)) << "det3, case " << n;

            for (int trial = 0; trial < 4; ++trial) {
                const int odds = trial == 0 ? 3 : 1000;
                const float s[3] = {element<float>(rng, odds), element<float>(rng, odds), element<float>(rng, odds)};
                float want3[3];
                float got3[3];
                modelPoint(a, s, want3, false, false);
                k->point(a, s, got3);
                ASSERT_TRUE(sameArray(got3, want3, 3)) << "point, case " << n;
                std::memcpy(got3, s, sizeof got3);
                k->point(a, got3, got3);
                ASSERT_TRUE(sameArray(got3, want3, 3)) << "point in place, case " << n;
                modelDirection(a, s, want3, false);
                k->direction(a, s, got3);
                ASSERT_TRUE(sameArray(got3, want3, 3)) << "direction, case " << n;
                std::memcpy(got3, s, sizeof got3);
                k->direction(a, got3, got3);
                ASSERT_TRUE(sameArray(got3, want3, 3)) << "direction in place, case " << n;
            }
        }
    }
}

#if defined(__unix__)
// A vector at the very end of readable memory: the kernels read and write
// exactly its three floats, never a fourth beyond it (which here would fault)
// nor the float after a destination elsewhere.
TEST(FastPathFloatKernels, TransformsTouchOnlyThreeFloats)
{
    const long page = sysconf(_SC_PAGESIZE);
    void* const mapped = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<char*>(mapped) + page, page, PROT_NONE), 0);
    float* const last3 = reinterpret_cast<float*>(static_cast<char*>(mapped) + page) - 3;
    const auto cases = floatKernelCases();
    for (const FloatMatrixPath path : floatPaths) {
        SCOPED_TRACE(pathName(path));
        const FloatMatrixKernels* k = geometry::detail::floatMatrixKernelsOf(path);
        if (k == nullptr) continue;
        for (std::size_t n = 0; n < cases.size(); n += 5) {
            const Arr<float>& a = cases[n].get();
            const float s[3] = {0.75f, -3.5f, 1e-3f};
            const float sentinel = std::numeric_limits<float>::quiet_NaN();
            using Kernel = void (*)(const float(&)[4][4], const float*, float*) noexcept;
            for (const Kernel kernel : {k->point, k->direction}) {
                float want[3];
                kernel(a, s, want);
                float got[4] = {0, 0, 0, sentinel};
                std::memcpy(last3, s, sizeof s);
                kernel(a, last3, got);
                ASSERT_TRUE(sameArray(got, want, 3)) << "case " << n;
                ASSERT_TRUE(sameArray(&got[3], &sentinel, 1)) << "case " << n;
                kernel(a, last3, last3);
                ASSERT_TRUE(sameArray(last3, want, 3)) << "in place, case " << n;
            }
        }
    }
    munmap(mapped, 2 * page);
}
#endif

// The public operations with each kernel forced: the identity shortcuts
// around the kernels, and the kernels themselves where this build calls them.
TEST(FastPathFloatKernels, PublicOperationsOnEveryPath)
{
    const auto cases = floatKernelCases();
    std::mt19937 rng(12);
    for (const FloatMatrixPath path : floatPaths) {
        SCOPED_TRACE(pathName(path));
        if (!geometry::detail::setFloatMatrixPath(path)) continue;
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const SbMat44f& a = cases[n];
            const SbMat44f& b = cases[(n * 5 + 1) % cases.size()];
            ASSERT_TRUE(publicProductsMatch(a, b)) << "case " << n;

            const float det = a.det3();
            const float wantDet = modelDet3(a.get());
            ASSERT_TRUE(sameArray(&det, &wantDet, 1)) << "det3, case " << n;

            const float s[3] = {element<float>(rng, 4), element<float>(rng, 4), element<float>(rng, 4)};
            float want3[3];
            SbVec3f v(s[0], s[1], s[2]);
            modelPoint(a.get(), s, want3, false);
            a.transformPoint(v, v);
            ASSERT_TRUE(sameArray(&v[0], want3, 3)) << "transformPoint, case " << n;
            v.set(s[0], s[1], s[2]);
            modelDirection(a.get(), s, want3);
            a.transformDirection(v, v);
            ASSERT_TRUE(sameArray(&v[0], want3, 3)) << "transformDirection, case " << n;
        }
    }
    geometry::detail::resetFloatMatrixPath();
}

// The point transform where w decides the result: zero of either sign,
// negative, denormal, tiny and huge, infinite and NaN, for projective
// matrices whose column 3 makes w exactly that for the point (1, 1, 1), in
// both precisions, on every kernel as well as inline.
TYPED_TEST(FastPathMatrix, PointsAtExtremeW)
{
    using M = TypeParam;
    using T = typename M::value_type;
    using Vec3 = typename Types<T>::Vec3;
    using L = std::numeric_limits<T>;
    const T ws[] = {T(0),         -T(0),        T(-1),    T(-3.5),   L::denorm_min(), -L::denorm_min(), L::min(),
                    L::min() / 4, L::epsilon(), L::max(), -L::max(), L::infinity(),   -L::infinity(),   L::quiet_NaN()};
    std::mt19937 rng(5);
    for (const T w : ws) {
        for (int n = 0; n < 8; ++n) {
            Arr<T> a;
            for (auto& row : a)
                for (T& e : row) e = element<T>(rng, n == 0 ? 2 : 1000);
            // (1, 1, 1, 1)·column 3 = w: three zeros and w at [3][3].
            a[0][3] = a[1][3] = a[2][3] = 0;
            if (n % 2 == 1) a[1][3] = -T(0);
            a[3][3] = w;
            const T s[3] = {1, 1, 1};
            T want[3];
            modelPoint(a, s, want, false);
            const M m = fromArray<M>(a);
            Vec3 got;
            m.transformPoint(Vec3(s[0], s[1], s[2]), got);
            ASSERT_TRUE(sameArray(&got[0], want, 3)) << "w " << describe(w) << ", case " << n;
            for (const FloatMatrixPath path : floatPaths) {
                T viaKernel[3];
                if constexpr (std::is_same<T, float>::value) {
                    const FloatMatrixKernels* k = geometry::detail::floatMatrixKernelsOf(path);
                    if (k == nullptr) continue;
                    k->point(a, s, viaKernel);
                } else {
                    const DoubleMatrixKernels* k = geometry::detail::doubleMatrixKernelsOf(path);
                    if (k == nullptr) continue;
                    k->point(a, s, viaKernel);
                }
                ASSERT_TRUE(sameArray(viaKernel, want, 3)) << pathName(path) << ", w " << describe(w) << ", case " << n;
            }
        }
    }
}

// ---- the out-of-line double products -----------------------------------------
// x86-64 builds without AVX call them for SbMat44d's product; each
// instruction set's kernel runs here directly and behind the public
// operations, against the model: every product rounded on its own, none
// fused with its sum.

// The double cases, plus results that overflow, underflow into denormals and
// zeros, and products with an exact identity on either side (which the
// kernels compute; only the public operations skip them).
std::vector<SbMat44d> doubleKernelCases()
{
    std::vector<SbMat44d> cases = matrixCases<SbMat44d>();
    std::mt19937 rng(98);
    for (int n = 0; n < 40; ++n) {
        Arr<double> a;
        // 2^-540 squared is below the smallest normal double; 2^520 squared
        // overflows.
        const int scale = n % 4 == 0 ? -540 : n % 4 == 1 ? 520 : 0;
        for (auto& row : a)
            for (double& e : row) e = std::ldexp(element<double>(rng, n % 4 == 2 ? 3 : 1000), scale);
        cases.push_back(fromArray<SbMat44d>(a));
        if (n % 8 == 3) cases.push_back(SbMat44d::identity());
    }
    return cases;
}

TEST(FastPathDoubleKernels, EveryProductKernelMatchesTheModel)
{
    const auto cases = doubleKernelCases();
    const SbMat44d identity = SbMat44d::identity();
    for (const FloatMatrixPath path : floatPaths) {
        SCOPED_TRACE(pathName(path));
        const DoubleMatrixKernels* k = geometry::detail::doubleMatrixKernelsOf(path);
        if (k == nullptr) {
            std::printf("double matrix kernels %s: not available here\n", pathName(path));
            continue;
        }
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const Arr<double>& a = cases[n].get();
            for (const Arr<double>* other : {&cases[(n * 7 + 3) % cases.size()].get(), &identity.get()}) {
                const Arr<double>& b = *other;
                Arr<double> want;
                Arr<double> got;
                modelProduct(a, b, want, false);
                k->multiply(a, b, got);
                ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "product, case " << n;
                std::memcpy(got, a, sizeof got);
                k->multiply(got, b, got);
                ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "product into a, case " << n;
                modelProduct(b, a, want, false);
                k->multiply(b, a, got);
                ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "reversed product, case " << n;
                std::memcpy(got, a, sizeof got);
                k->multiply(b, got, got);
                ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "reversed product into b, case " << n;
            }
            Arr<double> want;
            Arr<double> got;
            modelProduct(a, a, want, false);
            std::memcpy(got, a, sizeof got);
            k->multiply(got, got, got);
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "square in place, case " << n;
        }
    }
}

// The public products and point transform with each double kernel forced
// (also on builds that compute inline, where only the identity shortcuts are
// exercised).
TEST(FastPathDoubleKernels, PublicProductsOnEveryPath)
{
    const auto cases = doubleKernelCases();
    std::mt19937 rng(13);
    for (const FloatMatrixPath path : floatPaths) {
        SCOPED_TRACE(pathName(path));
        if (!geometry::detail::setDoubleMatrixPath(path)) continue;
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const SbMat44d& a = cases[n];
            const SbMat44d& b = cases[(n * 5 + 1) % cases.size()];
            ASSERT_TRUE(publicProductsMatch(a, b)) << "case " << n;
            Arr<double> want;
            modelProduct(a.get(), a.get(), want);
            SbMat44d got = a;
            got *= got;
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "square, case " << n;

            const double s[3] = {element<double>(rng, 4), element<double>(rng, 4), element<double>(rng, 4)};
            double want3[3];
            modelPoint(a.get(), s, want3, false);
            SbVec3d v(s[0], s[1], s[2]);
            a.transformPoint(v, v);
            ASSERT_TRUE(sameArray(&v[0], want3, 3)) << "transformPoint, case " << n;
        }
    }
    geometry::detail::resetDoubleMatrixPath();
}

TYPED_TEST(FastPathMatrix, InversesMatchTheModel)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const auto cases = matrixCases<M>();
    int singular = 0;
    int general = 0;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const M& m = cases[n];
        Arr<T> want;
        const bool invertible = modelInverse(m.get(), want);
        singular += invertible ? 0 : 1;
        general += m[3][3] != 1 ? 1 : 0;
        const M got = m.inverse();
        ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "inverse, case " << n;
        M checked = M::identity();
        ASSERT_EQ(m.inverse(checked), invertible) << "case " << n;
        if (invertible) {
            ASSERT_TRUE(sameArray(&checked[0][0], &want[0][0], 16)) << "checked inverse, case " << n;
        }
    }
    // The cases reach both outcomes and both paths.
    EXPECT_GT(singular, 10);
    EXPECT_GT(general, 100);
}

// The checked inverse: false and result untouched exactly where inverse()
// gives up; true and inverse()'s bits otherwise, also for matrices that are
// their own inverse and when result is the matrix itself.
TYPED_TEST(FastPathMatrix, CheckedInverse)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const T nan = testing_support::nan<T>;
    struct Case {
        const char* name;
        M m;
        bool invertible;
    };
    const Case cases[] = {
        {"identity", M::identity(), true},
        {"half turn about z", M(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), true},
        {"reflection with translation", M(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), true},
        {"affine", M(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1), true},
        {"projective", M(1, 2, 0, 1, 0, 1, 3, 0, 4, 0, 1, 2, 1, 1, 1, 5), true},
        {"singular affine", M(1, 2, 3, 0, 2, 4, 6, 0, 0, 0, 1, 0, 5, 5, 5, 1), false},
        {"singular projective", M(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 1, 0, 0, 2), false},
        {"zero", M(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), false},
        {"NaN, projective", M(nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan), false},
        // NaN in an affine matrix spreads into the result instead.
        {"NaN, affine", M(nan, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), true},
    };
    const M sentinel(9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const M plain = c.m.inverse();
        M result = sentinel;
        ASSERT_EQ(c.m.inverse(result), c.invertible);
        const M& want = c.invertible ? plain : sentinel;
        EXPECT_TRUE(sameArray(&result[0][0], &want[0][0], 16));
        // result aliasing the matrix itself
        M self = c.m;
        ASSERT_EQ(self.inverse(self), c.invertible);
        const M& wantSelf = c.invertible ? plain : c.m;
        EXPECT_TRUE(sameArray(&self[0][0], &wantSelf[0][0], 16));
    }
    // A half turn is its own inverse (up to the signs of zeros): comparing
    // inverse() with the input cannot tell it from a singular matrix, the
    // checked form can.
    const M half = cases[1].m;
    M out;
    EXPECT_TRUE(half.inverse(out));
    EXPECT_TRUE(out == half);
}

} // namespace

// ---- every kernel of the inverse ---------------------------------------------
// The inverse has a portable kernel and, where the CPU runs them, AVX2 and
// AVX-512 ones; each is forced in turn and compared with the model on the shared cases and
// on inputs aimed at the pivot search and the affine test: every signed
// permutation, small integers (ties and singular steps galore), a special
// value at each position, rows and whole matrices at the ends of the
// exponent range, and matrices singular at each step.

namespace {

using geometry::detail::InversePath;

std::vector<InversePath> availableInversePaths()
{
    std::vector<InversePath> out;
    for (InversePath p : {InversePath::portable, InversePath::avx2, InversePath::avx512}) {
        if (geometry::detail::inversePathAvailable(p)) out.push_back(p);
    }
    return out;
}

// Forces a path for the lifetime of the object.
class ForcedInversePath {
public:
    explicit ForcedInversePath(InversePath p) { EXPECT_TRUE(geometry::detail::setInversePath(p)); }
    ~ForcedInversePath() { geometry::detail::resetInversePath(); }
    ForcedInversePath(const ForcedInversePath&) = delete;
    ForcedInversePath& operator=(const ForcedInversePath&) = delete;
};

template <class T>
void makeAffine(Arr<T>& a)
{
    a[0][3] = a[1][3] = a[2][3] = 0;
    a[3][3] = 1;
}

template <class M>
std::vector<M> inverseEdgeCases()
{
    using T = typename M::value_type;
    std::mt19937 rng(77);
    std::vector<M> out;
    auto push = [&](const Arr<T>& a) { out.push_back(fromArray<M>(a)); };

    // Every permutation, with signs and unequal scales: each step has one
    // non-zero candidate, sitting anywhere.
    int perm[4] = {0, 1, 2, 3};
    int n = 0;
    do {
        Arr<T> a = {};
        for (int i = 0; i < 4; ++i) a[i][perm[i]] = T((n >> i) & 1 ? -1 : 1) * T(1 << (n % 3 + i));
        push(a);
        ++n;
    } while (std::next_permutation(perm, perm + 4));

    // Small integers, zeros and halves: quotients that tie exactly, zero
    // columns at later steps, repeated and dependent rows.
    const T smalls[] = {0, 1, -1, 2, -2, T(0.5), -T(0.5), -T(0)};
    std::uniform_int_distribution<int> pick(0, 7);
    for (int k = 0; k < 3000; ++k) {
        Arr<T> a;
        const int range = k % 3 == 0 ? 3 : 8;
        for (auto& row : a)
            for (T& e : row) e = smalls[pick(rng) % range];
        if (k % 5 == 1) makeAffine(a);
        push(a);
    }

    // One special value at each position of a projective and of an affine
    // matrix.
    const T specials[] = {std::numeric_limits<T>::quiet_NaN(),  std::numeric_limits<T>::infinity(),
                          -std::numeric_limits<T>::infinity(),  -T(0),
                          std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::min(),
                          std::numeric_limits<T>::max(),        -std::numeric_limits<T>::max()};
    for (const T s : specials) {
        for (int pos = 0; pos < 16; ++pos) {
            for (int affine = 0; affine < 2; ++affine) {
                Arr<T> a;
                for (auto& row : a)
                    for (T& e : row) e = element<T>(rng, 1000);
                if (affine) makeAffine(a);
                a[pos / 4][pos % 4] = s;
                push(a);
            }
        }
    }

    // Whole matrices and single rows near the ends of the exponent range,
    // where sums of magnitudes overflow and quotients underflow.
    const int top = std::numeric_limits<T>::max_exponent;
    const int bottom = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
    const int exponents[] = {top - 2, top - 20, bottom + 2, bottom + 30, top / 2, bottom / 2};
    for (const int e : exponents) {
        for (int k = 0; k < 24; ++k) {
            Arr<T> a;
            for (auto& row : a)
                for (T& e2 : row) e2 = element<T>(rng, 1000);
            if (k % 3 == 1) makeAffine(a);
            const int first = k % 2 == 0 ? 0 : k / 2 % 4;
            const int last = k % 2 == 0 ? 3 : first;
            for (int i = first; i <= last; ++i)
                for (int j = 0; j < 4; ++j) a[i][j] = static_cast<T>(std::ldexp(double(a[i][j]), e));
            push(a);
        }
    }

    // Singular at step 1, 2 or 3: a row that is a sum of earlier ones, exact
    // in small integers.
    for (int k = 0; k < 60; ++k) {
        Arr<T> a;
        for (auto& row : a)
            for (T& e : row) e = T(std::uniform_int_distribution<int>(-4, 4)(rng));
        const int dependent = 1 + k % 3;
        for (int j = 0; j < 4; ++j) a[dependent][j] = a[0][j] + (dependent > 1 ? a[1][j] : T(0));
        if (k % 4 == 3) {
            a[0][3] = a[1][3] = a[dependent][3] = 0;
        }
        push(a);
    }

    // Singular at step 0, 1 or 2 through a zero column (of either sign)
    // while every later column is full: the later steps still find
    // candidates, the last one two rows instead of one.
    for (int k = 0; k < 24; ++k) {
        Arr<T> a;
        for (auto& row : a)
            for (T& e : row) e = element<T>(rng, 1000);
        for (auto& row : a) row[k % 3] = k % 2 == 0 ? T(0) : -T(0);
        push(a);
    }
    return out;
}

template <class M>
class FastPathInverse : public ::testing::Test {
};
TYPED_TEST_SUITE(FastPathInverse, Matrices, testing_support::PrecisionName);

TYPED_TEST(FastPathInverse, EveryKernelMatchesTheModel)
{
    using M = TypeParam;
    using T = typename M::value_type;
    std::vector<M> cases = matrixCases<M>();
    const std::vector<M> edges = inverseEdgeCases<M>();
    cases.insert(cases.end(), edges.begin(), edges.end());
    for (const InversePath path : availableInversePaths()) {
        SCOPED_TRACE(geometry::detail::inversePathName(path));
        const ForcedInversePath forced(path);
        int outcomes[2] = {0, 0};
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const M& m = cases[n];
            Arr<T> want;
            const bool invertible = modelInverse(m.get(), want);
            ++outcomes[invertible ? 1 : 0];
            const M got = m.inverse();
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "inverse, case " << n;
            M checked = M::identity();
            ASSERT_EQ(m.inverse(checked), invertible) << "case " << n;
        }
        // Both outcomes are well represented.
        EXPECT_GT(outcomes[0], 300);
        EXPECT_GT(outcomes[1], 1000);
    }
}

// Inverting a random well-conditioned matrix and its inverse comes back
// close to where it started on every kernel: a check that no kernel is
// wrong in the same way as the model (the model is bit-compared above).
TYPED_TEST(FastPathInverse, KernelsInvertRandomMatrices)
{
    using M = TypeParam;
    using T = typename M::value_type;
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-1, 1);
    for (const InversePath path : availableInversePaths()) {
        SCOPED_TRACE(geometry::detail::inversePathName(path));
        const ForcedInversePath forced(path);
        for (int k = 0; k < 200; ++k) {
            M m;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) m[i][j] = static_cast<T>(u(rng) + (i == j ? 4 : 0));
            if (k % 2 == 1) {
                m[0][3] = m[1][3] = m[2][3] = 0;
                m[3][3] = 1;
            }
            M inv;
            ASSERT_TRUE(m.inverse(inv));
            const M product = m * inv;
            EXPECT_TRUE(product.equals(M::identity(), T(1e-4))) << "case " << k;
        }
    }
}

} // namespace

// ---- the affine kernels at the edges of the determinant ---------------------
// The wide affine kernels sum the determinant's terms by sign in lanes, each
// term added to both sums (as itself or as a zero that changes nothing), and
// test the ratio det / (pos - neg) against epsilon. Each block below is aimed
// at one way that could go wrong, on every kernel: the ratio exactly at
// epsilon and just under it, terms whose order decides how pos or neg
// rounds, zero terms of either sign (first, or all of them), a determinant
// that cancels to 0, and non-finite terms.

namespace {

template <class M>
class FastPathAffineInverse : public ::testing::Test {
};
TYPED_TEST_SUITE(FastPathAffineInverse, Matrices, testing_support::PrecisionName);

TYPED_TEST(FastPathAffineInverse, DeterminantEdgesOnEveryKernel)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const T u = std::numeric_limits<T>::epsilon();
    const T h = u / 2;
    const T z = -T(0);
    const T inf = std::numeric_limits<T>::infinity();
    const T nan = std::numeric_limits<T>::quiet_NaN();
    // Half way to the largest power of two, so that the magnitude sum of two
    // terms this size overflows T while their difference does not.
    const T big = std::ldexp(T(1.5), std::numeric_limits<T>::max_exponent - 1);
    const T bigLess = std::nextafter(std::nextafter(big, T(0)), T(0));
    const T tiny = std::numeric_limits<T>::denorm_min();
    const struct {
        const char* name;
        T block[3][3];
        bool invertible;
    } cases[] = {
        // Terms 2 + 2u and -(2 - 2u): det 4u over a magnitude sum of 4.
        {"ratio at epsilon", {{2 + 2 * u, 1, 0}, {2 - 2 * u, 1, 0}, {0, 0, 1}}, true},
        // Terms 2 + 4u and -2: det 4u over 4 + 4u.
        {"ratio just under epsilon", {{2 + 4 * u, 1, 0}, {2, 1, 0}, {0, 0, 1}}, false},
        // Terms 1.5 + 2u and -(1.5 - u): det 3u over 3 + u. In float that sum
        // is no float and the ratio rounds to just under epsilon; in double
        // the sum rounds to 3 and the ratio is epsilon.
        {"ratio under epsilon before the sum is rounded",
         {{T(1.5) + 2 * u, T(1.5) - u, 0}, {1, 1, 0}, {0, 0, 1}},
         sizeof(T) == sizeof(double)},
        // Ratios near twice epsilon, where a kernel may settle the test
        // without dividing: terms 2 + 4u and -(2 - 4u), det 8u over 4; 2 + 6u
        // and -(2 - 4u), det 10u over 4 + 2u; 2 + 4u and -(2 - 2u), det 6u
        // over 4 + 2u, invertible only by the test as written.
        {"ratio at twice epsilon", {{2 + 4 * u, 1, 0}, {2 - 4 * u, 1, 0}, {0, 0, 1}}, true},
        {"ratio above twice epsilon", {{2 + 6 * u, 1, 0}, {2 - 4 * u, 1, 0}, {0, 0, 1}}, true},
        {"ratio between epsilon and twice epsilon", {{2 + 4 * u, 1, 0}, {2 - 2 * u, 1, 0}, {0, 0, 1}}, true},
        // Terms big and -(big - 2 ulp): the magnitude sum overflows T,
        // the ratio is below epsilon however it is rounded.
        {"magnitude sum beyond the range", {{big, 1, 0}, {bigLess, 1, 0}, {0, 0, 1}}, false},
        // A determinant of a few of the smallest subnormals, its own
        // magnitude sum: invertible, with a reciprocal that overflows.
        {"subnormal determinant", {{4 * tiny, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true},
        // The terms 1, h, u, -h, -h, -2: pos is (1 + h) + u = 1 + u, where
        // 1 + (h + u) would be 1 + 2u; neg is -2 whichever way round.
        {"order of the positive terms", {{1, h, h}, {1, 1, 1}, {1, 2, 1}}, true},
        // The terms -1, +0, 2u, -h, -u, +0: neg is (-1 - h) - u = -1 - u,
        // where -1 - u - h would be -1 - 2u.
        {"order of the negative terms", {{-1, u, h}, {1, 1, 0}, {1, 4, 1}}, true},
        // The same with every term's sign flipped: pos from the first term
        // and the fourth and fifth.
        {"order of the later positive terms", {{1, -u, -h}, {1, 1, 0}, {1, 4, 1}}, true},
        // The first term is -0 (a positive one); the zeros of the inverse
        // keep the signs the adjugate gives them.
        {"-0 as the first term", {{z, 1, 0}, {1, 0, 0}, {0, 0, 1}}, true},
        {"every term a zero, of both signs", {{z, 0, 0}, {0, z, 0}, {0, 0, 1}}, false},
        // Terms 4, 12, 6 and -12, -4, -6.
        {"terms that cancel", {{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}, false},
        {"a NaN term", {{1, 0, 0}, {0, nan, 0}, {0, 0, 1}}, true},
        // Terms +inf and NaN (inf times 0).
        {"infinite terms", {{inf, 1, 0}, {1, inf, 0}, {0, 0, 1}}, true},
        {"an infinite determinant", {{inf, 0, 0}, {0, 2, 0}, {0, 0, -3}}, true},
    };
    for (const InversePath path : availableInversePaths()) {
        SCOPED_TRACE(geometry::detail::inversePathName(path));
        const ForcedInversePath forced(path);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Arr<T> a = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {T(0.25), T(-3), T(5), 1}};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) a[i][j] = c.block[i][j];
            Arr<T> want;
            // The block lands on the side of the test it was built for.
            ASSERT_EQ(modelInverse(a, want), c.invertible);
            const M m = fromArray<M>(a);
            EXPECT_TRUE(sameArray(&m.inverse()[0][0], &want[0][0], 16));
            M checked = M::identity();
            EXPECT_EQ(m.inverse(checked), c.invertible);
        }
    }
}

} // namespace

// ---- pivot quotients that round alike ---------------------------------------
// A kernel that orders the candidate rows some other way than by their
// rounded quotients |a_jI| / (sum of |a_jk|, k >= I) must still pick the row
// the quotients pick: the first of equal rounded quotients, even where the
// exact quotients differ. These matrices put two candidates whose rounded
// quotients tie but whose exact ones differ (either one larger) at every
// pair of rows of every step, with the earlier steps' pivots fixed so that
// the candidates reach that step unchanged.

namespace {

// The sign of h1·s0 − h0·s1, exactly: each product is split into its
// rounded value and the error of that rounding.
template <class T>
int exactOrder(T h1, T s1, T h0, T s0)
{
    const double a = double(h1), b = double(s0), c = double(h0), d = double(s1);
    const double p1 = a * b;
    const double p0 = c * d;
    if (p1 != p0) return p1 > p0 ? 1 : -1;
    const double e1 = std::fma(a, b, -p1);
    const double e0 = std::fma(c, d, -p0);
    return e1 > e0 ? 1 : e1 < e0 ? -1 : 0;
}

// The quotient the pivot search of step `step` computes for row r of a,
// when no earlier step has changed the row.
template <class T>
T pivotQuotient(const Arr<T>& a, int r, int step)
{
    T sum = 0;
    for (int k = step; k < 4; ++k) sum = static_cast<T>(sum + std::fabs(a[r][k]));
    return static_cast<T>(std::fabs(a[r][step]) / sum);
}

// A matrix whose pivot search at `step` meets rows first and second as
// equal leading candidates: the earlier steps pivot on their own diagonal,
// the other candidates' heads trail far behind, and row second is a copy of
// row first (for the caller to nudge).
template <class T>
void candidatePair(Arr<T>& a, std::mt19937& rng, std::uniform_real_distribution<double>& u, int step, int first,
                   int second)
{
    for (auto& row : a)
        for (T& x : row) x = 0;
    for (int i = 0; i < step; ++i) {
        for (int k = 0; k < 4; ++k) a[i][k] = static_cast<T>(u(rng) / 8);
        a[i][i] = 4;
    }
    for (int r = step; r < 4; ++r) {
        for (int k = step; k < 4; ++k) a[r][k] = static_cast<T>(u(rng));
        a[r][step] = static_cast<T>(std::ldexp(u(rng), -20));
    }
    a[first][step] = static_cast<T>(1 + u(rng) * 0.5);
    for (int k = 0; k < 4; ++k) a[second][k] = a[first][k];
}

// Calls make(step, first, second, want) for every step of the pivot search
// that has two candidates or more, every pair of candidate rows (first above
// second) and both orders of their quotients (want 1: second's the larger).
template <class F>
void forEveryCandidatePair(F make)
{
    for (int step = 0; step < 3; ++step)
        for (int first = step; first < 4; ++first)
            for (int second = first + 1; second < 4; ++second)
                for (int want = 0; want < 2; ++want) make(step, first, second, want);
}

template <class M>
std::vector<M> roundedQuotientTies(int (&found)[2])
{
    using T = typename M::value_type;
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<M> out;
    found[0] = found[1] = 0;
    forEveryCandidatePair([&](int step, int first, int second, int want) {
        // want 1: the later row's exact quotient is the larger.
        for (int attempt = 0; attempt < 4000; ++attempt) {
            Arr<T> a;
            candidatePair(a, rng, u, step, first, second);
            // The copy nudged by an ulp or two in its head and
            // somewhere in its tail.
            const T up = std::numeric_limits<T>::infinity();
            a[second][step] = std::nextafter(a[second][step], attempt % 2 ? up : -up);
            const int tail = step + 1 + attempt % (3 - step);
            a[second][tail] = std::nextafter(a[second][tail], attempt % 3 ? up : -up);
            if (pivotQuotient(a, first, step) != pivotQuotient(a, second, step)) continue;
            T s1 = 0;
            T s0 = 0;
            for (int k = step; k < 4; ++k) {
                s0 = static_cast<T>(s0 + std::fabs(a[first][k]));
                s1 = static_cast<T>(s1 + std::fabs(a[second][k]));
            }
            const int order = exactOrder(std::fabs(a[second][step]), s1, std::fabs(a[first][step]), s0);
            if (order != (want ? 1 : -1)) continue;
            ++found[want];
            out.push_back(fromArray<M>(a));
            break;
        }
    });
    return out;
}

// Each case's inverse, and the checked inverse's verdict, on every inverse
// path, bit for bit against the model.
template <class M>
void expectEveryInversePathMatchesTheModel(const std::vector<M>& cases)
{
    using T = typename M::value_type;
    for (const InversePath path : availableInversePaths()) {
        SCOPED_TRACE(geometry::detail::inversePathName(path));
        const ForcedInversePath forced(path);
        for (std::size_t n = 0; n < cases.size(); ++n) {
            const M& m = cases[n];
            Arr<T> want;
            const bool invertible = modelInverse(m.get(), want);
            const M got = m.inverse();
            ASSERT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "case " << n;
            M checked = M::identity();
            ASSERT_EQ(m.inverse(checked), invertible) << "case " << n;
        }
    }
}

TYPED_TEST(FastPathInverse, PivotQuotientsThatRoundAlike)
{
    using M = TypeParam;
    int found[2];
    const std::vector<M> cases = roundedQuotientTies<M>(found);
    // Every step and pair of rows, each way round.
    EXPECT_EQ(found[0], 10);
    EXPECT_EQ(found[1], 10);
    expectEveryInversePathMatchesTheModel(cases);
}

// Two candidates whose rounded quotients are a few ulps apart, either one
// the larger, at every pair of rows of every step: a kernel that orders the
// rows by only the leading bits of their quotients (and settles what those
// bits cannot tell apart some other way) must still pick the larger.
template <class M>
std::vector<M> quotientsAFewUlpsApart(int (&found)[2])
{
    using T = typename M::value_type;
    using Bits = typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type;
    std::mt19937 rng(917);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<M> out;
    found[0] = found[1] = 0;
    forEveryCandidatePair([&](int step, int first, int second, int want) {
        // want 1: the later row's quotient is the larger. Several
        // gaps and starting bits per pair.
        int kept = 0;
        for (int attempt = 0; attempt < 400 && kept < 6; ++attempt) {
            Arr<T> a;
            candidatePair(a, rng, u, step, first, second);
            const T toward = (attempt % 2 == 0) == (want == 1) ? std::numeric_limits<T>::infinity()
                                                               : -std::numeric_limits<T>::infinity();
            for (int n = 0; n <= attempt % 5; ++n) a[second][step] = std::nextafter(a[second][step], toward);
            const T q0 = pivotQuotient(a, first, step);
            const T q1 = pivotQuotient(a, second, step);
            if (q0 == q1 || (q1 > q0) != (want == 1)) continue;
            Bits b0;
            Bits b1;
            std::memcpy(&b0, &q0, sizeof b0);
            std::memcpy(&b1, &q1, sizeof b1);
            if ((b0 > b1 ? b0 - b1 : b1 - b0) > 7) continue;
            ++kept;
            out.push_back(fromArray<M>(a));
        }
        found[want] += kept;
    });
    return out;
}

TYPED_TEST(FastPathInverse, PivotQuotientsAFewUlpsApart)
{
    using M = TypeParam;
    int found[2];
    const std::vector<M> cases = quotientsAFewUlpsApart<M>(found);
    // Six per step, pair of rows and direction.
    EXPECT_EQ(found[0], 60);
    EXPECT_EQ(found[1], 60);
    expectEveryInversePathMatchesTheModel(cases);
}

// Two candidates whose quotients differ by a relative 2^-10 to 2^-18, either
// one the larger, at every pair of rows of every step: far apart for the
// rounding, but close enough for a kernel that guesses the order from
// approximate reciprocals (about 14 bits) to guess wrongly, which its check
// must catch. The gap is made once in the head and once in the magnitudes
// right of it (all scaled alike), so that a guess fooled by either part
// of the quotient is met: with only the head moved, a guess from the
// reciprocal of the rest of the row would compare two equal reciprocals.
template <class M>
std::vector<M> quotientsCloserThanApproximations(int (&found)[2])
{
    using T = typename M::value_type;
    std::mt19937 rng(2718);
    std::uniform_real_distribution<double> u(-1, 1);
    const int gaps[] = {10, 12, 13, 14, 15, 16, 18};
    std::vector<M> out;
    found[0] = found[1] = 0;
    forEveryCandidatePair([&](int step, int first, int second, int want) {
        // want 1: the later row's quotient is the larger.
        for (const int gap : gaps) {
            for (const bool inHead : {true, false}) {
                Arr<T> a;
                candidatePair(a, rng, u, step, first, second);
                // A larger head or a smaller rest makes the quotient larger.
                const double scale = (want == 1) == inHead ? 1 + std::ldexp(1.0, -gap) : 1 - std::ldexp(1.0, -gap);
                if (inHead) {
                    a[second][step] = static_cast<T>(a[second][step] * scale);
                } else {
                    for (int k = step + 1; k < 4; ++k) a[second][k] = static_cast<T>(a[second][k] * scale);
                }
                const T q0 = pivotQuotient(a, first, step);
                const T q1 = pivotQuotient(a, second, step);
                if (q0 == q1 || (q1 > q0) != (want == 1)) continue;
                ++found[want];
                out.push_back(fromArray<M>(a));
            }
        }
    });
    return out;
}

TYPED_TEST(FastPathInverse, PivotQuotientsCloserThanApproximations)
{
    using M = TypeParam;
    int found[2];
    const std::vector<M> cases = quotientsCloserThanApproximations<M>(found);
    // Seven gaps, each made in the head and in the rest, per step, pair of
    // rows and direction.
    EXPECT_EQ(found[0], 140);
    EXPECT_EQ(found[1], 140);
    expectEveryInversePathMatchesTheModel(cases);
}

} // namespace

// ---- a row update that lands halfway between two floats ---------------------
// Rounded once to double and then to float, a·b + c can differ from float's
// fused multiply-add (rounded once) when the double lands exactly halfway
// between two floats. Step 0 of this matrix pivots on row 0 (quotient near 1)
// and updates [1][1] to 1 + 2^-23 + 2^-24 − 2^-70: just below halfway, so the
// fused operation rounds down while double rounds to the halfway point and
// then, ties to even, up.
TEST(FastPathInverseFloat, RowUpdateHalfwayBetweenFloats)
{
    const float a = std::ldexp(1.0f + std::ldexp(1.0f, -23), -12);
    const float b = -std::ldexp(1.0f - std::ldexp(1.0f, -23), -12);
    const float c = 1.0f + std::ldexp(1.0f, -23);
    // The pivot row scaled by the reciprocal 1 is -b; the case is only worth
    // having while the two roundings really disagree. Rounded once, the exact
    // value (just below halfway) is c itself; spelt out rather than taken from
    // the C library's fmaf, which some targets (wasm32) compute through double.
    const float throughDouble = static_cast<float>(double(a) * double(-b) + double(c));
    ASSERT_NE(bitsOf(throughDouble), bitsOf(c));
    const SbMat44f m(1, b, 0.25f, 0.125f, a, c, 0.5f, 0.3f, std::ldexp(1.0f, -14), 0.7f, 1.5f, 0.2f,
                     std::ldexp(1.0f, -15), 0.1f, 0.3f, 1.9f);
    Arr<float> want;
    ASSERT_TRUE(modelInverse(m.get(), want));
    for (const InversePath path : availableInversePaths()) {
        SCOPED_TRACE(geometry::detail::inversePathName(path));
        const ForcedInversePath forced(path);
        const SbMat44f got = m.inverse();
        EXPECT_TRUE(sameArray(&got[0][0], &want[0][0], 16));
    }
}

// ---- the halfway update with the rows in every order ------------------------
// The same matrix as above with its rows permuted: the pivot row of step 0,
// and the row whose update lands halfway, then sit in every pair of places,
// and the later steps pivot on other rows, so that a kernel that keeps rows
// where they are (and reads the result out in order at the end) meets the
// halfway update in every lane.
TEST(FastPathInverseFloat, RowUpdateHalfwayInEveryRowOrder)
{
    const float a = std::ldexp(1.0f + std::ldexp(1.0f, -23), -12);
    const float b = -std::ldexp(1.0f - std::ldexp(1.0f, -23), -12);
    const float c = 1.0f + std::ldexp(1.0f, -23);
    const float rows[4][4] = {{1, b, 0.25f, 0.125f},
                              {a, c, 0.5f, 0.3f},
                              {std::ldexp(1.0f, -14), 0.7f, 1.5f, 0.2f},
                              {std::ldexp(1.0f, -15), 0.1f, 0.3f, 1.9f}};
    int perm[4] = {0, 1, 2, 3};
    int orders = 0;
    do {
        SbMat44f m;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) m[i][j] = rows[perm[i]][j];
        Arr<float> want;
        ASSERT_TRUE(modelInverse(m.get(), want));
        for (const InversePath path : availableInversePaths()) {
            SCOPED_TRACE(geometry::detail::inversePathName(path));
            const ForcedInversePath forced(path);
            const SbMat44f got = m.inverse();
            EXPECT_TRUE(sameArray(&got[0][0], &want[0][0], 16)) << "order " << orders;
        }
        ++orders;
    } while (std::next_permutation(perm, perm + 4));
}
