// Imath's rows of the side-by-side benchmark (inputs and names: PeerInputs.h).
// Row-major with row vectors, as this library: a pool matrix is used as it is.
#include <cstring>

#include "PeerInputs.h"

#include <ImathMatrix.h>
#include <ImathMatrixAlgo.h>
#include <ImathQuat.h>
#include <ImathVec.h>

namespace {

using bench::cycle;
using bench::inputCount;
using bench::peer::pools;

// Converts the shared pools to Imath types and registers a benchmark row per operation, for float
// and then double. The converted arrays are captured by the lambdas at registration, so timed code
// works on Imath types alone. Batch rows take only a count and build their matrix and points when
// they run, ahead of the timed loop. The constant at the end triggers registration through its
// initialiser.
template <class T>
using M4 = Imath::Matrix44<T>;
template <class T>
using M3 = Imath::Matrix33<T>;
template <class T>
using V3 = Imath::Vec3<T>;
template <class T>
using Q = Imath::Quat<T>;

// Matrix44 holds a plain 4x4 array, so one copy from the first scalar fills it without a
// transpose. The length comes from the pool element, which must be sixteen values of type T.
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

// Imath's constructor takes the real part first and the pool keeps it last, so index 3 leads: (0,
// 0, 0, 1) becomes Q(1, 0, 0, 0), the identity.
template <class T, class Pool>
std::array<Q<T>, inputCount> quats(const Pool& pool)
{
    std::array<Q<T>, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = Q<T>(pool[i][3], pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

template <class T>
void registerRows()
{
    const auto& p = pools<T>();
    const char* lib = "imath";

    bench::peer::add<T>("mat_mul", lib, [a = mats<T>(p.affine[0]), b = mats<T>(p.affine[1])](benchmark::State& s) {
        // With row vectors the matrix applied first stands on the left, so a then b is a * b, the
        // reverse of the column-vector libraries.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
    });
    // inverse() takes Gauss-Jordan for a projective matrix, the adjugate for
    // an affine one.
    bench::peer::add<T>("inv_general", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
    });
    bench::peer::add<T>("inv_affine", lib, [a = mats<T>(p.affine[0])](benchmark::State& s) {
        // The call is the same as for general matrices; the choice of method is made at run time
        // from the last column, so that test is part of the timing.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
    });
    bench::peer::add<T>("xform_point", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            V3<T> r;
            // multVecMatrix treats the point as having w = 1 and divides by the resulting w, so no
            // separate helper is needed for projective matrices.
            a[i].multVecMatrix(v[i], r);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("xform_dir", lib, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            V3<T> r;
            // multDirMatrix uses only the upper 3x3, with no translation and no divide.
            a[i].multDirMatrix(v[i], r);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("quat_mul_norm", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize((a[i] * b[i]).normalized()); });
    });
    bench::peer::add<T>("quat_to_mat", lib, [a = quats<T>(p.quat[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].toMatrix44()); });
    });
    bench::peer::add<T>("mat_to_quat", lib, [a = mats<T>(p.rotationMatrix)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(Imath::extractQuat(a[i])); });
    });
    bench::peer::add<T>("slerp", lib, [a = quats<T>(p.quat[0]), b = quats<T>(p.quat[1]), t = p.t](benchmark::State& s) {
        // Plain slerp in Imath does not pick the nearer of q and -q. This variant negates one end
        // when the dot product is negative, which matches the short path taken by Eigen's and
        // GLM's slerp.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(Imath::slerpShortestArc(a[i], b[i], t[i])); });
    });
    bench::peer::add<T>("axis_angle", lib, [v = vecs<T>(p.axis), angle = p.angle](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Q<T> r;
            // setAxisAngle normalises the axis itself, so the raw pool vector is passed in.
            r.setAxisAngle(v[i], angle[i]);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("det3", lib, [a = mats<T>(p.general[0])](benchmark::State& s) {
        // The arguments name rows 0, 1, 2 and columns 0, 1, 2, so this minor is the determinant of
        // the upper-left 3x3, read in place without copying out a smaller matrix.
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].fastMinor(0, 1, 2, 0, 1, 2)); });
    });
    for (const auto& size : bench::peer::batchSizes()) {
        const std::size_t n = size.first;
        bench::peer::add<T>(size.second, lib, [n](benchmark::State& s) {
            // The matrix copy, the point conversion and both allocations happen before the loop
            // over s, where timing starts.
            M4<T> m;
            const auto bm = bench::peer::batchMatrix<T>();
            std::memcpy(&m[0][0], bm.data(), sizeof bm);
            const auto raw = bench::peer::batchPoints<T>(n);
            std::vector<V3<T>> src(n);
            std::vector<V3<T>> dst(n);
            for (std::size_t i = 0; i < n; ++i) src[i] = V3<T>(raw[i][0], raw[i][1], raw[i][2]);
            for (auto _ : s) {
                for (std::size_t i = 0; i < n; ++i) m.multVecMatrix(src[i], dst[i]);
                // Compiler barrier that keeps one pass's writes to dst from being merged with the
                // next.
                benchmark::ClobberMemory();
            }
            // Reports points instead of passes: 10 iterations over 100 points count as 1000 items.
            s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * n));
        });
    }
}

// Static initialisation runs the lambda once, registering the float rows before the double ones.
// The value is never read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    registerRows<float>();
    registerRows<double>();
    return true;
}();

} // namespace
