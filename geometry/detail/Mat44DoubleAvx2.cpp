// The AVX kernel of the double 4x4 product: a row of four doubles per
// register, each product rounded on its own and added left to right, as the
// SSE2 code does two lanes at a time (no fused multiply-add: a product of
// two doubles is not exact). This file is compiled with -mavx2 -mfma and
// runs only where the CPU reports both.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX2__) && defined(__FMA__)

#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

// kernel::multiply<double> with Row4 an AVX register: each row of the result
// is one 32-byte store, which the caller's 16-byte reads are forwarded from.
void multiplyAvx2(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiply(a, b, out);
}

constexpr DoubleMatrixKernels table = {multiplyAvx2};

} // namespace

const DoubleMatrixKernels* avx2DoubleMatrixKernels() noexcept { return &table; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const DoubleMatrixKernels* avx2DoubleMatrixKernels() noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
