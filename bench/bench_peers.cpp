// This library's rows of the side-by-side benchmark: every "<op>/<f|d>/ours"
// row, on the inputs of PeerInputs.h (which lists the operations and how the
// batch rows are shared). The peers' rows live in bench/peers/, compiled with
// the compiler's default flags rather than this library's; bench/compare.py
// runs them all and prints the ratios.
#include <cstring>

#include "PeerInputs.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"

namespace {

using bench::cycle;
using bench::inputCount;
using bench::peer::pools;

// Converts the plain-array pools into this library's matrix, vector and rotation types and
// registers one benchmark per operation and precision. Types<T> maps float or double to the
// matching classes, so the converters and registerRows are written once for both. Registration
// happens while namespace-scope objects are initialised: registerRows reads pools<T>(), which is
// built on first use, converts the entries a row needs and stores them in that row's callable. By
// the time a row runs, its inputs are ready and conversion stays outside the timed loop.
template <class T>
struct Types;
template <>
struct Types<float> {
    using Mat = SbMat44f;
    using Vec3 = SbVec3f;
    using Rot = SbRotf;
};
template <>
struct Types<double> {
    using Mat = SbMat44d;
    using Vec3 = SbVec3d;
    using Rot = SbRotd;
};

template <class T>
typename Types<T>::Mat toMat(const bench::peer::Mat<T>& a)
{
    typename Types<T>::Mat m;
    // The sixteen elements go over in their stored order, 64 bytes for float and 128 for double,
    // without transposing. This relies on get() pointing at sixteen contiguous T in row-major
    // order; a change of the matrix layout would need an element-wise copy here.
    std::memcpy(m.get(), a.data(), sizeof a);
    return m;
}

template <class T, class Pool>
std::array<typename Types<T>::Mat, inputCount> mats(const Pool& pool)
{
    std::array<typename Types<T>::Mat, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i] = toMat<T>(pool[i]);
    return out;
}

template <class T, class Pool>
std::array<typename Types<T>::Vec3, inputCount> vecs(const Pool& pool)
{
    std::array<typename Types<T>::Vec3, inputCount> out;
    for (std::size_t i = 0; i < inputCount; ++i) out[i].set(pool[i][0], pool[i][1], pool[i][2]);
    return out;
}

template <class T, class Pool>
std::array<typename Types<T>::Rot, inputCount> rots(const Pool& pool)
{
    std::array<typename Types<T>::Rot, inputCount> out;
    // The pool's order (x, y, z, w) is passed on as it stands; swapping components would still
    // compile but give other rotations than the peers use.
    for (std::size_t i = 0; i < inputCount; ++i) out[i].set(pool[i][0], pool[i][1], pool[i][2], pool[i][3]);
    return out;
}

template <class T>
void registerRows()
{
    using Mat = typename Types<T>::Mat;
    using Vec3 = typename Types<T>::Vec3;
    using Rot = typename Types<T>::Rot;
    const auto& p = pools<T>();
    const char* ours = "ours";

    // The init captures give the callable its own copies of the converted inputs, because it runs
    // after registerRows has returned and its locals are gone. The inner lambda can capture by
    // reference, as cycle finishes before the outer one returns.
    bench::peer::add<T>("mat_mul", ours, [a = mats<T>(p.affine[0]), b = mats<T>(p.affine[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
    });
    bench::peer::add<T>("inv_general", ours, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
    });
    bench::peer::add<T>("inv_affine", ours, [a = mats<T>(p.affine[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].inverse()); });
    });
    bench::peer::add<T>("xform_point", ours, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Vec3 out;
            a[i].transformPoint(v[i], out);
            benchmark::DoNotOptimize(out);
        });
    });
    bench::peer::add<T>("xform_dir", ours, [a = mats<T>(p.general[0]), v = vecs<T>(p.point)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Vec3 out;
            a[i].transformDirection(v[i], out);
            benchmark::DoNotOptimize(out);
        });
    });
    bench::peer::add<T>("quat_mul_norm", ours, [a = rots<T>(p.quat[0]), b = rots<T>(p.quat[1])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
    });
    bench::peer::add<T>("quat_to_mat", ours, [a = rots<T>(p.quat[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Mat m;
            a[i].getMatrix(m);
            benchmark::DoNotOptimize(m);
        });
    });
    bench::peer::add<T>("mat_to_quat", ours, [a = mats<T>(p.rotationMatrix)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Rot r;
            r.setMatrix(a[i]);
            benchmark::DoNotOptimize(r);
        });
    });
    // t[i] is i / 256, so the parameter runs from 0 to 0.99609375 and never reaches 1; i = 64, for
    // example, gives 0.25.
    bench::peer::add<T>("slerp", ours, [a = rots<T>(p.quat[0]), b = rots<T>(p.quat[1]), t = p.t](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(Rot::slerp(a[i], b[i], t[i])); });
    });
    bench::peer::add<T>("axis_angle", ours, [v = vecs<T>(p.axis), angle = p.angle](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Rot r;
            r.setAxisAngle(v[i], angle[i]);
            benchmark::DoNotOptimize(r);
        });
    });
    bench::peer::add<T>("decompose", ours, [a = mats<T>(p.skewed)](benchmark::State& s) {
        cycle(s, [&](std::size_t i) {
            Vec3 t;
            Vec3 scale;
            Rot r;
            Rot so;
            a[i].decomposeTransform(t, r, scale, so);
            benchmark::DoNotOptimize(t);
            benchmark::DoNotOptimize(r);
            benchmark::DoNotOptimize(scale);
            benchmark::DoNotOptimize(so);
        });
    });
    bench::peer::add<T>("det3", ours, [a = mats<T>(p.general[0])](benchmark::State& s) {
        cycle(s, [&](std::size_t i) { benchmark::DoNotOptimize(a[i].det3()); });
    });
}

// The constant exists for the side effect of its initialiser, which adds the rows before main
// starts. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    registerRows<float>();
    registerRows<double>();
    return true;
}();

} // namespace
