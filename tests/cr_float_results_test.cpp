// The float-rounded entry points (crSinToFloat, crSinCosToFloat,
// crSin3ToFloat, crAcosToFloat) against the double functions rounded to
// float, bit for bit. Their fast evaluations are far less precise than the
// double ones and decide only the float; these tests hold them to exactly
// the bits of float(crSin(x)), float(crCos(x)) and float(crAcos(x)) on the
// arguments the float classes produce (float angles, their halves and
// products), on the ranges' ends and the non-finite values, and on
// arguments whose double result lies within 2^-46 of a float midpoint, where
// the fast evaluation must give up and hand over to the double function.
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
using geometry::detail::crAcosToFloat;
using geometry::detail::crCos;
using geometry::detail::crSin;
using geometry::detail::crSin3ToFloat;
using geometry::detail::crSinCosToFloat;
using geometry::detail::crSinToFloat;
using testing_support::describe;

::testing::AssertionResult sameFloat(const char* aExpr, const char* bExpr, float a, float b)
{
    if (testing_support::bitsOf(a) == testing_support::bitsOf(b) || (std::isnan(a) && std::isnan(b)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " is " << describe(a) << "\n" << bExpr << " is " << describe(b);
}

// Float arguments whose sin, cos or acos, correctly rounded to double, lies
// within 2^-46 (relative) of a midpoint between two floats, found by a
// search over 180 million floats. cos(2^-12) = 1 - 2^-25 + 2^-51/3 - ...
// is the closest: 2^-53 from the midpoint 1 - 2^-25.
const double nearMidpoints[] = {
    0x1.9eab2ep-4, 0x1.41f49cp+0, 0x1.0ca1d4p-5, 0x1.0d67a4p+0, 0x1.601ac4p-2, 0x1.91b9d4p-1, 0x1.6a6664p+0, // sin
    0x1p-12,       0x1.589f8p-4,                                                                             // sin, cos
    0x1.00c66p-1,  0x1.b37e4p-1,  0x1.9f1e8p-5,  0x1.d6c3cp-2,                                               // acos
};

std::vector<double> edgeArguments()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {
        0.0, std::numeric_limits<double>::quiet_NaN(), inf, DBL_TRUE_MIN, DBL_MIN, FLT_TRUE_MIN, FLT_MIN, 0x1p-60,
        // The tiny cut-offs, the ends of the range of
        // slerp's sines and of the reduction.
        0x1p-26, std::nextafter(0x1p-26, 0.0), 0x1p-27, 1.5707963267948966, 1.5708, std::nextafter(1.5708, 2.0),
        3.1415927410125732, 0.5, std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0), 1.0, std::nextafter(1.0, 0.0),
        std::nextafter(1.0, 2.0), std::nextafter(0x1p20, 0.0), 0x1p20, 1e22, DBL_MAX};
    xs.insert(xs.end(), std::begin(nearMidpoints), std::end(nearMidpoints));
    // Multiples of π/2 (zeros of sin and cos) as floats and doubles.
    for (int k = 1; k <= 8; ++k) {
        const double x = k * 1.5707963267948966;
        const float xf = static_cast<float>(x);
        xs.insert(xs.end(),
                  {x, std::nextafter(x, inf), static_cast<double>(xf), static_cast<double>(std::nextafter(xf, 0.0f)),
                   static_cast<double>(std::nextafter(xf, 10.0f))});
    }
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) xs.push_back(-xs[i]);
    return xs;
}

