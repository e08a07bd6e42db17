// crSinCos (sin and cos of one argument, one reduction) and crSin3 (three
// sines side by side) against crSin and crCos, bit for bit: the shared
// evaluations must give exactly the bits of the single ones, including where
// one result of a pair takes the slow path and the other does not, and where
// the lanes of crSin3 mix moderate arguments with tiny, huge and non-finite
// ones; and crSlerpSines (acos and slerp's three sines in one call) against
// crAcos and crSin. (crSin and crCos themselves are pinned by the hard-case table and,
// where MPFR is installed, checked by the oracle tests.)
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "BitCompare.h"
#include "geometry/detail/CorrectlyRounded.h"

namespace {

using geometry::detail::crAcos;
using geometry::detail::crCos;
using geometry::detail::crSin;
using geometry::detail::crSin3;
using geometry::detail::crSinCos;
using geometry::detail::crSinCosPair;
using geometry::detail::crSlerpSines;
using testing_support::describe;

::testing::AssertionResult sameResult(const char* aExpr, const char* bExpr, double a, double b)
{
    if (testing_support::bitsOf(a) == testing_support::bitsOf(b) || (std::isnan(a) && std::isnan(b)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " is " << describe(a) << "\n" << bExpr << " is " << describe(b);
}

std::vector<double> edgeArguments()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {
        0.0, std::numeric_limits<double>::quiet_NaN(), inf, DBL_TRUE_MIN, DBL_MIN, 0x1p-1000, 0x1p-60,
        // Around the tiny cut-offs of sin (2^-26) and cos (2^-27).
        0x1p-26, std::nextafter(0x1p-26, 0.0), 0x1p-27, std::nextafter(0x1p-27, 0.0), 1e-5, 0.5, 0.785, 1.0,
        // Around the end of the moderate reduction, and beyond it.
        std::nextafter(0x1p20, 0.0), 0x1p20, 0x1p54, 1e22, 1e300, DBL_MAX,
        // Results within 2^-25 ulp of a midpoint: one function of the pair
        // takes the slow path, the other need not.
        0x1.3bec4a5c9b9ffp+0, 0x1.f7e7f3b9d697p-13, 0x1.a8a3051679675p-1, 0x1.2450b54d03b43p+7, 0x1.69a817454ec91p-18,
        0x1.98f22be0b3f33p+1, 0x1.3841ea2a615edp+500, 0x1.912cd5cc5b2c9p+744,
        // The double closest to a multiple of π/2 (about 2^-61 away).
        0x1.6ac5b262ca1ffp+849};
    // Multiples of π/2 as doubles, and their neighbours.
    for (int k = 1; k <= 64; ++k) {
        const double x = k * 1.5707963267948966;
        xs.insert(xs.end(), {x, std::nextafter(x, inf), std::nextafter(x, 0.0)});
    }
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) xs.push_back(-xs[i]);
    return xs;
}

// Moderate arguments mostly (where the shared paths do their own work),
// with tiny, huge and random bit patterns mixed in.
std::vector<double> randomArguments(int count)
{
    std::mt19937_64 rng(1213);
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) {
        double x;
        switch (i % 4) {
        case 0:
            x = std::uniform_real_distribution<double>(-10, 10)(rng);
            break;
        case 1:
            x = std::ldexp(std::uniform_real_distribution<double>(1, 2)(rng), static_cast<int>(rng() % 80) - 40);
            break;
        case 2:
            x = std::uniform_real_distribution<double>(-4, 4)(rng);
            break;
        default: {
            const std::uint64_t b = rng();
            std::memcpy(&x, &b, sizeof x);
        }
        }
        xs.push_back(x);
    }
    return xs;
}

void expectPairsMatch(const std::vector<double>& xs)
{
    for (const double x : xs) {
        double s, c;
        crSinCos(x, s, c);
        EXPECT_PRED_FORMAT2(sameResult, s, crSin(x)) << std::hexfloat << "x = " << x;
        EXPECT_PRED_FORMAT2(sameResult, c, crCos(x)) << std::hexfloat << "x = " << x;
    }
}

// Every argument in every lane, next to two others from the same list.
void expectTriplesMatch(const std::vector<double>& xs)
{
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (int lane = 0; lane < 3; ++lane) {
            double args[3] = {xs[(i + 1) % n], xs[(i + n / 2) % n], xs[(i + n / 3) % n]};
            args[lane] = xs[i];
            double out[3];
            crSin3(args, out);
            for (int j = 0; j < 3; ++j)
                EXPECT_PRED_FORMAT2(sameResult, out[j], crSin(args[j]))
                    << std::hexfloat << "lane " << j << ", x = " << args[j];
        }
    }
}

