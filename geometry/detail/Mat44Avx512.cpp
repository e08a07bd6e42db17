// The AVX-512 kernels of the 4x4 product (kernel::multiplyWide): two rows of
// the result per register (eight doubles); for float, fused multiply-adds of
// the exact float products, for double each product rounded on its own and
// added left to right. The float transforms and det3 fill at most four lanes
// and take the AVX2 kernels. This file is compiled with -mavx512f -mavx512dq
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

void multiplyAvx512(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    kernel::multiplyWide(a, b, out);
}

void multiplyDoubleAvx512(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiplyWide(a, b, out);
}

} // namespace

// The point transform fills four lanes and takes the AVX2 kernel.
const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept
{
    const DoubleMatrixKernels* narrower = avx2DoubleMatrixKernels();
    if (narrower == nullptr) return nullptr;
    static const DoubleMatrixKernels table = {multiplyDoubleAvx512, narrower->point};
    return &table;
}

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept
{
    const FloatMatrixKernels* narrower = avx2FloatMatrixKernels();
    if (narrower == nullptr) return nullptr;
    static const FloatMatrixKernels table = {multiplyAvx512, narrower->point, narrower->direction, narrower->det3};
    return &table;
}

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const FloatMatrixKernels* avx512FloatMatrixKernels() noexcept { return nullptr; }
const DoubleMatrixKernels* avx512DoubleMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
