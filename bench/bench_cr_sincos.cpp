// The library's correctly rounded sin and cos against the C library's, on the
// same arguments: throughput of independent calls over 1,024 arguments
// (a loop acc += f(x)), reported per call ("per_call", in seconds).
#include <cmath>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "geometry/detail/CorrectlyRounded.h"

namespace {

double libmSin(double x) { return std::sin(x); }
double libmCos(double x) { return std::cos(x); }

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
