// Inputs for the benchmarks: fixed-seed pseudo-random vectors and matrices,
// cycled through so that the compiler cannot fold a constant operand and the
// branch predictor does not see the same identity shortcut every time.
#ifndef GEOMETRY_BENCH_SUPPORT_H
#define GEOMETRY_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>

namespace bench {

constexpr std::size_t inputCount = 256;

template <class T>
T randomValue(std::mt19937& rng)
{
    return static_cast<T>(std::uniform_real_distribution<double>(-10.0, 10.0)(rng));
}

/// inputCount vectors with components in [-10, 10).
template <class Vec3>
std::array<Vec3, inputCount> vectors(unsigned seed)
{
    using T = typename Vec3::value_type;
    std::mt19937 rng(seed);
    std::array<Vec3, inputCount> out{};
    for (Vec3& v : out) v.set(randomValue<T>(rng), randomValue<T>(rng), randomValue<T>(rng));
    return out;
}

/// inputCount matrices with all sixteen elements random: inversion takes
/// the general path for these.
template <class Mat44>
std::array<Mat44, inputCount> generalMatrices(unsigned seed)
{
    using T = typename Mat44::value_type;
    std::mt19937 rng(seed);
    std::array<Mat44, inputCount> out{};
    for (Mat44& m : out)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) m[i][j] = randomValue<T>(rng);
    return out;
}

/// inputCount affine matrices: a random 3x3 block, a random bottom row and
/// column 3 equal to (0, 0, 0, 1).
template <class Mat44>
std::array<Mat44, inputCount> affineMatrices(unsigned seed)
{
    auto out = generalMatrices<Mat44>(seed);
    for (Mat44& m : out) {
        m[0][3] = m[1][3] = m[2][3] = 0;
        m[3][3] = 1;
    }
    return out;
}

/// inputCount rotations about random axes by random angles.
template <class Rot>
std::array<Rot, inputCount> rotations(unsigned seed)
{
    using T = typename Rot::value_type;
    using Vec3 = typename Rot::Vec3;
    std::mt19937 rng(seed);
    std::array<Rot, inputCount> out{};
    for (Rot& r : out) {
        const Vec3 axis(randomValue<T>(rng), randomValue<T>(rng), randomValue<T>(rng));
        r.setAxisAngle(axis, randomValue<T>(rng));
    }
    return out;
}

/// Runs op(i) once per benchmark iteration, i cycling through the inputs.
template <class Op>
void cycle(benchmark::State& state, Op op)
{
    std::size_t i = 0;
    for (auto _ : state) {
        op(i);
        i = (i + 1) % inputCount;
    }
}

} // namespace bench

#endif
