// The decomposition kernel's hot loops (the Newton passes of the polar
// decomposition, the Jacobi sweeps) and the whole decomposeTransform against
// a plain statement of the rounding rules: every expression evaluated in
// double, term order as written, rounded to the element type where it is
// stored. The models below are written from those rules, not from the
// library's code, and take the slow road on purpose (double roots and
// quotients, one branch per comparison), so that a fast path that reorders,
// fuses, or picks float operations where they are not exact shows up as a
// bit difference. The singular path, the rotation conversions and the
// canonical choice of the stretch are the library's own in the model too:
// they are not what is under test here.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/decomposition/Affine.h"
#include "geometry/decomposition/Jacobi.h"
#include "geometry/decomposition/Polar.h"

namespace {

namespace dec = geometry::decomposition;
using testing_support::bitsOf;
using testing_support::describe;

template <class T>
using Work = dec::WorkMatrix<T>;

/// A working matrix that a vector can hold.
template <class T>
struct Input {
    Work<T> m;
};

template <class T>
class FastPathDecompose : public ::testing::Test {
};
TYPED_TEST_SUITE(FastPathDecompose, testing_support::Precisions, testing_support::PrecisionName);

template <class T>
T rd(double v)
{
    return static_cast<T>(v);
}

// ---- the models -------------------------------------------------------------

template <class T>
T modelColumnNorm(const Work<T>& m)
{
    T best = 0;
    for (int j = 0; j < 3; ++j) {
        const T sum = rd<T>(std::fabs(double(m[0][j])) + std::fabs(double(m[1][j])) + std::fabs(double(m[2][j])));
        if (sum > best) best = sum;
    }
    return best;
}

template <class T>
T modelRowNorm(const Work<T>& m)
{
    T best = 0;
    for (int i = 0; i < 3; ++i) {
        const T sum = rd<T>(std::fabs(double(m[i][0])) + std::fabs(double(m[i][1])) + std::fabs(double(m[i][2])));
        if (sum > best) best = sum;
    }
    return best;
}

template <class T>
void modelBorder(Work<T>& m)
{
    for (int i = 0; i < 3; ++i) {
        m[i][3] = 0;
        m[3][i] = 0;
    }
    m[3][3] = 1;
}

/// The scaled Newton iteration on the transpose, stopping when the change is
/// within 1e-6 of the norm (or at passLimit passes), then Q and the
/// symmetrised S = Mkᵀ·M.
template <class T>
T modelPolar(const Work<T>& m, Work<T>& q, Work<T>& s, int passLimit, int& passes)
{
    Work<T> mk;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) mk[i][j] = m[j][i];
    }
    T mOne = modelColumnNorm(mk);
    T mInf = modelRowNorm(mk);
    T d;
    passes = 0;
    for (;;) {
        ++passes;
        Work<T> adj;
        for (int i = 0; i < 3; ++i) {
            const T* a = mk[(i + 1) % 3];
            const T* b = mk[(i + 2) % 3];
            adj[i][0] = rd<T>(double(a[1]) * b[2] - double(a[2]) * b[1]);
            adj[i][1] = rd<T>(double(a[2]) * b[0] - double(a[0]) * b[2]);
            adj[i][2] = rd<T>(double(a[0]) * b[1] - double(a[1]) * b[0]);
        }
        d = rd<T>(double(mk[0][0]) * adj[0][0] + double(mk[0][1]) * adj[0][1] + double(mk[0][2]) * adj[0][2]);
        if (d == 0) {
            dec::polarRankTwo(mk, adj, mk);
            break;
        }
        const T aOne = modelColumnNorm(adj);
        const T aInf = modelRowNorm(adj);
        const T ratio = rd<T>(double(aOne) * aInf / (double(mOne) * mInf));
        const T root = rd<T>(std::sqrt(double(ratio)));
        const T scaled = rd<T>(double(root) / std::fabs(double(d)));
        const T gamma = rd<T>(std::sqrt(double(scaled)));
        const T alpha = rd<T>(double(gamma) * 0.5);
        const T beta = rd<T>(0.5 / (double(gamma) * d));
        Work<T> ek;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                ek[i][j] = mk[i][j];
                mk[i][j] = rd<T>(double(alpha) * mk[i][j] + double(beta) * adj[i][j]);
                ek[i][j] = rd<T>(double(ek[i][j]) - mk[i][j]);
            }
        }
        const T eOne = modelColumnNorm(ek);
        mOne = modelColumnNorm(mk);
        mInf = modelRowNorm(mk);
        if (!(eOne > double(mOne) * 1e-6)) break;
        if (passes == passLimit) break;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) q[i][j] = mk[j][i];
    }
    modelBorder(q);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            s[i][j] = rd<T>(double(mk[i][0]) * m[0][j] + double(mk[i][1]) * m[1][j] + double(mk[i][2]) * m[2][j]);
        }
    }
    modelBorder(s);
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) {
            s[j][i] = rd<T>(0.5 * (double(s[i][j]) + s[j][i]));
            s[i][j] = s[j][i];
        }
    }
    return d;
}