// Float angles in [-10, 10] and their halves (as setAxisAngle forms them),
// slerp's angles in [0, π/2] with their products by t, doubles in the same
// ranges, and random bit patterns.
std::vector<double> randomArguments(int count)
{
    std::mt19937_64 rng(1215);
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) {
        double x;
        switch (i % 5) {
        case 0:
            x = static_cast<float>(static_cast<float>(std::uniform_real_distribution<double>(-10, 10)(rng)) / 2.0);
            break;
        case 1: {
            const float theta = static_cast<float>(std::uniform_real_distribution<double>(0, 1.5707963)(rng));
            const float t = static_cast<float>(std::uniform_real_distribution<double>(0, 1)(rng));
            x = (i / 5) % 2 ? (1.0 - t) * theta
                            : static_cast<double>(static_cast<float>(static_cast<double>(t) * theta));
            break;
        }
        case 2:
            x = std::uniform_real_distribution<double>(-1, 1)(rng);
            break;
        case 3:
            x = std::ldexp(std::uniform_real_distribution<double>(1, 2)(rng), static_cast<int>(rng() % 60) - 50);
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

void expectAllMatch(const std::vector<double>& xs)
{
    const std::size_t n = xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = xs[i];
        const float sinX = static_cast<float>(crSin(x));
        const float cosX = static_cast<float>(crCos(x));
        EXPECT_PRED_FORMAT2(sameFloat, crSinToFloat(x), sinX) << std::hexfloat << "x = " << x;
        float s, c;
        crSinCosToFloat(x, s, c);
        EXPECT_PRED_FORMAT2(sameFloat, s, sinX) << std::hexfloat << "x = " << x;
        EXPECT_PRED_FORMAT2(sameFloat, c, cosX) << std::hexfloat << "x = " << x;
        EXPECT_PRED_FORMAT2(sameFloat, crAcosToFloat(x), static_cast<float>(crAcos(x))) << std::hexfloat << "x = " << x;
        // Every argument in every lane, next to two others from the list.
        for (int lane = 0; lane < 3; ++lane) {
            double args[3] = {xs[(i + 1) % n], xs[(i + n / 2) % n], xs[(i + n / 3) % n]};
            args[lane] = x;
            const auto out = crSin3ToFloat(args[0], args[1], args[2]);
            for (int j = 0; j < 3; ++j)
                EXPECT_PRED_FORMAT2(sameFloat, out.v[j], static_cast<float>(crSin(args[j])))
                    << std::hexfloat << "lane " << j << ", x = " << args[j];
        }
    }
}

TEST(CrFloatResults, MatchRoundedDoubleOnEdgeArguments) { expectAllMatch(edgeArguments()); }

TEST(CrFloatResults, MatchRoundedDoubleOnRandomArguments) { expectAllMatch(randomArguments(200000)); }

// crSin3ToFloat with all three arguments in slerp's range, where the usual
// case takes them together: each near-midpoint sine, each end of the range
// (of either sign: t outside [0, 1] makes an argument negative), ±0 and the
// subnormals in each lane, beside two ordinary arguments, so that one
// lane's fallback must leave the others' fast results as they are.
TEST(CrFloatResults, ThreeSinesInSlerpRange)
{
    const double cases[] = {0x1.9eab2ep-4,
                            0x1.41f49cp+0,
                            0x1.0ca1d4p-5,
                            0x1.0d67a4p+0,
                            0x1.601ac4p-2,
                            0x1.91b9d4p-1,
                            0x1.6a6664p+0,
                            0x1p-12,
                            0x1.589f8p-4,
                            0x1p-25,
                            0x1p-26,
                            std::nextafter(0x1p-26, 0.0),
                            0x1p-340,
                            DBL_MIN,
                            DBL_TRUE_MIN,
                            0.0,
                            1.5707963267948966,
                            1.5708,
                            std::nextafter(1.5708, 2.0)};
    for (const double c : cases) {
        for (const double x : {c, -c}) {
            for (int lane = 0; lane < 3; ++lane) {
                double args[3] = {0.25, 1.0, 1.5};
                args[lane] = x;
                const auto out = crSin3ToFloat(args[0], args[1], args[2]);
                for (int j = 0; j < 3; ++j)
                    EXPECT_PRED_FORMAT2(sameFloat, out.v[j], static_cast<float>(crSin(args[j])))
                        << std::hexfloat << "lane " << j << ", x = " << args[j];
            }
        }
    }
}

// The three sines as slerp forms them, θ = acos(c) rounded to float with
// (1 - t)·θ and float(t·θ), for t inside and outside [0, 1].
TEST(CrFloatResults, ThreeSinesOfSlerpAngles)
{
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 200000; ++i) {
        const float theta = crAcosToFloat(std::uniform_real_distribution<double>(0, 1)(rng));
        const float t =
            static_cast<float>(std::uniform_real_distribution<double>(i % 4 ? 0.0 : -0.5, i % 4 ? 1.0 : 1.5)(rng));
        const double args[3] = {theta, (1.0 - t) * theta, static_cast<float>(static_cast<double>(t) * theta)};
        const auto out = crSin3ToFloat(args[0], args[1], args[2]);
        for (int j = 0; j < 3; ++j)
            EXPECT_PRED_FORMAT2(sameFloat, out.v[j], static_cast<float>(crSin(args[j])))
                << std::hexfloat << "lane " << j << ", x = " << args[j];
    }
}

// Every float in stretches of the ranges the rotations use: around the
// table's grid points and the switch between acos's two forms, at 1/2.
TEST(CrFloatResults, MatchRoundedDoubleOnConsecutiveFloats)
{
    std::vector<double> xs;
    for (const float start : {0.5f, 0.785398f, 1.5707963f, 0.0015339808f, 0.99999f, 2.5f}) {
        float x = start;
        for (int i = 0; i < 4000; ++i) {
            xs.push_back(x);
            x = std::nextafter(x, 0.0f);
        }
        x = start;
        for (int i = 0; i < 4000; ++i) {
            x = std::nextafter(x, 10.0f);
            xs.push_back(x);
        }
    }
    expectAllMatch(xs);
}

} // namespace
