#include "geometry/decomposition/Affine.h"

#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/decomposition/Jacobi.h"
#include "geometry/detail/Precision.h"

#include <cmath>
#include <utility>

namespace geometry {
namespace decomposition {

using detail::narrow;
using detail::Wide;

namespace {

// √½ as the single-precision value nearest to it, in both kernels, on
// purpose: the double kernel uses 0.70710677 widened (0.7071067690849304),
// not the double nearest to √½, so that both precisions rank the candidate
// rotations alike; the normalising constructor makes the rotations built
// from it unit length. Replacing it by the double √½ changes results.
constexpr float sqrtHalf = 0.70710677f;

template <class T>
void exchange(T (&factors)[4], int i, int j) noexcept
{
    factors[3] = factors[i];
    factors[i] = factors[j];
    factors[j] = factors[3];
}

} // namespace

template <class T>
const StretchRotations<T>& stretchRotations() noexcept
{
    using Rot = typename detail::Family<T>::Rot;
    const T h = sqrtHalf;
    // A function-local static is initialised exactly once even when several
    // threads arrive here first at the same time (the library must not be
    // built with -fno-threadsafe-statics); afterwards it is only read.
    static const StretchRotations<T> rotations = {
        Rot(0, h, 0, h),         Rot(h, 0, 0, h),           Rot(0, 0, 0, 1),          Rot(1, 0, 0, 0),
        Rot(0.5, 0.5, 0.5, 0.5), Rot(0.5, 0.5, -0.5, -0.5), Rot(0.5, 0.5, 0.5, -0.5), Rot(-0.5, 0.5, -0.5, -0.5),
    };
    return rotations;
}

template <class T>
void cycleAxes(T (&factors)[4], int flag) noexcept
{
    if (flag) {
        factors[3] = factors[0];
        factors[0] = factors[1];
        factors[1] = factors[2];
        factors[2] = factors[3];
    } else {
        factors[3] = factors[2];
        factors[2] = factors[1];
        factors[1] = factors[0];
        factors[0] = factors[3];
    }
}

template <class T>
typename detail::Family<T>::Rot canonicalizeStretch(typename detail::Family<T>::Rot q,
                                                    typename detail::Family<T>::Vec4& k) noexcept
{
    using Rot = typename detail::Family<T>::Rot;
    const StretchRotations<T>& c = stretchRotations<T>();
    Rot p;
    // Slot 3 is scratch for exchanges.
    T factors[4] = {k[0], k[1], k[2], 0};

    // Exact comparisons: NaN is never equal, so NaN factors count as
    // distinct.
    int distinct; // 0, 1, 2: the one axis whose factor differs; 3: all differ
    if (factors[0] == factors[1]) {
        if (factors[0] == factors[2]) return q.inverse(); // any rotation fits: undo q
        distinct = 2;
    } else if (factors[0] == factors[2]) {
        distinct = 1;
    } else if (factors[1] == factors[2]) {
        distinct = 0;
    } else {
        distinct = 3;
    }

    if (distinct < 3) {
        // Two equal factors: the stretch is free to turn about the distinct
        // axis. Bring that axis to z, choose the signed permutation that
        // moves q's z axis least, then the twist about z that cancels the
        // rest.
        Rot qtoz;
        if (distinct == 0) {
            qtoz = c.xToZ;
            q = qtoz * q;
            exchange(factors, 0, 2);
        } else if (distinct == 1) {
            qtoz = c.yToZ;
            q = qtoz * q;
            exchange(factors, 1, 2);
        } else {
            qtoz = c.identity;
        }
        q.invert();
        const T x = q.get()[0];
        const T y = q.get()[1];
        const T z = q.get()[2];
        const T w = q.get()[3];
        double mag[3] = {Wide(z) * z + Wide(w) * w - 0.5, Wide(x) * z - Wide(y) * w, Wide(y) * z + Wide(x) * w};
        bool neg[3];
        for (int i = 0; i < 3; ++i) {
            neg[i] = mag[i] < 0;
            if (neg[i]) mag[i] = -mag[i];
        }
        // Strict tests: ties go to the higher index.
        int best;
        if (mag[0] > mag[1]) {
            best = mag[0] > mag[2] ? 0 : 2;
        } else {
            best = mag[1] > mag[2] ? 1 : 2;
        }
        if (best == 0) {
            p = neg[0] ? c.halfTurnX : c.identity;
        } else if (best == 1) {
            p = neg[1] ? c.zToMinusX : c.zToX;
            cycleAxes(factors, 0);
        } else {
            p = neg[2] ? c.zToMinusY : c.zToY;
            cycleAxes(factors, 1);
        }
        const Rot qp = p * q;
        // Held in the element type: t and the two quotients are rounded in
        // the single-precision kernel.
        const T t = narrow<T>(std::sqrt(mag[best] + 0.5));
        const Rot twist(0, 0, narrow<T>(-Wide(qp.get()[2]) / t), narrow<T>(Wide(qp.get()[3]) / t));
        p = twist * p;
        p = p.inverse() * qtoz;
    } else {
        // All factors distinct: the best of the 24 rotations that map axes
        // onto axes (one component ±1, two ±√½ or four ±½), by dot product
        // with q. absQ holds |q| component by component; the three dots are
        // those of the best candidate of each shape.
        T absQ[4];
        T pa[4] = {0, 0, 0, 0};
        bool neg[4];
        int parity = 0;
        for (int i = 0; i < 4; ++i) {
            absQ[i] = q.get()[i];
            neg[i] = absQ[i] < 0;
            if (neg[i]) absQ[i] = -absQ[i];
            parity ^= int(neg[i]);
        }
        int second = absQ[0] > absQ[1] ? 0 : 1;
        int first = absQ[2] > absQ[3] ? 2 : 3;
        if (absQ[second] > absQ[first]) {
            if (absQ[second ^ 1] > absQ[first]) {
                first = second;
                second ^= 1;
            } else {
                std::swap(first, second);
            }
        } else if (absQ[first ^ 1] > absQ[second]) {
            second = first ^ 1;
        }
        const double fourHalvesDot = (Wide(absQ[0]) + absQ[1] + absQ[2] + absQ[3]) * 0.5;
        const double twoRootHalvesDot = (Wide(absQ[first]) + absQ[second]) * Wide(sqrtHalf);
        const double oneUnitDot = absQ[first];
        // Strict comparisons: on ties fewer non-zero components win.
        if (fourHalvesDot > twoRootHalvesDot && fourHalvesDot > oneUnitDot) {
            for (int i = 0; i < 4; ++i) pa[i] = neg[i] ? T(-0.5) : T(0.5);
            cycleAxes(factors, parity);
        } else if (fourHalvesDot > twoRootHalvesDot) {
            pa[first] = neg[first] ? T(-1) : T(1);
        } else if (twoRootHalvesDot > oneUnitDot) {
            pa[first] = neg[first] ? -T(sqrtHalf) : T(sqrtHalf);
            pa[second] = neg[second] ? -T(sqrtHalf) : T(sqrtHalf);
            if (second > first) std::swap(first, second);
            if (first == 3) {
                first = nextAxis[second];
                second = 3 - first - second;
            }
            exchange(factors, first, second);
        } else {
            pa[first] = neg[first] ? T(-1) : T(1);
        }
        p = Rot(-pa[0], -pa[1], -pa[2], pa[3]);
    }
    for (int i = 0; i < 3; ++i) k[i] = factors[i];
    return p;
}

template <class T>
void decomposeAffine(const WorkMatrix<T>& a, AffineDecomposition<T>& parts) noexcept
{
    using Mat44 = typename detail::Family<T>::Mat44;
    using Rot = typename detail::Family<T>::Rot;
    using Vec4 = typename detail::Family<T>::Vec4;
    parts.translation = Vec4(a[0][3], a[1][3], a[2][3], 0);
    WorkMatrix<T> q;
    WorkMatrix<T> s;
    const T d = polarDecompose(a, q, s);
    // Strict: a singular (0) or NaN determinant keeps the factor as it is.
    if (d < 0) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) q[i][j] = -q[i][j];
        }
        parts.determinantSign = -1;
    } else {
        parts.determinantSign = 1;
    }
    // The kernel's matrices are column-vector ones; the rotations take
    // row-vector matrices, hence the transposes.
    parts.rotation = Rot(Mat44(q).transpose());
    WorkMatrix<T> u;
    parts.stretchFactors = spectralDecompose(s, u);
    parts.stretchRotation = Rot(Mat44(u).transpose());
    const Rot p = canonicalizeStretch<T>(parts.stretchRotation, parts.stretchFactors);
    parts.stretchRotation = p * parts.stretchRotation;
}

#define GEOMETRY_INSTANTIATE_AFFINE(T)                                                                                 \
    template const StretchRotations<T>& stretchRotations<T>() noexcept;                                                \
    template void cycleAxes<T>(T(&)[4], int) noexcept;                                                                 \
    template detail::Family<T>::Rot canonicalizeStretch<T>(detail::Family<T>::Rot, detail::Family<T>::Vec4&) noexcept; \
    template void decomposeAffine<T>(const WorkMatrix<T>&, AffineDecomposition<T>&) noexcept;

GEOMETRY_INSTANTIATE_AFFINE(float)
GEOMETRY_INSTANTIATE_AFFINE(double)

#undef GEOMETRY_INSTANTIATE_AFFINE

} // namespace decomposition
} // namespace geometry
