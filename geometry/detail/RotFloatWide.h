// What the wide float rotation kernels (RotFloatAvx2.cpp, RotFloatAvx512.cpp)
// share, included only by those files: each is compiled for its own
// instruction set, so everything here is forced inline and never leaves an
// out-of-line copy that another file's code could end up calling.
#ifndef GEOMETRY_DETAIL_ROTFLOATWIDE_H
#define GEOMETRY_DETAIL_ROTFLOATWIDE_H

#if defined(__AVX2__)

#include <immintrin.h>

#include <cstdint>

#include "geometry/detail/RotKernels.h"

namespace geometry {
namespace detail {
namespace rotkernels {

/// The squared length of the four floats of q as the scalar statement takes
/// it, in lane 0: the squares (exact in double) summed in the order x, y, z,
/// w, the sum rounded to float.
[[gnu::always_inline]] inline __m128 floatSquaredLengthOf(__m128 q) noexcept
{
    const __m256d wide = _mm256_cvtps_pd(q);
    const __m256d squares = _mm256_mul_pd(wide, wide);
    const __m128d lo = _mm256_castpd256_pd128(squares);
    const __m128d hi = _mm256_extractf128_pd(squares, 1);
    __m128d sum = _mm_add_sd(lo, _mm_unpackhi_pd(lo, lo));
    sum = _mm_add_sd(sum, hi);
    sum = _mm_add_sd(sum, _mm_unpackhi_pd(hi, hi));
    return _mm_cvtsd_ss(_mm_setzero_ps(), sum);
}

/// Whether the four floats at q are surely unit to within their rounding,
/// by sse2::surelyUnitPairs' test, each pair widened from memory.
[[gnu::always_inline]] inline bool floatSurelyUnitAt(const float* q, __m128d& lo, __m128d& hi) noexcept
{
    // Two floats at a time by an 8-byte load that needs no alignment (q is
    // only float-aligned, which a load typed as double would not allow).
    lo = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q))));
    hi = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + 2))));
    return sse2::surelyUnitPairs(_mm_add_pd(_mm_mul_pd(lo, lo), _mm_mul_pd(hi, hi)));
}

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

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif

#endif
