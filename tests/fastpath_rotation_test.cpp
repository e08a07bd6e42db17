// The rotation hot paths (product, conversion to and from matrices,
// interpolation, axis-angle) against a plain statement of the rounding
// rules: every expression evaluated in double, term order as written, and
// rounded to the element type where it is stored. The models below are
// written from those rules, not from the library's code, and take the slow
// road on purpose (double roots and quotients, one branch per case), so that
// a fast path that reorders, fuses or picks float operations where they are
// not exact shows up as a bit difference. Random inputs cover the ordinary
// cases; tables add NaN, infinities, signed zeros, denormals, the zero
// quaternion, w outside [-1, 1], traces at zero and diagonal ties.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "BitCompare.h"
#include "RotKinds.h"
#include "geometry/detail/CorrectlyRounded.h"
#include "geometry/detail/RotDispatch.h"
#include "geometry/detail/RotKernels.h"
#include "geometry/detail/RoundedOps.h"

namespace {

using testing_support::bitsOf;
using testing_support::describe;

template <class K>
class FastPathRotation : public ::testing::Test {
};
TYPED_TEST_SUITE(FastPathRotation, rot_testing::Both, testing_support::PrecisionName);

template <class T>
T rd(double v)
{
    return static_cast<T>(v);
}

// ---- the models -------------------------------------------------------------

/// Scales the N values at q to unit length: the length is the double root
/// of the rounded squared length (summed in order), rounded; then each value
/// times the rounded reciprocal. A zero or NaN length leaves q as it is.
// Four components drawn from dist, and their squared norm summed in order.
template <class Rng, class Dist>
double drawComponents(Rng& rng, Dist& dist, double (&a)[4])
{
    double norm2 = 0;
    for (double& c : a) {
        c = dist(rng);
        norm2 += c * c;
    }
    return norm2;
}

template <class T, int N>
void modelNormalize(T (&q)[N])
{
    double sum = double(q[0]) * q[0];
    for (int i = 1; i < N; ++i) sum += double(q[i]) * q[i];
    const T len = rd<T>(std::sqrt(double(rd<T>(sum))));
    if (len > 0) {
        const T r = rd<T>(1.0 / double(len));
        for (T& c : q) c = rd<T>(double(c) * r);
    }
}

/// "First a, then b": the Hamilton product b·a, normalised.
template <class T>
void modelProduct(const T (&a)[4], const T (&b)[4], T (&out)[4])
{
    const double tx = a[0], ty = a[1], tz = a[2], tw = a[3];
    const double qx = b[0], qy = b[1], qz = b[2], qw = b[3];
    // GCC 12 with -march=native fuses these alternating sums of products
    // despite -ffp-contract=off; the model's products must stay rounded.
    const auto m = [](double u, double v) { return geometry::detail::separatelyRounded(u * v); };
    out[0] = rd<T>(m(qw, tx) + m(qx, tw) + m(qy, tz) - m(qz, ty));
    out[1] = rd<T>(m(qw, ty) - m(qx, tz) + m(qy, tw) + m(qz, tx));
    out[2] = rd<T>(m(qw, tz) + m(qx, ty) - m(qy, tx) + m(qz, tw));
    out[3] = rd<T>(m(qw, tw) - m(qx, tx) - m(qy, ty) - m(qz, tz));
    modelNormalize(out);
}

/// The float class's matrix: the quaternion normalised by double quotients
/// (the identity below a length of 2^-23 or for a NaN length), then the
/// usual sums of products.
void modelMatrix(const float (&q)[4], float (&m)[4][4])
{
    double sum = double(q[0]) * q[0];
    sum += double(q[1]) * q[1];
    sum += double(q[2]) * q[2];
    sum += double(q[3]) * q[3];
    const float len = rd<float>(std::sqrt(double(rd<float>(sum))));
    double x = 0, y = 0, z = 0, w = 1;
    if (double(len) > 1.1920928955078125e-07) {
        x = rd<float>(q[0] / double(len));
        y = rd<float>(q[1] / double(len));
        z = rd<float>(q[2] / double(len));
        w = rd<float>(q[3] / double(len));
    }
    m[0][0] = rd<float>(1 - 2 * (y * y + z * z));
    m[0][1] = rd<float>(2 * (x * y + z * w));
    m[0][2] = rd<float>(2 * (z * x - y * w));
    m[1][0] = rd<float>(2 * (x * y - z * w));
    m[1][1] = rd<float>(1 - 2 * (z * z + x * x));
    m[1][2] = rd<float>(2 * (y * z + x * w));
    m[2][0] = rd<float>(2 * (z * x + y * w));
    m[2][1] = rd<float>(2 * (y * z - x * w));
    m[2][2] = rd<float>(1 - 2 * (y * y + x * x));
    m[0][3] = m[1][3] = m[2][3] = m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = 1;
}

/// The double class's homogeneous matrix: no normalisation, the squared
/// length at [3][3].
void modelMatrix(const double (&q)[4], double (&m)[4][4])
{
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    m[0][0] = w * w + x * x - y * y - z * z;
    m[0][1] = 2 * x * y + 2 * w * z;
    m[0][2] = 2 * x * z - 2 * w * y;
    m[1][0] = 2 * x * y - 2 * w * z;
    m[1][1] = w * w - x * x + y * y - z * z;
    m[1][2] = 2 * y * z + 2 * w * x;
    m[2][0] = 2 * x * z + 2 * w * y;
    m[2][1] = 2 * y * z - 2 * w * x;
    m[2][2] = w * w - x * x - y * y + z * z;
    m[0][3] = m[1][3] = m[2][3] = m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = w * w + x * x + y * y + z * z;
}

/// Matrix to quaternion with one branch per case: w from a positive trace,
/// else the component of the largest diagonal element (lower index on ties),
/// then (unless undoWeight is false) the scale of the whole matrix undone
/// when [3][3] is not 1.
template <class T>
void modelFromMatrix(const T (&m)[4][4], T (&q)[4], bool undoWeight = true)
{
    const T trace = rd<T>(double(m[0][0]) + m[1][1] + m[2][2]);
    if (trace > 0) {
        const T s = rd<T>(std::sqrt(double(rd<T>(double(trace) + m[3][3]))));
        q[3] = rd<T>(double(s) * 0.5);
        const T h = rd<T>(0.5 / double(s));
        q[0] = rd<T>((double(m[1][2]) - m[2][1]) * h);
        q[1] = rd<T>((double(m[2][0]) - m[0][2]) * h);
        q[2] = rd<T>((double(m[0][1]) - m[1][0]) * h);
    } else {
        int i = 0;
        if (m[0][0] < m[1][1]) i = 1;
        if (m[i][i] < m[2][2]) i = 2;
        const int j = (i + 1) % 3;
        const int k = (j + 1) % 3;
        const T s = rd<T>(std::sqrt(double(rd<T>(double(m[i][i]) - (double(m[j][j]) + m[k][k]) + m[3][3]))));
        q[i] = rd<T>(double(s) * 0.5);
        const T h = rd<T>(0.5 / double(s));
        q[3] = rd<T>((double(m[j][k]) - m[k][j]) * h);
        q[j] = rd<T>((double(m[i][j]) + m[j][i]) * h);
        q[k] = rd<T>((double(m[i][k]) + m[k][i]) * h);
    }
    if (undoWeight && !(m[3][3] == 1)) {
        const T f = rd<T>(1.0 / double(rd<T>(std::sqrt(double(m[3][3])))));
        for (T& c : q) c = rd<T>(double(c) * f);
    }
}

/// The rotation by radians about the normalised axis: sine and cosine of
/// the rounded half angle (the library's own functions, whose values are
/// not what is under test here), the axis scaled by the rounded reciprocal
/// of its length.
template <class T>
void modelAxisAngle(const T (&axis)[3], T radians, T (&q)[4])
{
    using geometry::detail::crCos;
    using geometry::detail::crSin;
    const T half = rd<T>(double(radians) / 2);
    const T w = rd<T>(crCos(double(half)));
    const T s = rd<T>(crSin(double(half)));
    T n[3] = {axis[0], axis[1], axis[2]};
    modelNormalize(n);
    q[0] = rd<T>(double(n[0]) * s);
    q[1] = rd<T>(double(n[1]) * s);
    q[2] = rd<T>(double(n[2]) * s);
    q[3] = w;
}

/// Spherical interpolation along the shorter arc: linear weights when the
/// quaternions are within the float epsilon of each other (or the sine of
/// the angle is), else ratios of sines taken as double quotients; the
/// weighted sum rounded term by term, then normalised.
template <class T>
void modelSlerp(const T (&a)[4], const T (&b)[4], T t, T (&q)[4])
{
    using geometry::detail::crAcos;
    using geometry::detail::crSin;
    const double eps = 1.1920928955078125e-07;
    T to[4] = {b[0], b[1], b[2], b[3]};
    double dot = double(a[0]) * to[0];
    for (int i = 1; i < 4; ++i) dot += double(a[i]) * to[i];
    T c = rd<T>(dot);
    if (c < 0) {
        c = -c;
        for (T& v : to) v = -v;
    }
    T w0 = rd<T>(1.0 - t);
    T w1 = t;
    if (1.0 - c > eps) {
        const T theta = rd<T>(crAcos(double(c)));
        const T s = rd<T>(crSin(double(theta)));
        if (s > eps) {
            w0 = rd<T>(double(rd<T>(crSin((1.0 - t) * theta))) / s);
            w1 = rd<T>(double(rd<T>(crSin(double(rd<T>(double(t) * theta))))) / s);
        }
    }
    for (int i = 0; i < 4; ++i) q[i] = rd<T>(double(rd<T>(double(w0) * a[i])) + rd<T>(double(w1) * to[i]));
    modelNormalize(q);
}

// ---- inputs -----------------------------------------------------------------

/// Values that break arithmetic: signed zeros, the extremes, denormals,
/// infinities and NaN.
template <class T>
std::vector<T> specials()
{
    using L = std::numeric_limits<T>;
    return {T(0),
            -T(0),
            T(1),
            T(-1),
            T(0.5),
            T(2),
            T(-3),
            L::max(),
            -L::max(),
            L::min(),
            -L::min(),
            L::denorm_min(),
            -L::denorm_min(),
            L::min() / 4,
            L::infinity(),
            -L::infinity(),
            L::quiet_NaN()};
}

/// A value of random sign and magnitude: mostly near 1, sometimes anywhere
/// in the exponent range (denormals and overflow of products included), now
/// and then one of the specials.
template <class T>
T randomValue(std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const int kind = std::uniform_int_distribution<int>(0, 19)(rng);
    if (kind < 14) return rd<T>(unit(rng));
    if (kind < 18) {
        const int lo = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
        const int hi = std::numeric_limits<T>::max_exponent;
        const int e = std::uniform_int_distribution<int>(lo, hi)(rng);
        return rd<T>(std::ldexp(unit(rng), e));
    }
    const std::vector<T> s = specials<T>();
    return s[std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(rng)];
}

/// Random quaternions: unit ones (the common case), unnormalised ones, and
/// ones with odd components.
template <class T>
void randomQuaternion(std::mt19937& rng, T (&q)[4])
{
    const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
    std::normal_distribution<double> g;
    if (kind < 2) {
        double v[4] = {g(rng), g(rng), g(rng), g(rng)};
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
        // kind 1: far from unit length.
        const double scale = kind == 0 ? 1 / n : std::ldexp(1.0, std::uniform_int_distribution<int>(-30, 30)(rng));
        for (int i = 0; i < 4; ++i) q[i] = rd<T>(v[i] * scale);
    } else {
        for (T& c : q) c = randomValue<T>(rng);
    }
}

/// Compares n values bit for bit and says where they differ. Two NaNs
/// count as equal whatever their sign and payload: when both operands of an
/// operation are NaN, which one comes out depends on the operand order the
/// compiler picked for a commutative + or ×, in the model as in the library.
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

template <class Rot, class T>
Rot rawRot(const T (&q)[4])
{
    return rot_testing::raw<Rot>(q[0], q[1], q[2], q[3]);
}

template <class T>
std::string show(const T* v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += describe(v[i]) + (i + 1 < n ? ", " : "");
    return s;
}

constexpr int randomCases = 20000;

// ---- product and normalisation ----------------------------------------------

TYPED_TEST(FastPathRotation, ProductMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    std::mt19937 rng(101);
    auto check = [](const T(&a)[4], const T(&b)[4]) {
        T want[4];
        modelProduct(a, b, want);
        const Rot ra = rawRot<Rot>(a), rb = rawRot<Rot>(b);
        const Rot got = ra * rb;
        EXPECT_TRUE(sameBitsN(got.get(), want, 4)) << "a = " << show(a, 4) << "\nb = " << show(b, 4);
        Rot inPlace = ra;
        inPlace *= rb;
        EXPECT_TRUE(sameBitsN(inPlace.get(), want, 4));
    };
    for (int n = 0; n < randomCases; ++n) {
        T a[4], b[4];
        randomQuaternion(rng, a);
        randomQuaternion(rng, b);
        check(a, b);
    }
    // One special in one component of either factor, the rest random.
    for (const T s : specials<T>()) {
        for (int slot = 0; slot < 8; ++slot) {
            T a[4], b[4];
            randomQuaternion(rng, a);
            randomQuaternion(rng, b);
            (slot < 4 ? a[slot] : b[slot - 4]) = s;
            check(a, b);
        }
    }
    // The zero quaternion, a product that is zero, and q times itself (the
    // operands alias).
    const T zero[4] = {0, 0, 0, 0};
    const T unit[4] = {0, 0, 0, 1};
    const T negZero[4] = {-T(0), T(0), -T(0), -T(0)};
    check(zero, unit);
    check(unit, zero);
    check(negZero, negZero);
    for (int n = 0; n < 100; ++n) {
        T a[4];
        randomQuaternion(rng, a);
        T want[4];
        modelProduct(a, a, want);
        Rot r = rawRot<Rot>(a);
        r *= r;
        EXPECT_TRUE(sameBitsN(r.get(), want, 4));
    }
}

TYPED_TEST(FastPathRotation, SetNormalisesAsModel)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    std::mt19937 rng(102);
    for (int n = 0; n < randomCases; ++n) {
        T q[4];
        randomQuaternion(rng, q);
        T want[4] = {q[0], q[1], q[2], q[3]};
        modelNormalize(want);
        const Rot got(q[0], q[1], q[2], q[3]);
        ASSERT_TRUE(sameBitsN(got.get(), want, 4)) << show(q, 4);
    }
}

