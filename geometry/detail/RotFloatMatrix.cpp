// The float rotation matrix behind SbRotf::getMatrix, the float product
// behind SbRotf's operator*=, and the
// choice of their kernels and of SbRotd::getMatrix's (RotDispatch.h): the
// widest the CPU runs, chosen when the library is loaded; the inline kernels
// (SSE2 on x86-64, portable elsewhere) until then and on other targets.
#include <array>
#include <cstddef>

#include "geometry/SbRotf.h"
#include "geometry/detail/CpuFeatures.h"
#include "geometry/detail/RotDispatch.h"
#include "geometry/detail/RotKernels.h"

namespace geometry {
namespace detail {
namespace rotkernels {
namespace {

void floatMatrixBaseline(const float* q, float (&m)[4][4]) noexcept { floatMatrix(q, m); }

void floatProductBaseline(const float* t, const float* q, float* out, const char* signature) noexcept
{
    inlineProduct(t, q, out, signature);
}

// Each path is written for the instruction set of the same number.
static_assert(static_cast<int>(FloatMatrixPath::avx2) == static_cast<int>(CpuLevel::avx2Fma) &&
                  static_cast<int>(FloatMatrixPath::avx512) == static_cast<int>(CpuLevel::avx512),
              "paths and instruction sets out of step");

// The kernel of path p among those of each path (nullptr where this build
// has none), or nullptr where the CPU does not run that path.
template <class Kernel>
Kernel runnable(FloatMatrixPath p, const std::array<Kernel, 3>& byPath) noexcept
{
    const auto i = static_cast<std::size_t>(p);
    if (i >= byPath.size() || byPath[i] == nullptr) return nullptr;
    return cpuRuns(static_cast<CpuLevel>(p)) ? byPath[i] : nullptr;
}

template <class Kernel>
Kernel widest(Kernel (*kernelOf)(FloatMatrixPath) noexcept, Kernel baseline) noexcept
{
    for (int p = static_cast<int>(FloatMatrixPath::avx512); p >= 0; --p) {
        if (const Kernel k = kernelOf(static_cast<FloatMatrixPath>(p))) return k;
    }
    return baseline;
}

} // namespace

// Null until the choice below runs (callers then use their inline
// statement); constant-initialised, as the two below.
DoubleMatrixKernel doubleMatrixKernel = nullptr;

namespace {

// Constant-initialised, so that a matrix or product taken by another
// library's static initialiser before this file's runs still finds a
// working kernel.
FloatMatrixKernel matrixKernel = &floatMatrixBaseline;
FloatProductKernel productKernel = &floatProductBaseline;

[[maybe_unused]] const bool chosen = []() noexcept {
    matrixKernel = widest(&floatMatrixKernelOf, matrixKernel);
    productKernel = widest(&floatProductKernelOf, productKernel);
    doubleMatrixKernel = cpuRuns(CpuLevel::avx512) ? avx512DoubleMatrixKernel() : nullptr;
    return true;
}();

} // namespace

FloatMatrixKernel floatMatrixKernelOf(FloatMatrixPath p) noexcept
{
    return runnable<FloatMatrixKernel>(p, {&floatMatrixBaseline, avx2FloatMatrixKernel(), avx512FloatMatrixKernel()});
}

FloatProductKernel floatProductKernelOf(FloatMatrixPath p) noexcept
{
    return runnable<FloatProductKernel>(p,
                                        {&floatProductBaseline, avx2FloatProductKernel(), avx512FloatProductKernel()});
}

void floatProduct(const float* t, const float* q, float* out, const char* signature) noexcept
{
    productKernel(t, q, out, signature);
}

void floatRotationMatrix(const float* q, float (&m)[4][4]) noexcept { matrixKernel(q, m); }

} // namespace rotkernels
} // namespace detail
} // namespace geometry
