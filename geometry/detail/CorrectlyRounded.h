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
/// sin(x) and cos(x), each exactly as crSin and crCos give it, sharing the
/// argument reduction.
void crSinCos(double x, double& sinX, double& cosX) noexcept;
/// out[i] = crSin(x[i]) for three arguments, evaluated side by side.
void crSin3(const double (&x)[3], double (&out)[3]) noexcept;
/// acos(x) rounded to nearest, in [0, π]; NaN and |x| > 1 give NaN.
double crAcos(double x) noexcept;

} // namespace detail
} // namespace geometry

#endif
