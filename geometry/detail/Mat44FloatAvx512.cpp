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

void multiplyAvx512(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    // b whole, then rows i and i + 1 of a just before the same rows of out:
    // out may be a or b.
    const __m512d b0 = rowTwice(b[0]);
    const __m512d b1 = rowTwice(b[1]);
    const __m512d b2 = rowTwice(b[2]);
    const __m512d b3 = rowTwice(b[3]);
    for (int i = 0; i < 4; i += 2) {
        const __m512d ai = rowPair(a[i]);
        // Element k of each row spread over that row's half.
        __m512d acc = _mm512_mul_pd(_mm512_permutex_pd(ai, 0x00), b0);
        acc = _mm512_fmadd_pd(_mm512_permutex_pd(ai, 0x55), b1, acc);
        acc = _mm512_fmadd_pd(_mm512_permutex_pd(ai, 0xAA), b2, acc);
        acc = _mm512_fmadd_pd(_mm512_permutex_pd(ai, 0xFF), b3, acc);
        _mm256_storeu_ps(out[i], _mm512_cvtpd_ps(acc));
    }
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
