// The inner loops of the 4x4 product and the vector transforms, written once
// over a row of four doubles (Row4) that is an AVX register, a pair of SSE2
// registers or a plain array, whichever the build allows. The three forms
// perform the same IEEE operations in the same order, so they give the same
// bits; the arithmetic is that of the rounding rules (each element a double
// expression, rounded to T where it is stored).
//
// One liberty is taken, and only in single precision: a product of two
// floats is exact in double, so "a·b + c" with float a and b may be one fused
// multiply-add without changing the result. The double classes never fuse.
#ifndef GEOMETRY_DETAIL_MAT44KERNELS_H
#define GEOMETRY_DETAIL_MAT44KERNELS_H

#include <type_traits>

#include "geometry/detail/RoundedOps.h"
#include "geometry/detail/WidenedSplat.h"

#if defined(__AVX__) || defined(__SSE2__)
#include <immintrin.h>
#endif

namespace geometry {
namespace detail {
namespace kernel {

#if defined(__AVX__)

struct Row4 {
    __m256d v;
};
inline Row4 load(const float* p) noexcept { return {_mm256_cvtps_pd(_mm_loadu_ps(p))}; }
inline Row4 load(const double* p) noexcept { return {_mm256_loadu_pd(p)}; }
inline Row4 splat(double x) noexcept { return {_mm256_set1_pd(x)}; }
inline Row4 mul(Row4 a, Row4 b) noexcept { return {_mm256_mul_pd(a.v, b.v)}; }
inline Row4 add(Row4 a, Row4 b) noexcept { return {_mm256_add_pd(a.v, b.v)}; }
inline Row4 div(Row4 a, Row4 b) noexcept { return {_mm256_div_pd(a.v, b.v)}; }
#if defined(__FMA__)
inline Row4 fusedMulAdd(Row4 a, Row4 b, Row4 c) noexcept { return {_mm256_fmadd_pd(a.v, b.v, c.v)}; }
#elif GEOMETRY_HAS_WIDENED_SPLAT
// The AVX-512VL form (WidenedSplat.h), for the AVX-512 kernel files.
inline Row4 fusedMulAdd(Row4 a, Row4 b, Row4 c) noexcept { return {fusedMultiplyAdd(a.v, b.v, c.v)}; }
#else
inline Row4 fusedMulAdd(Row4 a, Row4 b, Row4 c) noexcept { return add(mul(a, b), c); }
#endif
inline double lane3(Row4 a) noexcept
{
    const __m128d hi = _mm256_extractf128_pd(a.v, 1);
    return _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi));
}
inline void store(float* p, Row4 a) noexcept { _mm_storeu_ps(p, _mm256_cvtpd_ps(a.v)); }
inline void store(double* p, Row4 a) noexcept { _mm256_storeu_pd(p, a.v); }
inline void store3(float* p, Row4 a) noexcept
{
    const __m128 f = _mm256_cvtpd_ps(a.v);
    _mm_storel_pi(reinterpret_cast<__m64*>(p), f);
    _mm_store_ss(p + 2, _mm_movehl_ps(f, f));
}
inline void store3(double* p, Row4 a) noexcept
{
    _mm_storeu_pd(p, _mm256_castpd256_pd128(a.v));
    _mm_store_sd(p + 2, _mm256_extractf128_pd(a.v, 1));
}

#elif defined(__SSE2__)

struct Row4 {
    __m128d lo, hi;
};
inline Row4 load(const float* p) noexcept
{
    const __m128 f = _mm_loadu_ps(p);
    return {_mm_cvtps_pd(f), _mm_cvtps_pd(_mm_movehl_ps(f, f))};
}
inline Row4 load(const double* p) noexcept { return {_mm_loadu_pd(p), _mm_loadu_pd(p + 2)}; }
inline Row4 splat(double x) noexcept { return {_mm_set1_pd(x), _mm_set1_pd(x)}; }
inline Row4 mul(Row4 a, Row4 b) noexcept { return {_mm_mul_pd(a.lo, b.lo), _mm_mul_pd(a.hi, b.hi)}; }
inline Row4 add(Row4 a, Row4 b) noexcept { return {_mm_add_pd(a.lo, b.lo), _mm_add_pd(a.hi, b.hi)}; }
inline Row4 div(Row4 a, Row4 b) noexcept { return {_mm_div_pd(a.lo, b.lo), _mm_div_pd(a.hi, b.hi)}; }
inline Row4 fusedMulAdd(Row4 a, Row4 b, Row4 c) noexcept { return add(mul(a, b), c); }
inline double lane3(Row4 a) noexcept { return _mm_cvtsd_f64(_mm_unpackhi_pd(a.hi, a.hi)); }
inline void store(float* p, Row4 a) noexcept
{
    _mm_storeu_ps(p, _mm_movelh_ps(_mm_cvtpd_ps(a.lo), _mm_cvtpd_ps(a.hi)));
}
inline void store(double* p, Row4 a) noexcept
{
    _mm_storeu_pd(p, a.lo);
    _mm_storeu_pd(p + 2, a.hi);
}
inline void store3(float* p, Row4 a) noexcept
{
    _mm_storel_pi(reinterpret_cast<__m64*>(p), _mm_cvtpd_ps(a.lo));
    _mm_store_ss(p + 2, _mm_cvtpd_ps(a.hi));
}
inline void store3(double* p, Row4 a) noexcept
{
    _mm_storeu_pd(p, a.lo);
    _mm_store_sd(p + 2, a.hi);
}

#else

// Other architectures and compilers: the same operations one lane at a time.
struct Row4 {
    double v[4];
};
template <class T>
inline Row4 load(const T* p) noexcept
{
    return {{p[0], p[1], p[2], p[3]}};
}
inline Row4 splat(double x) noexcept { return {{x, x, x, x}}; }
inline Row4 mul(Row4 a, Row4 b) noexcept
{
    return {{a.v[0] * b.v[0], a.v[1] * b.v[1], a.v[2] * b.v[2], a.v[3] * b.v[3]}};
}
inline Row4 add(Row4 a, Row4 b) noexcept
{
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}
inline Row4 div(Row4 a, Row4 b) noexcept
{
    return {{a.v[0] / b.v[0], a.v[1] / b.v[1], a.v[2] / b.v[2], a.v[3] / b.v[3]}};
}
inline Row4 fusedMulAdd(Row4 a, Row4 b, Row4 c) noexcept { return add(mul(a, b), c); }
inline double lane3(Row4 a) noexcept { return a.v[3]; }
template <class T>
inline void store(T* p, Row4 a) noexcept
{
    for (int k = 0; k < 4; ++k) p[k] = static_cast<T>(a.v[k]);
}
template <class T>
inline void store3(T* p, Row4 a) noexcept
{
    for (int k = 0; k < 3; ++k) p[k] = static_cast<T>(a.v[k]);
}

#endif

/// The element at p, widened, in every lane. Code compiled for AVX-512VL
/// reads a float with one broadcast conversion from memory, where the
/// value's own splat takes a conversion and a broadcast; it reads the single
/// float, so a value just stored there by a previous transform is forwarded.
template <class T>
inline Row4 splatOf(const T* p) noexcept
{
    return splat(*p);
}
#if defined(__AVX__) && GEOMETRY_HAS_WIDENED_SPLAT
inline Row4 splatOf(const float* p) noexcept { return {widenedSplat(p)}; }
#endif

/// a·b + c, where a and b hold values of T: fused for float, whose product
/// is exact in double; a multiply and an add for double.
template <class T>
inline Row4 mulAdd(Row4 a, Row4 b, Row4 c) noexcept
{
    if constexpr (std::is_same<T, float>::value) {
        return fusedMulAdd(a, b, c);
    } else {
        return add(mul(a, b), c);
    }
}

/// Row i of a·b: the four rows of b scaled by a[i][0..3], added left to right.
template <class T>
inline Row4 rowTimes(const T* ai, const Row4 (&b)[4]) noexcept
{
    Row4 acc = mul(splat(ai[0]), b[0]);
    acc = mulAdd<T>(splat(ai[1]), b[1], acc);
    acc = mulAdd<T>(splat(ai[2]), b[2], acc);
    return mulAdd<T>(splat(ai[3]), b[3], acc);
}

/// out = a·b. b is read whole before anything is written and row i of a
/// just before row i of out, so out may be a or b.
template <class T>
inline void multiply(const T (&a)[4][4], const T (&b)[4][4], T (&out)[4][4]) noexcept
{
    const Row4 rows[4] = {load(b[0]), load(b[1]), load(b[2]), load(b[3])};
    for (int i = 0; i < 4; ++i) store(out[i], rowTimes(a[i], rows));
}

#if defined(__AVX512F__) && (defined(__GNUC__) || defined(__clang__))

// The product with AVX-512: two rows of the result per register (eight
// doubles), the same steps as rowTimes<T> above (fused for float only), so
// the same bits. The float form serves both the kernel that baseline builds
// choose at run time and, inline, code compiled for AVX-512 itself; the
// double form only the latter.
//
// The widening, narrowing and lane shuffles take the zero-masking forms of
// their intrinsics with every lane selected (the same instructions): GCC
// 12's plain forms start from an undefined register, which its
// uninitialised-use warnings then report in every caller that inlines this
// code.

/// Rows i and i + 1 of a, widened: (a[i][0..3], a[i+1][0..3]).
inline __m512d rowPair(const float* p) noexcept { return _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(p)); }
inline __m512d rowPair(const double* p) noexcept { return _mm512_loadu_pd(p); }

