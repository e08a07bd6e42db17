// The rotation product, the float class's rotation matrix and the
// normalisation of quaternions and axes as kernels on plain arrays, each in
// two forms with the same bits: a portable one (every expression as the
// rounding rules state it, scalar) and one on SSE2 vectors where the target
// has them (of two doubles, or for the float normalisation of four floats).
// RotBase and SbRotf call the fastest form the build allows; the tests call
// both.
//
// Why the vector forms give the same bits: each lane performs exactly the
// operations of the scalar statement, in the same order. A term subtracted
// in the scalar form is added with its operand negated (a − b·c is
// a + b·(−c) in IEEE arithmetic, signed zeros included), and the factor 2 of
// the matrix is an exact scaling. In single precision a product of two
// floats is exact in double, so a fused multiply-add over it rounds as the
// separate operations do.
#ifndef GEOMETRY_DETAIL_ROTKERNELS_H
#define GEOMETRY_DETAIL_ROTKERNELS_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "geometry/detail/Precision.h"
#include "geometry/detail/RotDispatch.h"
#include "geometry/detail/RoundedOps.h"
#include "geometry/divideCheck.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define GEOMETRY_ROTKERNELS_SSE2 1
#if defined(__FMA__) || defined(__AVX2__) || (defined(__AVX512F__) && defined(__AVX512VL__))
#include <immintrin.h>
#endif
#endif
#include "geometry/detail/WidenedSplat.h"

namespace geometry {
namespace detail {
namespace rotkernels {

/// How far from 1, in units of the last place, nearOneRoot takes a squared
/// length.
constexpr unsigned nearOneSpan = 64;

/// The root of s and the reciprocal of that root, rounded as rootOf(s) and
/// quotientOf(1, root) round them, for s within nearOneSpan units of the
/// last place of 1 (those above 1 or below it), from its bits alone: the
/// squared length of a blend of unit quaternions lies there, and these
/// integer operations take a fraction of the root's and the division's
/// latency. With p = 23 for float and 52 for double, and d the distance of
/// s from 1 in units of the last place (its bits less those of 1):
/// - s = 1 + d·2^-p, d >= 0: sqrt s = 1 + d·2^-(p+1) less a term below
///   d^2·2^-(2p+2), so the root is 1 + floor(d/2)·2^-p (for odd d just
///   below a midpoint); s = 1 - |d|·2^-(p+1): the root is likewise
///   1 - ceil(|d|/2)·2^-(p+1). Both are m = floor(d/2) units from 1.
/// - root 1 + m·2^-p, m >= 0: 1/root = 1 - 2m·2^-(p+1) plus a term below
///   m^2·2^-2p, so exactly that, 2m units below 1; root 1 - |m|·2^-(p+1):
///   1/root = 1 + |m|·2^-(p+1) plus a little, so 1 + ceil(|m|/2)·2^-p,
///   floor(m/2) units below 1.
/// The neglected terms stay far below half a unit for the span used; the
/// tests compare every s in it with the root and the division. Returns false
/// (len and r unset) outside it.
template <class T>
[[gnu::always_inline]] inline bool nearOneRoot(T s, T& len, T& r) noexcept
{
    using Bits = typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type;
    constexpr Bits one = sizeof(T) == 8 ? Bits(0x3FF0000000000000u) : Bits(0x3F800000u);
    constexpr Bits span = nearOneSpan;
    Bits b;
    std::memcpy(&b, &s, sizeof b);
    // u = d + span, in [0, 2 span] inside the span; unsigned, so that one
    // comparison tests both ends (and rejects NaN, zero and infinities).
    const Bits u = b - one + span;
    if (u > 2 * span) return false;
    // h = m + span/2 and u/4 = floor(m/2) + span/4, both without a sign.
    const Bits h = u >> 1;
    const Bits lenBits = one + h - span / 2;
    const Bits rBits = h >= span / 2 ? one + span - 2 * h : one + span / 4 - (u >> 2);
    std::memcpy(&len, &lenBits, sizeof len);
    std::memcpy(&r, &rBits, sizeof r);
    return true;
}

/// The float root of the squared length of four floats, rootOf(s) for s
/// their double squares summed in the order x, y, z, w and rounded to float,
/// from the bits p of the same squares summed otherwise (the AVX-512 float
/// matrix kernel's (x² + z²) + (y² + w²)), for a root within nearOneRoot's
/// span. Near 1 both sums lie within 6·2^-53 of each other (each of their
/// three additions rounds by at most 2^-53), which is 6 units of the last
/// place of a double below 1 and 3 above it. A float near 1 is 2^29 of those
/// units wide on either side of 1, so the float nearest the sum is
/// 1 + round((p - bits of 1) / 2^29) units of the float's last place from 1
/// (in bits), the same for both sums unless p lies within 6 units of a
/// midpoint between two floats: there, outside the span, and for NaN, false
/// (len unset), and the caller takes the sum in order.
[[gnu::always_inline]] inline bool floatRootFromPairwiseSum(std::uint64_t p, float& len) noexcept
{
    constexpr std::uint64_t one = 0x3FF0000000000000u;
    constexpr std::uint64_t width = std::uint64_t(1) << 29; // a float unit in double units
    // t = (p - one) + width/2 + span·width: non-negative for the span's
    // floats, and t / width is then the float's distance from 1 plus span.
    const std::uint64_t t = p - one + width / 2 + nearOneSpan * width;
    if (t >= (2 * nearOneSpan + 1) * width) return false;
    // Within 6 units of the midpoint below or above: t mod width near 0.
    if (((t + 6) & (width - 1)) <= 12) return false;
    const auto sBits = static_cast<std::uint32_t>(0x3F800000u + (t >> 29) - nearOneSpan);
    float s, r;
    std::memcpy(&s, &sBits, sizeof s);
    return nearOneRoot(s, len, r);
}

/// Scales the N values at v to unit length exactly as the vectors' normalize
/// does (the rounded squared length summed in order, its root, the rounded
/// reciprocal, one product per value); a zero or NaN length leaves v
/// unchanged. The root and the reciprocal are single operations on T
/// values, so the float class takes them in float. The rotations' one
/// statement of it: sse2::scaleLanesToUnit is this for four floats on a
/// vector, and the tests hold every form to the same bits. NearOne (for
/// values whose length is 1 to within their rounding) takes the root and
/// the reciprocal from nearOneRoot where it can.
template <bool NearOne = false, class T, int N>
inline void scaleToUnit(T (&v)[N], const char* signature) noexcept
{
    Wide sum = Wide(v[0]) * v[0];
    if constexpr (std::is_same<T, float>::value && fusedFloatMultiplyAdd) {
        for (int i = 1; i < N; ++i) sum = productPlus(v[i], v[i], sum);
    } else {
        for (int i = 1; i < N; ++i) sum += Wide(v[i]) * v[i];
    }
    const T squared = narrow<T>(sum);
    T len, r;
    if (!NearOne || !nearOneRoot(squared, len, r)) {
        len = rootOf(squared);
        if (!(len > 0)) return;
        r = quotientOf(T(1), len);
    }
    ::divideCheck(signature, len);
    for (T& c : v) c = productOf(c, r);
}

/// out = the Hamilton product q·t ("first t, then q"), normalised; out may
/// be t or q. signature goes to the division hook with the length.
template <class T>
inline void productPortable(const T* t, const T* q, T* out, const char* signature) noexcept
{
    const T tx = t[0], ty = t[1], tz = t[2], tw = t[3];
    const T qx = q[0], qy = q[1], qz = q[2], qw = q[3];
    T r[4];
    if constexpr (std::is_same<T, float>::value && fusedFloatMultiplyAdd) {
        // Each sum in the order written below, its products exact.
        r[0] = narrow<T>(minusProduct(productPlus(qy, tz, productPlus(qx, tw, Wide(qw) * tx)), qz, ty));
        r[1] = narrow<T>(productPlus(qz, tx, productPlus(qy, tw, minusProduct(Wide(qw) * ty, qx, tz))));
        r[2] = narrow<T>(productPlus(qz, tw, minusProduct(productPlus(qx, ty, Wide(qw) * tz), qy, tx)));
        r[3] = narrow<T>(minusProduct(minusProduct(minusProduct(Wide(qw) * tw, qx, tx), qy, ty), qz, tz));
    } else {
        // Each product rounded on its own, whatever the vectoriser makes of
        // the alternating signs (see separatelyRounded).
        const auto p = [](T a, T b) { return separatelyRounded(Wide(a) * b); };
        r[0] = narrow<T>(p(qw, tx) + p(qx, tw) + p(qy, tz) - p(qz, ty));
        r[1] = narrow<T>(p(qw, ty) - p(qx, tz) + p(qy, tw) + p(qz, tx));
        r[2] = narrow<T>(p(qw, tz) + p(qx, ty) - p(qy, tx) + p(qz, tw));
        r[3] = narrow<T>(p(qw, tw) - p(qx, tx) - p(qy, ty) - p(qz, tz));
    }
    scaleToUnit(r, signature);
    for (int i = 0; i < 4; ++i) out[i] = r[i];
}

/// The float class's rotation matrix (16 values, row by row) of q
/// normalised: the root of the rounded squared length and the four
/// quotients are float operations (same bits as in double); a length of at
/// most 2^-23 or NaN gives the identity.
inline void floatMatrixPortable(const float* q, float (&m)[4][4]) noexcept
{
    const Wide sum = Wide(q[0]) * q[0] + Wide(q[1]) * q[1] + Wide(q[2]) * q[2] + Wide(q[3]) * q[3];
    const float len = rootOf(narrow<float>(sum));
    const bool unit = Wide(len) > Epsilon<float>::value;
    const float x = unit ? quotientOf(q[0], len) : 0;
    const float y = unit ? quotientOf(q[1], len) : 0;
    const float z = unit ? quotientOf(q[2], len) : 0;
    const float w = unit ? quotientOf(q[3], len) : 1;
    m[0][0] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(z) * z));
    m[0][1] = narrow<float>(2 * (Wide(x) * y + Wide(z) * w));
    m[0][2] = narrow<float>(2 * (Wide(z) * x - Wide(y) * w));
    m[1][0] = narrow<float>(2 * (Wide(x) * y - Wide(z) * w));
    m[1][1] = narrow<float>(1 - 2 * (Wide(z) * z + Wide(x) * x));
    m[1][2] = narrow<float>(2 * (Wide(y) * z + Wide(x) * w));
    m[2][0] = narrow<float>(2 * (Wide(z) * x + Wide(y) * w));
    m[2][1] = narrow<float>(2 * (Wide(y) * z - Wide(x) * w));
    m[2][2] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(x) * x));
    m[0][3] = m[1][3] = m[2][3] = 0;
    m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = 1;
}

