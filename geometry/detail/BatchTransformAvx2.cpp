// The AVX2 kernels of the array transforms: four doubles per register, four
// vectors per step. This file is compiled with -mavx2 -mfma and runs only
// where the CPU reports both.
#include "geometry/detail/BatchKernels.h"
#include "geometry/detail/BatchTransform.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <immintrin.h>

namespace geometry {
namespace detail {
namespace {

// Gives the kernel templates four-lane double arithmetic, plus loads and stores that turn four
// packed vectors into one register per component and back. KernelTable is instantiated with this
// struct for float and for double, and avx2Kernels hands out the address of the matching table, or
// nullptr when the build lacks AVX2 or FMA. Floats are widened to double on load and narrowed on
// store, so the arithmetic in between is the same type for both. A trailing float or double
// parameter only selects an overload.
struct Avx2 {
    using D = __m256d;
    static constexpr std::size_t lanes = 4;

    static D set1(double v) noexcept { return _mm256_set1_pd(v); }
    static D add(D a, D b) noexcept { return _mm256_add_pd(a, b); }
    static D mul(D a, D b) noexcept { return _mm256_mul_pd(a, b); }
    static D div(D a, D b) noexcept { return _mm256_div_pd(a, b); }
    // s and c are widened floats: s·c is exact, so fusing rounds as the
    // separate multiply and add do.
    static D madd(D acc, D s, D c, float) noexcept { return _mm256_fmadd_pd(s, c, acc); }
    // A product of two doubles is generally inexact, so fusing would drop its rounding and could
    // change the last bit of the result.
    static D madd(D acc, D s, D c, double) noexcept { return add(acc, mul(s, c)); }
    static D round(D w, double) noexcept { return w; }
    // Passing through float gives the value a float variable would hold: 1 + 2^-30 comes back as
    // exactly 1.
    static D round(D w, float) noexcept { return _mm256_cvtps_pd(_mm256_cvtpd_ps(w)); }
    static bool allOne(D w) noexcept
    {
        return _mm256_movemask_pd(_mm256_cmp_pd(w, _mm256_set1_pd(1.0), _CMP_EQ_OQ)) == 0xF;
    }

    // v - v is 0 exactly for finite v, NaN otherwise.
    static bool allFinite(D v) noexcept
    {
        // The ordered compare is false for NaN, so an infinite lane 2 leaves mask 0xB and the
        // result is false.
        return _mm256_movemask_pd(_mm256_cmp_pd(_mm256_sub_pd(v, v), _mm256_setzero_pd(), _CMP_EQ_OQ)) == 0xF;
    }

    // The cast leaves the upper half undefined until the insert fills it with hi.
    static D join(__m128d lo, __m128d hi) noexcept { return _mm256_insertf128_pd(_mm256_castpd128_pd256(lo), hi, 1); }
    static __m128d lo(D v) noexcept { return _mm256_castpd256_pd128(v); }
    static __m128d hi(D v) noexcept { return _mm256_extractf128_pd(v, 1); }

    static void load3(const float* p, D& x, D& y, D& z) noexcept
    {
        __m128 fx;
        __m128 fy;
        __m128 fz;
        deinterleave3(p, fx, fy, fz);
        x = _mm256_cvtps_pd(fx);
        y = _mm256_cvtps_pd(fy);
        z = _mm256_cvtps_pd(fz);
    }
    static void store3(float* p, D x, D y, D z) noexcept
    {
        interleave3(p, _mm256_cvtpd_ps(x), _mm256_cvtpd_ps(y), _mm256_cvtpd_ps(z));
    }
    static void load3(const double* p, D& x, D& y, D& z) noexcept
    {
        __m128d x0;
        __m128d y0;
        __m128d z0;
        __m128d x1;
        __m128d y1;
        __m128d z1;
        deinterleave3(p, x0, y0, z0);
        // Vectors 0 and 1 fill elements 0 to 5, so the second pair starts at p + 6 and becomes
        // lanes 2 and 3.
        deinterleave3(p + 6, x1, y1, z1);
        x = join(x0, x1);
        y = join(y0, y1);
        z = join(z0, z1);
    }
    static void store3(double* p, D x, D y, D z) noexcept
    {
        interleave3(p, lo(x), lo(y), lo(z));
        interleave3(p + 6, hi(x), hi(y), hi(z));
    }
    static void load4(const float* p, D& x, D& y, D& z, D& w) noexcept
    {
        __m128 fx;
        __m128 fy;
        __m128 fz;
        __m128 fw;
        deinterleave4(p, fx, fy, fz, fw);
        x = _mm256_cvtps_pd(fx);
        y = _mm256_cvtps_pd(fy);
        z = _mm256_cvtps_pd(fz);
        w = _mm256_cvtps_pd(fw);
    }
    static void store4(float* p, D x, D y, D z, D w) noexcept
    {
        interleave4(p, _mm256_cvtpd_ps(x), _mm256_cvtpd_ps(y), _mm256_cvtpd_ps(z), _mm256_cvtpd_ps(w));
    }
    // A 4x4 transpose: rows are vectors, columns components, and back.
    static void transpose(D& r0, D& r1, D& r2, D& r3) noexcept
    {
        const D t0 = _mm256_unpacklo_pd(r0, r1); // r0[0] r1[0] r0[2] r1[2]
        const D t1 = _mm256_unpackhi_pd(r0, r1); // r0[1] r1[1] r0[3] r1[3]
        const D t2 = _mm256_unpacklo_pd(r2, r3);
        const D t3 = _mm256_unpackhi_pd(r2, r3);
        // 0x20 joins the low halves of its inputs and 0x31 the high halves, so r0 ends as r0[0]
        // r1[0] r2[0] r3[0]. All four t values must exist before r0 is overwritten.
        r0 = _mm256_permute2f128_pd(t0, t2, 0x20);
        r1 = _mm256_permute2f128_pd(t1, t3, 0x20);
        r2 = _mm256_permute2f128_pd(t0, t2, 0x31);
        r3 = _mm256_permute2f128_pd(t1, t3, 0x31);
    }
    static void load4(const double* p, D& x, D& y, D& z, D& w) noexcept
    {
        x = _mm256_loadu_pd(p);
        y = _mm256_loadu_pd(p + 4);
        z = _mm256_loadu_pd(p + 8);
        w = _mm256_loadu_pd(p + 12);
        transpose(x, y, z, w);
    }
    static void store4(double* p, D x, D y, D z, D w) noexcept
    {
        // A transpose undoes itself, so the one that split the vectors also rebuilds them; it
        // works on by-value copies.
        transpose(x, y, z, w);
        _mm256_storeu_pd(p, x);
        _mm256_storeu_pd(p + 4, y);
        _mm256_storeu_pd(p + 8, z);
        _mm256_storeu_pd(p + 12, w);
    }
};

} // namespace

const BatchKernels<float>* avx2Kernels(float) noexcept { return &KernelTable<Avx2, float>::value; }
const BatchKernels<double>* avx2Kernels(double) noexcept { return &KernelTable<Avx2, double>::value; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

// Keeps the function defined in builds without these instruction sets; callers must check for
// nullptr before using the table.
const BatchKernels<float>* avx2Kernels(float) noexcept { return nullptr; }
const BatchKernels<double>* avx2Kernels(double) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
