// The library's sin and cos against MPFR's correctly rounded results, bit for
// bit, on arguments drawn where rounding and argument reduction are hardest:
// tiny and subnormal arguments, the neighbourhoods of multiples of π/2 (down
// to the doubles closest to them), huge arguments up to DBL_MAX and random bit
// patterns.
//
// crSinCos and crSin3 are checked on the same arguments: against MPFR, and
// against crSin lane by lane.
//
// The everyday run takes a second or two. GEOMETRY_ORACLE_LONG=N runs N
// arguments per function and class in addition (tens of millions for the
// long run), and reports how often the C library's sin and cos differ from
// the correctly rounded result on the same arguments.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/detail/CorrectlyRounded.h"

namespace {

using geometry::detail::crCos;
using geometry::detail::crSin;
using geometry::detail::crSin3;
using geometry::detail::crSinCos;

std::uint64_t bitsOf(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double fromBits(std::uint64_t b)
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// MPFR rounds to the 53-bit target precision correctly; its exponent range
// is wide enough for every result here (no result of sin or cos is subnormal
// except sin of a subnormal, which MPFR then gives as a normal-range value
// that converts exactly).
double oracle(bool cosine, double x)
{
    mpfr_t m;
    mpfr_init2(m, 53);
    mpfr_set_d(m, x, MPFR_RNDN);
    if (cosine)
        mpfr_cos(m, m, MPFR_RNDN);
    else
        mpfr_sin(m, m, MPFR_RNDN);
    const double r = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return r;
}

struct Tally {
    long checked = 0;
    long wrong = 0;
    long libmDiffers = 0;
};

bool sameResult(double a, double b) { return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b)); }

// Compares both functions at x, through crSin and crCos, through crSinCos
// and through crSin3 (x in one lane, the arguments checked before it in the
// other two, so that every lane sees every range); reports the first few
// differences in hex.
void check(double x, Tally& tally, bool countLibm = false)
{
    double viaPair[2];
    crSinCos(x, viaPair[0], viaPair[1]);
    thread_local double earlier[2] = {1.0, 0x1p30};
    const int lane = static_cast<int>(tally.checked / 2 % 3);
    double args[3] = {earlier[0], earlier[1], earlier[0]};
    args[lane] = x;
    double viaThree[3];
    crSin3(args, viaThree);
    for (int i = 0; i < 3; ++i)
        if (!sameResult(viaThree[i], crSin(args[i])) && ++tally.wrong <= 10)
            ADD_FAILURE() << "crSin3 lane " << i << ": sin(" << std::hexfloat << args[i] << ") = " << viaThree[i]
                          << ", crSin gives " << crSin(args[i]) << std::defaultfloat;
    earlier[1] = earlier[0];
    earlier[0] = x;
    for (const bool cosine : {false, true}) {
        const double want = oracle(cosine, x);
        ++tally.checked;
        for (const double got : {cosine ? crCos(x) : crSin(x), viaPair[cosine ? 1 : 0]}) {
            if (!sameResult(got, want) && ++tally.wrong <= 10)
                ADD_FAILURE() << (cosine ? "cos(" : "sin(") << std::hexfloat << x << ") = " << got << ", want " << want
                              << std::defaultfloat;
        }
        if (countLibm) {
            const double libm = cosine ? std::cos(x) : std::sin(x);
            if (bitsOf(libm) != bitsOf(want) && !(std::isnan(libm) && std::isnan(want))) ++tally.libmDiffers;
        }
    }
}

// A double with a random significand and an exponent drawn uniformly from
// [lo, hi], random sign.
double logUniform(std::mt19937_64& rng, int lo, int hi)
{
    const std::uint64_t r = rng();
    const int e = lo + static_cast<int>(r % static_cast<std::uint64_t>(hi - lo + 1));
    const double m = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
    const double x = std::ldexp(m, e);
    return (r >> 63) ? -x : x;
}

// Doubles at and next to the nearest double to k·π/2.
double nearHalfPiMultiple(std::mt19937_64& rng, double kMax)
{
    const double k = std::floor(std::uniform_real_distribution<double>(1, kMax)(rng));
    mpfr_t m;
    mpfr_init2(m, 300);
    mpfr_const_pi(m, MPFR_RNDN);
    mpfr_mul_d(m, m, k / 2, MPFR_RNDN);
    double x = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    const int steps = static_cast<int>(rng() % 7) - 3;
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, HUGE_VAL);
    for (int i = 0; i > steps; --i) x = std::nextafter(x, -HUGE_VAL);
    return (rng() & 1) ? -x : x;
}

struct Range {
    const char* name;
    std::function<double(std::mt19937_64&)> draw;
};

std::vector<Range> ranges()
{
    const double pi = 3.141592653589793;
    return {
        {"[-pi, pi]", [pi](std::mt19937_64& g) { return std::uniform_real_distribution<double>(-pi, pi)(g); }},
        {"[-pi/4, pi/4]",
         [pi](std::mt19937_64& g) { return std::uniform_real_distribution<double>(-pi / 4, pi / 4)(g); }},
        {"tiny 2^-60..2^-20", [](std::mt19937_64& g) { return logUniform(g, -60, -20); }},
        {"subnormal", [](std::mt19937_64& g) { return fromBits((g() & 0x800FFFFFFFFFFFFFull) | 1u); }},
        {"2^-20..2^20", [](std::mt19937_64& g) { return logUniform(g, -20, 20); }},
        {"2^20..2^60", [](std::mt19937_64& g) { return logUniform(g, 20, 60); }},
        {"2^60..2^1023", [](std::mt19937_64& g) { return logUniform(g, 60, 1023); }},
        {"up to 1e300, uniform",
         [](std::mt19937_64& g) { return std::uniform_real_distribution<double>(-1e300, 1e300)(g); }},
        {"near k*pi/2, k < 2^10", [](std::mt19937_64& g) { return nearHalfPiMultiple(g, 0x1p10); }},
        {"near k*pi/2, k < 2^40", [](std::mt19937_64& g) { return nearHalfPiMultiple(g, 0x1p40); }},
        {"random bits", [](std::mt19937_64& g) { return fromBits(g()); }},
    };
}