/// Cyclic Jacobi on the symmetric block: the rotated matrix in double, U in
/// the element type with the sine and tau rounded to it.
template <class T>
void modelJacobi(const Work<T>& s, Work<T>& u, T (&k)[3])
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) u[i][j] = i == j ? T(1) : T(0);
    }
    const int next[3] = {1, 2, 0};
    double diag[3] = {s[0][0], s[1][1], s[2][2]};
    double off[3] = {s[1][2], s[2][0], s[0][1]};
    for (int sweep = 0; sweep < 20; ++sweep) {
        const T offSum = rd<T>(std::fabs(off[0]) + std::fabs(off[1]) + std::fabs(off[2]));
        if (offSum == 0) break;
        for (int i = 2; i >= 0; --i) {
            const int p = next[i];
            const int q = next[p];
            const double a = std::fabs(off[i]);
            const double e = 100 * a;
            if (!(a > 0)) continue;
            const double gap = diag[q] - diag[p];
            double t;
            if (std::fabs(gap) + e == std::fabs(gap)) {
                t = off[i] / gap;
            } else {
                const double theta = 0.5 * gap / off[i];
                t = 1 / (std::sqrt(theta * theta + 1) + std::fabs(theta));
                if (theta < 0) t = -t;
            }
            const double c = 1 / std::sqrt(t * t + 1);
            const double sn = t * c;
            const double tau = sn / (c + 1);
            const double shift = t * off[i];
            off[i] = 0;
            diag[p] = diag[p] - shift;
            diag[q] = diag[q] + shift;
            const double oldQ = off[q];
            off[q] = off[q] - sn * (off[p] + tau * off[q]);
            off[p] = off[p] + sn * (oldQ - tau * off[p]);
            const T sU = rd<T>(sn);
            const T tauU = rd<T>(tau);
            for (int j = 2; j >= 0; --j) {
                const T x = u[j][p];
                const T y = u[j][q];
                u[j][p] = rd<T>(double(u[j][p]) - double(sU) * (double(y) + double(tauU) * x));
                u[j][q] = rd<T>(double(u[j][q]) + double(sU) * (double(x) - double(tauU) * y));
            }
        }
    }
    for (int i = 0; i < 3; ++i) k[i] = rd<T>(diag[i]);
}

template <class T>
struct ModelParts {
    using Rot = typename geometry::detail::Family<T>::Rot;
    using Vec3 = typename geometry::detail::Family<T>::Vec3;
    Vec3 translation;
    Rot rotation;
    Vec3 scaleFactor;
    Rot scaleOrientation;
};