/// One row twice: (r[0..3], r[0..3]).
inline __m512d rowTwice(const float* p) noexcept
{
    return _mm512_maskz_broadcast_f64x4(0xFF, _mm256_cvtps_pd(_mm_loadu_ps(p)));
}
inline __m512d rowTwice(const double* p) noexcept { return _mm512_maskz_broadcast_f64x4(0xFF, _mm256_loadu_pd(p)); }

/// Element k of each half of a, spread over that half.
template <int k>
inline __m512d spread(__m512d a) noexcept
{
    return _mm512_maskz_permutex_pd(0xFF, a, k * 0x55);
}

/// a·b + c, fused only where a and b hold floats (see mulAdd).
template <class T>
inline __m512d mulAddWide(__m512d a, __m512d b, __m512d c) noexcept
{
    if constexpr (std::is_same<T, float>::value) {
        return _mm512_fmadd_pd(a, b, c);
    } else {
        return _mm512_add_pd(_mm512_mul_pd(a, b), c);
    }
}

/// Rows i and i + 1 of a·b, unrounded.
template <class T>
inline __m512d rowPairTimes(const T* ai, __m512d b0, __m512d b1, __m512d b2, __m512d b3) noexcept
{
    const __m512d a = rowPair(ai);
    __m512d acc = _mm512_mul_pd(spread<0>(a), b0);
    acc = mulAddWide<T>(spread<1>(a), b1, acc);
    acc = mulAddWide<T>(spread<2>(a), b2, acc);
    return mulAddWide<T>(spread<3>(a), b3, acc);
}