/// rootOf for the kernels below: the float root taken from a register that
/// holds the value in every lane, so that GCC does not clear the upper lanes
/// through a general-purpose register (a round trip of several cycles right
/// in front of the root, which the whole conversion waits for).
inline float kernelRoot(float x) noexcept
{
#ifdef GEOMETRY_ROTKERNELS_SSE2
    return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set1_ps(x)));
#else
    return rootOf(x);
#endif
}

inline double kernelRoot(double x) noexcept { return rootOf(x); }

#ifdef GEOMETRY_ROTKERNELS_SSE2
namespace sse2 {

#if defined(__AVX512F__) && defined(__AVX512VL__)
/// The last step of fromMatrix's cases for float on four double lanes: q
/// is d times r (0.5/s, in every lane of r) in every lane but P, and s·0.5
/// (s in every lane of sv) in lane P, each rounded to float once (s·0.5 is
/// exact in double, so this is the float product). Lane P is filled by a
/// masked multiply while the division runs, and the product by r merges
/// into the other three, so that the division is followed by one widening,
/// one multiply and one narrowing, and no shuffle. With -march=native,
/// mat_to_quat/f 2.92 -> 2.85 ns for the trace case alone, 2.67 ns with the
/// diagonal cases too (GLM 2.27), fastest of six alternated runs.
template <int P>
[[gnu::always_inline]] inline void floatHalfRootQuaternion(__m256d d, __m128 sv, __m128 r, float* q) noexcept
{
    const __m256d w = _mm256_mask_mul_pd(d, 1 << P, _mm256_cvtps_pd(sv), _mm256_set1_pd(0.5));
    _mm_storeu_ps(q, _mm256_cvtpd_ps(_mm256_mask_mul_pd(w, 0xF ^ (1 << P), d, _mm256_cvtps_pd(r))));
}

/// fromMatrixDiagonal<I> for float: the two sums and the difference on
/// double lanes J, K and 3, their operands gathered from the rows by one
/// two-source permute each, and the root and the quotient taken in every
/// lane.
template <int I>
[[gnu::always_inline]] inline void floatDiagonalQuaternion(const float (&m)[4][4], float t, float* q) noexcept
{
    constexpr int J = (I + 1) % 3;
    constexpr int K = (J + 1) % 3;
    // Lane J: m[I][J] + m[J][I], lane K: m[I][K] + m[K][I], lane 3:
    // m[J][K] − m[K][J]; lane I is not used. Indices 0-3 pick the first
    // row's elements, 4-7 the second's.
    constexpr int b[4] = {J == 0 ? I : 4 + I, J == 1 ? I : 4 + I, J == 2 ? I : 4 + I, 4 + J};
    const __m128 sv = _mm_sqrt_ps(_mm_set1_ps(t));
    const __m128 r = _mm_div_ps(_mm_set1_ps(0.5f), sv);
    const __m128 ai = _mm_permutex2var_ps(_mm_loadu_ps(m[I]), _mm_setr_epi32(0, 1, 2, 4 + K), _mm_loadu_ps(m[J]));
    const __m128 bk =
        _mm_permutex2var_ps(_mm_loadu_ps(m[J]), _mm_setr_epi32(b[0], b[1], b[2], b[3]), _mm_loadu_ps(m[K]));
    // Lane 3 subtracts (a masked subtraction over the sums) rather than
    // adding a negated copy: the two agree on every number, but a NaN
    // would come out with its sign flipped.
    const __m256d a = _mm256_cvtps_pd(ai);
    const __m256d c = _mm256_cvtps_pd(bk);
    floatHalfRootQuaternion<I>(_mm256_mask_sub_pd(_mm256_add_pd(a, c), 0x8, a, c), sv, r, q);
}
#endif

/// fromMatrix's positive-trace case for float from t, trace + [3][3] in
/// every lane: s its root and r = 0.5/s, the three differences times r on
/// two pairs of double lanes, and s·0.5 in lane 3, in one store. The six
/// elements are gathered from the rows by four shuffles rather than
/// converted one at a time. The root and the quotient are taken in every
/// lane (the same latency as in one), so that r comes out widened into
/// both double lanes by one conversion rather than a conversion and an
/// unpack: mat_to_quat/f 3.36 -> 3.21 ns, fastest of six alternated runs.
/// Built for AVX-512VL, the last step is floatHalfRootQuaternion's.
inline void floatTraceQuaternion(const float (&m)[4][4], __m128 t, float* q) noexcept
{
    const __m128 sv = _mm_sqrt_ps(t);
    const __m128 r = _mm_div_ps(_mm_set1_ps(0.5f), sv);
    const __m128 r0 = _mm_loadu_ps(m[0]);
    const __m128 r1 = _mm_loadu_ps(m[1]);
    const __m128 r2 = _mm_loadu_ps(m[2]);
    const __m128 u = _mm_shuffle_ps(r1, r2, _MM_SHUFFLE(1, 0, 0, 2)); // m12 m10 m20 m21
    const __m128 v = _mm_shuffle_ps(r0, r2, _MM_SHUFFLE(1, 1, 0, 2)); // m02 m00 m21 m21
    const __m128 a = _mm_shuffle_ps(u, r0, _MM_SHUFFLE(1, 1, 2, 0));  // m12 m20 m01 m01
    const __m128 b = _mm_shuffle_ps(v, u, _MM_SHUFFLE(1, 1, 0, 2));   // m21 m02 m10 m10
#if defined(__AVX512F__) && defined(__AVX512VL__)
    floatHalfRootQuaternion<3>(_mm256_sub_pd(_mm256_cvtps_pd(a), _mm256_cvtps_pd(b)), sv, r, q);
#else
    const __m128d rr = _mm_cvtps_pd(r);
    const __m128d lo = _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(a), _mm_cvtps_pd(b)), rr);
    const __m128d hi = _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(_mm_movehl_ps(a, a)), _mm_cvtps_pd(_mm_movehl_ps(b, b))), rr);
    // (q0, q1) and (q2, s·0.5): the product of two floats rounds as in
    // double.
    const __m128 half = _mm_mul_ss(sv, _mm_set_ss(0.5f));
    const __m128 q2w = _mm_unpacklo_ps(_mm_cvtpd_ps(hi), half);
    _mm_storeu_ps(q, _mm_movelh_ps(_mm_cvtpd_ps(lo), q2w));
