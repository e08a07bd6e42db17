// Single operations whose rounded result is the same in the element type as
// through double: the square root of a T and the quotient of two T's, and
// for float the sum of a double and an exact product of two floats.
//
// For float operands, +, −, ×, ÷ and √ evaluated in double and rounded to
// float give the correctly rounded float result (double carries more than
// twice float's 24 bits plus two), so the float divider and root give the
// same bits as the double ones and take about half their time. The product
// of two floats is exact in double, so a fused multiply-add of two floats
// and a double rounds exactly as the separate multiply and add; in double
// precision neither holds, and these functions stay plain double
// operations there.
#ifndef GEOMETRY_DETAIL_ROUNDEDOPS_H
#define GEOMETRY_DETAIL_ROUNDEDOPS_H

#include <cmath>

#include "geometry/detail/Precision.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define GEOMETRY_ROUNDEDOPS_SSE2 1
#endif

namespace geometry {
namespace detail {

/// narrow<T>(sqrt(Wide(x))): the square root rounded to T, with the root of
/// T itself. Negative x gives NaN; errno is never set (the instruction is
/// used directly where there is one).
inline float rootOf(float x) noexcept
{
#ifdef GEOMETRY_ROUNDEDOPS_SSE2
    // x in every lane rather than _mm_set_ss's zeros above it: GCC builds
    // that vector through a general register (two moves on the way to the
    // root), the broadcast is one shuffle.
    return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set1_ps(x)));
#else
    return std::sqrt(x);
#endif
}

inline double rootOf(double x) noexcept
{
#ifdef GEOMETRY_ROUNDEDOPS_SSE2
    const __m128d v = _mm_set_sd(x);
    return _mm_cvtsd_f64(_mm_sqrt_sd(v, v));
#else
    return std::sqrt(x);
#endif
}

/// narrow<T>(Wide(a) / b): the quotient rounded to T, with T's divider.
template <class T>
inline T quotientOf(T a, T b) noexcept
{
    return a / b;
}

/// True where productPlus and minusProduct compile to one fused instruction;
/// elsewhere the plain expressions are the better form (the compiler
/// vectorises them as written).
#if defined(__FMA__) || defined(__ARM_FEATURE_FMA)
constexpr bool fusedFloatMultiplyAdd = true;
#else
constexpr bool fusedFloatMultiplyAdd = false;
#endif

/// narrow<T>(Wide(a) * b): the product rounded to T, with T's multiplier.
template <class T>
inline T productOf(T a, T b) noexcept
{
    return a * b;
}

/// out[i] = quotientOf(a[i], b) for four floats, as one vector division
/// where the target has one (each lane is the IEEE quotient).
inline void quotientsOf(const float (&a)[4], float b, float (&out)[4]) noexcept
{
#ifdef GEOMETRY_ROUNDEDOPS_SSE2
    _mm_storeu_ps(out, _mm_div_ps(_mm_loadu_ps(a), _mm_set1_ps(b)));
#else
    for (int i = 0; i < 4; ++i) out[i] = a[i] / b;
#endif
}

/// Wide(a) * b + c with the product exact, as one fused operation where the
/// target has it (same bits: the float product is exact in double).
inline Wide productPlus(float a, float b, Wide c) noexcept
{
#if defined(__FMA__) || defined(__ARM_FEATURE_FMA)
    return std::fma(Wide(a), Wide(b), c);
#else
    return Wide(a) * b + c;
#endif
}

/// c − Wide(a) * b with the product exact (see productPlus).
inline Wide minusProduct(Wide c, float a, float b) noexcept
{
#if defined(__FMA__) || defined(__ARM_FEATURE_FMA)
    return std::fma(-Wide(a), Wide(b), c);
#else
    return c - Wide(a) * b;
#endif
}

/// x, opaque to the optimiser where the target has fused multiply-add: a
/// product passed through here is rounded on its own and cannot be fused
/// with the sum it goes into. GCC 12's vectoriser turns alternating sums of
/// products (as in the quaternion product) into fused multiply-subtract-add
/// instructions with -march=native even under -ffp-contract=off, which
/// changes double results; the empty asm statement stops it.
inline Wide separatelyRounded(Wide x) noexcept
{
#if defined(__GNUC__) && defined(__FMA__) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+x"(x));
#elif defined(__GNUC__) && defined(__aarch64__)
    __asm__("" : "+w"(x));
#endif
    return x;
}

/// In double the multiply-add stays two roundings.
inline Wide productPlus(double a, double b, Wide c) noexcept { return a * b + c; }
inline Wide minusProduct(Wide c, double a, double b) noexcept { return c - a * b; }

} // namespace detail
} // namespace geometry

#endif
