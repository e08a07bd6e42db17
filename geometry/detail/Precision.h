// Rounding rules shared by the single- and double-precision classes.
//
// Every expression in this library is evaluated in double precision and
// rounded to the element type T exactly once, where its value is stored.
// For T = double that is plain double arithmetic; for T = float it gives the
// same bits on every compiler and every -march, provided the compiler does not
// fuse multiplies and adds (the library and its consumers build with
// -ffp-contract=off).
#ifndef GEOMETRY_DETAIL_PRECISION_H
#define GEOMETRY_DETAIL_PRECISION_H

#include <cfloat>
#include <cmath>

#include "geometry/detail/CorrectlyRounded.h"

// The rounding rules hold only where float and double expressions are
// evaluated in their own type. Wider evaluation (x87 code on 32-bit x86, for
// instance) would round twice and give other bits; refuse to build there.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error                                                                                                                 \
    "geometry needs FLT_EVAL_METHOD == 0: float and double expressions evaluated in their own precision (on 32-bit x86 build with -msse2 -mfpmath=sse)"
#endif

namespace geometry {
namespace detail {

/// The type in which every expression is evaluated.
using Wide = double;

/// Rounds a value evaluated in double precision to the element type.
template <class T>
constexpr T narrow(Wide value) noexcept
{
    return static_cast<T>(value);
}

// Elementary functions in the element type: the double-precision function is
// evaluated on the widened argument and its result rounded once to T. sin,
// cos and acos are the library's correctly rounded ones, so that the result
// does not depend on the platform's C library; sqrt and fabs are exact IEEE
// operations everywhere.
template <class T>
inline T sqrtOf(T x) noexcept
{
    return static_cast<T>(std::sqrt(static_cast<Wide>(x)));
}

template <class T>
inline T sinOf(T x) noexcept
{
    return static_cast<T>(crSin(static_cast<Wide>(x)));
}

template <class T>
inline T cosOf(T x) noexcept
{
    return static_cast<T>(crCos(static_cast<Wide>(x)));
}

template <class T>
inline T acosOf(T x) noexcept
{
    return static_cast<T>(crAcos(static_cast<Wide>(x)));
}

template <class T>
inline T absOf(T x) noexcept
{
    return static_cast<T>(std::fabs(static_cast<Wide>(x)));
}

/// Machine epsilon of each element type, as the thresholds use it.
template <class T>
struct Epsilon;
template <>
struct Epsilon<float> {
    static constexpr double value = 1.1920928955078125e-07; // 2^-23
};
template <>
struct Epsilon<double> {
    static constexpr double value = 2.220446049250313e-16; // 2^-52
};

} // namespace detail
} // namespace geometry

#endif
