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

BENCHMARK_TEMPLATE(transform, SbMat44f, Point);
BENCHMARK_TEMPLATE(transform, SbMat44d, Point);
BENCHMARK_TEMPLATE(transform, SbMat44f, Direction);
BENCHMARK_TEMPLATE(transform, SbMat44d, Direction);

} // namespace
