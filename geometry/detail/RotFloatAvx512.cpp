// The AVX-512 kernels of the float class's rotation matrix and product, and
// the double class's matrix for callers built without AVX-512
// (rotkernels::avx512::doubleMatrix, RotKernels.h). The float matrix is
// rotkernels::avx512::floatMatrix (RotKernels.h), which a caller built for
// AVX-512VL has inline: with -march=native, quat_to_mat/f 3.11 -> 2.42 ns
// without the call and the jump through the kernel pointer (fastest of six
// alternated runs). The product is the AVX2
// kernel's statement (floatProductWide, RotKernels.h) with each component of
// q spread by one broadcast conversion from memory instead of a permute
// across the register's halves: 3.35 -> 3.2 ns in alternated runs (built
// with two-source permutes instead, it was no faster than the AVX2 kernel in
// a tight loop and a third slower in the side-by-side benchmark on a Zen 5).
// This file is compiled with -mavx512f -mavx512dq -mavx512vl and runs only
// where the CPU reports them.
#include "geometry/detail/RotDispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"
#include "geometry/detail/RotKernels.h"

namespace geometry {
namespace detail {
namespace rotkernels {
namespace {

void floatMatrixAvx512(const float* q, float (&m)[4][4]) noexcept { avx512::floatMatrix(q, m); }

void floatProductAvx512(const float* t, const float* q, float* out, const char* signature) noexcept
{
    floatProductWide<SplatOps>(t, q, out, signature);
}

// SbRotd::getMatrix's vector form, here for callers built without AVX-512.
void doubleMatrixAvx512(const double* q, double (&m)[4][4]) noexcept { avx512::doubleMatrix(q, m); }

} // namespace

FloatMatrixKernel avx512FloatMatrixKernel() noexcept { return &floatMatrixAvx512; }
DoubleMatrixKernel avx512DoubleMatrixKernel() noexcept { return &doubleMatrixAvx512; }
FloatProductKernel avx512FloatProductKernel() noexcept { return &floatProductAvx512; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {
namespace rotkernels {

FloatMatrixKernel avx512FloatMatrixKernel() noexcept { return nullptr; }
DoubleMatrixKernel avx512DoubleMatrixKernel() noexcept { return nullptr; }
FloatProductKernel avx512FloatProductKernel() noexcept { return nullptr; }

} // namespace rotkernels
} // namespace detail
} // namespace geometry

#endif