#endif
}

} // namespace sse2
#endif

/// One diagonal case of fromMatrix: I is the index of the largest diagonal
/// element, J and K follow it cyclically. Constant indices let the four
/// components go out as one vector store.
template <int I, class T>
inline void fromMatrixDiagonal(const T (&m)[4][4], T* q) noexcept
{
    constexpr int J = (I + 1) % 3;
    constexpr int K = (J + 1) % 3;
    const T t = narrow<T>(Wide(m[I][I]) - (Wide(m[J][J]) + m[K][K]) + m[3][3]);
#if defined(GEOMETRY_ROTKERNELS_SSE2) && defined(__AVX512F__) && defined(__AVX512VL__)
    if constexpr (std::is_same<T, float>::value) {
        sse2::floatDiagonalQuaternion<I>(m, t, q);
        return;
    }
#endif
    const T s = kernelRoot(t);
    const T r = quotientOf(T(0.5), s);
    T v[4];
    v[I] = productOf(s, T(0.5));
    v[3] = narrow<T>((Wide(m[J][K]) - m[K][J]) * r);
    v[J] = narrow<T>((Wide(m[I][J]) + m[J][I]) * r);
    v[K] = narrow<T>((Wide(m[I][K]) + m[K][I]) * r);
    for (int n = 0; n < 4; ++n) q[n] = v[n];
}

/// setMatrix's quaternion of the upper-left block of m, before the weight
/// at [3][3] is undone: w from a positive trace, else the component of the
/// largest diagonal element (the lower index on ties). The root and the
/// quotient 0.5/s are single operations on T values: T's own root and
/// divider give the same bits. The case is chosen by branches: the data
/// decide them unpredictably, but a branch-free selection puts loads and
/// table look-ups on the path to the root, and measured slower.
template <class T>
inline void fromMatrix(const T (&m)[4][4], T* q) noexcept
{
    // The sum of three T values is a multiple of T's smallest subnormal
    // (rounded or not), so it is positive exactly when its rounding to T is:
    // the branch tests the wide sum and leaves the rounding to the positive
    // case, one conversion less in front of a branch that the data decide
    // unpredictably.
    const Wide sum = Wide(m[0][0]) + m[1][1] + m[2][2];
    if (sum > 0) {
        // trace + [3][3] and s·0.5 are single operations on T values: T's own
        // adder and multiplier give the same bits and spare the root two
        // conversions on its way in.
#ifdef GEOMETRY_ROTKERNELS_SSE2
        if constexpr (std::is_same<T, float>::value) {
            sse2::floatTraceQuaternion(m, _mm_set1_ps(narrow<T>(sum) + m[3][3]), q);
            return;
        }
#endif
        const T s = kernelRoot(T(narrow<T>(sum) + m[3][3]));
        const T r = quotientOf(T(0.5), s);
        q[0] = narrow<T>((Wide(m[1][2]) - m[2][1]) * r);
        q[1] = narrow<T>((Wide(m[2][0]) - m[0][2]) * r);
        q[2] = narrow<T>((Wide(m[0][1]) - m[1][0]) * r);
        q[3] = productOf(s, T(0.5));
    } else if (m[0][0] < m[1][1]) {
        // Strict tests: on a tie the lower index keeps the choice.
        if (m[1][1] < m[2][2]) {
            fromMatrixDiagonal<2>(m, q);
        } else {
            fromMatrixDiagonal<1>(m, q);
        }
    } else if (m[0][0] < m[2][2]) {
        fromMatrixDiagonal<2>(m, q);
    } else {
        fromMatrixDiagonal<0>(m, q);
    }
}

#ifdef GEOMETRY_ROTKERNELS_SSE2

