// The float class's rotation matrix (SbRotf::getMatrix) on x86-64, chosen
// once at run time.
//
// The matrix waits on a square root and a division, and the out-of-order
// window that overlaps one call with the next fills with the operations
// queued behind them: the fewer operations after the division, the more
// calls overlap. AVX2 holds the four widened quotients in one register and
// AVX-512 the two halves of the matrix in two, with fused multiply-adds of
// the exact float products, so they queue far fewer operations behind the
// division than the SSE2 kernel. A library built for the x86-64 baseline
// reaches them only through this choice; every kernel gives the bits of
// floatMatrixPortable.
#ifndef GEOMETRY_DETAIL_ROTDISPATCH_H
#define GEOMETRY_DETAIL_ROTDISPATCH_H

namespace geometry {
namespace detail {
namespace rotkernels {

/// A form of floatMatrix: the rotation matrix of the float quaternion q,
/// normalised, row by row into m.
using FloatMatrixKernel = void (*)(const float* q, float (&m)[4][4]);

/// The instruction sets of the kernels, narrowest first; baseline is the
/// inline kernel compiled with the library's own flags.
enum class FloatMatrixPath : int { baseline = 0, avx2 = 1, avx512 = 2 };

/// The kernel of path p, or nullptr where this build or CPU lacks it (the
/// tests run each path this way).
FloatMatrixKernel floatMatrixKernelOf(FloatMatrixPath p) noexcept;

// Each instruction set's kernel, or nullptr where this build has none.
FloatMatrixKernel avx2FloatMatrixKernel() noexcept;
FloatMatrixKernel avx512FloatMatrixKernel() noexcept;

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