/// decomposeTransform of the row-vector matrix a, from the two models and
/// the library's rotation conversions and canonical stretch.
template <class T>
ModelParts<T> modelDecomposeTransform(const typename geometry::detail::Family<T>::Mat44& a)
{
    using Family = geometry::detail::Family<T>;
    using Mat = typename Family::Mat44;
    using Rot = typename Family::Rot;
    using Vec3 = typename Family::Vec3;
    using Vec4 = typename Family::Vec4;
    Work<T> h;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) h[i][j] = a[j][i];
    }
    Work<T> q;
    Work<T> s;
    int passes;
    const T d = modelPolar(h, q, s, dec::maxPolarPasses, passes);
    const T sign = d < 0 ? T(-1) : T(1);
    if (d < 0) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) q[i][j] = -q[i][j];
        }
    }
    ModelParts<T> out;
    out.translation = Vec3(h[0][3], h[1][3], h[2][3]);
    out.rotation = Rot(Mat(q).transpose());
    Work<T> u;
    T k[3];
    modelJacobi(s, u, k);
    Vec4 factors(k[0], k[1], k[2], 1);
    const Rot stretch(Mat(u).transpose());
    const Rot p = dec::canonicalizeStretch<T>(stretch, factors);
    out.scaleOrientation = p * stretch;
    out.scaleFactor =
        Vec3(rd<T>(double(factors[0]) * sign), rd<T>(double(factors[1]) * sign), rd<T>(double(factors[2]) * sign));
    return out;
}

// ---- comparisons ------------------------------------------------------------

/// n values bit for bit; two NaNs count as equal whatever their sign and
/// payload (which NaN operand comes out of a commutative operation is the
/// compiler's choice, in the model as in the library).
template <class T>
::testing::AssertionResult sameBitsN(const T* got, const T* want, int n)
{
    for (int i = 0; i < n; ++i) {
        if (std::isnan(got[i]) && std::isnan(want[i])) continue;
        if (bitsOf(got[i]) != bitsOf(want[i])) {
            return ::testing::AssertionFailure()
                   << "value " << i << ": got " << describe(got[i]) << ", model " << describe(want[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

template <class T>
::testing::AssertionResult sameWork(const Work<T>& got, const Work<T>& want)
{
    for (int i = 0; i < 4; ++i) {
        ::testing::AssertionResult row = sameBitsN(got[i], want[i], 4);
        if (!row) return row << " in row " << i;
    }
    return ::testing::AssertionSuccess();
}

template <class V>
::testing::AssertionResult sameValues(const V& got, const V& want, int n)
{
    return sameBitsN(&got[0], &want[0], n);
}

// ---- inputs -----------------------------------------------------------------

/// Values that break arithmetic: signed zeros, the extremes, denormals,
/// infinities and NaN.
template <class T>
std::vector<T> specials()
{
    using L = std::numeric_limits<T>;
    return {T(0),          -T(0),          T(1),          T(-1),           T(0.5),           L::max(),
            -L::max(),     L::min(),       -L::min(),     L::denorm_min(), -L::denorm_min(), L::min() / 4,
            L::infinity(), -L::infinity(), L::quiet_NaN()};
}

/// R1·diag(k)·R2 with random rotations R1 and R2 (through normalised random
/// quaternions, in double) and random signed scales: the ordinary input,
/// with an extra shear, a common exponent or a collapsed axis now and then.
template <class T>
void randomBlock(std::mt19937& rng, double (&b)[3][3])
{
    std::normal_distribution<double> g;
    std::uniform_real_distribution<double> scale(0.5, 2.0);
    auto rotation = [&](double(&r)[3][3]) {
        double x = g(rng), y = g(rng), z = g(rng), w = g(rng);
        const double n = std::sqrt(x * x + y * y + z * z + w * w);
        x /= n, y /= n, z /= n, w /= n;
        const double m[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                                {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                                {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r[i][j] = m[i][j];
        }
    };
    double r1[3][3];
    double r2[3][3];
    rotation(r1);
    rotation(r2);
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    double k[3] = {scale(rng), scale(rng), scale(rng)};
    if (kind == 0) k[0] = -k[0];       // negative determinant
    if (kind == 1) k[1] = k[0];        // two equal factors
    if (kind == 2) k[2] = 0;           // rank 2
    if (kind == 3) k[1] = k[2] = 0;    // rank 1
    if (kind == 4) k[0] = k[1] = k[2]; // uniform scale
    if (kind == 5) k[2] *= 1e-5;       // ill-conditioned
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int l = 0; l < 3; ++l) sum += r1[i][l] * k[l] * r2[l][j];
            b[i][j] = sum;
        }
    }
    if (kind == 6) b[0][1] += g(rng); // shear
    if (kind == 7) {
        // A common huge or tiny exponent.
        const int e = std::uniform_int_distribution<int>(-std::numeric_limits<T>::max_exponent + 30,
                                                         std::numeric_limits<T>::max_exponent - 30)(rng);
        for (auto& row : b) {
            for (double& v : row) v = std::ldexp(v, e);
        }
    }
}

/// Working matrices: mostly random blocks, the rest with one or two special
/// values in random places or with elements of random exponent. Column 3 and
/// row 3 hold values no stage may read.
template <class T>
std::vector<Input<T>> randomInputs(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    const std::vector<T> sp = specials<T>();
    std::vector<Input<T>> out(count);
    for (Input<T>& in : out) {
        Work<T>& m = in.m;
        double b[3][3];
        randomBlock<T>(rng, b);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] = rd<T>(b[i][j]);
            m[i][3] = 7;
            m[3][i] = std::numeric_limits<T>::quiet_NaN();
        }
        m[3][3] = 5;
        const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
        if (kind == 0) {
            for (int n = std::uniform_int_distribution<int>(1, 2)(rng); n > 0; --n) {
                const int i = std::uniform_int_distribution<int>(0, 2)(rng);
                const int j = std::uniform_int_distribution<int>(0, 2)(rng);
                m[i][j] = sp[std::uniform_int_distribution<std::size_t>(0, sp.size() - 1)(rng)];
            }
        } else if (kind == 1) {
            std::uniform_real_distribution<double> unit(-1.0, 1.0);
            const int lo = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
            const int hi = std::numeric_limits<T>::max_exponent;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    m[i][j] = rd<T>(std::ldexp(unit(rng), std::uniform_int_distribution<int>(lo, hi)(rng)));
                }
            }
        }
    }
    return out;
}

