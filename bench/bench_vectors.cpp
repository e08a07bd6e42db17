// Vector operations that every transform and intersection is built from.
#include "BenchSupport.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"

namespace {

// Times three vector operations in float and double. Pools are filled before the loop starts, and
// each lambda call handles one index and hands its result to DoNotOptimize.
template <class Vec3>
void dot(benchmark::State& state)
{
    const auto a = bench::vectors<Vec3>(1);
    const auto b = bench::vectors<Vec3>(2);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].dot(b[i])); });
}

template <class Vec3>
void cross(benchmark::State& state)
{
    const auto a = bench::vectors<Vec3>(1);
    const auto b = bench::vectors<Vec3>(2);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].cross(b[i])); });
}

template <class Vec3>
void normalize(benchmark::State& state)
{
    const auto a = bench::vectors<Vec3>(1);
    bench::cycle(state, [&](std::size_t i) {
        // normalize() changes the vector in place, so it works on a copy; the pool is const and
        // keeps its original lengths for later passes.
        Vec3 v = a[i];
        benchmark::DoNotOptimize(v.normalize());
        benchmark::DoNotOptimize(v);
    });
}

BENCHMARK_TEMPLATE(dot, SbVec3f);
BENCHMARK_TEMPLATE(dot, SbVec3d);
BENCHMARK_TEMPLATE(cross, SbVec3f);
BENCHMARK_TEMPLATE(cross, SbVec3d);
BENCHMARK_TEMPLATE(normalize, SbVec3f);
BENCHMARK_TEMPLATE(normalize, SbVec3d);

} // namespace
