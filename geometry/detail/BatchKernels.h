// The bodies of the vectorised array transforms, written once over a set of
// vector operations V. Each instruction-set file defines its V in an unnamed
// namespace and instantiates these templates, so every instantiation has
// internal linkage and is compiled only with that file's instruction set:
// the linker can never hand wide code to a CPU that lacks it.
//
// V provides a vector D of V::lanes doubles and
//   set1, add, mul, div;
//   madd(acc, s, c, T()): acc + s·c with one rounding per operation as
//     written. Where both factors are floats their product is exact in
//     double, so a fused multiply-add gives the same bits and V may use one
//     for T = float; for T = double it must multiply, then add;
//   round(w, T()): w rounded to T and widened back;
//   allOne(w): every lane of w equal to 1;
//   allFinite(v): no lane of v infinite or NaN;
//   load3/store3, load4/store4: V::lanes packed vectors of 3 or 4 elements
//     of type T, converted to or from one D per component (store rounds to
//     T, as the single-vector calls round each result once).
#ifndef GEOMETRY_DETAIL_BATCHKERNELS_H
#define GEOMETRY_DETAIL_BATCHKERNELS_H

#include <cstddef>
#include <cstring>

#include "geometry/detail/BatchTransform.h"

namespace geometry {
namespace detail {

// Runs block(src, dst) on every full group of N vectors of E elements, then
// on the remaining ones copied into a zero-padded buffer, so that the kernel
// reads and writes nothing outside [0, count).
template <std::size_t N, std::size_t E, class T, class Block>
inline void forEachGroup(const T* src, T* dst, std::size_t count, Block block) noexcept
{
    std::size_t i = 0;
    for (; count - i >= N; i += N) block(src + E * i, dst + E * i);
    if (i == count) return;
    T in[N * E] = {};
    T out[N * E];
    const std::size_t bytes = (count - i) * E * sizeof(T);
    std::memcpy(in, src + E * i, bytes);
    block(in, out);
    std::memcpy(dst + E * i, out, bytes);
}

template <class V, class T>
void pointKernel(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept
{
    using D = typename V::D;
    D k[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) k[i][j] = V::set1(c[i][j]);
    }
    // With column 3 equal to (±0, ±0, ±0, 1), w is exactly 1 for every finite
    // point, and dividing by 1 changes no bits.
    const bool affine = c[0][3] == 0 && c[1][3] == 0 && c[2][3] == 0 && c[3][3] == 1;
    forEachGroup<V::lanes, 3>(src, dst, count, [&](const T* s, T* d) {
        D x;
        D y;
        D z;
        V::load3(s, x, y, z);
        D o[4];
        for (int j = 0; j < 3; ++j) {
            o[j] = V::add(V::madd(V::madd(V::mul(x, k[0][j]), y, k[1][j], T()), z, k[2][j], T()), k[3][j]);
        }
        // A point with an infinite or NaN coordinate makes every sum
        // infinite or NaN, so a finite first component proves the point
        // finite and w = 1; otherwise w is computed as for any matrix.
        if (!affine || !V::allFinite(o[0])) {
            o[3] = V::add(V::madd(V::madd(V::mul(x, k[0][3]), y, k[1][3], T()), z, k[2][3], T()), k[3][3]);
            const D w = V::round(o[3], T());
            // Again, no bits change where every w is exactly 1.
            if (!V::allOne(w)) {
                for (int j = 0; j < 3; ++j) o[j] = V::div(o[j], w);
            }
        }
        V::store3(d, o[0], o[1], o[2]);
    });
}

template <class V, class T>
void directionKernel(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept
{
    using D = typename V::D;
    D k[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) k[i][j] = V::set1(c[i][j]);
    }
    forEachGroup<V::lanes, 3>(src, dst, count, [&](const T* s, T* d) {
        D x;
        D y;
        D z;
        V::load3(s, x, y, z);
        D o[3];
        for (int j = 0; j < 3; ++j) o[j] = V::madd(V::madd(V::mul(x, k[0][j]), y, k[1][j], T()), z, k[2][j], T());
        V::store3(d, o[0], o[1], o[2]);
    });
}

template <class V, class T>
void vec4Kernel(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept
{
    using D = typename V::D;
    D k[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) k[i][j] = V::set1(c[i][j]);
    }
    forEachGroup<V::lanes, 4>(src, dst, count, [&](const T* s, T* d) {
        D v[4];
        V::load4(s, v[0], v[1], v[2], v[3]);
        D o[4];
        for (int j = 0; j < 4; ++j) {
            o[j] = V::madd(V::madd(V::madd(V::mul(v[0], k[0][j]), v[1], k[1][j], T()), v[2], k[2][j], T()), v[3],
                           k[3][j], T());
        }
        V::store4(d, o[0], o[1], o[2], o[3]);
    });
}

/// The kernel table of V for element type T.
template <class V, class T>
struct KernelTable {
    static constexpr BatchKernels<T> value = {&pointKernel<V, T>, &directionKernel<V, T>, &vec4Kernel<V, T>};
};

} // namespace detail
} // namespace geometry

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>

// Shuffles shared by the SSE2 and AVX2 kernels. They are static so that each
// file keeps its own copy, encoded for its own instruction set.

