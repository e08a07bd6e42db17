// Exact building blocks of double-double arithmetic: the rounding error of a
// sum or a product, recovered with plain double operations (no fused
// multiply-add, so the bits are the same with and without -march).
#ifndef GEOMETRY_DETAIL_DOUBLEDOUBLE_H
#define GEOMETRY_DETAIL_DOUBLEDOUBLE_H

namespace geometry {
namespace detail {

/// An unevaluated sum hi + lo with |lo| <= ulp(hi)/2.
struct DoubleDouble {
    double hi;
    double lo;
};

/// a + b exactly as hi + lo, for any a and b (Knuth's two-sum).
inline DoubleDouble twoSum(double a, double b) noexcept
{
    const double s = a + b;
    const double bb = s - a;
    const double err = (a - (s - bb)) + (b - bb);
    return {s, err};
}

/// a + b exactly as hi + lo, when |a| >= |b| or a is 0 (Dekker's fast two-sum).
inline DoubleDouble fastTwoSum(double a, double b) noexcept
{
    const double s = a + b;
    return {s, b - (s - a)};
}

/// a split into two halves of at most 26 significant bits, hi + lo = a
/// (Veltkamp). Exact while |a| stays below about 2^996.
inline DoubleDouble split(double a) noexcept
{
    const double c = 134217729.0 * a; // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

/// a·b exactly as hi + lo (Dekker), barring overflow and underflow.
inline DoubleDouble twoProd(double a, double b) noexcept
{
    const double p = a * b;
    const DoubleDouble as = split(a);
    const DoubleDouble bs = split(b);
    const double err = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, err};
}

} // namespace detail
} // namespace geometry

#endif
