// The array overloads of the matrix's vector transforms: the entry points
// that Mat44Base calls, and the choice among the kernels that do the work.
//
// Every kernel gives, for each vector, the bits of the single-vector call: the
// same double-precision terms added in the same order, each quotient a double
// division, each result rounded to the element type once. The kernels differ
// only in how many vectors they carry at once. On x86-64 the library is built
// for the baseline instruction set and picks the widest kernels the CPU runs
// (AVX-512, AVX2 with FMA, SSE2) when first called; elsewhere a portable
// loop does the work.
#ifndef GEOMETRY_DETAIL_BATCHTRANSFORM_H
#define GEOMETRY_DETAIL_BATCHTRANSFORM_H

#include <cstddef>

namespace geometry {
namespace detail {

/// The kernels of the array transforms, narrowest first.
enum class BatchPath : int { portable = 0, sse2 = 1, avx2 = 2, avx512 = 3 };

/// Whether this build and this CPU can run path p.
bool batchPathAvailable(BatchPath p) noexcept;

/// The path the array transforms take now: the widest available one, unless
/// setBatchPath chose another.
BatchPath batchPath() noexcept;

/// Makes every later array transform take path p (the tests run each path
/// this way). Returns false, and changes nothing, when p is not available.
bool setBatchPath(BatchPath p) noexcept;

/// Goes back to the widest available path.
void resetBatchPath() noexcept;

/// "portable", "sse2", "avx2" or "avx512".
const char* batchPathName(BatchPath p) noexcept;

/// The kernels of one path for element type T. c holds the coefficients in
/// the matrix's own layout: output j of a point is s0·c[0][j] + s1·c[1][j] +
/// s2·c[2][j] + c[3][j] and its w uses column 3 (the column transform passes
/// the transpose). src and dst hold count packed vectors (3 or 4 elements
/// each) and may be the same array.
template <class T>
struct BatchKernels {
    void (*point)(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept;
    void (*direction)(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept;
    void (*vec4)(const T (&c)[4][4], const T* src, T* dst, std::size_t count) noexcept;
};

// The kernels of each instruction set, or nullptr where this build has none
// (each lives in a file compiled for its instruction set).
const BatchKernels<float>* sse2Kernels(float) noexcept;
const BatchKernels<double>* sse2Kernels(double) noexcept;
const BatchKernels<float>* avx2Kernels(float) noexcept;
const BatchKernels<double>* avx2Kernels(double) noexcept;
const BatchKernels<float>* avx512Kernels(float) noexcept;
const BatchKernels<double>* avx512Kernels(double) noexcept;

} // namespace detail
} // namespace geometry

#endif
