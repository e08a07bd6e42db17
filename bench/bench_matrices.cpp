// Matrix products: the operation behind composing every transform.
#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

// Times products of two affine matrices, products with the identity and transposes for both
// precisions, each over a pool built before the loop and read by index.
template <class Mat44>
void multiply(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(3);
    const auto b = bench::affineMatrices<Mat44>(4);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
}

// The identity shortcut: a product with the identity copies the other factor.
template <class Mat44>
void multiplyByIdentity(benchmark::State& state)
{
    // Seed 3 gives the same left factors as multiply, so a difference between the two rows comes
    // from the right factor alone.
    const auto a = bench::affineMatrices<Mat44>(3);
    const Mat44 id = Mat44::identity();
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * id); });
}

template <class Mat44>
void transpose(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(3);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].transpose()); });
}

BENCHMARK_TEMPLATE(multiply, SbMat44f);
BENCHMARK_TEMPLATE(multiply, SbMat44d);
BENCHMARK_TEMPLATE(multiplyByIdentity, SbMat44f);
BENCHMARK_TEMPLATE(multiplyByIdentity, SbMat44d);
BENCHMARK_TEMPLATE(transpose, SbMat44f);
BENCHMARK_TEMPLATE(transpose, SbMat44d);

} // namespace