namespace sse2 {

/// a·b + c in each lane with the product exact (float operands widened):
/// fused where the target has FMA, else two operations with the same bits.
inline __m128d exactProductPlus(__m128d a, __m128d b, __m128d c) noexcept
{
#ifdef __FMA__
    return _mm_fmadd_pd(a, b, c);
#else
    return _mm_add_pd(_mm_mul_pd(a, b), c);
#endif
}

/// a·b, opaque to the optimiser where it could fuse it with the sum it goes
/// into (see separatelyRounded): the double product keeps its own rounding.
inline __m128d roundedProduct(__m128d a, __m128d b) noexcept
{
    __m128d p = _mm_mul_pd(a, b);
#if defined(__GNUC__) && defined(__FMA__)
    __asm__("" : "+x"(p));
#endif
    return p;
}

/// The four lanes of sl = (a, b) and sh = (c, d) summed in the order a, b,
/// c, d, in the low lane.
[[gnu::always_inline]] inline __m128d sumInOrder(__m128d sl, __m128d sh) noexcept
{
    __m128d sum = _mm_add_sd(sl, _mm_unpackhi_pd(sl, sl));
    sum = _mm_add_sd(sum, sh);
    return _mm_add_sd(sum, _mm_unpackhi_pd(sh, sh));
}

/// lo·lo + hi·hi summed lane by lane in the order x, y, z, w (lo = (x, y),
/// hi = (z, w)), in the low lane: the squared length as the scalar loop
/// sums it.
template <bool exactProducts>
inline __m128d squaredLength(__m128d lo, __m128d hi) noexcept
{
    const __m128d sl = exactProducts ? _mm_mul_pd(lo, lo) : roundedProduct(lo, lo);
    const __m128d sh = exactProducts ? _mm_mul_pd(hi, hi) : roundedProduct(hi, hi);
    return sumInOrder(sl, sh);
}

/// The end of scaleToUnit<float, 4> on the lanes of p, from squared, p's
/// squared length rounded to float in lane 0: the float root and
/// reciprocal, and one product of the four lanes. A zero or NaN length
/// gives p as it is. With MostlyUnit (the components of a rotation, unit to
/// within their rounding nearly always) a squared length whose root is 1
/// returns p without the root and the division; an axis, of any length, is
/// better off without that test. Forced inline: the wide product kernel
/// shares it from code built for its own instruction set.
template <bool MostlyUnit = true>
[[gnu::always_inline]] inline __m128 scaleByLength(__m128 p, __m128 squared, const char* signature) noexcept
{
    if (MostlyUnit && floatRootIsOne(_mm_cvtss_f32(squared))) {
        // The reciprocal is 1 and the products the values themselves.
        ::divideCheck(signature, 1.0f);
        return p;
    }
    const __m128 len = _mm_sqrt_ss(squared);
    if (!(_mm_cvtss_f32(len) > 0)) return p;
    ::divideCheck(signature, _mm_cvtss_f32(len));
    const __m128 r = _mm_div_ss(_mm_set_ss(1.0f), len);
    return _mm_mul_ps(p, _mm_shuffle_ps(r, r, 0));
}

/// Whether the exact squares of four floats, given in the pairs
/// (x² + z², y² + w²), surely have a squared length (summed in the order x,
/// y, z, w and rounded to float) whose root is 1 (floatRootIsOne): that
/// holds exactly for sums s with 1 - 2^-25 <= s < 1 + 3·2^-24 (the lower
/// end a tie that goes to the even 1, the upper one a tie that goes to
/// 1 + 2^-22). The test reads the bits of (x² + z²) + (y² + w²) instead: one
/// sum less in front of the branch than the sum in order, and no rounding to
/// float. Near 1 each of the three additions of either sum rounds by at
/// most 2^-53 (half a unit of the last place below 2), so the two sums of
/// the exact squares lie within 6·2^-53 of each other, and the range is
/// narrowed by 2^-50 = 8·2^-53 at each end, 8 units of the last place below
/// 1 and 4 above it: true only where the sum in order is inside it; false
/// for NaN and for the few unit sums next to the ends, which the caller's
/// exact test still finds. Forced inline: the wide kernels share it.
///
/// bits receives the pairwise sum's bits, for floatRootFromPairwiseSum where
/// the test fails.
[[gnu::always_inline]] inline bool surelyUnitPairs(__m128d pairs, std::uint64_t& bits) noexcept
{
    const double sum = _mm_cvtsd_f64(_mm_add_sd(pairs, _mm_unpackhi_pd(pairs, pairs)));
    std::memcpy(&bits, &sum, sizeof bits);
    constexpr std::uint64_t low = 0x3FEFFFFFF0000000u + 8;  // 1 - 2^-25 + 2^-50
    constexpr std::uint64_t high = 0x3FF0000030000000u - 4; // 1 + 3·2^-24 - 2^-50
    return bits - low < high - low;
}

[[gnu::always_inline]] inline bool surelyUnitPairs(__m128d pairs) noexcept
{
    std::uint64_t bits;
    return surelyUnitPairs(pairs, bits);
}

/// The end of the float product (scaleToUnit<float, 4>) on the lanes of p,
/// from the exact squares of its halves, sl = (x², y²) and sh = (z², w²).
/// The rounded squared length of a product of two unit float quaternions
/// has a root of 1 only about two times in three, and lies within a few
/// units of the last place of 1 nearly always: so the unit test is
/// surelyUnitPairs', on the pairwise sum, and the rest take the root and
/// the reciprocal from nearOneRoot where they can, sparing the latency of
/// the root and the division (a reciprocal of 1 changes no bit, so the few
/// unit lengths that surelyUnitPairs leaves come out right there too).
/// AVX-512 quat_mul_norm/f 3.11 -> 2.83 ns, fastest of six alternated
/// runs, against the unit test on the rounded sum in order and the root
/// and division for the rest. Forced inline: the wide product kernels share
/// it from code built for their own instruction sets.
[[gnu::always_inline]] inline __m128 productToUnit(__m128 p, __m128d sl, __m128d sh, const char* signature) noexcept
{
    if (surelyUnitPairs(_mm_add_pd(sl, sh))) {
        ::divideCheck(signature, 1.0f);
        return p;
    }
    const __m128 squared = _mm_cvtsd_ss(_mm_setzero_ps(), sumInOrder(sl, sh));
    float len, r;
    if (!nearOneRoot(_mm_cvtss_f32(squared), len, r)) return scaleByLength<false>(p, squared, signature);
    ::divideCheck(signature, len);
    return _mm_mul_ps(p, _mm_set1_ps(r));
}

/// scaleToUnit<float, 4> on the lanes of p (x, y, z, w from the lowest):
/// the squares of the halves lo and hi (p's lanes widened, exact) summed in
/// the order x, y, z, w and rounded, then scaleByLength. A caller that has
/// the widened halves already passes them, which keeps the widening of the
/// joined vector off the path to the root.
template <bool MostlyUnit = true>
inline __m128 scaleLanesToUnit(__m128 p, __m128d lo, __m128d hi, const char* signature) noexcept
{
    return scaleByLength<MostlyUnit>(p, _mm_cvtsd_ss(_mm_setzero_ps(), squaredLength<true>(lo, hi)), signature);
}

/// scaleToUnit<float, 4> on the lanes of p.
template <bool MostlyUnit = true>
inline __m128 scaleLanesToUnit(__m128 p, const char* signature) noexcept
{
    return scaleLanesToUnit<MostlyUnit>(p, _mm_cvtps_pd(p), _mm_cvtps_pd(_mm_movehl_ps(p, p)), signature);
}

/// The Hamilton product q·t of double pairs (x, y) and (z, w), before
/// rounding: out = (x, y) and (z, w) of the product, each lane summed as
/// productPortable sums it.
template <bool exactProducts>
inline void product(__m128d t01, __m128d t23, __m128d q01, __m128d q23, __m128d& lo, __m128d& hi) noexcept
{
    const __m128d signHigh = _mm_set_pd(-0.0, 0.0);
    const __m128d qx = _mm_unpacklo_pd(q01, q01);
    const __m128d qy = _mm_unpackhi_pd(q01, q01);
    const __m128d qz = _mm_unpacklo_pd(q23, q23);
    const __m128d qw = _mm_unpackhi_pd(q23, q23);
    // (tw, −tz), (ty, −tx), (−ty, tx), (−tx, −ty).
    const __m128d s23 = _mm_xor_pd(_mm_shuffle_pd(t23, t23, 1), signHigh);
    const __m128d s01 = _mm_xor_pd(_mm_shuffle_pd(t01, t01, 1), signHigh);
    const __m128d m01 = _mm_xor_pd(s01, _mm_set1_pd(-0.0));
    const __m128d n01 = _mm_xor_pd(t01, _mm_set1_pd(-0.0));
    if constexpr (exactProducts) {
        lo = exactProductPlus(qz, m01, exactProductPlus(qy, t23, exactProductPlus(qx, s23, _mm_mul_pd(qw, t01))));
        hi = exactProductPlus(qz, s23, exactProductPlus(qy, n01, exactProductPlus(qx, s01, _mm_mul_pd(qw, t23))));
    } else {
        lo = _mm_add_pd(
            _mm_add_pd(_mm_add_pd(roundedProduct(qw, t01), roundedProduct(qx, s23)), roundedProduct(qy, t23)),
            roundedProduct(qz, m01));
        hi = _mm_add_pd(
            _mm_add_pd(_mm_add_pd(roundedProduct(qw, t23), roundedProduct(qx, s01)), roundedProduct(qy, n01)),
            roundedProduct(qz, s23));
    }
}

/// productPortable for float, on vectors.
inline void productFloat(const float* t, const float* q, float* out, const char* signature) noexcept
{
    const __m128 tv = _mm_loadu_ps(t);
    const __m128 qv = _mm_loadu_ps(q);
    __m128d lo, hi;
    product<true>(_mm_cvtps_pd(tv), _mm_cvtps_pd(_mm_movehl_ps(tv, tv)), _mm_cvtps_pd(qv),
                  _mm_cvtps_pd(_mm_movehl_ps(qv, qv)), lo, hi);
    // The squares start from each rounded half as it comes out, not from the
    // joined vector: the join is needed only by the final products.
    const __m128 pLo = _mm_cvtpd_ps(lo);
    const __m128 pHi = _mm_cvtpd_ps(hi);
    const __m128d wLo = _mm_cvtps_pd(pLo);
    const __m128d wHi = _mm_cvtps_pd(pHi);
    _mm_storeu_ps(out, productToUnit(_mm_movelh_ps(pLo, pHi), _mm_mul_pd(wLo, wLo), _mm_mul_pd(wHi, wHi), signature));
}

/// productPortable for double, on vectors.
inline void productDouble(const double* t, const double* q, double* out, const char* signature) noexcept
{
    __m128d lo, hi;
    product<false>(_mm_loadu_pd(t), _mm_loadu_pd(t + 2), _mm_loadu_pd(q), _mm_loadu_pd(q + 2), lo, hi);
    const __m128d sum = squaredLength<false>(lo, hi);
    const __m128d len = _mm_sqrt_sd(sum, sum);
    if (_mm_cvtsd_f64(len) > 0) {
        ::divideCheck(signature, _mm_cvtsd_f64(len));
        __m128d r = _mm_div_sd(_mm_set_sd(1.0), len);
        r = _mm_unpacklo_pd(r, r);
        lo = _mm_mul_pd(lo, r);
        hi = _mm_mul_pd(hi, r);
    }
    _mm_storeu_pd(out, lo);
    _mm_storeu_pd(out + 2, hi);
}

/// What the float matrix kernels divide q's lanes by, in u: q itself where
/// the root of squared (q's rounded squared length) is 1, else the float
/// quotients by that root. A length of at most 2^-23 or NaN writes the
/// identity to m and returns false. Forced inline: the wide kernels share it
/// from code built for their own instruction sets.
[[gnu::always_inline]] inline bool unitQuotients(__m128 q, __m128 squared, __m128& u, float (&m)[4][4]) noexcept
{
    u = q;
    if (floatRootIsOne(_mm_cvtss_f32(squared))) return true;
    // The rest of the rotations are unit but for a unit or two in the last
    // place: nearOneRoot gives their root from the bits, sparing the root's
    // latency on the path that follows a mispredicted unit branch (AVX-512
    // quat_to_mat/f 3.38 -> 3.29 ns, fastest of six alternated runs). The
    // quotients stay divisions: the reciprocal's products would round
    // differently.
    float near, reciprocal;
    if (nearOneRoot(_mm_cvtss_f32(squared), near, reciprocal)) {
        u = _mm_div_ps(q, _mm_set1_ps(near));
        return true;
    }
    const __m128 len = _mm_sqrt_ss(squared);
    if (!(_mm_cvtss_f32(len) > 1.1920928955078125e-07f)) {
        _mm_storeu_ps(m[0], _mm_set_ss(1.0f));
        _mm_storeu_ps(m[1], _mm_set_ps(0, 0, 1, 0));
        _mm_storeu_ps(m[2], _mm_set_ps(0, 1, 0, 0));
        _mm_storeu_ps(m[3], _mm_set_ps(1, 0, 0, 0));
        return false;
    }
    u = _mm_div_ps(q, _mm_shuffle_ps(len, len, 0));
    return true;
}

/// floatMatrixPortable on vectors: the ten products in six lane pairs, the
/// nine sums in five, scaled by 2 and offset by 1 on the diagonal in one
/// multiply-add each (the factor 2 is exact, and 2·s + (−0) is 2·s for
/// every s, its sign included).
inline void floatMatrix(const float* q, float (&m)[4][4]) noexcept
{
    const __m128 qv = _mm_loadu_ps(q);
    const __m128 squared =
        _mm_cvtsd_ss(_mm_setzero_ps(), squaredLength<true>(_mm_cvtps_pd(qv), _mm_cvtps_pd(_mm_movehl_ps(qv, qv))));
    __m128 u;
    if (!unitQuotients(qv, squared, u, m)) return;
    const __m128d xy = _mm_cvtps_pd(u);
    const __m128d zw = _mm_cvtps_pd(_mm_movehl_ps(u, u));
    // The ten products, each exact: six multiplications of lane pairs.
    const __m128d xxyy = _mm_mul_pd(xy, xy);
    const __m128d zzww = _mm_mul_pd(zw, zw);
    const __m128d xzyw = _mm_mul_pd(xy, zw);
    const __m128d xwyz = _mm_mul_pd(xy, _mm_shuffle_pd(zw, zw, 1));
    const __m128d xyyx = _mm_mul_pd(xy, _mm_shuffle_pd(xy, xy, 1));
    const __m128d zwwz = _mm_mul_pd(zw, _mm_shuffle_pd(zw, zw, 1));
    // (zx, yz) ± (yw, xw): halves of m20, m12 and of m02, m21.
    const __m128d a = _mm_shuffle_pd(xzyw, xwyz, 2);
    const __m128d b = _mm_shuffle_pd(xzyw, xwyz, 1);
    const __m128d s2 = _mm_add_pd(a, b);
    const __m128d s3 = _mm_sub_pd(a, b);
    // (yy + zz, xy + zw): m00, m01; (xy − zw, zz + xx): m10, m11; yy + xx.
    const __m128d s0 = _mm_add_pd(_mm_shuffle_pd(xxyy, xyyx, 1), _mm_unpacklo_pd(zzww, zwwz));
    const __m128d s1 =
        _mm_add_pd(_mm_unpacklo_pd(xyyx, zzww), _mm_xor_pd(_mm_unpacklo_pd(zwwz, xxyy), _mm_set_pd(0.0, -0.0)));
    const __m128d s4 = _mm_add_sd(_mm_unpackhi_pd(xxyy, xxyy), xxyy);
    const __m128 r0 = _mm_cvtpd_ps(exactProductPlus(s0, _mm_set_pd(2.0, -2.0), _mm_set_pd(-0.0, 1.0)));
    const __m128 r1 = _mm_cvtpd_ps(exactProductPlus(s1, _mm_set_pd(-2.0, 2.0), _mm_set_pd(1.0, -0.0)));
    const __m128 r2 = _mm_cvtpd_ps(_mm_add_pd(s2, s2)); // m20, m12
    const __m128 r3 = _mm_cvtpd_ps(_mm_add_pd(s3, s3)); // m02, m21
    const __m128 r4 = _mm_cvtsd_ss(_mm_setzero_ps(), exactProductPlus(s4, _mm_set_sd(-2.0), _mm_set_sd(1.0)));
    const __m128 r23 = _mm_unpacklo_ps(r2, r3); // m20, m02, m12, m21
    _mm_storeu_ps(m[0], _mm_shuffle_ps(r0, r3, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(m[1], _mm_shuffle_ps(r1, r2, _MM_SHUFFLE(2, 1, 1, 0)));
    _mm_storeu_ps(m[2], _mm_shuffle_ps(r23, r4, _MM_SHUFFLE(1, 0, 3, 0)));
    _mm_storeu_ps(m[3], _mm_set_ps(1, 0, 0, 0));
}

} // namespace sse2

#endif

// (GEOMETRY_HAS_WIDENED_SPLAT: AVX-512F and VL with GCC or Clang.)
#if GEOMETRY_HAS_WIDENED_SPLAT
namespace avx512 {

#if defined(__AVX512DQ__)
/// Whether the four floats at q are surely unit to within their rounding,
/// by sse2::surelyUnitPairs' test, each pair widened from memory; bits
/// receives the pairwise sum's bits (floatRootFromPairwiseSum).
[[gnu::always_inline]] inline bool floatSurelyUnitAt(const float* q, __m128d& lo, __m128d& hi,
                                                     std::uint64_t& bits) noexcept
{
    // Two floats at a time by an 8-byte load that needs no alignment (q is
    // only float-aligned, which a load typed as double would not allow).
    lo = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q))));
    hi = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + 2))));
    return sse2::surelyUnitPairs(_mm_add_pd(_mm_mul_pd(lo, lo), _mm_mul_pd(hi, hi)), bits);
}

