// The fast evaluation of the correctly rounded acos (CorrectlyRoundedAcos.cpp,
// whose header comment derives its error bounds): acos(x) as a double-double
// hi + lo within 2^-68.8 |hi| for |x| <= 1/2 and within 2^-71.8 |hi| for
// 1/2 < |x| < 1, before the rounding test. Shared with slerp's sines
// (CorrectlyRoundedSinCos.cpp), which evaluate acos and the three sines in
// one function, so that the angle goes to the sines in registers.
#ifndef GEOMETRY_DETAIL_ACOSKERNEL_H
#define GEOMETRY_DETAIL_ACOSKERNEL_H

#include <cstdint>
#include <cstring>

#include "geometry/detail/DoubleDouble.h"
#include "geometry/detail/FusedMultiplyAdd.h"
#include "geometry/detail/RoundedOps.h"

namespace geometry {
namespace detail {
namespace acosfast {

/// What the fast path reads for the grid point c = i/256 of |x| <= 1/2, in
/// one row: pi/2 - asin(c) and pi/2 + asin(c) (for x >= 0 and x < 0) as
/// double-doubles, then the Taylor coefficients of asin at c, a1 = a1Head +
/// a1Tail with a1Head rounded to 26 bits (so that a1Head times a 26-bit
/// number is exact), and a2 ... a7. The rest of asin is added with the
/// factor sigma.
struct AcosGridPoint {
    double baseHi[2];
    double baseLo[2];
    double a1Head, a1Tail;
    double a2, a3, a4, a5, a6, a7;
};

constexpr double sigma[2] = {-1.0, 1.0};

extern const AcosGridPoint acosGrid[129];

/// S(y) = asin(sqrt(y)) / sqrt(y) around the grid point y0 = j/512 (the
/// reduced arguments y lie in (0, 1/4)): S(y0) as a double-double, then the
/// Taylor coefficients s1 = s1Head + s1Tail (s1Head of 26 bits) and s2 ... s6.
struct SeriesGridPoint {
    double s0Hi, s0Lo;
    double s1Head, s1Tail;
    double s2, s3, s4, s5, s6;
};

extern const SeriesGridPoint seriesGrid[129];

/// a b + c: fused where the processor has it (one rounding), else the
/// product and the sum rounded in turn. Each fused form rounds once where
/// the plain one rounds twice, and that one rounding is no larger than the
/// plain sum's, so a bound proven for the plain path holds for both.
template <bool Fma>
[[gnu::always_inline]] inline double mulAdd(double a, double b, double c) noexcept
{
    if (Fma) return __builtin_fma(a, b, c);
    return a * b + c;
}

/// The grid index held in the low bits of shifted = v + shifter, where
/// shifter = 1.5·2^k has the grid's step as its unit in the last place: the
/// index of the grid point nearest v.
[[gnu::always_inline]] inline unsigned gridIndex(double shifted, unsigned mask) noexcept
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &shifted, sizeof bits);
    return static_cast<unsigned>(bits & mask);
}

/// (head + tail)·h as p + linear, p = head·h rounded: with Fma, linear is
/// the exact error of p plus tail·h; else head (26 bits) times h's low 27
/// bits, exact, plus tail·h, with p taken from h's high bits.
template <bool Fma>
[[gnu::always_inline]] inline void splitProduct(double head, double tail, double h, double& p, double& linear) noexcept
{
    if (Fma) {
        p = head * h;
        linear = __builtin_fma(tail, h, productError(head, h, p));
    } else {
        const DoubleDouble hs = split(h);
        p = head * hs.hi;
        linear = head * hs.lo + tail * h;
    }
}

/// acos(x) as hi + lo for |x| <= 1/2, t = |x|. The caller applies the
/// rounding test.
template <bool Fma>
[[gnu::always_inline]] inline DoubleDouble acosCentral(int negative, double t) noexcept
{
    // c = round(256 t)/256 by adding and removing 1.5 2^44 (whose ulp is
    // 2^-8), and i = 256 c from the low bits of the sum.
    constexpr double shifter = 0x1.8p44;
    const double shifted = t + shifter;
    const unsigned i = gridIndex(shifted, 0x1ff);
    const double h = t - (shifted - shifter); // exact, |h| <= 2^-9
    const AcosGridPoint& g = acosGrid[i];
    const double baseHi = g.baseHi[negative];
    const double sign = sigma[negative];

    // s = baseHi + sign p as a double-double (fast two-sum: |baseHi| > 1 >
    // |a1 h|; sign p is exact, so the fused forms round as the plain ones,
    // here and for r in acosReduced). linear gathers the rest of a1 h: with Fma the exact
    // error of the rounded product, else a1Head times h's low 27 bits (hHead
    // of 26 bits makes the product exact); a1Tail h is below 2^-25 h.
    double p, linear;
    splitProduct<Fma>(g.a1Head, g.a1Tail, h, p, linear);
    const double sHi = mulAdd<Fma>(sign, p, baseHi);
    const double sLo = mulAdd<Fma>(sign, p, -(sHi - baseHi));

    // h^2 (a2 + a3 h + ... + a7 h^5) by Estrin's scheme: three levels of
    // products instead of six.
    const double h2 = h * h;
    const double p01 = mulAdd<Fma>(h, g.a3, g.a2);
    const double p23 = mulAdd<Fma>(h, g.a5, g.a4);
    const double p45 = mulAdd<Fma>(h, g.a7, g.a6);
    const double h4 = h2 * h2;
    const double poly = mulAdd<Fma>(h4, p45, mulAdd<Fma>(h2, p23, p01));
    const double rest = mulAdd<Fma>(h2, poly, linear);
    return {sHi, mulAdd<Fma>(sign, rest, sLo + g.baseLo[negative])};
}

/// The part of acos(x) for |x| > 1/2 that depends on the sign of x:
/// acos(x) = base + sign 2 sqrt(y) S(y), base = 0 or pi.
constexpr DoubleDouble reducedBase[2] = {{0.0, 0.0}, {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53}};
constexpr double reducedSign[2] = {2.0, -2.0};

/// acos(x) as hi + lo for 1/2 < |x| < 1. The caller applies the rounding
/// test.
template <bool Fma>
[[gnu::always_inline]] inline DoubleDouble acosReduced(int negative, double ax) noexcept
{
    // y = (1 - |x|)/2 is a double (Sterbenz, then a halving), so both forms
    // give it exactly; the fused one in one step.
    double y;
    if (Fma)
        y = __builtin_fma(-0.5, ax, 0.5);
    else
        y = (1.0 - ax) * 0.5;
    const double t = rootOf(y);
    // 1/(2y) starts with the square root rather than after it.
    const double halfInverse = 0.5 / y;
    // d = y - t^2. It is a double (t is sqrt(y) rounded), which the fused
    // form gives exactly. Split: the first two differences cancel exactly
    // (Sterbenz), the last rounds a term below 2^-52 of d.
    double d;
    if (Fma) {
        d = __builtin_fma(-t, t, y);
    } else {
        const DoubleDouble ts = split(t);
        d = ((y - ts.hi * ts.hi) - 2.0 * ts.hi * ts.lo) - ts.lo * ts.lo;
    }

    // y0 = round(512 y)/512 with 1.5 2^43 (ulp 2^-9), j = 512 y0 <= 128.
    // The lookup depends on y alone, so it runs while sqrt(y) is computed.
    // With Fma the sum is formed from |x| directly, one step sooner: the
    // exact values of 0.5 + shifter - |x|/2 and y + shifter are the same.
    constexpr double shifter = 0x1.8p43;
    const double shifted = Fma ? __builtin_fma(-0.5, ax, 0.5 + shifter) : y + shifter;
    const unsigned j = gridIndex(shifted, 0xff);
    const double dy = y - (shifted - shifter); // exact, |dy| <= 2^-10
    const SeriesGridPoint& g = seriesGrid[j];

    // S(y) = sHi + sRest: s0 + s1 dy as a double-double like s above
    // (|s0Hi| >= 1 > |s1 dy|), plus dy^2 (s2 + s3 dy + ... + s6 dy^4).
    double p, linear;
    splitProduct<Fma>(g.s1Head, g.s1Tail, dy, p, linear);
    const double sHi = g.s0Hi + p;
    const double sLo = p - (sHi - g.s0Hi);
    const double dy2 = dy * dy;
    const double p01 = mulAdd<Fma>(dy, g.s3, g.s2);
    const double p23 = mulAdd<Fma>(dy, g.s5, g.s4);
    const double dy4 = dy2 * dy2;
    const double poly = mulAdd<Fma>(dy4, g.s6, mulAdd<Fma>(dy2, p23, p01));
    const double sRest = (sLo + g.s0Lo) + mulAdd<Fma>(dy2, poly, linear);

    // sqrt(y) S(y) = qHi + qLo: t sHi exactly, plus t sRest + l sHi with
    // l = d/(2t). l sHi is formed as d (t (sHi/(2y))), most of it before the
    // square root is ready: t^2 = y - d, so that moves it by less than 2^-50
    // of itself (with the roundings), far below what matters.
    double qHi;
    double qErr;
    if (Fma) {
        qHi = t * sHi;
        qErr = productError(t, sHi, qHi);
    } else {
        const DoubleDouble q = twoProd(t, sHi);
        qHi = q.hi;
        qErr = q.lo;
    }
    const double sOver2t = t * (halfInverse * sHi);
    const double qLo = mulAdd<Fma>(t, sRest, mulAdd<Fma>(d, sOver2t, qErr));

    // base + sign (qHi + qLo); sign qHi is exact, and |base.hi| = pi >
    // |2 qHi| (2 sqrt(y) S(y) <= pi/3) or base = 0, so fast two-sum applies.
    const DoubleDouble& base = reducedBase[negative];
    const double sign = reducedSign[negative];
    const double rHi = mulAdd<Fma>(sign, qHi, base.hi);
    const double rLo = mulAdd<Fma>(sign, qHi, -(rHi - base.hi));
    return {rHi, mulAdd<Fma>(sign, qLo, rLo + base.lo)};
}

/// Whether the error bound scale |r.hi| decides the rounding of r.hi + r.lo
/// (the rounding test of CorrectlyRoundedAcos.cpp); the rounded value goes
/// to out either way.
[[gnu::always_inline]] inline bool roundsWithin(const DoubleDouble& r, double scale, double& out) noexcept
{
    const double e = r.hi * scale;
    out = r.hi + (r.lo + e);
    return out == r.hi + (r.lo - e);
}

/// acos(x) rounded to nearest for 0 <= x < 1, if the fast evaluation decides
/// it (decided false: only the slow one can): the steps crAcos takes for
/// those arguments, and so the same bits where decided.
template <bool Fma>
[[gnu::always_inline]] inline double acosOfFraction(double x, bool& decided) noexcept
{
    double out;
    if (x <= 0.5)
        decided = roundsWithin(acosCentral<Fma>(0, x), 0x1p-68, out);
    else
        decided = roundsWithin(acosReduced<Fma>(0, x), 0x1p-70, out);
    return out;
}

} // namespace acosfast
} // namespace detail
} // namespace geometry

#endif