TEST(CrSinCosOracle, SpecialArguments)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        EXPECT_TRUE(std::isnan(crSin(x))) << x;
        EXPECT_TRUE(std::isnan(crCos(x))) << x;
    }
    EXPECT_EQ(bitsOf(crSin(0.0)), bitsOf(0.0));
    EXPECT_EQ(bitsOf(crSin(-0.0)), bitsOf(-0.0));
    EXPECT_EQ(crCos(0.0), 1.0);
    EXPECT_EQ(crCos(-0.0), 1.0);

    Tally tally;
    for (const double x :
         {DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, 0x1p-26, 0x1.fffffffffffffp-27, 0x1p-27,
          0x1.fffffffffffffp-28, 0.785, std::nextafter(0.785, 1.0), 0x1p20, std::nextafter(0x1p20, 0.0), 0x1p54,
          std::nextafter(0x1p54, 0.0), 1.0, 2.0, 1e22, 0x1p52, 0x1p53, 0x1p1023,
          // π/2, π, 2π as doubles and their neighbours.
          1.5707963267948966, 1.5707963267948968, 3.141592653589793, 3.1415926535897936, 6.283185307179586,
          // Among the doubles closest to a multiple of π/2 (reduced argument
          // about 2^-61 of the next multiple).
          0x1.6ac5b262ca1ffp+849, -0x1.6ac5b262ca1ffp+849})
        check(x, tally);
    EXPECT_EQ(tally.wrong, 0);
}

TEST(CrSinCosOracle, RandomArgumentsAcrossRanges)
{
    std::mt19937_64 rng(20261213);
    for (const Range& range : ranges()) {
        SCOPED_TRACE(range.name);
        Tally tally;
        for (int i = 0; i < 10000; ++i) check(range.draw(rng), tally);
        EXPECT_EQ(tally.wrong, 0);
    }
}

// The doubles closest to multiples of π/2 within each binade: k·π/2 for k from
// the continued fraction of 2/π, scaled by powers of two.
TEST(CrSinCosOracle, HardestToReduce)
{
    mpfr_t pi, q;
    mpfr_inits2(2200, pi, q, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    // Convergents p/k of π/2: x = RN(k·π/2) leaves k·π/2 - x tiny.
    mpfr_div_2ui(q, pi, 1, MPFR_RNDN);
    std::vector<double> xs;
    double hPrev = 0, hCur = 1; // numerators of the convergents of π/2
    mpfr_t a, frac;
    mpfr_inits2(2200, a, frac, static_cast<mpfr_ptr>(nullptr));
    mpfr_set(frac, q, MPFR_RNDN);
    double kPrev = 1, kCur = 0; // denominators
    for (int n = 0; n < 40; ++n) {
        mpfr_floor(a, frac);
        const double an = mpfr_get_d(a, MPFR_RNDN);
        const double hNext = an * hCur + hPrev;
        const double kNext = an * kCur + kPrev;
        if (hNext > 0x1p53) break;
        hPrev = hCur, hCur = hNext, kPrev = kCur, kCur = kNext;
        // hCur/kCur ≈ π/2, so x = hCur is close to kCur·π/2: an integer, exact.
        xs.push_back(hCur);
        mpfr_sub(frac, frac, a, MPFR_RNDN);
        if (mpfr_zero_p(frac)) break;
        mpfr_ui_div(frac, 1, frac, MPFR_RNDN);
    }
    mpfr_clears(pi, q, a, frac, static_cast<mpfr_ptr>(nullptr));
    Tally tally;
    for (const double x : xs)
        for (const double s : {1.0, -1.0, 0x1p100, 0x1p500, 0x1p900})
            for (const double y : {x * s, std::nextafter(x * s, HUGE_VAL), std::nextafter(x * s, -HUGE_VAL)})
                check(y, tally);
    EXPECT_GT(tally.checked, 300);
    EXPECT_EQ(tally.wrong, 0);
}

TEST(CrSinCosOracle, LongRun)
{
    const char* env = std::getenv("GEOMETRY_ORACLE_LONG");
    if (env == nullptr) GTEST_SKIP() << "set GEOMETRY_ORACLE_LONG=N to run N arguments per range";
    const long n = std::strtol(env, nullptr, 10);
    std::mt19937_64 rng(0x5EED);
    Tally all;
    for (const Range& range : ranges()) {
        Tally tally;
        for (long i = 0; i < n; ++i) check(range.draw(rng), tally, true);
        std::printf("%-24s %11ld results, %ld wrong; the C library differs on %ld (%.4f%%)\n", range.name,
                    tally.checked, tally.wrong, tally.libmDiffers, 100.0 * tally.libmDiffers / tally.checked);
        all.checked += tally.checked;
        all.wrong += tally.wrong;
        all.libmDiffers += tally.libmDiffers;
    }
    std::printf("%-24s %11ld results, %ld wrong; the C library differs on %ld (%.4f%%)\n", "all", all.checked,
                all.wrong, all.libmDiffers, 100.0 * all.libmDiffers / all.checked);
    EXPECT_EQ(all.wrong, 0);
}

} // namespace
