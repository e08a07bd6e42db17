// Whole arrays of points through one matrix: the array call next to a loop of
// single-vector calls, for 1,000 points (in cache) and 1,000,000 points (in
// memory). Times are per array; items per second counts points.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/detail/BatchTransform.h"

namespace {

template <class Vec3>
std::vector<Vec3> points(std::size_t n)
{
    using T = typename Vec3::value_type;
    std::mt19937 rng(12);
    std::vector<Vec3> out(n);
    for (Vec3& v : out) v.set(bench::randomValue<T>(rng), bench::randomValue<T>(rng), bench::randomValue<T>(rng));
    return out;
}

// An affine matrix (w = 1, the usual case of meshes and point clouds), or
// one with a perspective column, where every point pays three divisions.
template <class Mat44>
Mat44 matrix(bool projective)
{
    Mat44 m = bench::affineMatrices<Mat44>(13)[0];
    if (projective) {
        m[0][3] = static_cast<typename Mat44::value_type>(0.25);
        m[2][3] = static_cast<typename Mat44::value_type>(-0.5);
        m[3][3] = 40;
    }
    return m;
}

template <class Mat44>
void batchCall(benchmark::State& state, std::size_t n, bool projective)
{
    using Vec3 = typename Mat44::Vec3;
    const Mat44 m = matrix<Mat44>(projective);
    const auto src = points<Vec3>(n);
    std::vector<Vec3> dst(n);
    for (auto _ : state) {
        m.transformPoint(src.data(), dst.data(), n);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

template <class Mat44>
void singleCalls(benchmark::State& state, std::size_t n, bool projective)
{
    using Vec3 = typename Mat44::Vec3;
    const Mat44 m = matrix<Mat44>(projective);
    const auto src = points<Vec3>(n);
    std::vector<Vec3> dst(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) m.transformPoint(src[i], dst[i]);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

// The same array call on one forced kernel, to show what each instruction
// set gives (the rows above take the widest the CPU runs).
template <class Mat44>
void batchCallOn(benchmark::State& state, std::size_t n, geometry::detail::BatchPath path)
{
    if (!geometry::detail::setBatchPath(path)) {
        state.SkipWithError("this CPU does not run that kernel");
        return;
    }
    batchCall<Mat44>(state, n, false);
    geometry::detail::resetBatchPath();
}

const bool registered = [] {
    using geometry::detail::BatchPath;
    struct Size {
        const char* name;
        std::size_t n;
    };
    for (const Size size : {Size{"1k", 1000}, Size{"1M", 1000000}}) {
        const std::string prefix = std::string("xform_batch_") + size.name;
        benchmark::RegisterBenchmark((prefix + "/f/ours").c_str(), batchCall<SbMat44f>, size.n, false);
        benchmark::RegisterBenchmark((prefix + "/d/ours").c_str(), batchCall<SbMat44d>, size.n, false);
        benchmark::RegisterBenchmark((prefix + "/f/ours_single_calls").c_str(), singleCalls<SbMat44f>, size.n, false);
        benchmark::RegisterBenchmark((prefix + "/d/ours_single_calls").c_str(), singleCalls<SbMat44d>, size.n, false);
        benchmark::RegisterBenchmark((prefix + "/f/ours_projective").c_str(), batchCall<SbMat44f>, size.n, true);
        benchmark::RegisterBenchmark((prefix + "/d/ours_projective").c_str(), batchCall<SbMat44d>, size.n, true);
        for (BatchPath path : {BatchPath::portable, BatchPath::sse2, BatchPath::avx2, BatchPath::avx512}) {
            const std::string kernel = std::string("/ours_") + geometry::detail::batchPathName(path);
            benchmark::RegisterBenchmark((prefix + "/f" + kernel).c_str(), batchCallOn<SbMat44f>, size.n, path);
            benchmark::RegisterBenchmark((prefix + "/d" + kernel).c_str(), batchCallOn<SbMat44d>, size.n, path);
        }
    }
    return true;
}();

} // namespace
