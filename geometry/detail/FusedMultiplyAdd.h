// Where a fused multiply-add can recover the rounding error of a product.
//
// e = fma(a, b, -a·b) is the exact error of the rounded product a·b, so code
// that uses it for nothing else gives the same bits as the plain Dekker
// splitting, only in fewer operations. A baseline x86-64 build cannot assume
// the instruction: there the fast paths are compiled twice and the FMA copy
// is chosen at run time when the processor has it.
#ifndef GEOMETRY_DETAIL_FUSEDMULTIPLYADD_H
#define GEOMETRY_DETAIL_FUSEDMULTIPLYADD_H

#include <cstdlib>

#if defined(__FMA__) || defined(__aarch64__)
#define GEOMETRY_FMA_NATIVE 1
#else
#define GEOMETRY_FMA_NATIVE 0
#endif

#if !GEOMETRY_FMA_NATIVE && defined(__x86_64__) && defined(__GNUC__)
#define GEOMETRY_FMA_DISPATCH 1
#define GEOMETRY_TARGET_FMA __attribute__((target("fma")))
#else
#define GEOMETRY_FMA_DISPATCH 0
#endif

namespace geometry {
namespace detail {

/// The exact error a·b - p of p = a·b rounded; only in code compiled with
/// FMA enabled (otherwise the compiler calls a slow library routine).
inline double productError(double a, double b, double p) noexcept { return __builtin_fma(a, b, -p); }

#if GEOMETRY_FMA_DISPATCH
/// Whether the processor has FMA. GEOMETRY_CR_BASELINE set in the
/// environment keeps the plain path, so that tests can check both.
inline bool cpuHasFma() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && std::getenv("GEOMETRY_CR_BASELINE") == nullptr;
}
#endif

} // namespace detail
} // namespace geometry

#endif