inline void storeRowPair(float* p, __m512d v) noexcept { _mm256_storeu_ps(p, _mm512_maskz_cvtpd_ps(0xFF, v)); }
inline void storeRowPair(double* p, __m512d v) noexcept
{
    _mm256_storeu_pd(p, _mm512_maskz_extractf64x4_pd(0xFF, v, 0));
    _mm256_storeu_pd(p + 4, _mm512_maskz_extractf64x4_pd(0xFF, v, 1));
}

/// out = a·b; everything is read before anything is written, so out may be
/// a or b.
template <class T>
inline void multiplyWide(const T (&a)[4][4], const T (&b)[4][4], T (&out)[4][4]) noexcept
{
    const __m512d b0 = rowTwice(b[0]);
    const __m512d b1 = rowTwice(b[1]);
    const __m512d b2 = rowTwice(b[2]);
    const __m512d b3 = rowTwice(b[3]);
    const __m512d upper = rowPairTimes(a[0], b0, b1, b2, b3);
    const __m512d lower = rowPairTimes(a[2], b0, b1, b2, b3);
    // 32-byte stores (two float rows, one double row), not 64-byte ones: a
    // caller that reads the result back in 16- or 32-byte pieces (baseline
    // code copying it, or the next product) has each piece forwarded from
    // one store. A 64-byte store read in pieces is forwarded only when it is
    // 32-byte aligned, which a matrix on the stack need not be: measured,
    // that case ran twice as long.
    storeRowPair(out[0], upper);
    storeRowPair(out[2], lower);
}

