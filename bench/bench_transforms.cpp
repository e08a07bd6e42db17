// Moving points and directions through a matrix: the inner loop of every
// renderer and collision query.
#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

// Times matrix-vector transforms in float and double. The Kind parameter of transform picks the
// matrix method at compile time through a static apply, so points and directions share one set of
// pools and one loop with no run-time dispatch.
struct Point {
    template <class Mat44, class Vec3>
    static void apply(const Mat44& m, const Vec3& src, Vec3& dst)
    {
        m.transformPoint(src, dst);
    }
};

struct Direction {
    template <class Mat44, class Vec3>
    static void apply(const Mat44& m, const Vec3& src, Vec3& dst)
    {
        m.transformDirection(src, dst);
    }
};

template <class Mat44, class Kind>
void transform(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    const auto m = bench::affineMatrices<Mat44>(5);
    const auto p = bench::vectors<Vec3>(6);
    Vec3 out;
    bench::cycle(state, [&](std::size_t i) {
        Kind::apply(m[i], p[i], out);
        // out is overwritten on each call, so it is consumed here before the next one.
        benchmark::DoNotOptimize(out);
    });
}

// Each result the next source, transformed in place: the loads of a step
// wait for the stores of the one before, so this shows the latency of the
// whole round trip through memory (and whether the stores are forwarded to
// the loads). The chain restarts at every pass over the inputs, before the
// values can grow without bound.
template <class Mat44, class Kind>
void transformChain(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    const auto m = bench::affineMatrices<Mat44>(5);
    const auto p = bench::vectors<Vec3>(6);
    Vec3 v = p[0];
    bench::cycle(state, [&](std::size_t i) {
        if (i == 0) v = p[0];
        Kind::apply(m[i], v, v);
        benchmark::DoNotOptimize(v);
    });
}

BENCHMARK_TEMPLATE(transform, SbMat44f, Point);
BENCHMARK_TEMPLATE(transform, SbMat44d, Point);
BENCHMARK_TEMPLATE(transform, SbMat44f, Direction);
BENCHMARK_TEMPLATE(transform, SbMat44d, Direction);
BENCHMARK_TEMPLATE(transformChain, SbMat44f, Point);
BENCHMARK_TEMPLATE(transformChain, SbMat44f, Direction);

} // namespace
