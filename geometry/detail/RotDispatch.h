// The float class's rotation matrix (SbRotf::getMatrix) and rotation product
// (SbRotf's operator*=) on x86-64, chosen once at run time.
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
//
// The product converts eight floats to double and four back, then widens
// the four rounded components again for the squared length; on 256-bit
// registers each of those is one conversion rather than two, and the three
// sums of exact products are fused multiply-adds. Measured on an AVX-512
// machine the AVX2 kernel took 15 to 20 % less time per product than the
// inline SSE2 kernel, call included, and the AVX-512 one, which spreads q's
// components by broadcast conversions, about 5 % less than the AVX2 one;
// every kernel gives the bits of productPortable<float>.
#ifndef GEOMETRY_DETAIL_ROTDISPATCH_H
#define GEOMETRY_DETAIL_ROTDISPATCH_H

#include <cstdint>
#include <cstring>

#include "geometry/Export.h"

namespace geometry {
namespace detail {
namespace rotkernels {

/// Whether the float root of s, a rounded squared length, is exactly 1:
/// only for 1 and the float just above it (whose root, a little below
/// 1 + 2^-24, rounds down). A quaternion that is unit to within its
/// rounding, as nearly every quaternion a rotation holds, is then divided or
/// multiplied by 1, which changes no bit, so the float kernels skip the root
/// and the division for it. The two are neighbours, so one unsigned
/// comparison of the bits tests both (two float comparisons compile to
/// ten instructions and two branches). Forced inline: the wide kernels call
/// it from code built for their own instruction sets.
[[gnu::always_inline]] inline bool floatRootIsOne(float s) noexcept
{
    std::uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    return bits - 0x3F800000u <= 1u;
}

/// A form of floatMatrix: the rotation matrix of the float quaternion q,
/// normalised, row by row into m.
using FloatMatrixKernel = void (*)(const float* q, float (&m)[4][4]) noexcept;

/// The instruction sets of the kernels, narrowest first; baseline is the
/// inline kernel compiled with the library's own flags.
enum class FloatMatrixPath : int { baseline = 0, avx2 = 1, avx512 = 2 };

/// The kernel of path p, or nullptr where this build or CPU lacks it (the
/// tests run each path this way).
FloatMatrixKernel floatMatrixKernelOf(FloatMatrixPath p) noexcept;

// Each instruction set's kernel, or nullptr where this build has none.
FloatMatrixKernel avx2FloatMatrixKernel() noexcept;
FloatMatrixKernel avx512FloatMatrixKernel() noexcept;

/// A form of productPortable<float>: out = q·t normalised, out may be t or
/// q; signature goes to the division hook with the length.
using FloatProductKernel = void (*)(const float* t, const float* q, float* out, const char* signature) noexcept;

/// The product kernel of path p, or nullptr where this build or CPU lacks
/// it (paths as for the matrix).
FloatProductKernel floatProductKernelOf(FloatMatrixPath p) noexcept;

FloatProductKernel avx2FloatProductKernel() noexcept;
FloatProductKernel avx512FloatProductKernel() noexcept;

/// The double rotation matrix (SbRotd::getMatrix) on AVX-512, for callers
/// built for an older instruction set: rotkernels::avx512::doubleMatrix
/// compiled for AVX-512, where the CPU runs it, else nullptr, and the caller
/// runs its inline statement. The kernel's two stores and few operations
/// outweigh the call (quat_to_mat/d 2.9 -> 1.8 ns in the default build);
/// the test of the pointer keeps the inline statement, not a call, on other
/// CPUs. A caller built with AVX-512 has the kernel inline.
using DoubleMatrixKernel = void (*)(const double* q, double (&m)[4][4]) noexcept;
extern GEOMETRY_EXPORT DoubleMatrixKernel doubleMatrixKernel;

/// The AVX-512 double matrix kernel, or nullptr where this build has none.
DoubleMatrixKernel avx512DoubleMatrixKernel() noexcept;

/// The float product through the kernel chosen when the library was loaded
/// (the inline SSE2 kernel until then): what SbRotf's operator*= calls
/// unless the caller is built for AVX-512VL (rotkernels::product).
GEOMETRY_EXPORT void floatProduct(const float* t, const float* q, float* out, const char* signature) noexcept;

/// The float rotation matrix of q, normalised first, through the kernel
/// chosen when the library was loaded (the inline SSE2 kernel until then):
/// what SbRotf::getMatrix calls unless the caller is built for AVX-512
/// (rotkernels::avx512::floatMatrix).
GEOMETRY_EXPORT void floatRotationMatrix(const float* q, float (&m)[4][4]) noexcept;

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