/// Code compiled for AVX-512 multiplies with multiplyWide.
inline void multiply(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    multiplyWide(a, b, out);
}
inline void multiply(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    multiplyWide(a, b, out);
}

#endif

/// The row (s[0], s[1], s[2], 1)·m, unrounded: columns 0 to 2 and, in lane
/// 3, w.
template <class T>
inline Row4 affineRow(const T (&m)[4][4], const T* s) noexcept
{
    Row4 acc = mul(splatOf(s), load(m[0]));
    acc = mulAdd<T>(splatOf(s + 1), load(m[1]), acc);
    acc = mulAdd<T>(splatOf(s + 2), load(m[2]), acc);
    return add(acc, load(m[3]));
}

/// dst[0..2] = ((s[0], s[1], s[2], 1)·m) / w, with w rounded to T first and
/// the numerators divided as they are, in double. s may be dst.
template <class T>
inline void point(const T (&m)[4][4], const T* s, T* dst) noexcept
{
    const Row4 acc = affineRow(m, s);
    // w through the scalar: spreading lane 3 first and then rounding and
    // widening all four lanes is an instruction shorter, but its two 256-bit
    // conversions made a chain of point transforms slower, and independent
    // ones no faster.
    const T w = static_cast<T>(lane3(acc));
    store3(dst, div(acc, splat(w)));
}

/// dst[0..2] = (s[0], s[1], s[2])·(upper-left 3x3 block of m). s may be dst.
template <class T>
inline void direction(const T (&m)[4][4], const T* s, T* dst) noexcept
{
    Row4 acc = mul(splatOf(s), load(m[0]));
    acc = mulAdd<T>(splatOf(s + 1), load(m[1]), acc);
    store3(dst, mulAdd<T>(splatOf(s + 2), load(m[2]), acc));
}

/// dst[0..3] = (s[0], s[1], s[2], s[3])·m; s is read before dst is written.
template <class T>
inline void vec4(const T (&m)[4][4], const T* s, T* dst) noexcept
{
    const Row4 rows[4] = {load(m[0]), load(m[1]), load(m[2]), load(m[3])};
    store(dst, rowTimes(s, rows));
}

/// The determinant of the upper-left 3x3 block, expanded along column 0:
/// the three cofactors rounded to T, then their weighted sum rounded once.
/// The second cofactor is the negated difference (not the difference taken
/// the other way round), which keeps the sign of a zero. In single precision
/// every product is of two floats, hence exact, and fuses where the target
/// has fused multiply-add.
template <class T>
inline T det3(const T (&m)[4][4]) noexcept
{
    const T k1 = static_cast<T>(minusProduct(double(m[1][1]) * m[2][2], m[2][1], m[1][2]));
    const T k2 = static_cast<T>(-minusProduct(double(m[0][1]) * m[2][2], m[2][1], m[0][2]));
    const T k3 = static_cast<T>(minusProduct(double(m[0][1]) * m[1][2], m[1][1], m[0][2]));
    return static_cast<T>(productPlus(m[2][0], k3, productPlus(m[1][0], k2, double(m[0][0]) * k1)));
}

