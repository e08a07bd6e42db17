// GLM's rows of the side-by-side benchmark (inputs and names: PeerInputs.h).
// Column-major with column vectors: a pool matrix copied in as it is is the
// same transformation, and "a then b" is b * a.
#include <cstring>

#include "PeerInputs.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

using bench::cycle;
using bench::inputCount;
using bench::peer::pools;

// Converts the shared pools to GLM types and registers a benchmark row per operation, for float
// and then double. Conversion happens at registration and the arrays travel in the lambda
// captures, which keeps it out of the timed loops. The batch rows instead prepare one matrix and n
// points at the start of their own run. A constant's initialiser at the end starts the
// registration.
template <class T>
using M4 = glm::mat<4, 4, T, glm::defaultp>;
template <class T>
using V3 = glm::vec<3, T, glm::defaultp>;
template <class T>
using V4 = glm::vec<4, T, glm::defaultp>;
template <class T>
using Q = glm::qua<T, glm::defaultp>;

// GLM stores its columns back to back, so the address of the first scalar can receive the whole
// matrix in one copy. Each pool element must be exactly sixteen values of type T, since its size
// sets the length of the copy.
template <class T, class Pool>
std::array<M4<T>, inputCount> mats(const Pool& pool)
{
    std::array<M4<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) std::memcpy(&out[i][0][0], pool[i].data(), sizeof pool[i]);
    return out;
}

template <class T, class Pool>
std::array<V3<T>, inputCount> vecs(const Pool& pool)
{
    std::array<V3<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = V3<T>(pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

// Reorders from the pool's x, y, z, w to the constructor's w, x, y, z. Passing the elements
// straight through would turn the identity (0, 0, 0, 1) into a half turn about z.
template <class T, class Pool>
std::array<Q<T>, inputCount> quats(const Pool& pool)
{
    std::array<Q<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = Q<T>(pool[i][3], pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

// The point gets w = 1 and the product is divided by its own w, as projective matrices need: (2,
// 4, 6, 2) becomes (1, 2, 3). For an affine matrix w stays 1 and the divide changes nothing.
template <class T>
V3<T> transformPoint(const M4<T>& m, const V3<T>& p)
{
    const V4<T> h = m * V4<T>(p, T(1));
    return V3<T>(h) / h.w;
}

template <class T>
void registerRows()
{
    const auto& p = pools<T>();
    const char* lib = "glm";

    bench::peer::add<T>("mat_mul", lib, [a = mats<T>(p.affine[0]), b = mats<T>(p.affine[1])](benchmark::State& s) {
        // GLM's operators return finished values by default, so the product can go straight to
        // DoNotOptimize without a typed local.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(b[i] * a[i]); });
    });
    bench::peer::add<T>("inv_general", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::inverse(a[i])); });
    });
    bench::peer::add<T>("inv_affine", lib, [a = mats<T>(p.affine[0])](benchmark::State& s) {
        // affineInverse relies on the last row being 0, 0, 0, 1, so this row must draw on the
        // affine pool and not the general one.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::affineInverse(a[i])); });
    });
    bench::peer::add<T>("xform_point", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(transformPoint(a[i], v[i])); });
    });
    bench::peer::add<T>("xform_dir", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        // Converting to a 3x3 keeps the upper-left corner, which drops the translation. That
        // conversion is timed along with the product.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::mat<3, 3, T>(a[i]) * v[i]); });
    });
    bench::peer::add<T>("quat_mul_norm", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::normalize(b[i] * a[i])); });
    });
    bench::peer::add<T>("quat_to_mat", lib, [a = quats<T>(p.quat[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::mat4_cast(a[i])); });
    });
    bench::peer::add<T>("mat_to_quat", lib, [a = mats<T>(p.rotationMatrix)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::quat_cast(a[i])); });
    });
    bench::peer::add<T>("slerp", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1]), t = p.t](benchmark::State& s) {
        // glm::slerp flips the sign of one end when the dot product is negative, so it follows the
        // shorter arc.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::slerp(a[i], b[i], t[i])); });
    });
    bench::peer::add<T>("axis_angle", lib, [v = vecs<T>(p.axis), angle = p.angle](benchmark::State& s) {
        // angleAxis does not normalise its axis, so that is done here, inside the timed call.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::angleAxis(angle[i], glm::normalize(v[i]))); });
    });
    bench::peer::add<T>("det3", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(glm::determinant(glm::mat<3, 3, T>(a[i]))); });
    });
    for (const auto& size : bench::peer::batchSizes()) {
        const std::size_t n = size.first;
        bench::peer::add<T>(size.second, lib, [n](benchmark::State& s) {
            // Everything up to the range-for over s is setup: the benchmark timer starts when that
            // loop begins.
            M4<T> m;
            const auto bm = bench::peer::batchMatrix<T>();
            std::memcpy(&m[0][0], bm.data(), sizeof bm);
            const auto raw = bench::peer::batchPoints<T>(n);
            std::vector<V3<T>> src(n);
            std::vector<V3<T>> dst(n);
            for (std::size_t i = 0; i < n; ++i) src[i] = V3<T>(raw[i][0], raw[i][1], raw[i][2]);
            for (auto _ : s) {
                for (std::size_t i = 0; i < n; ++i) dst[i] = transformPoint(m, src[i]);
                // Acts as a compiler barrier between passes, so that the repeated writes to dst
                // are not treated as redundant.
                benchmark::ClobberMemory();
            }
            // Each iteration transforms n points, so the total is iterations times n and the
            // reported rate is per point.
            s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * n));
        });
    }
}

// Evaluated during static initialisation for its side effect of registering both precisions. The
// unnamed namespace keeps the name from clashing with the same constant in the other peer files.
[[maybe_unused]] const bool registered = [] {
    registerRows<float>();
    registerRows<double>();
    return true;
}();

} // namespace