/// floatMatrixPortable on AVX-512: rows 0 and 1 in one register of eight
/// doubles, row 2 and the constant row 3 in another, each element a·b + c·d
/// (exact float products, one fused rounding) scaled and offset in one more
/// multiply-add, and each half of the matrix stored as soon as its
/// conversion ends. RotFloatAvx512.cpp wraps it as the kernel chosen at
/// load time, and SbRotf::getMatrix has it inline where the caller is built
/// for AVX-512 (F, DQ and VL); forced inline, so that the kernel file leaves
/// no out-of-line copy.
[[gnu::always_inline]] inline void floatMatrix(const float* q, float (&m)[4][4]) noexcept
{
    // Nine in ten rotations are unit to within their rounding, and the
    // branch on it mispredicts for the rest: the sooner it resolves, the less
    // work a miss throws away. So the test is floatSurelyUnitAt's (no move
    // across halves, no rounding to float, one sum less), the unit path
    // widens q again from memory, and the squared length in order is summed
    // only on the other path: 3.55 -> 3.36 ns with the exact test on the
    // double sum in order, then 3.32 -> 3.19 ns with the pairwise sum
    // (fastest of six alternated runs each; 3.51 -> 3.48 in a later set of
    // eight, with the machine at its slower level).
    //
    // After a missed branch, the quotients wait on the root: taken from the
    // pairwise sum's bits rather than from the sum in order rounded to float
    // (three additions, a conversion and a move out of the vector unit
    // fewer), 3.21 -> 3.14 ns, fastest of six alternated runs.
    __m128d lo, hi;
    __m256d u;
    std::uint64_t pairwise;
    float near;
    if (floatSurelyUnitAt(q, lo, hi, pairwise)) {
        u = _mm256_cvtps_pd(_mm_loadu_ps(q));
    } else if (floatRootFromPairwiseSum(pairwise, near)) {
        u = _mm256_cvtps_pd(_mm_div_ps(_mm_loadu_ps(q), _mm_set1_ps(near)));
    } else {
        const __m128 squared = _mm_cvtsd_ss(_mm_setzero_ps(), sse2::squaredLength<true>(lo, hi));
        __m128 unit;
        if (!sse2::unitQuotients(_mm_loadu_ps(q), squared, unit, m)) return;
        u = _mm256_cvtps_pd(unit);
    }
    // The float quotients widened: indices 0..3 pick x, y, z, w, indices
    // 8..11 their negations; lanes outside the masks are 0.
    // The zero-masked forms of the insertion and of the conversion to float
    // below, for the reason given at doubleMatrix; the negation on all eight
    // lanes, which needs no second insertion.
    const __m512d zero = _mm512_setzero_pd();
    const __m512d pos = _mm512_maskz_insertf64x4(0xFF, zero, u, 0);
    const __m512d neg = _mm512_xor_pd(pos, _mm512_set1_pd(-0.0));
    // Rows 0 and 1 (lanes 3 and 7 zero):
    //   m00 = 1 − 2(y·y + z·z)   m01 = 2(x·y + z·w)   m02 = 2(z·x − y·w)
    //   m10 = 2(x·y − z·w)       m11 = 1 − 2(z·z + x·x) m12 = 2(y·z + x·w)
    const __m512d a01 = _mm512_maskz_permutexvar_pd(0x77, _mm512_set_epi64(0, 1, 2, 0, 0, 2, 0, 1), pos);
    const __m512d b01 = _mm512_maskz_permutexvar_pd(0x77, _mm512_set_epi64(0, 2, 2, 1, 0, 0, 1, 1), pos);
    const __m512d c01 = _mm512_maskz_permutex2var_pd(0x77, pos, _mm512_set_epi64(0, 0, 0, 10, 0, 9, 2, 2), neg);
    const __m512d d01 = _mm512_maskz_permutexvar_pd(0x77, _mm512_set_epi64(0, 3, 0, 3, 0, 3, 3, 2), pos);
    // Row 2 (lane 3 zero) and row 3 (all zero before the offset):
    //   m20 = 2(z·x + y·w)       m21 = 2(y·z − x·w)   m22 = 1 − 2(y·y + x·x)
    const __m512d a23 = _mm512_maskz_permutexvar_pd(0x07, _mm512_set_epi64(0, 0, 0, 0, 0, 1, 1, 2), pos);
    const __m512d b23 = _mm512_maskz_permutexvar_pd(0x07, _mm512_set_epi64(0, 0, 0, 0, 0, 1, 2, 0), pos);
    const __m512d c23 = _mm512_maskz_permutex2var_pd(0x07, pos, _mm512_set_epi64(0, 0, 0, 0, 0, 0, 8, 1), neg);
    const __m512d d23 = _mm512_maskz_permutexvar_pd(0x07, _mm512_set_epi64(0, 0, 0, 0, 0, 0, 3, 3), pos);
    // Scaled by ±2 (exact) and offset by 1 on the diagonal; −0 elsewhere
    // keeps the sign of a zero sum, and row 3 comes out as (0, 0, 0, 1).
    const __m512d s01 = _mm512_fmadd_pd(c01, d01, _mm512_mul_pd(a01, b01));
    const __m512d s23 = _mm512_fmadd_pd(c23, d23, _mm512_mul_pd(a23, b23));
    const __m512d k01 = _mm512_set_pd(0, 2, -2, 2, 0, 2, 2, -2);
    const __m512d e01 = _mm512_set_pd(0, -0.0, 1, -0.0, 0, -0.0, -0.0, 1);
    const __m512d k23 = _mm512_set_pd(0, 0, 0, 0, 0, -2, 2, 2);
    const __m512d e23 = _mm512_set_pd(1, 0, 0, 0, 0, 1, -0.0, -0.0);
    const __m256 r01 = _mm512_maskz_cvtpd_ps(0xFF, _mm512_fmadd_pd(s01, k01, e01));
    const __m256 r23 = _mm512_maskz_cvtpd_ps(0xFF, _mm512_fmadd_pd(s23, k23, e23));
    // Two stores rather than one of the joined halves: the join would sit
    // between the last conversion and the store, and a caller reading rows
    // back forwards them from either half.
    _mm256_storeu_ps(&m[0][0], r01);
    _mm256_storeu_ps(&m[2][0], r23);
}

