// Rotations: interpolation for animation, and the conversions to and from
// matrices that composing and decomposing transforms go through.
#include "BenchSupport.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"

namespace {

// Times three rotation operations in float and double. Each template prepares its pools first,
// then hands bench::cycle a lambda that does one operation on the inputs at index i and gives the
// result to DoNotOptimize, so the work cannot be dropped.
template <class Rot>
void slerp(benchmark::State& state)
{
    using T = typename Rot::value_type;
    const auto a = bench::rotations<Rot>(9);
    const auto b = bench::rotations<Rot>(10);
    bench::cycle(state, [&](std::size_t i) {
        // The cast comes before the division, so an index halfway through the pool gives 0.5;
        // integer division would truncate it to 0.
        const T t = static_cast<T>(i) / bench::inputCount;
        benchmark::DoNotOptimize(Rot::slerp(a[i], b[i], t));
    });
}

template <class Rot>
void multiply(benchmark::State& state)
{
    const auto a = bench::rotations<Rot>(9);
    const auto b = bench::rotations<Rot>(10);
    bench::cycle(state, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
}

template <class Rot>
void toMatrixAndBack(benchmark::State& state)
{
    using Mat44 = typename Rot::Mat44;
    const auto a = bench::rotations<Rot>(9);
    Mat44 m;
    bench::cycle(state, [&](std::size_t i) {
        a[i].getMatrix(m);
        // Building the rotation from m makes the getMatrix result needed as well.
        benchmark::DoNotOptimize(Rot(m));
    });
}

BENCHMARK_TEMPLATE(slerp, SbRotf);
BENCHMARK_TEMPLATE(slerp, SbRotd);
BENCHMARK_TEMPLATE(multiply, SbRotf);
BENCHMARK_TEMPLATE(multiply, SbRotd);
BENCHMARK_TEMPLATE(toMatrixAndBack, SbRotf);
BENCHMARK_TEMPLATE(toMatrixAndBack, SbRotd);

} // namespace