// Four packed float 3-vectors (12 floats at p), one register per component.
static inline void deinterleave3(const float* p, __m128& x, __m128& y, __m128& z) noexcept
{
    const __m128 a = _mm_loadu_ps(p);     // x0 y0 z0 x1
    const __m128 b = _mm_loadu_ps(p + 4); // y1 z1 x2 y2
    const __m128 c = _mm_loadu_ps(p + 8); // z2 x3 y3 z3
    const __m128 x2y2x3y3 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 1, 3, 2));
    const __m128 y0z0y1z1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 2, 1));
    x = _mm_shuffle_ps(a, x2y2x3y3, _MM_SHUFFLE(2, 0, 3, 0));
    y = _mm_shuffle_ps(y0z0y1z1, x2y2x3y3, _MM_SHUFFLE(3, 1, 2, 0));
    z = _mm_shuffle_ps(y0z0y1z1, c, _MM_SHUFFLE(3, 0, 3, 1));
}

// The inverse of deinterleave3.
static inline void interleave3(float* p, __m128 x, __m128 y, __m128 z) noexcept
{
    const __m128 xy01 = _mm_unpacklo_ps(x, y);                         // x0 y0 x1 y1
    const __m128 xy23 = _mm_unpackhi_ps(x, y);                         // x2 y2 x3 y3
    const __m128 z0x1 = _mm_shuffle_ps(z, x, _MM_SHUFFLE(1, 1, 0, 0)); // z0 z0 x1 x1
    const __m128 y1z1 = _mm_shuffle_ps(y, z, _MM_SHUFFLE(1, 1, 1, 1)); // y1 y1 z1 z1
    const __m128 z2x3 = _mm_shuffle_ps(z, x, _MM_SHUFFLE(3, 3, 2, 2)); // z2 z2 x3 x3
    const __m128 y3z3 = _mm_shuffle_ps(y, z, _MM_SHUFFLE(3, 3, 3, 3)); // y3 y3 z3 z3
    _mm_storeu_ps(p, _mm_shuffle_ps(xy01, z0x1, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(p + 4, _mm_shuffle_ps(y1z1, xy23, _MM_SHUFFLE(1, 0, 2, 0)));
    _mm_storeu_ps(p + 8, _mm_shuffle_ps(z2x3, y3z3, _MM_SHUFFLE(2, 0, 2, 0)));
}

// Two packed double 3-vectors (6 doubles at p), one register per component.
static inline void deinterleave3(const double* p, __m128d& x, __m128d& y, __m128d& z) noexcept
{
    const __m128d a = _mm_loadu_pd(p);     // x0 y0
    const __m128d b = _mm_loadu_pd(p + 2); // z0 x1
    const __m128d c = _mm_loadu_pd(p + 4); // y1 z1
    x = _mm_shuffle_pd(a, b, 2);
    y = _mm_shuffle_pd(a, c, 1);
    z = _mm_shuffle_pd(b, c, 2);
}

static inline void interleave3(double* p, __m128d x, __m128d y, __m128d z) noexcept
{
    _mm_storeu_pd(p, _mm_shuffle_pd(x, y, 0));
    _mm_storeu_pd(p + 2, _mm_shuffle_pd(z, x, 2));
    _mm_storeu_pd(p + 4, _mm_shuffle_pd(y, z, 3));
}

// Four packed float 4-vectors (16 floats at p), one register per component.
static inline void deinterleave4(const float* p, __m128& x, __m128& y, __m128& z, __m128& w) noexcept
{
    x = _mm_loadu_ps(p);
    y = _mm_loadu_ps(p + 4);
    z = _mm_loadu_ps(p + 8);
    w = _mm_loadu_ps(p + 12);
    _MM_TRANSPOSE4_PS(x, y, z, w);
}

static inline void interleave4(float* p, __m128 x, __m128 y, __m128 z, __m128 w) noexcept
{
    _MM_TRANSPOSE4_PS(x, y, z, w);
    _mm_storeu_ps(p, x);
    _mm_storeu_ps(p + 4, y);
    _mm_storeu_ps(p + 8, z);
    _mm_storeu_ps(p + 12, w);
}

// Two packed double 4-vectors (8 doubles at p), one register per component.
static inline void deinterleave4(const double* p, __m128d& x, __m128d& y, __m128d& z, __m128d& w) noexcept
{
    const __m128d a = _mm_loadu_pd(p);     // x0 y0
    const __m128d b = _mm_loadu_pd(p + 2); // z0 w0
    const __m128d c = _mm_loadu_pd(p + 4); // x1 y1
    const __m128d d = _mm_loadu_pd(p + 6); // z1 w1
    x = _mm_unpacklo_pd(a, c);
    y = _mm_unpackhi_pd(a, c);
    z = _mm_unpacklo_pd(b, d);
    w = _mm_unpackhi_pd(b, d);
}

static inline void interleave4(double* p, __m128d x, __m128d y, __m128d z, __m128d w) noexcept
{
    _mm_storeu_pd(p, _mm_unpacklo_pd(x, y));
    _mm_storeu_pd(p + 2, _mm_unpacklo_pd(z, w));
    _mm_storeu_pd(p + 4, _mm_unpackhi_pd(x, y));
    _mm_storeu_pd(p + 6, _mm_unpackhi_pd(z, w));
}
#endif

#endif