/// Hand-picked blocks: the identity, reflections, singular blocks of every
/// rank, shears, scales at both ends of the range, a scaled rotation, a
/// block all of -0, denormals, and infinity and NaN.
template <class T>
std::vector<Input<T>> edgeInputs()
{
    using L = std::numeric_limits<T>;
    const double big = double(L::max()) / 4;
    const double tiny = double(L::min()) * 4;
    const double den = double(L::denorm_min());
    const double c = std::cos(0.5);
    const double sn = std::sin(0.5);
    const std::vector<std::vector<double>> blocks = {
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {-1, 0, 0, 0, 1, 0, 0, 0, 1},
        {-2, 0, 0, 0, -2, 0, 0, 0, -2},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, -1, 0, 0, 0, 0},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {0, 0, 0, 1, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 1, 0, 0, 0, 1},
        {1, 5, 0, 0, 1, 0, 0, 0, 1},
        {2, 1, 0, 1, 2, 0, 0, 0, 1},
        {2 * c, -2 * sn, 0, 2 * sn, 2 * c, 0, 0, 0, 2},
        {c, -sn, 0, sn, c, 0, 0, 0, -1},
        {1e-20, 0, 0, 0, 1e-20, 0, 0, 0, 1e-20},
        {1e20, 0, 0, 0, 1e20, 0, 0, 0, 1e20},
        {big, 0, 0, 0, big, 0, 0, 0, big},
        {tiny, 0, 0, 0, tiny, 0, 0, 0, tiny},
        {den, 0, 0, 0, den, 0, 0, 0, den},
        {1, 0, 0, 0, 1e30, 0, 0, 0, 1e-30},
        {L::infinity(), 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 0, 0, L::quiet_NaN(), 0, 0, 0, 1},
        {3, 1, 1, 1, 3, 1, 1, 1, 3},
        {1, 1e-7, 0, 1e-7, 1, 0, 0, 0, 1 + 1e-7},
    };
    std::vector<Input<T>> out(blocks.size());
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        Work<T>& m = out[n].m;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] = rd<T>(blocks[n][3 * i + j]);
            m[i][3] = 7;
            m[3][i] = L::quiet_NaN();
        }
        m[3][3] = 5;
    }
    return out;
}

