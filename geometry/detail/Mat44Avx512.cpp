// The AVX-512 kernels of the 4x4 product (kernel::multiplyWide): two rows of
// the result per register (eight doubles); for float, fused multiply-adds of
// the exact float products, for double each product rounded on its own and
// added left to right. The float det3 takes the three cofactors side by side
// (det3Avx512 below). The float transforms fill at most four lanes and are
// the inline code (kernel::point, kernel::direction) compiled here, where it
// reads each source element with AVX-512VL's broadcast conversion, one
// instruction instead of two: point 2.0 -> 1.85 ns, direction 1.5 -> 1.25
// ns in alternated runs. (A
// direction kernel that read the source vector with one masked load and
// widened rows 0 and 1 in one conversion was 0.4 ns faster on independent
// vectors, but a vector just written by the three stores of a previous
// transform cannot be forwarded to such a load: a chain of transforms took
// 16 ns per step instead of 10. The broadcasts read single floats, which
// such stores forward.) This file is compiled with -mavx512f -mavx512dq
// -mavx512vl and runs only where the CPU reports them.
#include "geometry/detail/Mat44Dispatch.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"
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

// The statement itself is in Mat44Kernels.h: callers built for AVX-512VL
// inline it rather than call here.
float det3Avx512(const float (&m)[4][4]) noexcept { return kernel::det3Avx512(m); }

// kernel::point and kernel::direction, their sources spread by the
// broadcast conversion (splatOf) and their sums fused in the AVX-512VL form.
void pointAvx512(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::point(m, src, dst); }

void directionAvx512(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::direction(m, src, dst); }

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
    static const FloatMatrixKernels table = {multiplyAvx512, pointAvx512, directionAvx512, det3Avx512};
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
