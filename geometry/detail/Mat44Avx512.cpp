// The AVX-512 kernels of the 4x4 product (kernel::multiplyWide): two rows of
// the result per register (eight doubles); for float, fused multiply-adds of
// the exact float products, for double each product rounded on its own and
// added left to right. The float det3 takes the three cofactors side by side
// (det3Avx512 below). The float transforms fill at most four lanes and are
// the inline code (kernel::point, kernel::direction) compiled here, where it
// reads each source element with AVX-512VL's broadcast conversion, one
// instruction instead of two: point 2.0 -> 1.85 ns, direction 1.5 -> 1.25
// ns in alternated runs. (A
// direction kernel that read the source vector with one masked load and
// widened rows 0 and 1 in one conversion was 0.4 ns faster on independent
// vectors, but a vector just written by the three stores of a previous
// transform cannot be forwarded to such a load: a chain of transforms took
// 16 ns per step instead of 10. The broadcasts read single floats, which
// such stores forward.) This file is compiled with -mavx512f -mavx512dq
// -mavx512vl and runs only where the CPU reports them.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"
#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

void multiplyAvx512(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    kernel::multiplyWide(a, b, out);
}

void multiplyDoubleAvx512(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiplyWide(a, b, out);
}

// kernel::det3 with the three cofactors in lanes 0 to 2 of one register:
//   lane 0  k1  = m11·m22 − m21·m12
//   lane 1  k2' = m01·m22 − m21·m02   (k2 = −k2')
//   lane 2  k3  = m01·m12 − m11·m02
// Each lane is a·b − c·d of four floats: both products are exact in double,
// so the fused form rounds as the separate one does. The two-source permutes
// of AVX-512VL gather each factor vector from the widened rows in one
// instruction; the three cofactors are rounded to float in one conversion
// each way. k2' is rounded as it is (rounding commutes with negation) and
// its term subtracted: p0 + m10·(−k2') and p0 − m10·k2' are the same IEEE
// operation, signed zeros included, where computing k2 as the difference the
// other way round would not be. Lane 3 carries a product of matrix elements
// that nothing reads. Measured against the scalar statement compiled for
// AVX2 (the kernel of the narrower table): 7.2-7.7 ns against 8.4-9.1 per
// call, in one binary, the calls interleaved.
float det3Avx512(const float (&m)[4][4]) noexcept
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
    // m00 m10 m20: m10 and m20 by permute, m00 blended in from row 0.
    const __m256d column0 = _mm256_blend_pd(_mm256_permutex2var_pd(r1, _mm256_set_epi64x(0, 4, 0, 0), r2), r0, 1);
    // (The AVX-512VL form of the fused operation, all lanes selected: this file
    // is not compiled for the separate FMA extension.)
    const __m256d cofactors = _mm256_mask_fnmadd_pd(c, 0xF, d, _mm256_mul_pd(a, b));
    const __m256d rounded = _mm256_cvtps_pd(_mm256_cvtpd_ps(cofactors));
    // The three terms, exact (float times float), then (p0 + p1) + p2 in
    // double, rounded to float once.
    const __m256d terms = _mm256_mul_pd(column0, rounded);
    const __m128d p01 = _mm256_castpd256_pd128(terms);
    const __m128d p2 = _mm256_extractf128_pd(terms, 1);
    const __m128d sum = _mm_add_sd(_mm_sub_sd(p01, _mm_unpackhi_pd(p01, p01)), p2);
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_castpd_ps(sum), sum));
}

// kernel::point and kernel::direction, their sources spread by the
// broadcast conversion (splatOf) and their sums fused in the AVX-512VL form.
void pointAvx512(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::point(m, src, dst); }

void directionAvx512(const float (&m)[4][4], const float* src, float* dst) noexcept
{
    kernel::direction(m, src, dst);
}

} // namespace

// The point transform fills four lanes and takes the AVX2 kernel.
const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept
{
    const DoubleMatrixKernels* narrower = avx2DoubleMatrixKernels();
    if (narrower == nullptr) return nullptr;
    static const DoubleMatrixKernels table = {multiplyDoubleAvx512, narrower->point};
    return &table;
}

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept
{
    const FloatMatrixKernels* narrower = avx2FloatMatrixKernels();
    if (narrower == nullptr) return nullptr;
    static const FloatMatrixKernels table = {multiplyAvx512, pointAvx512, directionAvx512, det3Avx512};
    return &table;
}

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept { return nullptr; }
const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
