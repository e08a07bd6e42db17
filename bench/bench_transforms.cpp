// Moving points and directions through a matrix: the inner loop of every
// renderer and collision query.
#include <benchmark/benchmark.h>

#include "BenchInputs.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

template <class Mat44>
void transformPoint(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    const auto m = bench::affineMatrices<Mat44>(5);
    const auto p = bench::vectors<Vec3>(6);
    std::size_t i = 0;
    Vec3 out;
    for (auto _ : state) {
        m[i].transformPoint(p[i], out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) % bench::inputCount;
    }
}

template <class Mat44>
void transformDirection(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    const auto m = bench::affineMatrices<Mat44>(5);
    const auto p = bench::vectors<Vec3>(6);
    std::size_t i = 0;
    Vec3 out;
    for (auto _ : state) {
        m[i].transformDirection(p[i], out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) % bench::inputCount;
    }
}

BENCHMARK_TEMPLATE(transformPoint, SbMat44f);
BENCHMARK_TEMPLATE(transformPoint, SbMat44d);
BENCHMARK_TEMPLATE(transformDirection, SbMat44f);
BENCHMARK_TEMPLATE(transformDirection, SbMat44d);

} // namespace
