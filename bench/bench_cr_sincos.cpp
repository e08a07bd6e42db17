// The library's correctly rounded sin and cos against the C library's, on the
// same arguments: throughput of independent calls over 1,024 arguments
// (a loop acc += f(x)), reported per call ("per_call", in seconds). Also
// both of one argument (crSinCos against the C library's sincos), three
// sines at once (crSin3 against three calls), and the latency of a chain of
// calls, each argument depending on the previous result.
#include <math.h>

#include <cmath>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "geometry/detail/CorrectlyRounded.h"

namespace {

double libmSin(double x) { return std::sin(x); }
double libmCos(double x) { return std::cos(x); }

double crSinPlusCos(double x)
{
    double s, c;
    geometry::detail::crSinCos(x, s, c);
    return s + c;
}

double libmSinPlusCos(double x)
{
    double s, c;
#ifdef __GLIBC__
    ::sincos(x, &s, &c);
#else
    s = std::sin(x);
    c = std::cos(x);
#endif
    return s + c;
}

// Three sines of x, 0.75x and 0.25x, as slerp takes them.
double crThreeSines(double x)
{
    double out[3];
    geometry::detail::crSin3({x, 0.75 * x, 0.25 * x}, out);
    return out[0] + out[1] + out[2];
}

double libmThreeSines(double x) { return std::sin(x) + std::sin(0.75 * x) + std::sin(0.25 * x); }

// The float classes' versions: the same three sines rounded to float
// (crSin3ToFloat), and sin and cos of one argument rounded to float.
double crThreeSinesToFloat(double x)
{
    const auto out = geometry::detail::crSin3ToFloat(x, 0.75 * x, 0.25 * x);
    return static_cast<double>(out.v[0]) + out.v[1] + out.v[2];
}

double libmThreeSinesFloat(double x)
{
    const float f = static_cast<float>(x);
    return static_cast<double>(std::sin(f)) + std::sin(0.75f * f) + std::sin(0.25f * f);
}

double crSinPlusCosToFloat(double x)
{
    float s, c;
    geometry::detail::crSinCosToFloat(x, s, c);
    return static_cast<double>(s) + c;
}

void sinCos(benchmark::State& state, double (*f)(double), double lo, double hi)
{
    std::mt19937 rng(12);
    std::vector<double> xs(1024);
    for (double& x : xs) x = std::uniform_real_distribution<double>(lo, hi)(rng);
    for (auto _ : state) {
        double acc = 0;
        for (const double x : xs) acc += f(x);
        benchmark::DoNotOptimize(acc);
    }
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * xs.size(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each call's argument depends on the previous result: the time of one call
// from argument to result, as in a chain of dependent operations.
void latency(benchmark::State& state, double (*f)(double))
{
    double x = 0.5;
    std::size_t calls = 0;
    for (auto _ : state) {
        for (int i = 0; i < 256; ++i) x = 1.0 + 0.5 * f(x); // stays in [0.5, 1.5]
        calls += 256;
    }
    benchmark::DoNotOptimize(x);
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr double halfPi = 1.5707963267948966;
constexpr double pi = 3.141592653589793;

} // namespace

using geometry::detail::crCos;
using geometry::detail::crSin;

// Calls through a pointer on both sides: neither function is inlined.
BENCHMARK_CAPTURE(sinCos, cr_sin_half_pi, crSin, -halfPi, halfPi);
BENCHMARK_CAPTURE(sinCos, libm_sin_half_pi, libmSin, -halfPi, halfPi);
BENCHMARK_CAPTURE(sinCos, cr_cos_half_pi, crCos, -halfPi, halfPi);
BENCHMARK_CAPTURE(sinCos, libm_cos_half_pi, libmCos, -halfPi, halfPi);
BENCHMARK_CAPTURE(sinCos, cr_sin_pi, crSin, -pi, pi);
BENCHMARK_CAPTURE(sinCos, libm_sin_pi, libmSin, -pi, pi);
BENCHMARK_CAPTURE(sinCos, cr_cos_pi, crCos, -pi, pi);
BENCHMARK_CAPTURE(sinCos, libm_cos_pi, libmCos, -pi, pi);
BENCHMARK_CAPTURE(sinCos, cr_sin_1e6, crSin, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, libm_sin_1e6, libmSin, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, cr_cos_1e6, crCos, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, libm_cos_1e6, libmCos, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, cr_sin_1e300, crSin, -1e300, 1e300);
BENCHMARK_CAPTURE(sinCos, libm_sin_1e300, libmSin, -1e300, 1e300);
BENCHMARK_CAPTURE(sinCos, cr_cos_1e300, crCos, -1e300, 1e300);
BENCHMARK_CAPTURE(sinCos, libm_cos_1e300, libmCos, -1e300, 1e300);
BENCHMARK_CAPTURE(sinCos, cr_sincos_pi, crSinPlusCos, -pi, pi);
BENCHMARK_CAPTURE(sinCos, libm_sincos_pi, libmSinPlusCos, -pi, pi);
BENCHMARK_CAPTURE(sinCos, cr_sincos_1e6, crSinPlusCos, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, libm_sincos_1e6, libmSinPlusCos, -1e6, 1e6);
BENCHMARK_CAPTURE(sinCos, cr_sin3_pi, crThreeSines, 0, pi);
BENCHMARK_CAPTURE(sinCos, libm_sin3_pi, libmThreeSines, 0, pi);
BENCHMARK_CAPTURE(latency, cr_sin, crSin);
BENCHMARK_CAPTURE(latency, libm_sin, libmSin);
BENCHMARK_CAPTURE(latency, cr_sincos, crSinPlusCos);
BENCHMARK_CAPTURE(latency, libm_sincos, libmSinPlusCos);
BENCHMARK_CAPTURE(latency, cr_sin3, crThreeSines);
BENCHMARK_CAPTURE(latency, libm_sin3, libmThreeSines);
BENCHMARK_CAPTURE(sinCos, cr_sin3_float_half_pi, crThreeSinesToFloat, 0, halfPi);
BENCHMARK_CAPTURE(sinCos, libm_sinf3_half_pi, libmThreeSinesFloat, 0, halfPi);
BENCHMARK_CAPTURE(sinCos, cr_sincos_float_5, crSinPlusCosToFloat, -5, 5);
BENCHMARK_CAPTURE(latency, cr_sin3_float, crThreeSinesToFloat);
BENCHMARK_CAPTURE(latency, cr_sincos_float, crSinPlusCosToFloat);
