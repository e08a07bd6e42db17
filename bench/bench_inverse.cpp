// Inversion: the affine adjugate path and general Gauss-Jordan elimination.
#include <string>

#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/detail/Mat44InverseKernels.h"

namespace {

// Times inverse() on affine and on fully random matrices, and det4() on the latter, for both
// precisions. The plain rows use whichever kernel is selected at that moment, while the rows
// registered at start-up go through inverseOn, which selects a kernel, runs the same templates and
// then restores the choice. Forced and plain rows therefore work on identical inputs.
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

// One inverse after another, each taking the one before as its input: the
// time of a call from its input to its result, where the rows above let
// independent calls overlap. The inverse of the inverse is close to the
// matrix again, so the chain stays on the general path with moderate values.
template <class Mat44>
void inverseGeneralChain(benchmark::State& state)
{
    const auto a = bench::generalMatrices<Mat44>(8);
    Mat44 x = a[0];
    for (auto _ : state) {
        x = x.inverse();
        benchmark::DoNotOptimize(x);
    }
}

template <class Mat44>
void det4(benchmark::State& state)
{
    // Seed 8 again, so the determinant is taken of the same matrices that inverseGeneral inverts.
    const auto a = bench::generalMatrices<Mat44>(8);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].det4()); });
}

// The same inverses on one forced kernel, to show what each instruction set
// gives (the rows above take the widest the CPU runs).
template <class Mat44>
void inverseOn(benchmark::State& state, bool affine, geometry::detail::InversePath path)
{
    // A refused kernel ends the row as skipped before any timing, so no time is reported under the
    // wrong kernel's name.
    if (!geometry::detail::setInversePath(path)) {
        state.SkipWithError("this CPU does not run that kernel");
        return;
    }
    if (affine) {
        inverseAffine<Mat44>(state);
    } else {
        inverseGeneral<Mat44>(state);
    }
    // The selection outlives this function; without the reset, rows that run later would stay on
    // the forced kernel.
    geometry::detail::resetInversePath();
}

// Initialising this constant registers the rows before main starts.
const bool registered = [] {
    using geometry::detail::InversePath;
    for (const InversePath path : {InversePath::portable, InversePath::avx2, InversePath::avx512}) {
        const std::string kernel = std::string("/ours_") + geometry::detail::inversePathName(path);
        benchmark::RegisterBenchmark(("inv_general/f" + kernel).c_str(), inverseOn<SbMat44f>, false, path);
        benchmark::RegisterBenchmark(("inv_general/d" + kernel).c_str(), inverseOn<SbMat44d>, false, path);
        benchmark::RegisterBenchmark(("inv_affine/f" + kernel).c_str(), inverseOn<SbMat44f>, true, path);
        benchmark::RegisterBenchmark(("inv_affine/d" + kernel).c_str(), inverseOn<SbMat44d>, true, path);
    }
    return true;
}();

BENCHMARK_TEMPLATE(inverseAffine, SbMat44f);
BENCHMARK_TEMPLATE(inverseAffine, SbMat44d);
BENCHMARK_TEMPLATE(inverseGeneral, SbMat44f);
BENCHMARK_TEMPLATE(inverseGeneral, SbMat44d);
BENCHMARK_TEMPLATE(inverseGeneralChain, SbMat44f);
BENCHMARK_TEMPLATE(inverseGeneralChain, SbMat44d);
BENCHMARK_TEMPLATE(det4, SbMat44f);
BENCHMARK_TEMPLATE(det4, SbMat44d);

} // namespace