#endif

/// SbRotd::getMatrix on four and eight double lanes, for code built with
/// AVX-512: the same products and sums, each rounded where the scalar
/// statement rounds it. The diagonal (m00, m11, m22, m33) is
/// ((ww ± xx) ± yy) ± zz, each rounded square added with a factor ±1 in one
/// fused multiply-add (an exact product, so the rounding of the sum); q's
/// components come in by broadcast loads, which keep the shuffle units free
/// for the off-diagonal terms (2a)·b ± (2w)·c. Two permutes then place the
/// nine values and the zeros of both halves, stored in two stores instead
/// of sixteen: with -march=native, quat_to_mat/d 2.2 -> 1.35 ns (GLM 1.9).
/// Forced inline: RotFloatAvx512.cpp wraps it for callers built without
/// AVX-512 (RotDispatch.h) and must leave no out-of-line copy.
[[gnu::always_inline]] inline void doubleMatrix(const double* q, double (&m)[4][4]) noexcept
{
    const __m256d u = _mm256_loadu_pd(q);
    const __m256d t = _mm256_add_pd(u, u); // 2x, 2y, 2z, 2w
    const __m256d x = _mm256_broadcast_sd(q);
    const __m256d y = _mm256_broadcast_sd(q + 1);
    const __m256d z = _mm256_broadcast_sd(q + 2);
    const __m256d w = _mm256_broadcast_sd(q + 3);
    // Each square rounded, then added with its sign in m00, m11, m22, m33:
    // the product by ±1 is exact, so the multiply-add rounds as the sum.
    // The AVX-512VL form of the multiply-add, all lanes selected: it needs no
    // separate FMA flag.
    const auto signedPlus = [](__m256d square, __m256d signs, __m256d sum) noexcept {
        return fusedMultiplyAdd(square, signs, sum);
    };
    __m256d d = signedPlus(_mm256_mul_pd(x, x), _mm256_set_pd(1, -1, -1, 1), _mm256_mul_pd(w, w));
    d = signedPlus(_mm256_mul_pd(y, y), _mm256_set_pd(1, -1, 1, -1), d);
    d = signedPlus(_mm256_mul_pd(z, z), _mm256_set_pd(1, 1, -1, -1), d);
    // ((2x)·y, (2x)·z, (2y)·z) and (2w)·(z, y, x); lane 3 is not used.
    const __m256d a = _mm256_mul_pd(_mm256_permute4x64_pd(t, _MM_SHUFFLE(3, 1, 0, 0)),
                                    _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 2, 2, 1)));
    const __m256d b = _mm256_mul_pd(_mm256_add_pd(w, w), _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 0, 1, 2)));
    // Lanes 0-3: the diagonal, 4-7: (m01, m20, m12); the second source
    // (m10, m02, m21). The zero-masked forms of the insertion: GCC 12's
    // unmasked ones (and the zero extension built on them) start from an
    // undefined register, which its own warnings then report.
    const __m512d zero = _mm512_setzero_pd();
    const __m512d dp =
        _mm512_maskz_insertf64x4(0xFF, _mm512_maskz_insertf64x4(0xFF, zero, d, 0), _mm256_add_pd(a, b), 1);
    const __m512d mi = _mm512_maskz_insertf64x4(0xFF, zero, _mm256_sub_pd(a, b), 0);
    _mm512_storeu_pd(&m[0][0], _mm512_maskz_permutex2var_pd(0x77, dp, _mm512_set_epi64(0, 6, 1, 8, 0, 9, 4, 0), mi));
    _mm512_storeu_pd(&m[2][0], _mm512_maskz_permutex2var_pd(0x87, dp, _mm512_set_epi64(3, 0, 0, 0, 0, 2, 10, 5), mi));
}

} // namespace avx512
#endif

