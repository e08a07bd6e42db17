// The library's correctly rounded acos against the C library's std::acos on
// the same arguments: independent calls (throughput) on [0, 1], [-1, 1],
// |x| <= 1/2 (one reduction only), near +-1 (1 - |x| spread over 2^-2 ...
// 2^-42, where acos behaves like a square root), and a chain in which each
// argument depends on the previous result (latency).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "geometry/detail/CorrectlyRounded.h"

namespace {

// More arguments than the shared input sets, so that the branch predictor
// cannot learn which of the two reductions each call takes.
constexpr std::size_t acosInputCount = 4096;

std::vector<double> uniformArguments(double lo, double hi)
{
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> dist(lo, hi);
    std::vector<double> out(acosInputCount);
    for (double& x : out) x = dist(rng);
    return out;
}

double libraryAcos(double x) { return geometry::detail::crAcos(x); }
double cLibraryAcos(double x) { return std::acos(x); }

// The float classes' acos: crAcos rounded to float, and std::acosf.
double libraryAcosToFloat(double x) { return geometry::detail::crAcosToFloat(x); }
double cLibraryAcosFloat(double x) { return std::acos(static_cast<float>(x)); }

/// +-(1 - e) with log2(e) uniform in [-42, -2] and either sign.
std::vector<double> argumentsNearOne()
{
    std::mt19937 rng(22);
    std::uniform_real_distribution<double> exponent(-42.0, -2.0);
    std::vector<double> out(acosInputCount);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double e = std::exp2(exponent(rng));
        out[i] = (rng() & 1) != 0 ? 1.0 - e : e - 1.0;
    }
    return out;
}

template <double (*F)(double)>
void throughputOver(benchmark::State& state, const std::vector<double>& args)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(args[i]));
        i = (i + 1) % acosInputCount;
    }
}

template <double (*F)(double)>
void throughput(benchmark::State& state, double lo, double hi)
{
    throughputOver<F>(state, uniformArguments(lo, hi));
}

// The next argument is the table entry offset by a zero that the compiler
// cannot see through: a multiple of the previous result times 0.
template <double (*F)(double)>
void latency(benchmark::State& state, double lo, double hi)
{
    const std::vector<double> args = uniformArguments(lo, hi);
    std::size_t i = 0;
    double r = 0.0;
    double zero = 0.0;
    benchmark::DoNotOptimize(zero);
    for (auto _ : state) {
        r = F(args[i] + r * zero);
        i = (i + 1) % acosInputCount;
    }
    benchmark::DoNotOptimize(r);
}

void acosLibraryZeroToOne(benchmark::State& s) { throughput<libraryAcos>(s, 0.0, 1.0); }
void acosCLibraryZeroToOne(benchmark::State& s) { throughput<cLibraryAcos>(s, 0.0, 1.0); }
void acosLibraryWhole(benchmark::State& s) { throughput<libraryAcos>(s, -1.0, 1.0); }
void acosCLibraryWhole(benchmark::State& s) { throughput<cLibraryAcos>(s, -1.0, 1.0); }
void acosLibraryCentral(benchmark::State& s) { throughput<libraryAcos>(s, -0.5, 0.5); }
void acosCLibraryCentral(benchmark::State& s) { throughput<cLibraryAcos>(s, -0.5, 0.5); }
void acosLibraryNearOne(benchmark::State& s) { throughputOver<libraryAcos>(s, argumentsNearOne()); }
void acosCLibraryNearOne(benchmark::State& s) { throughputOver<cLibraryAcos>(s, argumentsNearOne()); }
void acosLibraryLatency(benchmark::State& s) { latency<libraryAcos>(s, -1.0, 1.0); }
void acosToFloatLibraryZeroToOne(benchmark::State& s) { throughput<libraryAcosToFloat>(s, 0.0, 1.0); }
void acosFloatCLibraryZeroToOne(benchmark::State& s) { throughput<cLibraryAcosFloat>(s, 0.0, 1.0); }
void acosToFloatLibraryLatency(benchmark::State& s) { latency<libraryAcosToFloat>(s, -1.0, 1.0); }
void acosCLibraryLatency(benchmark::State& s) { latency<cLibraryAcos>(s, -1.0, 1.0); }

} // namespace

BENCHMARK(acosLibraryZeroToOne);
BENCHMARK(acosCLibraryZeroToOne);
BENCHMARK(acosLibraryWhole);
BENCHMARK(acosCLibraryWhole);
BENCHMARK(acosLibraryCentral);
BENCHMARK(acosCLibraryCentral);
BENCHMARK(acosLibraryNearOne);
BENCHMARK(acosCLibraryNearOne);
BENCHMARK(acosLibraryLatency);
BENCHMARK(acosCLibraryLatency);
BENCHMARK(acosToFloatLibraryZeroToOne);
BENCHMARK(acosFloatCLibraryZeroToOne);
BENCHMARK(acosToFloatLibraryLatency);