template <class T>
std::vector<Input<T>> allInputs()
{
    std::vector<Input<T>> all = edgeInputs<T>();
    const std::vector<Input<T>> random = randomInputs<T>(3000, 20260);
    all.insert(all.end(), random.begin(), random.end());
    return all;
}

// ---- tests ------------------------------------------------------------------

// The polar factors, the returned determinant and the number of passes, also
// when the pass limit cuts the iteration short.
TYPED_TEST(FastPathDecompose, PolarMatchesTheModel)
{
    using T = TypeParam;
    const std::vector<Input<T>> inputs = allInputs<T>();
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        for (int limit : {dec::maxPolarPasses, 2}) {
            Work<T> q;
            Work<T> s;
            Work<T> mq;
            Work<T> ms;
            int passes = -1;
            int modelPasses = -2;
            const T d = dec::polarDecompose(inputs[n].m, q, s, limit, passes);
            const T md = modelPolar(inputs[n].m, mq, ms, limit, modelPasses);
            SCOPED_TRACE(::testing::Message() << "input " << n << ", pass limit " << limit);
            EXPECT_TRUE(sameBitsN(&d, &md, 1));
            EXPECT_EQ(passes, modelPasses);
            EXPECT_TRUE(sameWork(q, mq));
            EXPECT_TRUE(sameWork(s, ms));
        }
    }
}

// The eigenvectors and eigenvalues, on the stretch factors the polar
// decomposition produces and on symmetric blocks made directly (with special
// values, which the polar step would have turned into NaN throughout).
TYPED_TEST(FastPathDecompose, JacobiMatchesTheModel)
{
    using T = TypeParam;
    std::vector<Input<T>> symmetric;
    for (const Input<T>& in : allInputs<T>()) {
        Input<T> polar;
        Work<T> q;
        dec::polarDecompose(in.m, q, polar.m);
        symmetric.push_back(polar);
        Input<T> direct;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) direct.m[i][j] = i <= j ? in.m[i][j] : in.m[j][i];
        }
        symmetric.push_back(direct);
    }
    for (std::size_t n = 0; n < symmetric.size(); ++n) {
        Work<T> u;
        Work<T> mu;
        T k[3];
        const auto kv = dec::spectralDecompose(symmetric[n].m, u);
        modelJacobi(symmetric[n].m, mu, k);
        SCOPED_TRACE(::testing::Message() << "input " << n);
        EXPECT_TRUE(sameWork(u, mu));
        EXPECT_TRUE(sameBitsN(&kv[0], k, 3));
        EXPECT_EQ(kv[3], T(1));
    }
}

// The public face, end to end, on row-vector matrices with a translation.
TYPED_TEST(FastPathDecompose, DecomposeTransformMatchesTheModel)
{
    using T = TypeParam;
    using Family = geometry::detail::Family<T>;
    using Mat = typename Family::Mat44;
    using Vec3 = typename Family::Vec3;
    using Rot = typename Family::Rot;
    const std::vector<Input<T>> inputs = allInputs<T>();
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        // The transpose of the working matrix, with a translation in the
        // bottom row and the projective column left as the input has it.
        Mat a;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) a[i][j] = inputs[n].m[j][i];
        }
        a[3][0] = T(n);
        a[3][1] = T(-0.0);
        a[3][2] = T(0.25);
        Vec3 t;
        Rot r;
        Vec3 k;
        Rot so;
        a.decomposeTransform(t, r, k, so);
        const ModelParts<T> want = modelDecomposeTransform<T>(a);
        SCOPED_TRACE(::testing::Message() << "input " << n);
        EXPECT_TRUE(sameValues(t, want.translation, 3));
        EXPECT_TRUE(sameBitsN(r.get(), want.rotation.get(), 4));
        EXPECT_TRUE(sameValues(k, want.scaleFactor, 3));
        EXPECT_TRUE(sameBitsN(so.get(), want.scaleOrientation.get(), 4));
    }
}

} // namespace
