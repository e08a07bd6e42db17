// The AVX2 kernels of the float class's rotation matrix and product. The
// matrix: the widened quotients in one register, the nine sums of two
// products in three, each with a fused multiply-add over an exact float
// product. The product: the four sums in one register of four doubles. This
// file is compiled with -mavx2 -mfma and runs only where the CPU reports
// them.
#include "geometry/detail/RotDispatch.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <immintrin.h>

#include "geometry/detail/RotFloatWide.h"
#include "geometry/detail/RotKernels.h"

namespace geometry {
namespace detail {
namespace rotkernels {
namespace {

void floatMatrixAvx2(const float* q, float (&m)[4][4]) noexcept
{
    const __m128 qv = _mm_loadu_ps(q);
    const __m128 squared = floatSquaredLengthOf(qv);
    __m128 unit;
    if (!sse2::unitQuotients(qv, squared, unit, m)) return;
    // u = (x, y, z, w), the float quotients widened.
    const __m256d u = _mm256_cvtps_pd(unit);
    // Diagonal: 1 − 2·(yy + zz, zz + xx, yy + xx).
    const __m256d a = _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 1, 2, 1));
    const __m256d c = _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 0, 0, 2));
    const __m256d d = _mm256_fmadd_pd(c, c, _mm256_mul_pd(a, a));
    const __m256d diagonal = _mm256_fmadd_pd(d, _mm256_set1_pd(-2.0), _mm256_set1_pd(1.0));
    // Off the diagonal, the factor 2 (exact) taken into one factor of each
    // product: (2xy, 2zx, 2yz) ± (z, y, x)·(2w, −2w, 2w).
    const __m256d p1 = _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 1, 2, 0));
    const __m256d p2 = _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 2, 0, 1));
    const __m256d p = _mm256_mul_pd(_mm256_add_pd(p1, p1), p2);
    const __m256d zyx = _mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 0, 1, 2));
    const __m256d w = _mm256_mul_pd(_mm256_permute4x64_pd(u, _MM_SHUFFLE(3, 3, 3, 3)), _mm256_set_pd(0, 2, -2, 2));
    const __m128 dg = _mm256_cvtpd_ps(diagonal);                    // m00 m11 m22
    const __m128 pl = _mm256_cvtpd_ps(_mm256_fmadd_pd(zyx, w, p));  // m01 m02 m12
    const __m128 mi = _mm256_cvtpd_ps(_mm256_fnmadd_pd(zyx, w, p)); // m10 m20 m21
    const __m128 zero = _mm_setzero_ps();
    const __m128 t = _mm_unpacklo_ps(dg, pl); // m00 m01 m11 m02
    _mm_storeu_ps(m[0], _mm_blend_ps(_mm_shuffle_ps(t, pl, _MM_SHUFFLE(0, 1, 1, 0)), zero, 8));
    _mm_storeu_ps(m[1], _mm_blend_ps(_mm_shuffle_ps(_mm_unpacklo_ps(mi, dg), pl, _MM_SHUFFLE(3, 2, 3, 0)), zero, 8));
    _mm_storeu_ps(m[2], _mm_blend_ps(_mm_shuffle_ps(mi, dg, _MM_SHUFFLE(3, 2, 2, 1)), zero, 8));
    _mm_storeu_ps(m[3], _mm_set_ps(1, 0, 0, 0));
}

// The components of q widened in one conversion and spread by permutes, and
// the fused multiply-add, as AVX2 with FMA spells them.
struct Avx2Ops {
    static void spread(const float* q, __m256d (&s)[4]) noexcept
    {
        const __m256d qv = _mm256_cvtps_pd(_mm_loadu_ps(q));
        s[0] = _mm256_permute4x64_pd(qv, _MM_SHUFFLE(0, 0, 0, 0));
        s[1] = _mm256_permute4x64_pd(qv, _MM_SHUFFLE(1, 1, 1, 1));
        s[2] = _mm256_permute4x64_pd(qv, _MM_SHUFFLE(2, 2, 2, 2));
        s[3] = _mm256_permute4x64_pd(qv, _MM_SHUFFLE(3, 3, 3, 3));
    }
    static __m256d productPlus(__m256d a, __m256d b, __m256d c) noexcept { return _mm256_fmadd_pd(a, b, c); }
};

void floatProductAvx2(const float* t, const float* q, float* out, const char* signature) noexcept
{
    floatProductWide<Avx2Ops>(t, q, out, signature);
}

} // namespace

FloatMatrixKernel avx2FloatMatrixKernel() noexcept { return &floatMatrixAvx2; }
FloatProductKernel avx2FloatProductKernel() noexcept { return &floatProductAvx2; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {
namespace rotkernels {

FloatMatrixKernel avx2FloatMatrixKernel() noexcept { return nullptr; }
FloatProductKernel avx2FloatProductKernel() noexcept { return nullptr; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
