// The single-precision 4x4 product, point and direction transforms and 3x3
// determinant, and the double-precision 4x4 product and point transform, on
// x86-64: kernels chosen once at run time.
//
// SbMat44f evaluates in double, two lanes per SSE2 register and without
// fused multiply-adds; most x86-64 CPUs in use have AVX2 with FMA or
// AVX-512, which hold four or eight doubles and fuse the float products
// (exact in double) with their sums. A consumer compiled for the baseline
// cannot use them inline, so these operations call out of line into the
// widest kernel the CPU runs (detail/Mat44Avx*.cpp, each compiled for its
// own instruction set; detail/Mat44Dispatch.cpp chooses). A consumer
// compiled for AVX2 with FMA (or more, as -march=native on such a CPU)
// already has them inline: there the call, and the copy of its result
// through memory, would only cost time (measured, the inline transforms took
// 0.6 to 0.8 times as long), so it inlines. Every kernel gives the bits of
// the inline code, which other targets use: the same double terms in the
// same order, rounded once.
//
// Two double operations gain as much: the product, whose 64 products and 48
// sums fill two SSE2 lanes, four AVX lanes or eight AVX-512 lanes (never
// fused: a product of doubles is not exact), and the point transform, whose
// three quotients by w take one 256-bit division instead of two 128-bit
// ones (measured 2.2 against 3.3-3.6 ns). A consumer compiled for the
// baseline calls detail/Mat44Avx*.cpp; one compiled with AVX already does
// both four doubles at a time inline. The double direction transform and
// det3 have no division and stay inline everywhere.
#ifndef GEOMETRY_DETAIL_MAT44DISPATCH_H
#define GEOMETRY_DETAIL_MAT44DISPATCH_H

#include "geometry/Export.h"

// Whether this translation unit calls the out-of-line float kernels.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !(defined(__AVX2__) && defined(__FMA__))
#define GEOMETRY_FLOAT_MATRIX_DISPATCH 1
#else
#define GEOMETRY_FLOAT_MATRIX_DISPATCH 0
#endif

// Whether this translation unit calls the out-of-line double product and
// point transform.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX__)
#define GEOMETRY_DOUBLE_MATRIX_DISPATCH 1
#else
#define GEOMETRY_DOUBLE_MATRIX_DISPATCH 0
#endif

namespace geometry {
namespace detail {

/// The kernels of one instruction set. None tests for the identity (the
/// caller does); src and dst may be the same vector, out may be a or b.
struct FloatMatrixKernels {
    /// out = a·b.
    void (*multiply)(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept;
    /// dst = ((src, 1)·m) / w, w rounded to float, the quotients in double.
    void (*point)(const float (&m)[4][4], const float* src, float* dst) noexcept;
    /// dst = src·(upper-left 3x3 block of m).
    void (*direction)(const float (&m)[4][4], const float* src, float* dst) noexcept;
    /// The determinant of the upper-left 3x3 block.
    float (*det3)(const float (&m)[4][4]) noexcept;
};

/// The kernels in use: the widest the CPU runs, chosen when the library is
/// loaded (until then, and on CPUs without AVX2, the SSE2 ones).
extern GEOMETRY_EXPORT FloatMatrixKernels floatMatrixKernels;

/// The instruction sets of the kernels, narrowest first. sse2 is the
/// inline code compiled into the library with the library's own flags
/// (SSE2 in a build for the x86-64 baseline).
enum class MatrixPath : int { sse2 = 0, avx2 = 1, avx512 = 2 };
using FloatMatrixPath = MatrixPath;

/// The kernels of path p, or nullptr where this build or CPU lacks them.
const FloatMatrixKernels* floatMatrixKernelsOf(FloatMatrixPath p) noexcept;

/// Makes floatMatrixKernels those of path p (the tests run each path this
/// way; not safe while other threads multiply). False, and nothing changed,
/// when p is not available.
bool setFloatMatrixPath(FloatMatrixPath p) noexcept;

/// Goes back to the widest available path.
void resetFloatMatrixPath() noexcept;

// Each instruction set's table, or nullptr where this build has none.
const FloatMatrixKernels* avx2FloatMatrixKernels() noexcept;
const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept;

/// The double product and point transform of one instruction set.
struct DoubleMatrixKernels {
    /// out = a·b; out may be a or b.
    void (*multiply)(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept;
    /// dst = ((src, 1)·m) / w; src and dst may be the same vector.
    void (*point)(const double (&m)[4][4], const double* src, double* dst) noexcept;
};

/// The double product in use, chosen as floatMatrixKernels is.
extern GEOMETRY_EXPORT DoubleMatrixKernels doubleMatrixKernels;

/// The double counterparts of the functions above.
const DoubleMatrixKernels* doubleMatrixKernelsOf(MatrixPath p) noexcept;
bool setDoubleMatrixPath(MatrixPath p) noexcept;
void resetDoubleMatrixPath() noexcept;
const DoubleMatrixKernels* avx2DoubleMatrixKernels() noexcept;
const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept;

} // namespace detail
} // namespace geometry

#endif
