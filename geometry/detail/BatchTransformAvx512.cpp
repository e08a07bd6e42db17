// The AVX-512 kernels of the array transforms: eight doubles per register,
// eight vectors per step, the packed vectors taken apart and put back
// together with two-register permutes. This file is compiled with -mavx512f
// -mavx512dq -mavx512vl and runs only where the CPU reports all three.
#include "geometry/detail/BatchKernels.h"
#include "geometry/detail/BatchTransform.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"

namespace geometry {
namespace detail {
namespace {

// Permute indices, computed at compile time. Vectors hold E elements; i is
// the vector (lane) number, k the component, f = E·i + k the position in
// memory.
struct Index32x16 {
    int v[16];
};
struct Index64x8 {
    long long v[8];
};

// Floats: component k of 8 vectors from the 16 + 16 floats of two registers.
constexpr Index32x16 gatherFloats(int e, int k)
{
    Index32x16 r{};
    for (int i = 0; i < 8; ++i) r.v[i] = e * i + k;
    return r;
}

// Floats: memory positions 16q to 16q + 15 from two registers holding the
// components as [c0 | c1] and [c2 | c3], 8 lanes each.
constexpr Index32x16 scatterFloats(int e, int q)
{
    Index32x16 r{};
    for (int j = 0; j < 16; ++j) {
        const int f = 16 * q + j;
        if (f < 8 * e) r.v[j] = (f % e) * 8 + f / e;
    }
    return r;
}

// Doubles, 3 elements: component k from registers a, b (positions 0 to 15)...
constexpr Index64x8 gather3First(int k)
{
    Index64x8 r{};
    for (int i = 0; i < 8; ++i) {
        const int f = 3 * i + k;
        r.v[i] = f < 16 ? f : 0;
    }
    return r;
}
// ...then the rest from register c (positions 16 to 23).
constexpr Index64x8 gather3Second(int k)
{
    Index64x8 r{};
    for (int i = 0; i < 8; ++i) {
        const int f = 3 * i + k;
        r.v[i] = f < 16 ? i : 8 + f - 16;
    }
    return r;
}
// Doubles, 3 elements, memory positions 8q to 8q + 7: components x and y
// first...
constexpr Index64x8 scatter3First(int q)
{
    Index64x8 r{};
    for (int j = 0; j < 8; ++j) {
        const int f = 8 * q + j;
        r.v[j] = f % 3 < 2 ? (f % 3) * 8 + f / 3 : 0;
    }
    return r;
}
// ...then z.
constexpr Index64x8 scatter3Second(int q)
{
    Index64x8 r{};
    for (int j = 0; j < 8; ++j) {
        const int f = 8 * q + j;
        r.v[j] = f % 3 < 2 ? j : 8 + f / 3;
    }
    return r;
}
// Doubles, 4 elements: component k of the 4 vectors in two registers.
constexpr Index64x8 gather4(int k)
{
    Index64x8 r{};
    for (int i = 0; i < 4; ++i) r.v[i] = 4 * i + k;
    return r;
}
// Doubles, 4 elements, memory positions 8q to 8q + 7 from [x | y] or
// [z | w]; a blend picks between the two.
constexpr Index64x8 scatter4(int q)
{
    Index64x8 r{};
    for (int j = 0; j < 8; ++j) {
        const int f = 8 * q + j;
        r.v[j] = (f % 4 % 2) * 8 + f / 4;
    }
    return r;
}

template <class I>
__m512i indices(const I& table) noexcept
{
    return _mm512_loadu_si512(table.v);
}

constexpr Index32x16 gather3F[3] = {gatherFloats(3, 0), gatherFloats(3, 1), gatherFloats(3, 2)};
constexpr Index32x16 scatter3F[2] = {scatterFloats(3, 0), scatterFloats(3, 1)};
constexpr Index32x16 gather4F[4] = {gatherFloats(4, 0), gatherFloats(4, 1), gatherFloats(4, 2), gatherFloats(4, 3)};
constexpr Index32x16 scatter4F[2] = {scatterFloats(4, 0), scatterFloats(4, 1)};
constexpr Index64x8 gather3A[3] = {gather3First(0), gather3First(1), gather3First(2)};
constexpr Index64x8 gather3B[3] = {gather3Second(0), gather3Second(1), gather3Second(2)};
constexpr Index64x8 scatter3A[3] = {scatter3First(0), scatter3First(1), scatter3First(2)};
constexpr Index64x8 scatter3B[3] = {scatter3Second(0), scatter3Second(1), scatter3Second(2)};
constexpr Index64x8 gather4D[4] = {gather4(0), gather4(1), gather4(2), gather4(3)};
constexpr Index64x8 scatter4D[4] = {scatter4(0), scatter4(1), scatter4(2), scatter4(3)};

struct Avx512 {
    using D = __m512d;
    static constexpr std::size_t lanes = 8;

    static D set1(double v) noexcept { return _mm512_set1_pd(v); }
    static D add(D a, D b) noexcept { return _mm512_add_pd(a, b); }
    static D mul(D a, D b) noexcept { return _mm512_mul_pd(a, b); }
    static D div(D a, D b) noexcept { return _mm512_div_pd(a, b); }
    // s and c are widened floats: s·c is exact, so fusing rounds as the
    // separate multiply and add do.
    static D madd(D acc, D s, D c, float) noexcept { return _mm512_fmadd_pd(s, c, acc); }
    static D madd(D acc, D s, D c, double) noexcept { return add(acc, mul(s, c)); }
    static D round(D w, double) noexcept { return w; }
    static D round(D w, float) noexcept { return _mm512_cvtps_pd(_mm512_cvtpd_ps(w)); }
    static bool allOne(D w) noexcept { return _mm512_cmp_pd_mask(w, _mm512_set1_pd(1.0), _CMP_EQ_OQ) == 0xFF; }