TEST(CrSinCosShared, PairMatchesSingleOnEdgeArguments) { expectPairsMatch(edgeArguments()); }

TEST(CrSinCosShared, PairMatchesSingleOnRandomArguments) { expectPairsMatch(randomArguments(100000)); }

// Near every multiple of π/1024 over two turns, either sign: every table
// entry in every quadrant, with the swap and the signs each quadrant
// applies, and the step from one quadrant to the next. Read from the lanes
// as crSinCosPair and crSinCosToFloatLanes return them.
TEST(CrSinCosShared, PairLanesMatchSingleAtEveryTableStep)
{
    const double step = 3.141592653589793 / 1024;
    for (int j = -4096; j <= 4096; ++j) {
        const double x = j * step;
        for (const double y : {x, std::nextafter(x, -1e9), std::nextafter(x, 1e9), x + step / 3}) {
            const geometry::detail::SinCosPair p = crSinCosPair(y);
            EXPECT_PRED_FORMAT2(sameResult, p.v[0], crSin(y)) << std::hexfloat << "x = " << y;
            EXPECT_PRED_FORMAT2(sameResult, p.v[1], crCos(y)) << std::hexfloat << "x = " << y;
            // The float lanes read the same entries with the same signs.
            const geometry::detail::SinCosFloats f = geometry::detail::crSinCosToFloatLanes(y);
            EXPECT_EQ(testing_support::bitsOf(f.v[0]), testing_support::bitsOf(static_cast<float>(crSin(y))))
                << std::hexfloat << "x = " << y;
            EXPECT_EQ(testing_support::bitsOf(f.v[1]), testing_support::bitsOf(static_cast<float>(crCos(y))))
                << std::hexfloat << "x = " << y;
        }
    }
}

TEST(CrSinCosShared, TripleMatchesSingleOnEdgeArguments) { expectTriplesMatch(edgeArguments()); }

TEST(CrSinCosShared, TripleMatchesSingleOnRandomArguments) { expectTriplesMatch(randomArguments(30000)); }

// The range slerp feeds crSin3 (angles in [0, π] and their fractions),
// densely: every multiple of the table step π/1024 and its neighbours, where
// the nearest multiple k changes, and random angles taken three at a time
// as slerp takes them.
TEST(CrSinCosShared, TripleMatchesSingleAcrossTheSlerpRange)
{
    std::vector<double> xs;
    for (int k = 0; k <= 1024; ++k) {
        const double x = k * (3.141592653589793 / 1024);
        const double mid = (k + 0.5) * (3.141592653589793 / 1024);
        xs.insert(xs.end(), {x, std::nextafter(x, 4.0), std::nextafter(x, 0.0), mid, std::nextafter(mid, 4.0),
                             std::nextafter(mid, 0.0)});
    }
    expectTriplesMatch(xs);
    std::mt19937_64 rng(1214);
    std::uniform_real_distribution<double> angle(0, 3.141592653589793);
    std::uniform_real_distribution<double> fraction(0, 1);
    for (int i = 0; i < 100000; ++i) {
        const double theta = angle(rng);
        const double t = fraction(rng);
        double args[3] = {theta, (1 - t) * theta, t * theta};
        double out[3];
        crSin3(args, out);
        for (int j = 0; j < 3; ++j)
            EXPECT_PRED_FORMAT2(sameResult, out[j], crSin(args[j]))
                << std::hexfloat << "lane " << j << ", x = " << args[j];
    }
}

