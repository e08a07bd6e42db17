// The library's acos against MPFR's correctly rounded acos, bit for bit, on
// random arguments from the regions where an evaluation is most likely to
// slip: near ±1 (where acos(1 - e) ~ sqrt(2 e) and the argument's last bits
// decide everything), near 0 and ±1/2 (the switch between the two
// reductions) and among the subnormals.
//
// GEOMETRY_ORACLE_LONG=N runs N further arguments over the same regions and
// prints how many of them the C library's std::acos rounds differently.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "geometry/detail/CorrectlyRounded.h"
#include "tests/BitCompare.h"

namespace {

using geometry::detail::crAcos;
using testing_support::bitsOf;

double oracleAcos(double x)
{
    mpfr_t m;
    mpfr_init2(m, 53);
    mpfr_set_d(m, x, MPFR_RNDN);
    // No acos of a double is subnormal, so the 53-bit result is the double.
    mpfr_acos(m, m, MPFR_RNDN);
    const double r = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return r;
}

double fromBits(std::uint64_t b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

enum Region { uniform, stepsBelowOne, bitsBelowOne, nearHalf, nearZero, outerHalf, regionCount };

const char* regionName(int r)
{
    static const char* const names[regionCount] = {
        "uniform in [-1, 1]", "1 - k 2^-53", "random bits below 1", "near 1/2", "near 0, subnormals", "|x| in (1/2, 1)",
    };
    return names[r];
}

/// A random argument from region r, either sign.
double argumentIn(int r, std::mt19937_64& rng)
{
    const double sign = (rng() & 1) != 0 ? -1.0 : 1.0;
    const std::uint64_t one = bitsOf(1.0);
    switch (r) {
    case uniform:
        return std::uniform_real_distribution<double>(-1.0, 1.0)(rng);
    case stepsBelowOne:
        return sign * (1.0 - static_cast<double>(rng() % (std::uint64_t{1} << (rng() % 30)) + 1) * 0x1p-53);
    case bitsBelowOne: // 1 minus a random number of ulps of up to 52 bits
        return sign * fromBits(one - 1 - rng() % (std::uint64_t{1} << (rng() % 52 + 1)));
    case nearHalf: {
        const std::uint64_t offset = rng() % (std::uint64_t{1} << (rng() % 45 + 1));
        return sign * fromBits((rng() & 1) != 0 ? bitsOf(0.5) + offset : bitsOf(0.5) - offset);
    }
    case nearZero: // every exponent from the subnormals to 2^-20 equally often
        return sign * fromBits(rng() % bitsOf(0x1p-20));
    default:
        return sign * std::uniform_real_distribution<double>(0.5, 1.0)(rng);
    }
}

TEST(CrAcosOracle, SpecialArguments)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {nan, inf, -inf, 2.0, -2.0, 0x1.0000000000001p+0, -0x1.0000000000001p+0, 1e300})
        EXPECT_TRUE(std::isnan(crAcos(x))) << x;
    EXPECT_BITEQ(crAcos(1.0), 0.0); // +0, not -0
    EXPECT_BITEQ(crAcos(-1.0), 0x1.921fb54442d18p+1);
    const double denormMin = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, 0.5, -0.5, denormMin, -denormMin, 0x1p-1022, -0x1p-1022, 0x1p-53, 1.0 - 0x1p-53,
                     -1.0 + 0x1p-53, 0x1.0000000000001p-1, 0x1.fffffffffffffp-2, -0x1.0000000000001p-1})
        EXPECT_BITEQ(crAcos(x), oracleAcos(x)) << "x = " << std::hexfloat << x;
}

TEST(CrAcosOracle, RandomArgumentsInEveryRegion)
{
    std::mt19937_64 rng(20261213);
    for (int r = 0; r < regionCount; ++r) {
        int failures = 0;
        for (int i = 0; i < 4000 && failures < 5; ++i) {
            const double x = argumentIn(r, rng);
            const double want = oracleAcos(x);
            const double got = crAcos(x);
            if (bitsOf(got) != bitsOf(want)) {
                ++failures;
                ADD_FAILURE() << regionName(r) << ": acos(" << std::hexfloat << x << ") = " << got << ", want " << want;
            }
        }
    }
}

TEST(CrAcosOracle, LongRun)
{
    const char* env = std::getenv("GEOMETRY_ORACLE_LONG");
    if (env == nullptr) GTEST_SKIP() << "set GEOMETRY_ORACLE_LONG=N to compare N more arguments";
    const long long total = std::atoll(env);
    std::mt19937_64 rng(0x5eed);
    long long mismatches = 0;
    long long count[regionCount] = {};
    long long cLibraryDiffers[regionCount] = {};
    for (long long i = 0; i < total; ++i) {
        const int r = static_cast<int>(i % regionCount);
        const double x = argumentIn(r, rng);
        const double want = oracleAcos(x);
        ++count[r];
        if (bitsOf(std::acos(x)) != bitsOf(want)) ++cLibraryDiffers[r];
        if (bitsOf(crAcos(x)) != bitsOf(want)) {
            if (++mismatches <= 10) ADD_FAILURE() << "acos(" << std::hexfloat << x << ") != " << want;
        }
    }
    long long differs = 0;
    for (int r = 0; r < regionCount; ++r) {
        differs += cLibraryDiffers[r];
        std::printf("  %-22s %12lld arguments, std::acos rounds %lld of them differently\n", regionName(r), count[r],
                    cLibraryDiffers[r]);
    }
    std::printf("  all regions: %lld arguments, %lld mismatches, std::acos differs on %lld\n", total, mismatches,
                differs);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
