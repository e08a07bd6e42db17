// The AVX-512 kernel of the float 4x4 product: two rows of the result per
// register (eight doubles), fused multiply-adds of the exact float products.
// The vector transforms and det3 fill at most four lanes and take the AVX2
// kernels. This file is compiled with -mavx512f -mavx512dq -mavx512vl and
// runs only where the CPU reports them.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

// GCC 12's conversion and permute intrinsics start from a deliberately
// undefined register, which its own uninitialised-use warnings then report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

namespace geometry {
namespace detail {
namespace {

// Rows i and i + 1 of a, widened: (a[i][0..3], a[i+1][0..3]).
inline __m512d rowPair(const float* p) noexcept { return _mm512_cvtps_pd(_mm256_loadu_ps(p)); }

// One row twice: (r[0..3], r[0..3]).
inline __m512d rowTwice(const float* p) noexcept
{
    return _mm512_cvtps_pd(_mm256_broadcast_ps(reinterpret_cast<const __m128*>(p)));
}

// Rows i and i + 1 of a·b, unrounded.
inline __m512d rowPairTimes(const float* ai, __m512d b0, __m512d b1, __m512d b2, __m512d b3) noexcept
{
    const __m512d a = rowPair(ai);
    // Element k of each row spread over that row's half.
    __m512d acc = _mm512_mul_pd(_mm512_permutex_pd(a, 0x00), b0);
    acc = _mm512_fmadd_pd(_mm512_permutex_pd(a, 0x55), b1, acc);
    acc = _mm512_fmadd_pd(_mm512_permutex_pd(a, 0xAA), b2, acc);
    return _mm512_fmadd_pd(_mm512_permutex_pd(a, 0xFF), b3, acc);
}

void multiplyAvx512(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    // Everything is read before anything is written, so out may be a or b.
    const __m512d b0 = rowTwice(b[0]);
    const __m512d b1 = rowTwice(b[1]);
    const __m512d b2 = rowTwice(b[2]);
    const __m512d b3 = rowTwice(b[3]);
    const __m256 upper = _mm512_cvtpd_ps(rowPairTimes(a[0], b0, b1, b2, b3));
    const __m256 lower = _mm512_cvtpd_ps(rowPairTimes(a[2], b0, b1, b2, b3));
    // One 64-byte store: a caller that copies the result with one 64-byte
    // load (as AVX-512 code does) gets it forwarded from the store, which
    // two 32-byte stores would not allow.
    _mm512_storeu_ps(&out[0][0], _mm512_insertf32x8(_mm512_castps256_ps512(upper), lower, 1));
}

} // namespace

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept
{
    const FloatMatrixKernels* narrower = avx2FloatMatrixKernels();
    if (narrower == nullptr) return nullptr;
    static const FloatMatrixKernels table = {multiplyAvx512, narrower->point, narrower->direction, narrower->det3};
    return &table;
}

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