    // Class bits: quiet NaN, +infinity, -infinity, signalling NaN.
    static bool allFinite(D v) noexcept { return _mm512_fpclass_pd_mask(v, 0x01 | 0x08 | 0x10 | 0x80) == 0; }

    static D widen(__m512 v) noexcept { return _mm512_cvtps_pd(_mm512_castps512_ps256(v)); }
    // Two components side by side in one register of floats.
    static __m512 pair(D lo, D hi) noexcept
    {
        return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(lo)), _mm512_cvtpd_ps(hi), 1);
    }

    static void load3(const float* p, D& x, D& y, D& z) noexcept
    {
        const __m512 a = _mm512_loadu_ps(p);
        // Only 8 floats remain; the permutes never read the upper half.
        const __m512 b = _mm512_castps256_ps512(_mm256_loadu_ps(p + 16));
        x = widen(_mm512_permutex2var_ps(a, indices(gather3F[0]), b));
        y = widen(_mm512_permutex2var_ps(a, indices(gather3F[1]), b));
        z = widen(_mm512_permutex2var_ps(a, indices(gather3F[2]), b));
    }
    static void store3(float* p, D x, D y, D z) noexcept
    {
        const __m512 xy = pair(x, y);
        const __m512 zz = _mm512_castps256_ps512(_mm512_cvtpd_ps(z));
        _mm512_storeu_ps(p, _mm512_permutex2var_ps(xy, indices(scatter3F[0]), zz));
        _mm256_storeu_ps(p + 16, _mm512_castps512_ps256(_mm512_permutex2var_ps(xy, indices(scatter3F[1]), zz)));
    }
    static void load3(const double* p, D& x, D& y, D& z) noexcept
    {
        const D a = _mm512_loadu_pd(p);
        const D b = _mm512_loadu_pd(p + 8);
        const D c = _mm512_loadu_pd(p + 16);
        D* out[3] = {&x, &y, &z};
        for (int k = 0; k < 3; ++k) {
            const D t = _mm512_permutex2var_pd(a, indices(gather3A[k]), b);
            *out[k] = _mm512_permutex2var_pd(t, indices(gather3B[k]), c);
        }
    }
    static void store3(double* p, D x, D y, D z) noexcept
    {
        for (std::size_t q = 0; q < 3; ++q) {
            const D t = _mm512_permutex2var_pd(x, indices(scatter3A[q]), y);
            _mm512_storeu_pd(p + 8 * q, _mm512_permutex2var_pd(t, indices(scatter3B[q]), z));
        }
    }
    static void load4(const float* p, D& x, D& y, D& z, D& w) noexcept
    {
        const __m512 a = _mm512_loadu_ps(p);
        const __m512 b = _mm512_loadu_ps(p + 16);
        x = widen(_mm512_permutex2var_ps(a, indices(gather4F[0]), b));
        y = widen(_mm512_permutex2var_ps(a, indices(gather4F[1]), b));
        z = widen(_mm512_permutex2var_ps(a, indices(gather4F[2]), b));
        w = widen(_mm512_permutex2var_ps(a, indices(gather4F[3]), b));
    }
    static void store4(float* p, D x, D y, D z, D w) noexcept
    {
        const __m512 xy = pair(x, y);
        const __m512 zw = pair(z, w);
        _mm512_storeu_ps(p, _mm512_permutex2var_ps(xy, indices(scatter4F[0]), zw));
        _mm512_storeu_ps(p + 16, _mm512_permutex2var_ps(xy, indices(scatter4F[1]), zw));
    }
    static void load4(const double* p, D& x, D& y, D& z, D& w) noexcept
    {
        const D a = _mm512_loadu_pd(p);
        const D b = _mm512_loadu_pd(p + 8);
        const D c = _mm512_loadu_pd(p + 16);
        const D d = _mm512_loadu_pd(p + 24);
        D* out[4] = {&x, &y, &z, &w};
        for (int k = 0; k < 4; ++k) {
            const __m512i idx = indices(gather4D[k]);
            const D first = _mm512_permutex2var_pd(a, idx, b);
            const D second = _mm512_permutex2var_pd(c, idx, d);
            *out[k] = _mm512_insertf64x4(first, _mm512_castpd512_pd256(second), 1);
        }
    }
    static void store4(double* p, D x, D y, D z, D w) noexcept
    {
        for (std::size_t q = 0; q < 4; ++q) {
            const __m512i idx = indices(scatter4D[q]);
            // Elements 2 and 3 of each vector come from [z | w].
            const D chunk =
                _mm512_mask_blend_pd(0xCC, _mm512_permutex2var_pd(x, idx, y), _mm512_permutex2var_pd(z, idx, w));
            _mm512_storeu_pd(p + 8 * q, chunk);
        }
    }
};

} // namespace

const BatchKernels<float>* avx512Kernels(float) noexcept { return &KernelTable<Avx512, float>::value; }
const BatchKernels<double>* avx512Kernels(double) noexcept { return &KernelTable<Avx512, double>::value; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const BatchKernels<float>* avx512Kernels(float) noexcept { return nullptr; }
const BatchKernels<double>* avx512Kernels(double) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