// ---- the normalisation's forms ----------------------------------------------
//
// scaleToUnit and its vector forms against the model on their own, over four
// values (set, the product, slerp) and over three (the axis of setAxisAngle,
// which the float class normalises on four lanes with a zero fourth one).
// Through those callers the forms meet few of the inputs where a sum taken
// in another order, or a test that lets a zero length through, would part
// from the model.

template <class T, int N>
using UnitForm = void (*)(T (&)[N]);

template <class T, int N>
std::vector<std::pair<const char*, UnitForm<T, N>>> unitForms()
{
    namespace k = geometry::detail::rotkernels;
    std::vector<std::pair<const char*, UnitForm<T, N>>> forms{
        {"portable", [](T(&v)[N]) { k::scaleToUnit(v, ""); }},
        {"portable, near one", [](T(&v)[N]) { k::scaleToUnit<true>(v, ""); }}};
    if constexpr (N == 3) {
        // The axis times a sine of 1, which leaves each value as it is.
        forms.emplace_back("axis", [](T(&v)[3]) {
            T q[4];
            k::UnitAxis<T>(v, "").toQuaternion(T(1), T(0), q);
            for (int i = 0; i < 3; ++i) v[i] = q[i];
        });
    }
#ifdef GEOMETRY_ROTKERNELS_SSE2
    if constexpr (N == 4 && std::is_same<T, float>::value) {
        forms.emplace_back("lanes",
                           [](float(&v)[4]) { _mm_storeu_ps(v, k::sse2::scaleLanesToUnit(_mm_loadu_ps(v), "")); });
        forms.emplace_back("lanes, no unit test", [](float(&v)[4]) {
            _mm_storeu_ps(v, k::sse2::scaleLanesToUnit<false>(_mm_loadu_ps(v), ""));
        });
    }
#endif
    return forms;
}

