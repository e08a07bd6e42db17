// The SSE2 kernels of the array transforms: the x86-64 baseline, two doubles
// per register, four vectors per step.
#include "geometry/detail/BatchKernels.h"
#include "geometry/detail/BatchTransform.h"

#if defined(__SSE2__) || defined(_M_X64)

#include <emmintrin.h>

namespace geometry {
namespace detail {
namespace {

// Provides the kernel templates with a four-lane double type built from two SSE2 registers,
// applying each operation to both halves. Loads regroup packed vectors by component, widening
// floats to double, and stores narrow and interleave them again. KernelTable combines these pieces
// into the tables that sse2Kernels returns, or nullptr is returned where the build does not target
// SSE2.
struct Sse2 {
    // Lanes 0 and 1 in lo, 2 and 3 in hi.
    struct D {
        __m128d lo;
        __m128d hi;
    };
    // Four lanes match the four floats of a 128-bit register, so widen and narrow always work on
    // full registers.
    static constexpr std::size_t lanes = 4;

    static D set1(double v) noexcept { return {_mm_set1_pd(v), _mm_set1_pd(v)}; }
    static D add(D a, D b) noexcept { return {_mm_add_pd(a.lo, b.lo), _mm_add_pd(a.hi, b.hi)}; }
    static D mul(D a, D b) noexcept { return {_mm_mul_pd(a.lo, b.lo), _mm_mul_pd(a.hi, b.hi)}; }
    static D div(D a, D b) noexcept { return {_mm_div_pd(a.lo, b.lo), _mm_div_pd(a.hi, b.hi)}; }
    // No fused multiply-add in the baseline.
    template <class T>
    static D madd(D acc, D s, D c, T) noexcept
    {
        // For T = float the product is exact, since 24 + 24 significant bits fit in 53, so only
        // the sum rounds.
        return add(acc, mul(s, c));
    }
    static D round(D w, double) noexcept { return w; }
    static D round(D w, float) noexcept { return {_mm_cvtps_pd(_mm_cvtpd_ps(w.lo)), _mm_cvtps_pd(_mm_cvtpd_ps(w.hi))}; }
    static bool allOne(D w) noexcept
    {
        const __m128d one = _mm_set1_pd(1.0);
        // The AND keeps a bit only if it is set in both halves: lanes 1, 1, 1, 2 give 3 & 1 = 1,
        // hence false.
        return (_mm_movemask_pd(_mm_cmpeq_pd(w.lo, one)) & _mm_movemask_pd(_mm_cmpeq_pd(w.hi, one))) == 3;
    }

    // v - v is 0 exactly for finite v, NaN otherwise.
    static bool allFinite(D v) noexcept
    {
        const __m128d zero = _mm_setzero_pd();
        return (_mm_movemask_pd(_mm_cmpeq_pd(_mm_sub_pd(v.lo, v.lo), zero)) &
                _mm_movemask_pd(_mm_cmpeq_pd(_mm_sub_pd(v.hi, v.hi), zero))) == 3;
    }

    // _mm_cvtps_pd converts only the two lowest floats, so movehl first brings floats 2 and 3
    // down.
    static D widen(__m128 v) noexcept { return {_mm_cvtps_pd(v), _mm_cvtps_pd(_mm_movehl_ps(v, v))}; }
    // Each conversion leaves its two floats in the low half; movelh places the pair from hi above
    // the one from lo, restoring lane order 0 to 3.
    static __m128 narrow(D v) noexcept { return _mm_movelh_ps(_mm_cvtpd_ps(v.lo), _mm_cvtpd_ps(v.hi)); }

    static void load3(const float* p, D& x, D& y, D& z) noexcept
    {
        __m128 fx;
        __m128 fy;
        __m128 fz;
        deinterleave3(p, fx, fy, fz);
        x = widen(fx);
        y = widen(fy);
        z = widen(fz);
    }
    static void store3(float* p, D x, D y, D z) noexcept { interleave3(p, narrow(x), narrow(y), narrow(z)); }
    static void load3(const double* p, D& x, D& y, D& z) noexcept
    {
        deinterleave3(p, x.lo, y.lo, z.lo);
        // Two vectors of three doubles precede this pair, hence the offset 6; its components go
        // straight into the hi halves.
        deinterleave3(p + 6, x.hi, y.hi, z.hi);
    }
    static void store3(double* p, D x, D y, D z) noexcept
    {
        interleave3(p, x.lo, y.lo, z.lo);
        interleave3(p + 6, x.hi, y.hi, z.hi);
    }
    static void load4(const float* p, D& x, D& y, D& z, D& w) noexcept
    {
        __m128 fx;
        __m128 fy;
        __m128 fz;
        __m128 fw;
        deinterleave4(p, fx, fy, fz, fw);
        x = widen(fx);
        y = widen(fy);
        z = widen(fz);
        w = widen(fw);
    }
    static void store4(float* p, D x, D y, D z, D w) noexcept
    {
        interleave4(p, narrow(x), narrow(y), narrow(z), narrow(w));
    }
    static void load4(const double* p, D& x, D& y, D& z, D& w) noexcept
    {
        deinterleave4(p, x.lo, y.lo, z.lo, w.lo);
        // With four elements per vector the second pair starts at 8.
        deinterleave4(p + 8, x.hi, y.hi, z.hi, w.hi);
    }
    static void store4(double* p, D x, D y, D z, D w) noexcept
    {
        interleave4(p, x.lo, y.lo, z.lo, w.lo);
        interleave4(p + 8, x.hi, y.hi, z.hi, w.hi);
    }
};

} // namespace

const BatchKernels<float>* sse2Kernels(float) noexcept { return &KernelTable<Sse2, float>::value; }
const BatchKernels<double>* sse2Kernels(double) noexcept { return &KernelTable<Sse2, double>::value; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

// Lets callers link in builds without SSE2 and learn from nullptr that this path has no kernels.
const BatchKernels<float>* sse2Kernels(float) noexcept { return nullptr; }
const BatchKernels<double>* sse2Kernels(double) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
