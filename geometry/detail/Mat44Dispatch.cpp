// The choice among the out-of-line float kernels of the 4x4 product, the
// point and direction transforms and det3, and among the double products
// (Mat44Dispatch.h); and the SSE2 kernels: the inline code itself, compiled
// here for the x86-64 baseline.
#include "geometry/detail/Mat44Dispatch.h"

#include "geometry/detail/CpuFeatures.h"
#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

void multiplyBaseline(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4]) noexcept
{
    kernel::multiply(a, b, out);
}

void pointBaseline(const float (&m)[4][4], const float* src, float* dst) noexcept { kernel::point(m, src, dst); }

void directionBaseline(const float (&m)[4][4], const float* src, float* dst) noexcept
{
    kernel::direction(m, src, dst);
}

float det3Baseline(const float (&m)[4][4]) noexcept { return kernel::det3(m); }

constexpr FloatMatrixKernels baseline = {multiplyBaseline, pointBaseline, directionBaseline, det3Baseline};

void multiplyDoubleBaseline(const double (&a)[4][4], const double (&b)[4][4], double (&out)[4][4]) noexcept
{
    kernel::multiply(a, b, out);
}

void pointDoubleBaseline(const double (&m)[4][4], const double* src, double* dst) noexcept
{
    kernel::point(m, src, dst);
}

constexpr DoubleMatrixKernels doubleBaseline = {multiplyDoubleBaseline, pointDoubleBaseline};

// Each path is written for the instruction set of the same number.
static_assert(static_cast<int>(MatrixPath::avx2) == static_cast<int>(CpuLevel::avx2Fma) &&
                  static_cast<int>(MatrixPath::avx512) == static_cast<int>(CpuLevel::avx512),
              "paths and instruction sets out of step");

// The table of path p for either precision: the baseline's always, a wider
// one where this build has it and the CPU runs it.
template <class Kernels>
const Kernels* tableOf(MatrixPath p, const Kernels& narrowest, const Kernels* (*avx2)() noexcept,
                       const Kernels* (*avx512)() noexcept) noexcept
{
    const Kernels* k = nullptr;
    switch (p) {
    case MatrixPath::sse2:
        return &narrowest;
    case MatrixPath::avx2:
        k = avx2();
        break;
    case MatrixPath::avx512:
        k = avx512();
        break;
    }
    return k != nullptr && cpuRuns(static_cast<CpuLevel>(p)) ? k : nullptr;
}

// The widest table of the two precisions' of(p).
template <class Kernels>
Kernels widestOf(const Kernels* (*of)(MatrixPath) noexcept, const Kernels& narrowest) noexcept
{
    for (int p = static_cast<int>(MatrixPath::avx512); p >= 0; --p) {
        if (const Kernels* k = of(static_cast<MatrixPath>(p))) return *k;
    }
    return narrowest;
}

FloatMatrixKernels widest() noexcept { return widestOf(&floatMatrixKernelsOf, baseline); }

DoubleMatrixKernels widestDouble() noexcept { return widestOf(&doubleMatrixKernelsOf, doubleBaseline); }

} // namespace

const FloatMatrixKernels* floatMatrixKernelsOf(FloatMatrixPath p) noexcept
{
    return tableOf(p, baseline, &avx2FloatMatrixKernels, &avx512FloatMatrixKernels);
}

const DoubleMatrixKernels* doubleMatrixKernelsOf(MatrixPath p) noexcept
{
    return tableOf(p, doubleBaseline, &avx2DoubleMatrixKernels, &avx512DoubleMatrixKernels);
}

// Constant-initialised, so that a product computed by another library's
// static initialiser before this file's runs still finds working (SSE2)
// kernels; the widest ones replace them when the library is loaded.
FloatMatrixKernels floatMatrixKernels = baseline;
DoubleMatrixKernels doubleMatrixKernels = doubleBaseline;

namespace {
[[maybe_unused]] const bool chosen = []() noexcept {
    floatMatrixKernels = widest();
    doubleMatrixKernels = widestDouble();
    return true;
}();
} // namespace

bool setFloatMatrixPath(FloatMatrixPath p) noexcept
{
    const FloatMatrixKernels* k = floatMatrixKernelsOf(p);
    if (k == nullptr) return false;
    floatMatrixKernels = *k;
    return true;
}

void resetFloatMatrixPath() noexcept { floatMatrixKernels = widest(); }

bool setDoubleMatrixPath(MatrixPath p) noexcept
{
    const DoubleMatrixKernels* k = doubleMatrixKernelsOf(p);
    if (k == nullptr) return false;
    doubleMatrixKernels = *k;
    return true;
}

void resetDoubleMatrixPath() noexcept { doubleMatrixKernels = widestDouble(); }

} // namespace detail
} // namespace geometry