/// The cases of checkUnitForms with N values each.
template <class T, int N>
std::vector<std::array<T, N>> unitCases()
{
    using L = std::numeric_limits<T>;
    std::vector<std::array<T, N>> cases;
    // Every arrangement of ±X, X = 1 + 2^-h, of s = 2^-(2h+2), of s' a
    // little over s, and of 0: where the small squares are lost, or carry the
    // sum over a rounding boundary, depends on the order of the terms, and a
    // sum taken in any other order gives other bits on some of these.
    const int h = L::digits / 2;
    const T x = rd<T>(1 + std::ldexp(1.0, -h));
    const T s = rd<T>(std::ldexp(1.0, -(2 * h + 2)));
    const T s2 = rd<T>(std::ldexp(1 + std::ldexp(1.0, -h), -(2 * h + 2)));
    const T order[] = {x, -x, s, s2, T(0)};
    std::array<int, N> at{};
    for (int i = 0; i < N;) {
        std::array<T, N> v;
        for (int j = 0; j < N; ++j) v[j] = order[at[j]];
        cases.push_back(v);
        for (i = 0; i < N && ++at[i] == 5; ++i) at[i] = 0;
    }
    // Zeros of every sign pattern (the zero length leaves them as they are).
    for (int signs = 0; signs < (1 << N); ++signs) {
        std::array<T, N> v;
        for (int j = 0; j < N; ++j) v[j] = (signs >> j & 1) ? -T(0) : T(0);
        cases.push_back(v);
    }
    // A random direction scaled so that the squared length overflows T (an
    // infinite length, a reciprocal of 0), comes just under the largest T,
    // falls to the smallest normal, into the subnormals, or to zero.
    std::mt19937 rng(108);
    std::normal_distribution<double> g;
    // A random direction of unit length, in double.
    const auto randomDirection = [&](double(&d)[N]) {
        double len = 0;
        for (double& c : d) {
            c = g(rng);
            len += c * c;
        }
        len = std::sqrt(len);
        for (double& c : d) c /= len;
    };
    const double scales[] = {2 * std::sqrt(double(L::max())), std::sqrt(double(L::max())) / 2,
                             std::sqrt(double(L::min())), std::sqrt(double(L::min())) / 64,
                             std::sqrt(double(L::denorm_min())) / 2};
    for (int n = 0; n < 50; ++n) {
        double d[N];
        randomDirection(d);
        for (const double scale : scales) {
            std::array<T, N> v;
            for (int j = 0; j < N; ++j) v[j] = rd<T>(d[j] * scale);
            cases.push_back(v);
        }
    }
    // Unit directions rounded to T with one value moved by up to 48 units in
    // its last place: squared lengths across the span nearOneRoot takes and
    // beyond it on both sides.
    for (int n = 0; n < 50; ++n) {
        double d[N];
        randomDirection(d);
        for (int steps = -48; steps <= 48; steps += 3) {
            std::array<T, N> v;
            for (int j = 0; j < N; ++j) v[j] = rd<T>(d[j]);
            T& moved = v[n % N];
            const T toward = (steps < 0) == (moved < 0) ? T(0) : std::numeric_limits<T>::infinity();
            for (int i = 0; i < std::abs(steps); ++i) moved = std::nextafter(moved, toward);
            cases.push_back(v);
        }
    }
    // A special in one place, random values elsewhere, and random values of
    // any size.
    for (const T sp : specials<T>()) {
        for (int slot = 0; slot < N; ++slot) {
            std::array<T, N> v;
            for (T& c : v) c = randomValue<T>(rng);
            v[slot] = sp;
            cases.push_back(v);
            for (int j = 0; j < N; ++j) v[j] = j == slot ? sp : T(0);
            cases.push_back(v);
        }
    }
    for (int n = 0; n < randomCases; ++n) {
        std::array<T, N> v;
        for (T& c : v) c = randomValue<T>(rng);
        cases.push_back(v);
    }
    return cases;
}

