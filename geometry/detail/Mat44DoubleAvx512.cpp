// The AVX-512 kernel of the double 4x4 product (kernel::multiplyWide): two
// rows of the result per register, each product rounded on its own and
// added left to right. This file is compiled with -mavx512f -mavx512dq
// -mavx512vl and runs only where the CPU reports them.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

// GCC 12's conversion and permute intrinsics start from a deliberately
// undefined register, which its own uninitialised-use warnings then report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

void multiplyAvx512(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiplyWide(a, b, out);
}

constexpr DoubleMatrixKernels table = {multiplyAvx512};

} // namespace

const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept { return &table; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
