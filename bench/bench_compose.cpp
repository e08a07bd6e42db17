// Building a transform from its parts and taking it apart again; the second
// runs the iterative polar and spectral decompositions.
#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"

namespace {

// Times composeTransform and decomposeTransform of one matrix class on pools filled before the
// timed loop. bench::cycle hands each iteration the next index, and DoNotOptimize keeps the
// results alive. The four composing pools use different seeds, since equal ones would make
// translation equal scale and both rotations the same.
template <class Mat44>
void composeTransform(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    using Rot = typename Mat44::Rot;
    const auto t = bench::vectors<Vec3>(11);
    const auto r = bench::rotations<Rot>(12);
    const auto s = bench::vectors<Vec3>(13);
    const auto so = bench::rotations<Rot>(14);
    Mat44 m;
    bench::cycle(state, [&](std::size_t i) {
        m.composeTransform(t[i], r[i], s[i], so[i]);
        benchmark::DoNotOptimize(m);
    });
}

template <class Mat44>
void decomposeTransform(benchmark::State& state)
{
    using Vec3 = typename Mat44::Vec3;
    using Rot = typename Mat44::Rot;
    // Column 3 is exactly (0, 0, 0, 1) here. The outputs below are reused across iterations, so
    // their construction is not timed.
    const auto m = bench::affineMatrices<Mat44>(15);
    Vec3 t;
    Rot r;
    Vec3 s;
    Rot so;
    bench::cycle(state, [&](std::size_t i) {
        m[i].decomposeTransform(t, r, s, so);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(so);
    });
}

BENCHMARK_TEMPLATE(composeTransform, SbMat44f);
BENCHMARK_TEMPLATE(composeTransform, SbMat44d);
BENCHMARK_TEMPLATE(decomposeTransform, SbMat44f);
BENCHMARK_TEMPLATE(decomposeTransform, SbMat44d);

} // namespace
