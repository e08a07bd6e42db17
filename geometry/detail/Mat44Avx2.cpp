// The AVX2 kernels of the 4x4 matrices: a row of four doubles per register.
// The float product and transforms fuse multiply-adds wherever both factors
// are floats (their product is exact in double, so the fused sum rounds as
// the separate multiply and add do); the double product rounds each product
// on its own and adds left to right, as the SSE2 code does two lanes at a
// time (a product of two doubles is not exact). This file is compiled with
// -mavx2 -mfma and runs only where the CPU reports both.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <immintrin.h>

#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

inline __m256d row(const float* p) noexcept { return kernel::load(p).v; }

template <int k>
inline __m256d lane(__m256d v) noexcept
{
    return _mm256_permute4x64_pd(v, k * 0x55);
}

void multiplyAvx2(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    // b whole, then row i of a just before row i of out: out may be a or b.
    const __m256d b0 = row(b[0]);
    const __m256d b1 = row(b[1]);
    const __m256d b2 = row(b[2]);
    const __m256d b3 = row(b[3]);
    for (int i = 0; i < 4; ++i) {
        const __m256d ai = row(a[i]);
        __m256d acc = _mm256_mul_pd(lane<0>(ai), b0);
        acc = _mm256_fmadd_pd(lane<1>(ai), b1, acc);
        acc = _mm256_fmadd_pd(lane<2>(ai), b2, acc);
        acc = _mm256_fmadd_pd(lane<3>(ai), b3, acc);
        _mm_storeu_ps(out[i], _mm256_cvtpd_ps(acc));
    }
}

// The inline code, compiled for AVX2 with FMA.
void pointAvx2(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::point(m, src, dst); }

void directionAvx2(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::direction(m, src, dst); }

// The scalar statement, compiled with FMA here: every product is of two
// floats, exact, and fuses with its sum. (The cofactors side by side in one
// register measured slower: the shuffles cost more than the conversions
// they save.)
float det3Avx2(const float (&m)[4][4]) noexcept { return kernel::det3(m); }

constexpr FloatMatrixKernels table = {multiplyAvx2, pointAvx2, directionAvx2, det3Avx2};

// kernel::multiply<double> with Row4 an AVX register: each row of the result
// is one 32-byte store, which the caller's 16-byte reads are forwarded from.
void multiplyDoubleAvx2(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiply(a, b, out);
}

// The three quotients by w in one 256-bit division.
void pointDoubleAvx2(const double (&m)[4][4], const double* src, double* dst) noexcept { kernel::point(m, src, dst); }

constexpr DoubleMatrixKernels doubleTable = {multiplyDoubleAvx2, pointDoubleAvx2};

} // namespace

const FloatMatrixKernels* avx2FloatMatrixKernels() noexcept { return &table; }
const DoubleMatrixKernels* avx2DoubleMatrixKernels() noexcept { return &doubleTable; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const FloatMatrixKernels* avx2FloatMatrixKernels() noexcept { return nullptr; }
const DoubleMatrixKernels* avx2DoubleMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
