// The AVX-512 kernels of the float class's rotation matrix and product, and
// the double class's matrix for callers built without AVX-512
// (rotkernels::avx512::doubleMatrix, RotKernels.h). The float matrix: rows
// 0 and 1 in one register of eight doubles, row 2 and the constant row 3 in
// another, each element a·b + c·d (exact float products, one fused
// rounding) scaled and offset in one more multiply-add, and each half of the
// matrix stored as soon as its conversion ends. The product is the AVX2
// kernel's statement (floatProductWide, RotKernels.h) with each component of
// q spread by one broadcast conversion from memory instead of a permute
// across the register's halves: 3.35 -> 3.2 ns in alternated runs (built
// with two-source permutes instead, it was no faster than the AVX2 kernel in
// a tight loop and a third slower in the side-by-side benchmark on a Zen 5).
// This file is compiled with -mavx512f -mavx512dq -mavx512vl and runs only
// where the CPU reports them.
#include "geometry/detail/RotDispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"
#include "geometry/detail/RotFloatWide.h"
#include "geometry/detail/RotKernels.h"

namespace geometry {
namespace detail {
namespace rotkernels {
namespace {

void floatMatrixAvx512(const float* q, float (&m)[4][4]) noexcept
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
    const __m512d pos = _mm512_castpd256_pd512(u);
    const __m512d neg = _mm512_castpd256_pd512(_mm256_xor_pd(u, _mm256_set1_pd(-0.0)));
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
    const __m256 r01 = _mm512_cvtpd_ps(_mm512_fmadd_pd(s01, k01, e01));
    const __m256 r23 = _mm512_cvtpd_ps(_mm512_fmadd_pd(s23, k23, e23));
    // Two stores rather than one of the joined halves: the join would sit
    // between the last conversion and the store, and a caller reading rows
    // back forwards them from either half.
    _mm256_storeu_ps(&m[0][0], r01);
    _mm256_storeu_ps(&m[2][0], r23);
}

// The components of q each widened into every lane by one broadcast
// conversion from memory, where the AVX2 kernel converts once and then
// permutes across the register's halves for each; the fused multiply-add in
// its AVX-512VL form (Avx512Intrinsics.h).
struct Avx512Ops {
    static void spread(const float* q, __m256d (&s)[4]) noexcept
    {
        for (int k = 0; k < 4; ++k) s[k] = widenedSplat(q + k);
    }
    static __m256d productPlus(__m256d a, __m256d b, __m256d c) noexcept { return fusedMultiplyAdd(a, b, c); }
};

void floatProductAvx512(const float* t, const float* q, float* out, const char* signature) noexcept
{
    floatProductWide<Avx512Ops>(t, q, out, signature);
}

// SbRotd::getMatrix's vector form, here for callers built without AVX-512.
void doubleMatrixAvx512(const double* q, double (&m)[4][4]) noexcept { avx512::doubleMatrix(q, m); }

} // namespace

FloatMatrixKernel avx512FloatMatrixKernel() noexcept { return &floatMatrixAvx512; }
DoubleMatrixKernel avx512DoubleMatrixKernel() noexcept { return &doubleMatrixAvx512; }
FloatProductKernel avx512FloatProductKernel() noexcept { return &floatProductAvx512; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {
namespace rotkernels {

FloatMatrixKernel avx512FloatMatrixKernel() noexcept { return nullptr; }
DoubleMatrixKernel avx512DoubleMatrixKernel() noexcept { return nullptr; }
FloatProductKernel avx512FloatProductKernel() noexcept { return nullptr; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