template <class T, int N>
void checkUnitForms()
{
    const std::vector<std::array<T, N>> cases = unitCases<T, N>();
    for (const auto& [name, form] : unitForms<T, N>()) {
        for (const std::array<T, N>& c : cases) {
            T want[N], got[N];
            for (int i = 0; i < N; ++i) want[i] = got[i] = c[i];
            modelNormalize(want);
            form(got);
            ASSERT_TRUE(sameBitsN(got, want, N)) << name << ": " << show(c.data(), N);
        }
    }
}

// nearOneRoot against the root and the division themselves, for every
// squared length in its span and a few past each end, and for values it
// must refuse.
TYPED_TEST(FastPathRotation, NearOneRootMatchesRootAndDivision)
{
    using T = typename TypeParam::T;
    namespace k = geometry::detail::rotkernels;
    using L = std::numeric_limits<T>;
    const int span = static_cast<int>(k::nearOneSpan);
    T below = 1;
    for (int i = 0; i < span + 4; ++i) below = std::nextafter(below, T(0));
    // steps: the signed distance of s from 1 in units of the last place.
    T s = below;
    for (int steps = -(span + 4); steps <= span + 4; ++steps, s = std::nextafter(s, T(2))) {
        T len = 0, r = 0;
        const bool taken = k::nearOneRoot(s, len, r);
        ASSERT_EQ(taken, std::abs(steps) <= span) << describe(s);
        if (!taken) continue;
        const T wantLen = geometry::detail::rootOf(s);
        EXPECT_TRUE(sameBitsN(&len, &wantLen, 1)) << "root of " << describe(s);
        const T wantR = geometry::detail::quotientOf(T(1), wantLen);
        EXPECT_TRUE(sameBitsN(&r, &wantR, 1)) << "reciprocal of the root of " << describe(s);
    }
    for (const T s : {T(0), -T(0), T(-1), T(0.5), T(2), L::denorm_min(), L::infinity(), -L::infinity(), L::quiet_NaN(),
                      -L::quiet_NaN(), L::max()}) {
        T len = 0, r = 0;
        EXPECT_FALSE(k::nearOneRoot(s, len, r)) << describe(s);
    }
}

// floatRootFromPairwiseSum against the root of every sum it stands for: each
// double within 6·2^-53 of the pairwise sum p, rounded to float. p runs over
// every midpoint between two floats of the span and past its ends, the
// doubles within 40 units of each, and random doubles near 1; refused are
// only those within 6 units of a midpoint, beyond the span, and non-sums.
TEST(FastPathRotationFloat, RootFromPairwiseSumMatchesEverySumNearIt)
{
    namespace k = geometry::detail::rotkernels;
    const auto bitsOfDouble = [](double v) {
        std::uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    const auto doubleOf = [](std::uint64_t b) {
        double v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    };
    const int span = static_cast<int>(k::nearOneSpan);
    const auto check = [&](std::uint64_t p) {
        const double sum = doubleOf(p);
        float len = 0;
        const bool taken = k::floatRootFromPairwiseSum(p, len);
        // The sums p may stand for, and whether they all round alike.
        bool alike = true;
        const float first = static_cast<float>(sum);
        for (std::uint64_t b = p - 12; b <= p + 12; ++b) {
            const double s = doubleOf(b);
            if (std::fabs(s - sum) <= 0x1p-53 * 6 && static_cast<float>(s) != first) alike = false;
        }
        int steps = 0; // units of the float's last place from 1
        for (float x = first; x != 1.0f; x = std::nextafter(x, 1.0f)) steps += first < 1 ? -1 : 1;
        const bool inSpan = std::abs(steps) <= span;
        if (!alike || !inSpan) {
            EXPECT_FALSE(taken) << describe(sum);
            return;
        }
        // Near a midpoint but on one side of it: allowed to refuse.
        const std::uint64_t rest = (p - bitsOfDouble(1.0) + (std::uint64_t(1) << 28)) & ((std::uint64_t(1) << 29) - 1);
        const bool nearMidpoint = rest <= 6 || rest >= (std::uint64_t(1) << 29) - 6;
        if (!taken) {
            EXPECT_TRUE(nearMidpoint) << "refused " << describe(sum);
            return;
        }
        for (std::uint64_t b = p - 12; b <= p + 12; ++b) {
            const double s = doubleOf(b);
            if (std::fabs(s - sum) > 0x1p-53 * 6) continue;
            const float want = geometry::detail::rootOf(static_cast<float>(s));
            ASSERT_TRUE(sameBitsN(&len, &want, 1)) << "root for " << describe(s) << " from " << describe(sum);
        }
    };
    // Every midpoint of the span and a few past each end.
    float below = 1, above = 1;
    for (int i = 0; i < span + 3; ++i) {
        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, 2.0f);
    }
    for (float f = below; f < above; f = std::nextafter(f, 2.0f)) {
        const double mid = (double(f) + double(std::nextafter(f, 2.0f))) / 2; // exact
        for (int d = -40; d <= 40; ++d) check(bitsOfDouble(mid) + static_cast<std::uint64_t>(d));
    }
    std::mt19937 rng(111);
    std::uniform_real_distribution<double> near(1 - 0x1p-16, 1 + 0x1p-16);
    for (int n = 0; n < 20000; ++n) check(bitsOfDouble(near(rng)));
    using L = std::numeric_limits<double>;
    for (const double v : {0.0, -0.0, 0.5, 2.0, L::denorm_min(), L::infinity(), L::quiet_NaN(), -1.0, L::max()}) {
        float len = 0;
        EXPECT_FALSE(k::floatRootFromPairwiseSum(bitsOfDouble(v), len)) << describe(v);
    }
}

TYPED_TEST(FastPathRotation, EveryUnitFormMatchesModel)
{
    using T = typename TypeParam::T;
    checkUnitForms<T, 4>();
    checkUnitForms<T, 3>();
}

// ---- quaternion to matrix ---------------------------------------------------

/// Calls check(q) for each quaternion of the matrix tests: random ones
/// (unit, far from unit, any values), each special in each slot, lengths at
/// the float class's identity threshold, and several specials at once.
template <class T, class Check>
void forEachMatrixCase(Check check)
{
    std::mt19937 rng(103);
    for (int n = 0; n < randomCases; ++n) {
        T q[4];
        randomQuaternion(rng, q);
        check(q);
    }
    for (const T s : specials<T>()) {
        for (int slot = 0; slot < 4; ++slot) {
            T q[4];
            randomQuaternion(rng, q);
            q[slot] = s;
            check(q);
        }
    }
    // Lengths at the float class's identity threshold, and the zero
    // quaternion.
    const T eps = std::numeric_limits<float>::epsilon();
    const T atThreshold[][4] = {{0, 0, 0, 0},
                                {-T(0), 0, 0, -T(0)},
                                {eps, 0, 0, 0},
                                {0, 0, 0, T(eps * 1.0000002f)},
                                {0, T(eps * 0.75f), 0, T(eps * 0.75f)}};
    for (const auto& q : atThreshold) check(q);
    // Several specials at once: infinite squares whose difference is NaN
    // meeting a NaN component, opposite infinities, signed zeros in every
    // sum, 2w overflowing where the products alone would not, and
    // subnormal products.
    using L = std::numeric_limits<T>;
    const T inf = L::infinity(), nan = L::quiet_NaN(), big = L::max() / 2, tiny = L::denorm_min();
    const T several[][4] = {{inf, nan, 0, inf},
                            {inf, -inf, nan, 1},
                            {-inf, 0, inf, -inf},
                            {-T(0), -T(0), -T(0), -T(0)},
                            {0, -T(0), 0, -T(0)},
                            {-T(0), T(1), -T(0), T(-1)},
                            {T(1e-10), T(-1e-10), T(1e-10), big},
                            {big, T(1e-10), T(-1e-10), T(1e-10)},
                            {tiny, -tiny, tiny, -tiny},
                            {L::min(), tiny, -L::min(), T(0.5)},
                            {nan, nan, -inf, -T(0)}};
    for (const auto& q : several) check(q);
}

