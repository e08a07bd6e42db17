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
/// Values of T in the lanes of one 16-byte vector, v[i] lane i: a result
/// of this type comes back in one register, where two references or an
/// array came back through memory, stored by the callee and loaded again by
/// the caller (on the critical paths of setAxisAngle and slerp).
template <class T>
struct Lanes16 {
#if defined(__GNUC__) || defined(__clang__)
    typedef T Lanes __attribute__((vector_size(16)));
    Lanes v;
#else
    // Other compilers only read this header (the library is built with GCC
    // or Clang).
    T v[16 / sizeof(T)];
#endif
};

/// Lanes 0 and 1 of p, as two values.
template <class T>
inline void firstTwoLanes(const Lanes16<T>& p, T& first, T& second) noexcept
{
    first = p.v[0];
    second = p.v[1];
}

/// sin(x) in v[0] and cos(x) in v[1], each exactly as crSin and crCos give
/// it, sharing the argument reduction.
using SinCosPair = Lanes16<double>;
SinCosPair crSinCosPair(double x) noexcept;
/// crSinCosPair's two values.
inline void crSinCos(double x, double& sinX, double& cosX) noexcept { firstTwoLanes(crSinCosPair(x), sinX, cosX); }
/// out[i] = crSin(x[i]) for three arguments, evaluated side by side.
void crSin3(const double (&x)[3], double (&out)[3]) noexcept;
/// acos(x) rounded to nearest, in [0, π]; NaN and |x| > 1 give NaN.
double crAcos(double x) noexcept;
/// Slerp's three sines: with θ = crAcos(c), out = crSin(θ),
/// crSin((1 - t)·θ) and crSin(t·θ), each product rounded to double; the
/// same bits as those calls, in one.
void crSlerpSines(double c, double t, double (&out)[3]) noexcept;

// The float classes round these results once more, to float. Only that
// float is needed, so a plain double evaluation with a proven error bound
// E decides it nearly always: rounding to double and then to float is
// monotonic, so if v - E and v + E give the same float, so does the exact
// value. Where they do not (about once in 10^6), or outside the range the
// fast evaluation covers, the double function is called and rounded. Plain
// IEEE double operations only: the same bits on every platform, with or
// without FMA, and always those of the double function rounded.

/// float(crSin(x)).
float crSinToFloat(double x) noexcept;
/// float(crSin(x)) in v[0] and float(crCos(x)) in v[1] (v[2] and v[3]
/// unspecified): the lanes setAxisAngle spreads over the quaternion.
using SinCosFloats = Lanes16<float>;
SinCosFloats crSinCosToFloatLanes(double x) noexcept;
/// float(crSin(x)) and float(crCos(x)), crSinCosToFloatLanes's two values.
inline void crSinCosToFloat(double x, float& sinX, float& cosX) noexcept
{
    firstTwoLanes(crSinCosToFloatLanes(x), sinX, cosX);
}
/// Three floats in lanes 0 to 2 (the fourth unspecified): a plain array of
/// three came back split over two registers and was put together through
/// memory on both sides of the call, on slerp's critical path.
using FloatTriple = Lanes16<float>;
/// float(crSin(x0)), float(crSin(x1)), float(crSin(x2)), evaluated side by
/// side.
FloatTriple crSin3ToFloat(double x0, double x1, double x2) noexcept;
/// float(crAcos(x)), without a branch on the size of x.
float crAcosToFloat(double x) noexcept;

} // namespace detail
} // namespace geometry

#endif
