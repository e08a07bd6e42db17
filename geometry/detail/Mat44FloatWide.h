// What the wide float matrix kernels (Mat44Avx2.cpp, Mat44Avx512.cpp) share,
// included only by those files: each is compiled for its own instruction
// set, so everything here is forced inline and never leaves an out-of-line
// copy that another file's code could end up calling.
//
// The point and direction transforms on a row of four doubles, written once:
// the source elements spread across the lanes and the fused multiply-add
// come from Ops, since the two instruction sets spell them differently
// (AVX2 widens and spreads in two instructions, AVX-512VL in one; AVX-512
// files are not compiled for the separate FMA extension). Every product is
// of two floats, exact in double, so fusing it with its sum rounds as the
// scalar statement does.
#ifndef GEOMETRY_DETAIL_MAT44FLOATWIDE_H
#define GEOMETRY_DETAIL_MAT44FLOATWIDE_H

#if defined(__AVX2__)

#include <immintrin.h>

namespace geometry {
namespace detail {
namespace widefloat {

/// Row p of a float matrix, widened.
[[gnu::always_inline]] inline __m256d row(const float* p) noexcept { return _mm256_cvtps_pd(_mm_loadu_ps(p)); }

/// Lanes 0 to 2 of v rounded to float and stored at p[0..2]; p[3] is not
/// touched.
[[gnu::always_inline]] inline void store3(float* p, __m256d v) noexcept
{
    const __m128 f = _mm256_cvtpd_ps(v);
    _mm_storel_pi(reinterpret_cast<__m64*>(p), f);
    _mm_store_ss(p + 2, _mm_movehl_ps(f, f));
}

/// (s0, s1, s2, 1)·m, unrounded; w in lane 3.
template <class Ops>
[[gnu::always_inline]] inline __m256d affineRow(const float (&m)[4][4], const float* s) noexcept
{
    __m256d acc = _mm256_mul_pd(Ops::splat(s), row(m[0]));
    acc = Ops::productPlus(Ops::splat(s + 1), row(m[1]), acc);
    acc = Ops::productPlus(Ops::splat(s + 2), row(m[2]), acc);
    return _mm256_add_pd(acc, row(m[3]));
}

/// dst = ((src, 1)·m) / w: w rounded to float, then the three double
/// numerators divided by it in one instruction. src may be dst.
template <class Ops>
[[gnu::always_inline]] inline void point(const float (&m)[4][4], const float* src, float* dst) noexcept
{
    const __m256d acc = affineRow<Ops>(m, src);
    const __m128 narrowed = _mm256_cvtpd_ps(acc);
    const __m256d w = _mm256_cvtps_pd(_mm_shuffle_ps(narrowed, narrowed, 0xFF));
    store3(dst, _mm256_div_pd(acc, w));
}

/// dst = src·(upper-left 3x3 block of m). src may be dst.
template <class Ops>
[[gnu::always_inline]] inline void direction(const float (&m)[4][4], const float* src, float* dst) noexcept
{
    __m256d acc = _mm256_mul_pd(Ops::splat(src), row(m[0]));
    acc = Ops::productPlus(Ops::splat(src + 1), row(m[1]), acc);
    store3(dst, Ops::productPlus(Ops::splat(src + 2), row(m[2]), acc));
}

} // namespace widefloat
} // namespace detail
} // namespace geometry

#endif

#endif