TYPED_TEST(FastPathRotation, GetMatrixMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using Mat = typename TypeParam::Mat;
    using T = typename TypeParam::T;
    forEachMatrixCase<T>([](const T(&q)[4]) {
        T want[4][4];
        modelMatrix(q, want);
        Mat got;
        rawRot<Rot>(q).getMatrix(got);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameBitsN(got[i], want[i], 4)) << "row " << i << " of " << show(q, 4);
    });
}

// The double matrix kernel chosen at load time, called directly: a caller
// built with AVX-512 has the same statement inline and never calls it.
TEST(FastPathRotationDouble, ChosenMatrixKernelMatchesModel)
{
    namespace k = geometry::detail::rotkernels;
    if (k::doubleMatrixKernel == nullptr) return; // no AVX-512 kernel on this CPU or build
    forEachMatrixCase<double>([](const double(&q)[4]) {
        double want[4][4];
        modelMatrix(q, want);
        double got[4][4];
        k::doubleMatrixKernel(q, got);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameBitsN(got[i], want[i], 4)) << "row " << i << " of " << show(q, 4);
    });
}

// ---- matrix to quaternion ---------------------------------------------------

TYPED_TEST(FastPathRotation, SetMatrixMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using Mat = typename TypeParam::Mat;
    using T = typename TypeParam::T;
    std::mt19937 rng(104);
    auto check = [](const T(&m)[4][4]) {
        T want[4];
        modelFromMatrix(m, want);
        Mat mat;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) mat[i][j] = m[i][j];
        Rot got;
        got.setMatrix(mat);
        const ::testing::AssertionResult same = sameBitsN(got.get(), want, 4);
        if (!same) {
            std::string text;
            for (int i = 0; i < 4; ++i) text += "\n" + show(m[i], 4);
            ADD_FAILURE() << same.message() << "\nmatrix:" << text;
        }
    };
    // Rotation matrices of random quaternions (through the model, both
    // precisions' forms), each trace sign about as often as random
    // rotations give it.
    for (int n = 0; n < randomCases; ++n) {
        T q[4];
        randomQuaternion(rng, q);
        T m[4][4];
        modelMatrix(q, m);
        check(m);
    }
    // Random blocks, random [3][3].
    for (int n = 0; n < randomCases; ++n) {
        T m[4][4];
        for (auto& row : m)
            for (T& e : row) e = randomValue<T>(rng);
        check(m);
    }
    // Diagonals that tie, traces of exactly zero (either sign) and at the
    // smallest positive values, with random off-diagonal elements and a
    // range of weights at [3][3].
    const T tiny = std::numeric_limits<T>::denorm_min();
    const T diagonals[][3] = {{1, 1, 1},        {-1, -1, -1},        {0, 0, 0},      {-T(0), -T(0), -T(0)},
                              {-1, -1, 0.5},    {-1, 0.5, 0.5},      {0.5, -1, 0.5}, {0.5, 0.5, -1},
                              {1, -1, 0},       {0, 1, -1},          {-1, 0, 1},     {tiny, 0, 0},
                              {tiny, -tiny, 0}, {-tiny, 0, 0},       {2, -1, -1},    {-1, 2, -1},
                              {-1, -1, 2},      {0.25, -0.25, -T(0)}};
    const T weights[] = {1, 2, T(0.25), 0, -1, std::numeric_limits<T>::infinity(), std::numeric_limits<T>::quiet_NaN()};
    for (const auto& d : diagonals) {
        for (const T w : weights) {
            T m[4][4];
            for (auto& row : m)
                for (T& e : row) e = rd<T>(std::uniform_real_distribution<double>(-1, 1)(rng));
            m[0][0] = d[0];
            m[1][1] = d[1];
            m[2][2] = d[2];
            m[3][3] = w;
            check(m);
        }
    }
    // One special anywhere in a rotation matrix.
    for (const T s : specials<T>()) {
        for (int at = 0; at < 16; ++at) {
            T q[4];
            randomQuaternion(rng, q);
            T m[4][4];
            modelMatrix(q, m);
            m[at / 4][at % 4] = s;
            check(m);
        }
    }
}

// ---- each form of the product and matrix kernels ---------------------------

// The tests above run the form the build picks; these run every form the
// target has (the portable one everywhere, the vector one with SSE2, and for
// float the AVX2 and AVX-512 kernels the CPU runs) on the same kinds of
// input, so that a form the build does not pick is checked too.

template <class T>
using ProductKernel = void (*)(const T*, const T*, T*, const char*);

template <class T>
std::vector<std::pair<const char*, ProductKernel<T>>> productKernels()
{
    namespace k = geometry::detail::rotkernels;
    std::vector<std::pair<const char*, ProductKernel<T>>> forms{{"portable", &k::productPortable<T>}};
#ifdef GEOMETRY_ROTKERNELS_SSE2
    if constexpr (std::is_same<T, float>::value) {
        forms.emplace_back("sse2", &k::sse2::productFloat);
    } else {
        forms.emplace_back("sse2", &k::sse2::productDouble);
    }
#endif
    if constexpr (std::is_same<T, float>::value) {
        // The kernels chosen at run time, each where the CPU runs it, and the
        // entry point that calls the chosen one.
        const std::pair<const char*, k::FloatMatrixPath> paths[] = {{"baseline", k::FloatMatrixPath::baseline},
                                                                    {"avx2", k::FloatMatrixPath::avx2},
                                                                    {"avx512", k::FloatMatrixPath::avx512}};
        for (const auto& [name, path] : paths) {
            if (const k::FloatProductKernel kernel = k::floatProductKernelOf(path)) forms.emplace_back(name, kernel);
        }
        forms.emplace_back("chosen", &k::floatProduct);
        // What SbRotf calls: inline where the caller is built for AVX-512VL,
        // the chosen kernel otherwise.
        forms.emplace_back("product", &k::product<float>);
    }
    return forms;
}

