// Inversion: the affine adjugate path and general Gauss-Jordan elimination.
#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

template <class Mat44>
void inverseAffine(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(7);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
}

template <class Mat44>
void inverseGeneral(benchmark::State& state)
{
    const auto a = bench::generalMatrices<Mat44>(8);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
}

template <class Mat44>
void det4(benchmark::State& state)
{
    const auto a = bench::generalMatrices<Mat44>(8);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].det4()); });
}

BENCHMARK_TEMPLATE(inverseAffine, SbMat44f);
BENCHMARK_TEMPLATE(inverseAffine, SbMat44d);
BENCHMARK_TEMPLATE(inverseGeneral, SbMat44f);
BENCHMARK_TEMPLATE(inverseGeneral, SbMat44d);
BENCHMARK_TEMPLATE(det4, SbMat44f);
BENCHMARK_TEMPLATE(det4, SbMat44d);

} // namespace
