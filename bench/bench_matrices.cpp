// Matrix products: the operation behind composing every transform.
#include <benchmark/benchmark.h>

#include "BenchInputs.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

template <class Mat44>
void multiply(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(3);
    const auto b = bench::affineMatrices<Mat44>(4);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i] * b[i]);
        i = (i + 1) % bench::inputCount;
    }
}

// The identity shortcut: a product with the identity copies the other factor.
template <class Mat44>
void multiplyByIdentity(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(3);
    const Mat44 id = Mat44::identity();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i] * id);
        i = (i + 1) % bench::inputCount;
    }
}

template <class Mat44>
void transpose(benchmark::State& state)
{
    const auto a = bench::affineMatrices<Mat44>(3);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i].transpose());
        i = (i + 1) % bench::inputCount;
    }
}

BENCHMARK_TEMPLATE(multiply, SbMat44f);
BENCHMARK_TEMPLATE(multiply, SbMat44d);
BENCHMARK_TEMPLATE(multiplyByIdentity, SbMat44f);
BENCHMARK_TEMPLATE(multiplyByIdentity, SbMat44d);
BENCHMARK_TEMPLATE(transpose, SbMat44f);
BENCHMARK_TEMPLATE(transpose, SbMat44d);

} // namespace