TYPED_TEST(FastPathRotation, EveryProductKernelMatchesModel)
{
    using T = typename TypeParam::T;
    for (const auto& [name, kernel] : productKernels<T>()) {
        std::mt19937 rng(107);
        auto check = [&, name = name, kernel = kernel](const T(&a)[4], const T(&b)[4]) {
            T want[4];
            modelProduct(a, b, want);
            T got[4];
            kernel(a, b, got, "");
            EXPECT_TRUE(sameBitsN(got, want, 4)) << name << "\na = " << show(a, 4) << "\nb = " << show(b, 4);
            // In place, the result over the first factor.
            T inPlace[4] = {a[0], a[1], a[2], a[3]};
            kernel(inPlace, b, inPlace, "");
            EXPECT_TRUE(sameBitsN(inPlace, want, 4)) << name << " in place";
        };
        for (int n = 0; n < randomCases; ++n) {
            T a[4], b[4];
            randomQuaternion(rng, a);
            randomQuaternion(rng, b);
            check(a, b);
        }
        for (const T s : specials<T>()) {
            for (int slot = 0; slot < 8; ++slot) {
                T a[4], b[4];
                randomQuaternion(rng, a);
                randomQuaternion(rng, b);
                (slot < 4 ? a[slot] : b[slot - 4]) = s;
                check(a, b);
            }
        }
        // Zero quaternions and products, signed zeros in every slot, and
        // products that cancel to zero.
        const T zero[4] = {0, 0, 0, 0};
        const T unit[4] = {0, 0, 0, 1};
        const T negZero[4] = {-T(0), -T(0), -T(0), -T(0)};
        const T mixed[4] = {-T(0), T(0), -T(0), T(1)};
        const T cancelA[4] = {1, 1, 0, 0};
        const T cancelB[4] = {0, 0, 1, 1};
        check(zero, unit);
        check(unit, zero);
        check(negZero, negZero);
        check(negZero, unit);
        check(mixed, negZero);
        check(cancelA, cancelB);
        check(cancelB, cancelA);
        check(cancelA, cancelA);
        // Components of a few far-apart powers of two: the products are
        // exact, and whether a small one is absorbed by 1 or survives the
        // cancellation of ±1 depends on the order of the terms, which a
        // kernel that sums them in another order or rounds a sum early gets
        // wrong here far more often than on random inputs.
        const T steps[] = {T(1),
                           T(-1),
                           T(0),
                           -T(0),
                           rd<T>(std::ldexp(1.0, -30)),
                           rd<T>(-std::ldexp(1.0, -30)),
                           rd<T>(std::ldexp(1.0, -60)),
                           rd<T>(std::ldexp(3.0, -61))};
        std::uniform_int_distribution<int> pick(0, 7);
        for (int n = 0; n < 4000; ++n) {
            T a[4], b[4];
            for (T& c : a) c = steps[pick(rng)];
            for (T& c : b) c = steps[pick(rng)];
            check(a, b);
        }
    }
}

// The float product's normalisation where its shortcuts decide: rounded
// squared lengths on either side of the ties that bound the lengths whose
// root is 1 (1 - 2^-25, met to within 2^-72, and 1 + 3·2^-24, met exactly;
// the test on the pairwise sum must leave both to the exact one), and every
// length across the span nearOneRoot takes and past both its ends. One
// factor is the identity, which makes the product's components the other
// factor's exactly, so that each length is chosen; it comes first and
// second, and the components in every order, since the sum runs in order.
TEST(FastPathRotationFloat, EveryProductKernelAtLengthsNearOne)
{
    namespace k = geometry::detail::rotkernels;
    std::vector<std::array<float, 4>> cases;
    // (1 - 2^-24)² + 2^-24 + 2^-26 + (2^-13 - 2^-36)² = 1 - 2^-25 + 2^-72, and
    // 1 + 3·2^-24 = 1 + 2^-24 + 2^-24 + 2^-24; w a few units either side too.
    const std::array<float, 4> ties[] = {{0x1.fffffep-1f, 0x1p-12f, 0x1p-13f, 0x1.fffffep-14f},
                                         {1.0f, 0x1p-12f, 0x1p-12f, 0x1p-12f}};
    for (const auto& tie : ties) {
        for (int steps = -3; steps <= 3; ++steps) {
            std::array<float, 4> v = tie;
            for (int i = 0; i < std::abs(steps); ++i) v[3] = std::nextafter(v[3], steps < 0 ? 0.0f : 1.0f);
            int order[4] = {0, 1, 2, 3};
            do {
                cases.push_back({v[order[0]], v[order[1]], v[order[2]], v[order[3]]});
            } while (std::next_permutation(order, order + 4));
        }
    }
    // The same ties approached to within a few units of the last place of
    // the double sum, from both sides: (x, y, z) put the sum 2^-40 short of
    // the tie, and w, near 2^-20, moves it by steps of one unit.
    struct Tie {
        double at;
        float x, y;
    };
    const Tie fine[] = {{1 - 0x1p-25, 0x1.fffffep-1f, 0x1p-12f}, {1 + 0x3p-24, 1.0f, 0x1p-12f}};
    for (const Tie& tie : fine) {
        const double head = double(tie.x) * tie.x + double(tie.y) * tie.y;
        const float z = std::nextafter(rd<float>(std::sqrt(tie.at - head - 0x1p-40)), 0.0f);
        const double base = head + double(z) * z;
        const double unit = tie.at < 1 ? 0x1p-53 : 0x1p-52;
        int below = 0, above = 0;
        for (int j = -12; j <= 12; ++j) {
            const float w = rd<float>(std::sqrt(tie.at + j * unit - base));
            const double sum = base + double(w) * w;
            below += sum < tie.at && sum >= tie.at - 0x1p-50;
            above += sum > tie.at && sum <= tie.at + 0x1p-50;
            cases.push_back({tie.x, tie.y, z, w});
        }
        EXPECT_GT(below, 0) << "no sum just below " << describe(tie.at);
        EXPECT_GT(above, 0) << "no sum just above " << describe(tie.at);
    }
    // Unit quaternions rounded to float after a scaling by 1 + j·2^-27: each
    // squared length from about 100 units of the last place below 1 to 87
    // above it, nearOneRoot's span being 64 either way.
    const int span = static_cast<int>(k::nearOneSpan);
    std::vector<int> seen(2 * span + 5, 0);
    std::mt19937 rng(109);
    std::normal_distribution<double> g;
    for (int n = 0; n < 16; ++n) {
        double a[4] = {g(rng), g(rng), g(rng), g(rng)};
        const double norm = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2] + a[3] * a[3]);
        for (int j = -400; j <= 700; ++j) {
            std::array<float, 4> v;
            for (int i = 0; i < 4; ++i) v[i] = rd<float>(a[i] / norm * (1 + std::ldexp(double(j), -27)));
            const float squared =
                rd<float>(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2] + double(v[3]) * v[3]);
            const auto d = static_cast<std::int64_t>(bitsOf(squared)) - static_cast<std::int64_t>(bitsOf(1.0f));
            if (std::abs(d) <= span + 2) ++seen[static_cast<std::size_t>(d + span + 2)];
            cases.push_back(v);
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_GT(seen[i], 0) << "no squared length " << static_cast<int>(i) - span - 2 << " units from 1";
    const float identity[4] = {0, 0, 0, 1};
    for (const auto& [name, kernel] : productKernels<float>()) {
        for (const auto& c : cases) {
            const float v[4] = {c[0], c[1], c[2], c[3]};
            for (const bool identityFirst : {false, true}) {
                const float(&t)[4] = identityFirst ? identity : v;
                const float(&q)[4] = identityFirst ? v : identity;
                float want[4], got[4];
                modelProduct(t, q, want);
                kernel(t, q, got, "");
                ASSERT_TRUE(sameBitsN(got, want, 4)) << name << "\nt = " << show(t, 4) << "\nq = " << show(q, 4);
            }
        }
    }
}

