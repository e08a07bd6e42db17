// <immintrin.h> for the files built for AVX-512, included before anything
// else there. GCC 12's AVX-512 conversion, cast and permute intrinsics start
// from a deliberately undefined register, which its own uninitialised-use
// warnings then report in the file that uses them. The switches stay off for
// the rest of that file, which is why only those files include this header.
#ifndef GEOMETRY_DETAIL_AVX512INTRINSICS_H
#define GEOMETRY_DETAIL_AVX512INTRINSICS_H

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include "geometry/detail/WidenedSplat.h"

#if defined(__AVX512F__) && defined(__AVX512VL__)
namespace geometry {
namespace detail {

/// a·b + c and a·b − c on four doubles in one rounding, in the AVX-512VL
/// forms (all lanes selected, the plain instructions): GCC compiles the
/// AVX-512 files without the separate FMA extension, whose intrinsics it
/// then refuses.
[[gnu::always_inline]] inline __m256d fusedMultiplyAdd(__m256d a, __m256d b, __m256d c) noexcept
{
    return _mm256_mask_fmadd_pd(a, static_cast<__mmask8>(0xFF), b, c);
}

[[gnu::always_inline]] inline __m256d fusedMultiplySubtract(__m256d a, __m256d b, __m256d c) noexcept
{
    return _mm256_mask_fmsub_pd(a, static_cast<__mmask8>(0xFF), b, c);
}

} // namespace detail
} // namespace geometry
#endif

#endif