#if defined(__AVX2__)
/// productPortable<float> on four double lanes: lane i sums the products of
/// component i in the order written there, q's components taken in the
/// order w, x, y, z, each product of two widened floats exact, so that the
/// fused multiply-adds round as the separate sums do; a subtracted product
/// is added with its t factor negated. Ops::spread(q, s) widens component k
/// of q into every lane of s[k], and Ops::productPlus(a, b, c) is the fused
/// a·b + c: the two instruction sets spell them differently. q is read
/// before out is written, so out may be t or q.
template <class Ops>
[[gnu::always_inline]] inline void floatProductWide(const float* t, const float* q, float* out,
                                                    const char* signature) noexcept
{
    const __m256d tv = _mm256_cvtps_pd(_mm_loadu_ps(t));
    // (tw, −tz, ty, −tx), (tz, tw, −tx, −ty), (−ty, tx, tw, −tz).
    const __m256d t1 =
        _mm256_xor_pd(_mm256_permute4x64_pd(tv, _MM_SHUFFLE(0, 1, 2, 3)), _mm256_set_pd(-0.0, 0.0, -0.0, 0.0));
    const __m256d t2 =
        _mm256_xor_pd(_mm256_permute4x64_pd(tv, _MM_SHUFFLE(1, 0, 3, 2)), _mm256_set_pd(-0.0, -0.0, 0.0, 0.0));
    const __m256d t3 = _mm256_xor_pd(_mm256_permute_pd(tv, 0x5), _mm256_set_pd(-0.0, 0.0, 0.0, -0.0));
    __m256d qs[4];
    Ops::spread(q, qs);
    __m256d r = _mm256_mul_pd(qs[3], tv);
    r = Ops::productPlus(qs[0], t1, r);
    r = Ops::productPlus(qs[1], t2, r);
    r = Ops::productPlus(qs[2], t3, r);
    // The rounded components, then their exact squares.
    const __m128 p = _mm256_cvtpd_ps(r);
    const __m256d wide = _mm256_cvtps_pd(p);
    const __m256d squares = _mm256_mul_pd(wide, wide);
    _mm_storeu_ps(
        out, sse2::productToUnit(p, _mm256_castpd256_pd128(squares), _mm256_extractf128_pd(squares, 1), signature));
}

