// What the AVX2 float rotation kernels (RotFloatAvx2.cpp) need beyond
// RotKernels.h, included only by that file: it is compiled for its own
// instruction set, so everything here is forced inline and never leaves an
// out-of-line copy that another file's code could end up calling.
#ifndef GEOMETRY_DETAIL_ROTFLOATWIDE_H
#define GEOMETRY_DETAIL_ROTFLOATWIDE_H

#if defined(__AVX2__)

#include <immintrin.h>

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

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif

#endif