#if defined(__AVX512F__) && defined(__AVX512VL__)
/// det3 for float with AVX-512VL, the same bits: the three cofactors side by
/// side, then the weighted sum in the scalar statement's two fused steps.
///   lane 0  k1  = m11·m22 − m21·m12
///   lane 1  k2' = m01·m22 − m21·m02   (k2 = −k2')
///   lane 2  k3  = m01·m12 − m11·m02
/// Each lane is a·b − c·d of four floats: both products are exact in double,
/// so the fused form rounds as the separate one does. The two-source permutes
/// gather each factor vector from the widened rows in one instruction. k2' is
/// rounded as it is (rounding commutes with negation) and its term fused with
/// the opposite sign: p0 − m10·k2' and p0 + m10·(−k2') are the same exact
/// value, signed zeros included, where the difference taken the other way
/// round would not give k2's zero. Lane 3 carries a product that nothing
/// reads.
///
/// Where the time goes (measured on Zen 5; conversions and additions share
/// two of the four floating-point pipes there): the scalar statement's
/// sixteen conversions kept those two busy for 8 cycles. Here the rows widen
/// from memory, one instruction each; k1 and k2' are rounded and widened
/// back as a pair and k3 on its own, which measured faster than one
/// conversion of the whole register each way (those cross the two halves
/// of the register, and k3 would still have to be moved down); m00, m10 and
/// m20 are lane 0 of the widened rows; the sum takes no addition.
inline float det3Avx512(const float (&m)[4][4]) noexcept
{
    const __m256d r0 = _mm256_cvtps_pd(_mm_loadu_ps(m[0]));
    const __m256d r1 = _mm256_cvtps_pd(_mm_loadu_ps(m[1]));
    const __m256d r2 = _mm256_cvtps_pd(_mm_loadu_ps(m[2]));
    // Index k < 4 takes lane k of the first source, 4 + k lane k of the
    // second; the arguments of _mm256_set_epi64x run from lane 3 down.
    const __m256d a = _mm256_permutex2var_pd(r1, _mm256_set_epi64x(0, 5, 5, 1), r0); // m11 m01 m01
    const __m256d b = _mm256_permutex2var_pd(r2, _mm256_set_epi64x(0, 6, 2, 2), r1); // m22 m22 m12
    const __m256d c = _mm256_permutex2var_pd(r2, _mm256_set_epi64x(0, 5, 1, 1), r1); // m21 m21 m11
    const __m256d d = _mm256_permutex2var_pd(r1, _mm256_set_epi64x(0, 6, 6, 2), r0); // m12 m02 m02
    // The AVX-512 forms of the fused operations (all lanes selected), which
    // compile also where the separate FMA extension is not enabled.
    const __m256d cofactors = _mm256_mask_fnmadd_pd(c, 0xF, d, _mm256_mul_pd(a, b));
    const __m128d k12 = _mm_cvtps_pd(_mm_cvtpd_ps(_mm256_castpd256_pd128(cofactors)));
    const __m128d k3 =
        _mm_cvtss_sd(_mm_setzero_pd(), _mm_cvtsd_ss(_mm_setzero_ps(), _mm256_extractf128_pd(cofactors, 1)));
    const __m128d p0 = _mm_mul_sd(_mm256_castpd256_pd128(r0), k12);
    const __m128d p01 = _mm_mask_fnmadd_sd(_mm256_castpd256_pd128(r1), 1, _mm_unpackhi_pd(k12, k12), p0);
    const __m128d sum = _mm_mask_fmadd_sd(_mm256_castpd256_pd128(r2), 1, k3, p01);
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_castpd_ps(sum), sum));
}
#endif

} // namespace kernel
} // namespace detail
} // namespace geometry

#endif