#if GEOMETRY_HAS_WIDENED_SPLAT
/// floatProductWide's operations with AVX-512VL, for the AVX-512 kernel and
/// for callers built for AVX-512VL themselves: each component of q widened
/// into every lane by one broadcast conversion from memory (the AVX2 kernel
/// converts once and then permutes across the register's halves for each),
/// and the fused multiply-add in its AVX-512VL form.
struct SplatOps {
    [[gnu::always_inline]] static void spread(const float* q, __m256d (&s)[4]) noexcept
    {
        for (int k = 0; k < 4; ++k) s[k] = widenedSplat(q + k);
    }
    [[gnu::always_inline]] static __m256d productPlus(__m256d a, __m256d b, __m256d c) noexcept
    {
        return fusedMultiplyAdd(a, b, c);
    }
};
#endif
#endif

/// out = (x, y, z, w) scaled to unit length as scaleToUnit does, for float
/// on one vector where the target has SSE2.
template <class T>
inline void unitQuaternion(T x, T y, T z, T w, T* out, const char* signature) noexcept
{
#ifdef GEOMETRY_ROTKERNELS_SSE2
    if constexpr (std::is_same<T, float>::value) {
        _mm_storeu_ps(out, sse2::scaleLanesToUnit(_mm_set_ps(w, z, y, x), signature));
        return;
    }
#endif
    T q[4] = {x, y, z, w};
    scaleToUnit(q, signature);
    for (int i = 0; i < 4; ++i) out[i] = q[i];
}

/// q = w0·a + w1·b over four components, each product and each sum rounded
/// to T, then scaled to unit length as scaleToUnit does. For float where
/// the target has SSE2 the blend runs on float lanes: a float product or sum
/// of two floats rounds as the double one does.
template <class T>
inline void blendToUnit(T w0, const T* a, T w1, const T* b, T (&q)[4], const char* signature) noexcept
{
#ifdef GEOMETRY_ROTKERNELS_SSE2
    if constexpr (std::is_same<T, float>::value) {
        const __m128 v =
            _mm_add_ps(_mm_mul_ps(_mm_set1_ps(w0), _mm_loadu_ps(a)), _mm_mul_ps(_mm_set1_ps(w1), _mm_loadu_ps(b)));
        _mm_storeu_ps(q, sse2::scaleLanesToUnit(v, signature));
        return;
    }
#endif
    for (int i = 0; i < 4; ++i) q[i] = narrow<T>(Wide(narrow<T>(Wide(w0) * a[i])) + narrow<T>(Wide(w1) * b[i]));
    scaleToUnit<true>(q, signature);
}

/// setAxisAngle's axis: the three values scaled to unit length as
/// scaleToUnit does, then each multiplied by the sine (rounded to T) into a
/// quaternion whose w is the cosine.
template <class T>
class UnitAxis {
public:
    UnitAxis(const T* v, const char* signature) noexcept : n{v[0], v[1], v[2]} { scaleToUnit(n, signature); }
    void toQuaternion(T s, T w, T* out) const noexcept
    {
        out[0] = productOf(n[0], s);
        out[1] = productOf(n[1], s);
        out[2] = productOf(n[2], s);
        out[3] = w;
    }
    /// The same with s and w in the first two lanes of sc.
    template <class Lanes>
    void toQuaternionFromLanes(Lanes sc, T* out) const noexcept
    {
#ifdef GEOMETRY_ROTKERNELS_SSE2
        if constexpr (std::is_same<T, double>::value) {
            // (n0·s, n1·s) and (n2·s, w) as two 16-byte stores: left to
            // itself the compiler joins the four into one 32-byte store
            // where 256-bit registers exist, and then realigns the stack of
            // setAxisAngle for it.
            const __m128d v = (__m128d)sc;
            _mm_storeu_pd(out, _mm_mul_pd(_mm_set_pd(n[1], n[0]), _mm_unpacklo_pd(v, v)));
            _mm_storeu_pd(out + 2, _mm_move_sd(v, _mm_mul_sd(_mm_set_sd(n[2]), v)));
            return;
        }
#endif
        toQuaternion(sc[0], sc[1], out);
    }

private:
    T n[3];
};

#ifdef GEOMETRY_ROTKERNELS_SSE2
/// The float axis on the lanes (x, y, z, 0). The fourth square, +0, comes
/// last in the sum and leaves it as it is: a sum of squares is never -0,
/// and +0 added to a NaN, an infinity or any other value gives that value.
/// The length, and so the division hook's argument, is the three values'.
template <>
class UnitAxis<float> {
public:
    UnitAxis(const float* v, const char* signature) noexcept
        : n(sse2::scaleLanesToUnit<false>(_mm_set_ps(0, v[2], v[1], v[0]), signature))
    {
    }
    void toQuaternion(float s, float w, float* out) const noexcept
    {
        const __m128 q = _mm_mul_ps(n, _mm_set1_ps(s));
        // (q0, q1, q2, w) from (q2, q2, w, w).
        _mm_storeu_ps(
            out, _mm_shuffle_ps(q, _mm_shuffle_ps(q, _mm_set_ss(w), _MM_SHUFFLE(0, 0, 2, 2)), _MM_SHUFFLE(2, 0, 1, 0)));
    }
    /// The same with s and w in the first two lanes of sc: both stay in the
    /// vector register they arrive in.
    template <class Lanes>
    void toQuaternionFromLanes(Lanes sc, float* out) const noexcept
    {
        const __m128 v = (__m128)sc;
        const __m128 q = _mm_mul_ps(n, _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0)));
        // (q0, q1, q2, w) from (q2, q2, w, w).
        _mm_storeu_ps(out, _mm_shuffle_ps(q, _mm_shuffle_ps(q, v, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 1, 0)));
    }

private:
    __m128 n;
};
#endif

/// The product kernel compiled with the including file's flags.
template <class T>
inline void inlineProduct(const T* t, const T* q, T* out, const char* signature) noexcept
{
#ifdef GEOMETRY_ROTKERNELS_SSE2
    if constexpr (std::is_same<T, float>::value) {
        sse2::productFloat(t, q, out, signature);
    } else {
        sse2::productDouble(t, q, out, signature);
    }
#else
    productPortable(t, q, out, signature);
#endif
}

/// The product kernel the library uses: for float on x86-64 the kernel
/// chosen at load time (RotDispatch.h), which also serves callers built for
/// the baseline; otherwise the inline one.
template <class T>
inline void product(const T* t, const T* q, T* out, const char* signature) noexcept
{
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (std::is_same<T, float>::value) {
#if GEOMETRY_HAS_WIDENED_SPLAT && defined(__FMA__)
        // Built for AVX-512VL itself: the AVX-512 kernel's statement inline,
        // without the call and the jump through the kernel pointer.
        floatProductWide<SplatOps>(t, q, out, signature);
#else
        floatProduct(t, q, out, signature);
#endif
        return;
    }
#endif
    inlineProduct(t, q, out, signature);
}

/// The float matrix kernel the build uses.
inline void floatMatrix(const float* q, float (&m)[4][4]) noexcept
{
#ifdef GEOMETRY_ROTKERNELS_SSE2
    sse2::floatMatrix(q, m);
#else
    floatMatrixPortable(q, m);
#endif
}

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