TEST(FastPathRotationFloat, EveryMatrixKernelMatchesModel)
{
    namespace k = geometry::detail::rotkernels;
    using Kernel = void (*)(const float*, float(&)[4][4]);
    std::vector<std::pair<const char*, Kernel>> forms{{"portable", &k::floatMatrixPortable}};
#ifdef GEOMETRY_ROTKERNELS_SSE2
    forms.emplace_back("sse2", &k::sse2::floatMatrix);
#endif
    // The kernels chosen at run time, each where the CPU runs it.
    const std::pair<const char*, k::FloatMatrixPath> paths[] = {{"baseline", k::FloatMatrixPath::baseline},
                                                                {"avx2", k::FloatMatrixPath::avx2},
                                                                {"avx512", k::FloatMatrixPath::avx512}};
    for (const auto& [name, path] : paths) {
        if (const k::FloatMatrixKernel kernel = k::floatMatrixKernelOf(path)) forms.emplace_back(name, kernel);
    }
    for (const auto& [name, kernel] : forms) {
        std::mt19937 rng(108);
        auto check = [&, name = name, kernel = kernel](const float(&q)[4]) {
            float want[4][4];
            modelMatrix(q, want);
            float got[4][4];
            kernel(q, got);
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(sameBitsN(got[i], want[i], 4)) << name << ": row " << i << " of " << show(q, 4);
            }
        };
        for (int n = 0; n < randomCases; ++n) {
            float q[4];
            randomQuaternion(rng, q);
            check(q);
        }
        for (const float s : specials<float>()) {
            for (int slot = 0; slot < 4; ++slot) {
                float q[4];
                randomQuaternion(rng, q);
                q[slot] = s;
                check(q);
            }
        }
        // Signed zeros where the sums of two products are zero (the sign of
        // each off-diagonal zero must come through the scaling by 2), the
        // identity threshold, the zero quaternion, and squared lengths (each
        // sum exact) at the ties that bound the unit shortcut: 1 + 2^-24 and
        // 1 + 2^-23 round to floats whose root is 1, 1 + 3·2^-24 rounds to
        // 1 + 2^-22, whose root is not.
        const float eps = std::numeric_limits<float>::epsilon();
        const float cases[][4] = {{0, 0, 0, 0},
                                  {-0.0f, 0, 0, -0.0f},
                                  {-0.0f, 1, -0.0f, 1},
                                  {1, -0.0f, -0.0f, -0.0f},
                                  {-0.0f, -0.0f, -0.0f, 1},
                                  {-0.0f, -0.0f, 1, -0.0f},
                                  {0, -0.0f, 1, 0},
                                  {1, 1, 1, 1},
                                  {-1, 1, -1, 1},
                                  {eps, 0, 0, 0},
                                  {0, 0, 0, eps * 1.0000002f},
                                  {0, eps * 0.75f, 0, eps * 0.75f},
                                  {std::numeric_limits<float>::denorm_min(), 0, 0, 1},
                                  {-std::numeric_limits<float>::denorm_min(), 0, 1, 0},
                                  {1, 0x1p-12f, 0, 0},
                                  {1, 0x1p-12f, 0x1p-12f, 0},
                                  {1, 0x1p-12f, 0x1p-12f, 0x1p-12f},
                                  {0x1p-12f, -0x1p-12f, 0x1p-12f, -1}};
        for (const auto& q : cases) check(q);
        // Unit quaternions rounded to float, some scaled by 1 + 2^-23 or
        // 1 - 2^-24 first: their rounded squared length is 1 or the float
        // above it, whose root is 1 and which the kernels take without the
        // division, or the float below 1 or two above it, whose roots are
        // not 1.
        const float around[] = {0x1.fffffep-1f, 1.0f, 0x1.000002p0f, 0x1.000004p0f};
        int seen[4] = {};
        std::uniform_real_distribution<double> u(-1, 1);
        for (int n = 0; n < 4000; ++n) {
            double a[4];
            const double norm2 = drawComponents(rng, u, a);
            float q[4];
            const double scale[] = {1, 1 + std::ldexp(1.0, -23), 1 - std::ldexp(1.0, -24)};
            for (int i = 0; i < 4; ++i) q[i] = static_cast<float>(a[i] / std::sqrt(norm2) * scale[n % 3]);
            const double sum = double(q[0]) * q[0] + double(q[1]) * q[1] + double(q[2]) * q[2] + double(q[3]) * q[3];
            for (int c = 0; c < 4; ++c) seen[c] += static_cast<float>(sum) == around[c];
            check(q);
        }
        for (int c = 0; c < 4; ++c)
            EXPECT_GT(seen[c], 0) << name << ": no unit quaternion of squared length " << around[c];
        // Unit quaternions scaled by 1 + k·2^-25: squared lengths across the
        // span of roots taken from their bits and past both its ends.
        for (int n = 0; n < 40; ++n) {
            double a[4];
            const double norm2 = drawComponents(rng, u, a);
            for (int steps = -150; steps <= 150; ++steps) {
                float q[4];
                const double scale = (1 + std::ldexp(double(steps), -25)) / std::sqrt(norm2);
                for (int i = 0; i < 4; ++i) q[i] = static_cast<float>(a[i] * scale);
                check(q);
            }
        }
    }
}

