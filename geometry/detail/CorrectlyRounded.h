// The library's own sin, cos and acos in double precision, correctly rounded
// (the double nearest the exact value, ties to even) for every argument.
//
// The platform's C library rounds these functions differently from one
// platform to the next (and not always to nearest), so results that depend on
// them would move between machines. These are written with plain IEEE double
// and integer operations only and give the same bits everywhere the library
// is built with -ffp-contract=off.
#ifndef GEOMETRY_DETAIL_CORRECTLYROUNDED_H
#define GEOMETRY_DETAIL_CORRECTLYROUNDED_H

namespace geometry {
namespace detail {

/// sin(x) rounded to nearest; NaN and infinities give NaN, sin(±0) = ±0.
double crSin(double x) noexcept;
/// cos(x) rounded to nearest; NaN and infinities give NaN.
double crCos(double x) noexcept;
/// acos(x) rounded to nearest, in [0, π]; NaN and |x| > 1 give NaN.
double crAcos(double x) noexcept;

} // namespace detail
} // namespace geometry

#endif
