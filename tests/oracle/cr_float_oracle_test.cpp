// The float-rounded sin, cos and acos (crSinToFloat, crSinCosToFloat,
// crSin3ToFloat, crAcosToFloat) against MPFR: the correctly rounded double,
// then rounded to float, bit for bit. The arguments are those the float
// rotations produce (float angles and half angles, slerp's angles in
// [0, π/2] and their products by t, float cosines in [-1, 1]), plus doubles
// in the same ranges and every float in stretches around 1/2 and π/2.
//
// GEOMETRY_ORACLE_LONG=N checks N more arguments of each kind.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "geometry/detail/CorrectlyRounded.h"

namespace {

using geometry::detail::crAcosToFloat;
using geometry::detail::crSin3ToFloat;
using geometry::detail::crSinCosToFloat;
using geometry::detail::crSinToFloat;

enum class Function { sine, cosine, arcCosine };

// The double nearest f(x) (MPFR rounds correctly to 53 bits), then the float
// nearest that double: the rounding the float classes specify.
float oracle(Function f, double x)
{
    mpfr_t m;
    mpfr_init2(m, 53);
    mpfr_set_d(m, x, MPFR_RNDN);
    if (f == Function::sine)
        mpfr_sin(m, m, MPFR_RNDN);
    else if (f == Function::cosine)
        mpfr_cos(m, m, MPFR_RNDN);
    else
        mpfr_acos(m, m, MPFR_RNDN);
    const double r = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return static_cast<float>(r);
}

bool same(float a, float b)
{
    std::uint32_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || (std::isnan(a) && std::isnan(b));
}

struct Tally {
    long checked = 0;
    long wrong = 0;
};

void expectSame(const char* what, double x, float got, float want, Tally& tally)
{
    ++tally.checked;
    if (!same(got, want) && ++tally.wrong <= 10)
        ADD_FAILURE() << what << "(" << std::hexfloat << x << ") = " << got << ", want " << want << std::defaultfloat;
}

// sin and cos of x through every entry point; acos where x is in [-1, 1].
void check(double x, Tally& tally)
{
    const float sinX = oracle(Function::sine, x);
    const float cosX = oracle(Function::cosine, x);
    expectSame("crSinToFloat", x, crSinToFloat(x), sinX, tally);
    float s, c;
    crSinCosToFloat(x, s, c);
    expectSame("crSinCosToFloat sin", x, s, sinX, tally);
    expectSame("crSinCosToFloat cos", x, c, cosX, tally);
    // x in each lane in turn, next to two arguments checked before it.
    thread_local double earlier[2] = {0.5, 1.25};
    const int lane = static_cast<int>(tally.checked % 3);
    double args[3] = {earlier[0], earlier[1], earlier[0]};
    args[lane] = x;
    const auto three = crSin3ToFloat(args[0], args[1], args[2]);
    expectSame("crSin3ToFloat", x, three.v[lane], sinX, tally);
    earlier[1] = earlier[0];
    earlier[0] = x;
    if (std::fabs(x) <= 1) expectSame("crAcosToFloat", x, crAcosToFloat(x), oracle(Function::arcCosine, x), tally);
}

// One argument of each kind the float rotations produce, and doubles near
// them.
void checkDrawn(std::mt19937_64& rng, Tally& tally)
{
    std::uniform_real_distribution<double> angle(-10, 10);
    std::uniform_real_distribution<double> quarter(0, 1.5707963267948966);
    std::uniform_real_distribution<double> unit(0, 1);
    const float half = static_cast<float>(static_cast<double>(static_cast<float>(angle(rng))) / 2);
    const float theta = static_cast<float>(quarter(rng));
    const float t = static_cast<float>(unit(rng));
    const float cosine = static_cast<float>(2 * unit(rng) - 1);
    check(half, tally);
    check(theta, tally);
    check((1.0 - t) * theta, tally);
    check(static_cast<float>(static_cast<double>(t) * theta), tally);
    check(cosine, tally);
    check(angle(rng) / 2, tally);
    check(quarter(rng), tally);
    check(2 * unit(rng) - 1, tally);
}

TEST(CrFloatOracle, ArgumentsOfTheFloatRotations)
{
    std::mt19937_64 rng(0xF10A7);
    Tally tally;
    for (int i = 0; i < 20000; ++i) checkDrawn(rng, tally);
    EXPECT_EQ(tally.wrong, 0);
}

TEST(CrFloatOracle, ConsecutiveFloats)
{
    Tally tally;
    for (const float start : {0.5f, 1.5707964f, 0.0015339808f, 1.0f}) {
        float x = start;
        for (int i = 0; i < 3000; ++i) {
            check(x, tally);
            check(-x, tally);
            x = std::nextafter(x, 0.0f);
        }
    }
    EXPECT_EQ(tally.wrong, 0);
}

TEST(CrFloatOracle, LongRun)
{
    const char* env = std::getenv("GEOMETRY_ORACLE_LONG");
    if (env == nullptr) GTEST_SKIP() << "set GEOMETRY_ORACLE_LONG=N to check N more arguments of each kind";
    const long n = std::strtol(env, nullptr, 10);
    std::mt19937_64 rng(0xF10A8);
    Tally tally;
    for (long i = 0; i < n; ++i) checkDrawn(rng, tally);
    std::printf("%ld float results, %ld wrong\n", tally.checked, tally.wrong);
    EXPECT_EQ(tally.wrong, 0);
}

} // namespace
