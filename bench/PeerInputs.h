// Inputs shared by every library in the side-by-side benchmark, as plain
// arrays of float or double, so that this library and each peer read the same
// numbers from the same pools. Nothing here depends on any of the libraries.
//
// Row names are "<op>/<precision>/<library>": op as in the list below,
// precision "f" or "d", library "ours", "glm", "eigen" or "imath".
//
//   mat_mul        product of two affine matrices (affine() pools 0 and 1)
//   inv_general    inverse of a projective matrix (general(), all 16 random)
//   inv_affine     inverse of an affine matrix (affine() pool 0)
//   xform_point    point through a projective matrix, divided by w
//   xform_dir      direction through the upper-left 3x3 block
//   quat_mul_norm  product of two rotations, then normalised
//   quat_to_mat    rotation to 4x4 matrix
//   mat_to_quat    rotation matrix to rotation
//   slerp          interpolation between two rotations, t = i / inputCount
//   axis_angle     rotation from an unnormalised axis and an angle
//   decompose      polar decomposition of an affine matrix (scales 0.5 to 2)
//   det3           determinant of the upper-left 3x3 block
//   xform_batch_1k, xform_batch_1M
//                  batchPoints<T>(n) through batchMatrix<T>(), one pass
//                  over all n points per iteration (n = 1000, 1000000),
//                  into a separate output array
//
// Each 16-element matrix is row-major in this library's convention (row
// vectors, translation in the bottom row). Copied as it is into a
// column-major peer matrix it becomes the transpose, which is the same
// transformation in that peer's column-vector convention. Quaternions are
// (x, y, z, w).
#ifndef GEOMETRY_BENCH_PEER_INPUTS_H
#define GEOMETRY_BENCH_PEER_INPUTS_H

#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"

namespace bench {
namespace peer {

template <class T>
using Mat = std::array<T, 16>;
template <class T>
using V3 = std::array<T, 3>;
template <class T>
using Quat = std::array<T, 4>;

inline double uniform(std::mt19937& rng, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// A unit quaternion about a random axis by a random angle, in double.
inline std::array<double, 4> randomQuat(std::mt19937& rng)
{
    double a[3];
    double n2 = 0;
    do {
        n2 = 0;
        for (double& c : a) {
            c = uniform(rng, -1, 1);
            n2 += c * c;
        }
    } while (n2 < 1e-4);
    const double n = std::sqrt(n2);
    const double h = uniform(rng, -3.14159, 3.14159) / 2;
    const double s = std::sin(h) / n;
    return {a[0] * s, a[1] * s, a[2] * s, std::cos(h)};
}

// The rotation matrix of a unit quaternion, row-vector convention, in double.
inline std::array<double, 9> rotationOf(const std::array<double, 4>& q)
{
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    return {1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),
            2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),
            2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y)};
}

template <class T>
struct Pools {
    std::array<Mat<T>, inputCount> general[2];
    std::array<Mat<T>, inputCount> affine[2];
    std::array<Mat<T>, inputCount> rotationMatrix;
    std::array<Mat<T>, inputCount> skewed;
    std::array<Quat<T>, inputCount> quat[2];
    std::array<V3<T>, inputCount> point;
    std::array<V3<T>, inputCount> axis;
    std::array<T, inputCount> angle;
    std::array<T, inputCount> t;

    Pools()
    {
        std::mt19937 rng(2024);
        for (auto& pool : general)
            for (auto& m : pool)
                for (T& e : m) e = static_cast<T>(uniform(rng, -10, 10));
        for (auto& pool : affine) {
            for (auto& m : pool) {
                for (T& e : m) e = static_cast<T>(uniform(rng, -10, 10));
                m[3] = m[7] = m[11] = 0;
                m[15] = 1;
            }
        }
        for (auto& pool : quat)
            for (auto& q : pool) {
                const auto d = randomQuat(rng);
                for (int k = 0; k < 4; ++k) q[k] = static_cast<T>(d[k]);
            }
        for (std::size_t i = 0; i < inputCount; ++i) {
            const auto r = rotationOf(randomQuat(rng));
            Mat<T>& m = rotationMatrix[i];
            for (int r0 = 0; r0 < 3; ++r0) {
                for (int c = 0; c < 3; ++c) m[4 * r0 + c] = static_cast<T>(r[3 * r0 + c]);
                m[4 * r0 + 3] = 0;
                m[12 + r0] = 0;
            }
            m[15] = 1;
        }
        // R1 · diag(s) · R2 with s in [0.5, 2], plus a translation.
        for (auto& m : skewed) {
            const auto r1 = rotationOf(randomQuat(rng));
            const auto r2 = rotationOf(randomQuat(rng));
            const double s[3] = {uniform(rng, 0.5, 2), uniform(rng, 0.5, 2), uniform(rng, 0.5, 2)};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    double sum = 0;
                    for (int k = 0; k < 3; ++k) sum += r1[3 * i + k] * s[k] * r2[3 * k + j];
                    m[4 * i + j] = static_cast<T>(sum);
                }
                m[4 * i + 3] = 0;
                m[12 + i] = static_cast<T>(uniform(rng, -10, 10));
            }
            m[15] = 1;
        }
        for (auto& p : point)
            for (T& c : p) c = static_cast<T>(uniform(rng, -10, 10));
        for (auto& p : axis)
            for (T& c : p) c = static_cast<T>(uniform(rng, -10, 10));
        for (T& a : angle) a = static_cast<T>(uniform(rng, -10, 10));
        for (std::size_t i = 0; i < inputCount; ++i) t[i] = static_cast<T>(i) / static_cast<T>(inputCount);
    }
};

/// The pools of one precision, built once.
template <class T>
const Pools<T>& pools()
{
    static const Pools<T> p;
    return p;
}

/// The n points of the batch rows: components in [-10, 10), fixed seed.
template <class T>
std::vector<V3<T>> batchPoints(std::size_t n)
{
    std::mt19937 rng(77);
    std::vector<V3<T>> out(n);
    for (auto& p : out)
        for (T& c : p) c = static_cast<T>(uniform(rng, -10, 10));
    return out;
}

/// The matrix of the batch rows: the first projective matrix of the pools.
template <class T>
Mat<T> batchMatrix()
{
    return pools<T>().general[0][0];
}

/// The point counts of the batch rows and their name suffixes.
inline const std::array<std::pair<std::size_t, const char*>, 2>& batchSizes()
{
    static const std::array<std::pair<std::size_t, const char*>, 2> sizes{
        {{1000, "xform_batch_1k"}, {1000000, "xform_batch_1M"}}};
    return sizes;
}

template <class T>
constexpr const char* precisionName()
{
    return sizeof(T) == sizeof(float) ? "f" : "d";
}

/// Registers fn as the row "<op>/<precision of T>/<library>".
template <class T, class Fn>
void add(const char* op, const char* library, Fn fn)
{
    const std::string name = std::string(op) + "/" + precisionName<T>() + "/" + library;
    benchmark::RegisterBenchmark(name.c_str(), fn);
}

} // namespace peer
} // namespace bench

#endif
