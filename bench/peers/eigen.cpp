// Eigen's rows of the side-by-side benchmark (inputs and names: PeerInputs.h).
// Column-major with column vectors: a pool matrix copied in as it is is the
// same transformation, and "a then b" is b * a.
#include <cstring>

#include "PeerInputs.h"

#include <Eigen/Dense>
#include <Eigen/Geometry>

namespace {

using bench::cycle;
using bench::inputCount;
using bench::peer::pools;

// Converts the shared input pools to Eigen types and registers one benchmark row per operation,
// for float and then double. The helper functions copy whole pools while the rows are being
// registered, and the lambdas keep the converted arrays as captures, so the timed loops touch
// Eigen types only. The batch rows differ: they build their points when they run, before timing
// starts. Registration is set off by the initialiser of a constant at the end.
template <class T>
using M4 = Eigen::Matrix<T, 4, 4>;
template <class T>
using M3 = Eigen::Matrix<T, 3, 3>;
template <class T>
using V3 = Eigen::Matrix<T, 3, 1>;
template <class T>
using Q = Eigen::Quaternion<T>;
template <class T>
using Affine = Eigen::Transform<T, 3, Eigen::Affine>;

// The byte count comes from the pool element, so each element must hold exactly sixteen values of
// type T in contiguous storage. A pool of doubles copied into float matrices would write past
// their end.
template <class T, class Pool>
std::array<M4<T>, inputCount> mats(const Pool& pool)
{
    std::array<M4<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) std::memcpy(out[i].data(), pool[i].data(), sizeof pool[i]);
    return out;
}

// Goes through mats and then assigns the full 4x4. Eigen's Affine mode takes the last row to be 0,
// 0, 0, 1, so only pools of affine matrices belong here.
template <class T, class Pool>
std::array<Affine<T>, inputCount> affines(const Pool& pool)
{
    const auto m = mats<T>(pool);
    std::array<Affine<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i].matrix() = m[i];
    return out;
}

template <class T, class Pool>
std::array<V3<T>, inputCount> vecs(const Pool& pool)
{
    std::array<V3<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = V3<T>(pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

// The pool stores x, y, z, w but Eigen's constructor takes w first, hence index 3 in front: the
// identity (0, 0, 0, 1) becomes Q(1, 0, 0, 0).
template <class T, class Pool>
std::array<Q<T>, inputCount> quats(const Pool& pool)
{
    std::array<Q<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = Q<T>(pool[i][3], pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

// Appends w = 1, multiplies, then divides by the resulting w, which a projective matrix can make
// different from 1: a product of (2, 4, 6, 2) gives the point (1, 2, 3).
template <class T>
V3<T> transformPoint(const M4<T>& m, const V3<T>& p)
{
    return (m * p.homogeneous()).hnormalized();
}

template <class T>
void registerRows()
{
    const auto& p = pools<T>();
    const char* lib = "eigen";

    bench::peer::add<T>("mat_mul", lib, [a = mats<T>(p.affine[0]), b = mats<T>(p.affine[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            // Eigen products are lazy expressions. Storing into a concrete M4 forces the
            // evaluation inside the timed call, which is why results here go into typed locals
            // rather than auto.
            M4<T> r = b[i] * a[i];
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("inv_general", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            M4<T> r = a[i].inverse();
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("inv_affine", lib, [a = affines<T>(p.affine[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            // The Affine hint lets Eigen invert the 3x3 part and derive the translation from it,
            // instead of doing a general 4x4 inverse.
            Affine<T> r = a[i].inverse(Eigen::Affine);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("xform_point", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            V3<T> r = transformPoint(a[i], v[i]);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("xform_dir", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            // Using only the 3x3 corner leaves out translation and the divide by w. The template
            // keyword is required because the type of a[i] depends on T.
            V3<T> r = a[i].template topLeftCorner<3, 3>() * v[i];
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("quat_mul_norm", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Q<T> r = (b[i] * a[i]).normalized();
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("quat_to_mat", lib, [a = quats<T>(p.quat[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            // toRotationMatrix yields a 3x3, so the identity supplies the last row and column of
            // the 4x4 result.
            M4<T> r = M4<T>::Identity();
            r.template topLeftCorner<3, 3>() = a[i].toRotationMatrix();
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("mat_to_quat", lib, [a = mats<T>(p.rotationMatrix)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Q<T> r(M3<T>(a[i].template topLeftCorner<3, 3>()));
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("slerp", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1]), t = p.t](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Q<T> r = a[i].slerp(t[i], b[i]);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("axis_angle", lib, [v = vecs<T>(p.axis), angle = p.angle](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            // AngleAxis expects a unit axis, so the normalisation is part of the timed work.
            Q<T> r(Eigen::AngleAxis<T>(angle[i], v[i].normalized()));
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("decompose", lib, [a = affines<T>(p.skewed)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            M3<T> rotation;
            M3<T> scaling;
            // Splits the linear part into a rotation times a symmetric scaling matrix, through an
            // SVD. The scaling is a full 3x3 because skew leaves off-diagonal terms in it.
            a[i].computeRotationScaling(&rotation, &scaling);
            V3<T> translation = a[i].translation();
            benchmark::DoNotOptimize(rotation);
            benchmark::DoNotOptimize(scaling);
            benchmark::DoNotOptimize(translation);
        });
    });
    bench::peer::add<T>("det3", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].template topLeftCorner<3, 3>().determinant()); });
    });
    for (const auto& size : bench::peer::batchSizes()) {
        // Copied out so that the lambda captures the count by value and does not depend on the
        // loop's reference.
        const std::size_t n = size.first;
        bench::peer::add<T>(size.second, lib, [n](benchmark::State& s) {
            M4<T> m;
            const auto bm = bench::peer::batchMatrix<T>();
            std::memcpy(m.data(), bm.data(), sizeof bm);
            const auto raw = bench::peer::batchPoints<T>(n);
            std::vector<V3<T>> src(n);
            std::vector<V3<T>> dst(n);
            for (std::size_t i = 0; i < n; ++i) src[i] = V3<T>(raw[i][0], raw[i][1], raw[i][2]);
            for (auto _ : s) {
                for (std::size_t i = 0; i < n; ++i) dst[i] = transformPoint(m, src[i]);
                // A compiler barrier after each pass over the batch, meant to keep the writes to
                // dst from being optimised away.
                benchmark::ClobberMemory();
            }
            // Counts points rather than passes, so rates compare across batch sizes: 1000
            // iterations over 64 points report 64000 items.
            s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * n));
        });
    }
}

// The initialiser runs registerRows during static initialisation, so nothing has to call this file
// explicitly. The bool exists only to carry that side effect.
[[maybe_unused]] const bool registered = [] {
    registerRows<float>();
    registerRows<double>();
    return true;
}();

} // namespace