// Three arguments in the first quarter (below 511.5 steps of π/1024), the
// range slerp nearly always feeds crSin3 and where it reads the table
// without sign or swap: each case in each lane beside two ordinary
// arguments, so that the whole triple stays in that range. The cases are
// results within 2^-25 ulp of a midpoint (their lane takes the slow path
// while the others keep the fast result), the ends of the range and the
// arguments just past them, whose triples take the general reduction.
TEST(CrSinCosShared, TripleMatchesSingleInTheFirstQuarter)
{
    const double step = 3.141592653589793 / 1024;
    const double cases[] = {0x1.3bec4a5c9b9ffp+0,
                            0x1.f7e7f3b9d697p-13,
                            0x1.a8a3051679675p-1,
                            0x1p-26,
                            std::nextafter(0x1p-26, 0.0),
                            511 * step,
                            511.5 * step,
                            std::nextafter(511.5 * step, 0.0),
                            std::nextafter(511.5 * step, 2.0),
                            1.5692,
                            std::nextafter(1.5692, 0.0),
                            1.5707963267948966,
                            std::nextafter(1.5707963267948966, 0.0),
                            1.5708};
    for (const double c : cases) {
        for (int lane = 0; lane < 3; ++lane) {
            double args[3] = {0.25, 1.0, 1.5};
            args[lane] = c;
            double out[3];
            crSin3(args, out);
            for (int j = 0; j < 3; ++j)
                EXPECT_PRED_FORMAT2(sameResult, out[j], crSin(args[j]))
                    << std::hexfloat << "lane " << j << ", x = " << args[j];
        }
    }
}

/// crSlerpSines(c, t) against its plain statement: θ = crAcos(c), then crSin
/// of θ, (1 - t)·θ and t·θ.
void expectSlerpSinesMatch(double c, double t)
{
    const double theta = crAcos(c);
    const double args[3] = {theta, (1 - t) * theta, t * theta};
    double out[3];
    crSlerpSines(c, t, out);
    for (int j = 0; j < 3; ++j)
        EXPECT_PRED_FORMAT2(sameResult, out[j], crSin(args[j]))
            << std::hexfloat << "sine " << j << ", c = " << c << ", t = " << t;
}

// The cosines slerp passes (0 <= c < 1, where the acos is evaluated inline)
// and the others (negative, 1, beyond 1, NaN: crAcos itself), around the
// switch between acos's two reductions at 1/2, acos's hardest arguments in
// [0, 1) (their rounding test fails and the slow evaluation decides), and
// fractions t inside and outside [0, 1], where the sines' arguments leave
// the usual range (negative, huge, infinite, NaN).
TEST(CrSinCosShared, SlerpSinesMatchAcosThenSines)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double cosines[] = {0.0, -0.0, DBL_TRUE_MIN, 0x1p-30, 0.25, 0.5, std::nextafter(0.5, 0.0),
                              std::nextafter(0.5, 1.0), 0.75, std::nextafter(1.0, 0.0), 1.0 - 0x1p-23,
                              // acos within 2^-19.8 .. 2^-54.2 ulp of a midpoint.
                              0x1.fffffffff91cp-1, 0x1.fffffffff49cp-1, 0x1.ffffe7b029962p-1, 0x1.fffffbe6faaa1p-1,
                              0x1.5a9177123282p-3, 0x1.00050561f635dp-1, 0x1.7b2d644c7ebdcp-1, 0x1.67f357283cc3p-4,
                              0x1.9a2938d4223c4p-1, 0x1.e219177f3e79ep-1, 0x1.00006fc445aa3p-1, 0x1.fff8b57128e06p-2,
                              0x1.8d313198a2e03p-53,
                              // Not slerp's, through crAcos.
                              1.0, -0.25, -0.75, -1.0, std::nextafter(1.0, 2.0), inf, nan};
    const double fractions[] = {0.0,  -0.0, 0.25, 0.5,    1.0, 0x1p-40, std::nextafter(1.0, 0.0),
                                -1.0, 2.0,  1e30, -1e300, inf, -inf,    nan};
    for (const double c : cosines)
        for (const double t : fractions) expectSlerpSinesMatch(c, t);
    std::mt19937_64 rng(2718);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 100000; ++i) expectSlerpSinesMatch(unit(rng), unit(rng));
}

TEST(CrSinCosShared, SignsOfZeroAndNonFinite)
{
    for (const double z : {0.0, -0.0}) {
        double s, c;
        crSinCos(z, s, c);
        EXPECT_PRED_FORMAT2(testing_support::sameBits, s, z);
        EXPECT_EQ(c, 1.0);
        double out[3];
        crSin3({z, 1.0, z}, out);
        EXPECT_PRED_FORMAT2(testing_support::sameBits, out[0], z);
        EXPECT_PRED_FORMAT2(testing_support::sameBits, out[2], z);
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        double s, c;
        crSinCos(x, s, c);
        EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << x;
        double out[3];
        crSin3({1.0, x, 2.0}, out);
        EXPECT_TRUE(std::isnan(out[1])) << x;
    }
}

} // namespace