// The kernel alone, before the weight at [3][3] is undone: every case
// (positive trace, each diagonal element largest) and the ties between them.
TYPED_TEST(FastPathRotation, FromMatrixKernelMatchesModel)
{
    using T = typename TypeParam::T;
    {
        std::mt19937 rng(109);
        auto check = [](const T(&m)[4][4]) {
            T want[4];
            modelFromMatrix(m, want, false);
            T got[4];
            geometry::detail::rotkernels::fromMatrix(m, got);
            const ::testing::AssertionResult same = sameBitsN(got, want, 4);
            if (!same) {
                std::string text;
                for (int i = 0; i < 4; ++i) text += "\n" + show(m[i], 4);
                ADD_FAILURE() << same.message() << "\nmatrix:" << text;
            }
        };
        // Every case (positive trace, each diagonal element largest) about
        // as often as random rotations give it, then random blocks.
        for (int n = 0; n < randomCases; ++n) {
            T q[4];
            randomQuaternion(rng, q);
            T m[4][4];
            modelMatrix(q, m);
            check(m);
        }
        for (int n = 0; n < randomCases; ++n) {
            T m[4][4];
            for (auto& row : m)
                for (T& e : row) e = randomValue<T>(rng);
            check(m);
        }
        // Ties between diagonal elements (each pair and all three), traces
        // at zero of either sign, NaN on the diagonal and in the trace.
        const T nan = std::numeric_limits<T>::quiet_NaN();
        const T inf = std::numeric_limits<T>::infinity();
        const T tiny = std::numeric_limits<T>::denorm_min();
        const T diagonals[][3] = {{-1, -1, -1},   {-1, -1, -2},   {-2, -1, -1},  {-1, -2, -1},     {0, 0, 0},
                                  {-T(0), 0, 0},  {1, -1, 0},     {0, 0, -T(0)}, {tiny, -tiny, 0}, {nan, 1, 1},
                                  {1, nan, 1},    {1, 1, nan},    {-1, nan, 0},  {inf, -inf, 0},   {-inf, -inf, -inf},
                                  {0.5, 0.5, -1}, {-1, 0.5, 0.5}, {0.5, -1, 0.5}};
        const T weights[] = {1, 4, 0, -1, inf, nan};
        for (const auto& d : diagonals) {
            for (const T w : weights) {
                T m[4][4];
                for (auto& row : m)
                    for (T& e : row) e = rd<T>(std::uniform_real_distribution<double>(-1, 1)(rng));
                m[0][0] = d[0];
                m[1][1] = d[1];
                m[2][2] = d[2];
                m[3][3] = w;
                check(m);
            }
        }
        for (const T s : specials<T>()) {
            for (int at = 0; at < 16; ++at) {
                T q[4];
                randomQuaternion(rng, q);
                T m[4][4];
                modelMatrix(q, m);
                m[at / 4][at % 4] = s;
                check(m);
            }
        }
    }
}

// ---- axis-angle and interpolation ------------------------------------------

TYPED_TEST(FastPathRotation, SetAxisAngleMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    std::mt19937 rng(105);
    auto check = [](const T(&axis)[3], T angle) {
        T want[4];
        modelAxisAngle(axis, angle, want);
        Rot got;
        got.setAxisAngle(Vec3(axis[0], axis[1], axis[2]), angle);
        EXPECT_TRUE(sameBitsN(got.get(), want, 4)) << "axis " << show(axis, 3) << ", angle " << describe(angle);
    };
    for (int n = 0; n < randomCases; ++n) {
        const T axis[3] = {randomValue<T>(rng), randomValue<T>(rng), randomValue<T>(rng)};
        check(axis, rd<T>(std::uniform_real_distribution<double>(-10, 10)(rng)));
    }
    // Zero, tiny and huge axes; special angles.
    for (const T s : specials<T>()) {
        const T zeroAxis[3] = {0, -T(0), 0};
        const T oneOff[3] = {s, 1, 0};
        const T allOf[3] = {s, s, s};
        check(zeroAxis, s);
        check(oneOff, T(1));
        check(allOf, T(-2));
        const T unitX[3] = {1, 0, 0};
        check(unitX, s);
    }
}

TYPED_TEST(FastPathRotation, SlerpMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    std::mt19937 rng(106);
    auto check = [](const T(&a)[4], const T(&b)[4], T t) {
        T want[4];
        modelSlerp(a, b, t, want);
        const Rot got = Rot::slerp(rawRot<Rot>(a), rawRot<Rot>(b), t);
        EXPECT_TRUE(sameBitsN(got.get(), want, 4))
            << "a = " << show(a, 4) << "\nb = " << show(b, 4) << "\nt = " << describe(t);
    };
    std::uniform_real_distribution<double> u(-0.25, 1.25);
    for (int n = 0; n < randomCases; ++n) {
        T a[4], b[4];
        randomQuaternion(rng, a);
        randomQuaternion(rng, b);
        check(a, b, rd<T>(u(rng)));
    }
    // Nearly equal and opposite quaternions (the linear branches), and
    // specials in the quaternions and in t.
    for (int n = 0; n < 1000; ++n) {
        T a[4];
        randomQuaternion(rng, a);
        T b[4] = {a[0], a[1], a[2], a[3]};
        const int at = n % 4;
        b[at] = std::nextafter(b[at], std::numeric_limits<T>::infinity());
        check(a, b, rd<T>(u(rng)));
        const T minusA[4] = {-a[0], -a[1], -a[2], -a[3]};
        check(a, minusA, rd<T>(u(rng)));
    }
    for (const T s : specials<T>()) {
        T a[4], b[4];
        randomQuaternion(rng, a);
        randomQuaternion(rng, b);
        check(a, b, s);
        a[1] = s;
        check(a, b, T(0.25));
    }
}

// The blend's length at the ends of the float range, where the final
// normalisation's squared length rounds to zero (the quaternion is left as
// it is), to a subnormal, or overflows (the reciprocal of an infinite
// length is zero): whole quaternions scaled, both of them or one.
TYPED_TEST(FastPathRotation, SlerpBlendOfExtremeLengthMatchesModel)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    std::mt19937 rng(107);
    const T scales[] = {T(0), T(1e-25), T(1e-21), T(3e-20), T(1e19), T(1e20), T(1e30)};
    const T ts[] = {T(0), T(0.3), T(1), T(1.5), T(-0.25)};
    for (int n = 0; n < 40; ++n) {
        T a[4], b[4];
        randomQuaternion(rng, a);
        randomQuaternion(rng, b);
        for (const T scale : scales) {
            T sa[4], sb[4];
            for (int i = 0; i < 4; ++i) {
                sa[i] = rd<T>(double(a[i]) * scale);
                sb[i] = rd<T>(double(b[i]) * scale);
            }
            for (const T t : ts) {
                for (int which = 0; which < 3; ++which) {
                    const T(&qa)[4] = which == 2 ? a : sa;
                    const T(&qb)[4] = which == 1 ? b : sb;
                    T want[4];
                    modelSlerp(qa, qb, t, want);
                    const Rot got = Rot::slerp(rawRot<Rot>(qa), rawRot<Rot>(qb), t);
                    EXPECT_TRUE(sameBitsN(got.get(), want, 4))
                        << "a = " << show(qa, 4) << "\nb = " << show(qb, 4) << "\nt = " << describe(t);
                }
            }
        }
    }
}

} // namespace
