// The conversions, shortest arc and interpolation of RotBase, instantiated
// for SbRotf and SbRotd. Each expression is evaluated in double and rounded
// to T where it is stored; the one deliberate exception to "quantities are
// held in T" is marked where it occurs.
#include "geometry/detail/RotBase.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"

namespace geometry {
namespace detail {

template <class T, class Self>
Self& RotBase<T, Self>::setAxisAngle(const Vec3& axis, T radians) noexcept
{
    const T half = narrow<T>(Wide(radians) / 2);
    // One reduction for both: the same bits as sinOf(half) and cosOf(half),
    // back in the lanes of one register. The float class needs them only
    // rounded to float, which a shorter evaluation decides
    // (CorrectlyRounded.h).
    const auto sc = [half] {
        if constexpr (std::is_same<T, float>::value) {
            return crSinCosToFloatLanes(Wide(half));
        } else {
            return crSinCosPair(half);
        }
    }();
    // The axis is normalised after the call, so that no value has to be
    // saved around it; its root and division still overlap the call's tail.
    const rotkernels::UnitAxis<T> n(&axis[0], Vec3::divideSignature);
    n.toQuaternionFromLanes(sc.v, &quaternion[0]);
    return self();
}

template <class T, class Self>
void RotBase<T, Self>::getAxisAngle(Vec3& axis, T& radians) const noexcept
{
    const T w = quaternion[3];
    // Written so that a NaN w fails the range test too.
    if (w >= -1 && w <= 1) {
        const T angle = narrow<T>(2 * Wide(acosOf(w)));
        const T s = sinOf(narrow<T>(Wide(angle) / 2));
        if (s != 0) {
            axis.set(narrow<T>(Wide(quaternion[0]) / s), narrow<T>(Wide(quaternion[1]) / s),
                     narrow<T>(Wide(quaternion[2]) / s));
            radians = angle;
            return;
        }
    }
    axis.set(0, 0, 1);
    radians = 0;
}

template <class T, class Self>
Self& RotBase<T, Self>::setFromTo(const Vec3& from, const Vec3& to) noexcept
{
    Vec3 a(from);
    a.normalize();
    Vec3 b(to);
    b.normalize();
    const T d = a.dot(b);
    Vec3 axis = a.cross(b);
    if (axis.normalize() == 0) {
        if (d > 0) return set(0, 0, 0, 1);
        // Parallel but opposite (or one direction zero): any axis normal to
        // a will do; x is tried first, y when a lies along x.
        Vec3 t = a.cross(Vec3(1, 0, 0));
        if (t.normalize() == 0) {
            t = a.cross(Vec3(0, 1, 0));
            t.normalize();
        }
        return set(t[0], t[1], t[2], 0);
    }
    // sin and cos of half the angle between the directions. The sine is
    // built from values rounded to T at each step, while the cosine is
    // carried in double to a single rounding.
    axis *= sqrtOf(narrow<T>(Wide(absOf(narrow<T>(Wide(1) - d))) * 0.5));
    const T w = narrow<T>(std::sqrt(std::fabs(Wide(1) + d) * 0.5));
    return set(axis[0], axis[1], axis[2], w);
}

namespace {

/// x with its sign bit flipped where flip is true, without a branch: the
/// sign of the dot product is as random as the inputs, and a mispredicted
/// jump costs more than the exclusive or.
template <class T>
inline T negatedIf(T x, bool flip) noexcept
{
    using Bits = typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type;
    Bits b;
    std::memcpy(&b, &x, sizeof b);
    b ^= static_cast<Bits>(flip) << (8 * sizeof(T) - 1);
    std::memcpy(&x, &b, sizeof x);
    return x;
}

} // namespace

template <class T, class Self>
Self RotBase<T, Self>::slerp(const Self& rot0, const Self& rot1, T t) noexcept
{
    // Components are held in plain arrays rather than in a copied Vec4: the
    // copy went through the stack and its reload stalled on the store
    // (measured, the double class lost about a quarter of its time there).
    const Vec4& from = rot0.quaternion;
    const T c0 = from.dot(rot1.quaternion);
    // Negating a dot product's terms negates it exactly, so the shorter arc
    // needs only sign flips: c = |c0| and to = -rot1 where c0 < 0.
    const bool flip = c0 < 0;
    // |c0| by clearing the sign bit, which keeps the flag and its shift off
    // the path to acos. It differs from c0 negated where c0 < 0 only for
    // c0 = -0 and a negative NaN, and neither changes a result: 1 - (±0) and
    // acos(±0) are the same, and a NaN fails the test below either way.
    const T c = std::fabs(c0);
    T to[4];
    for (int i = 0; i < 4; ++i) to[i] = negatedIf(rot1.quaternion[i], flip);
    T w0 = narrow<T>(Wide(1) - t);
    T w1 = t;
    // The float epsilon in both precisions, on purpose: float and double
    // switch to the linear blend at the same angle (about 5e-4 radians), so
    // the twins agree on which formula they use. Epsilon<T> would change the
    // double results.
    if (Wide(1) - c > Epsilon<float>::value) {
        // θ = acos c, then the three sines side by side: the two weights'
        // do not wait for the test on the first (they are thrown away in the
        // rare case it fails). They are rounded differently on purpose:
        // sin θ and the second take their arguments as they are (θ is a T),
        // the third rounds its argument to T first (which changes nothing
        // for double).
        // Quotients of two T values: T's own divider gives the same bits.
        if constexpr (std::is_same<T, float>::value) {
            // The float class needs θ and the sines only rounded to float,
            // which a shorter evaluation decides (CorrectlyRounded.h).
            const T theta = crAcosToFloat(c);
            const Wide args[3] = {Wide(theta), (Wide(1) - t) * theta, Wide(narrow<T>(Wide(t) * theta))};
            // The lanes are read where they are used, so that the sines stay
            // in their register.
            const FloatTriple r = crSin3ToFloat(args[0], args[1], args[2]);
            if (r.v[0] > Epsilon<float>::value) {
                w0 = quotientOf(r.v[1], r.v[0]);
                w1 = quotientOf(r.v[2], r.v[0]);
            }
        } else {
            // acos and the sines in one call (CorrectlyRounded.h).
            T sines[3];
            crSlerpSines(c, t, sines);
            const T s = sines[0];
            if (s > Epsilon<float>::value) {
                w0 = quotientOf(sines[1], s);
                w1 = quotientOf(sines[2], s);
            }
        }
    }
    // w0·from + w1·to, normalised as set() does.
    T q[4];
    rotkernels::blendToUnit(w0, &from[0], w1, to, q, Vec4::divideSignature);
    Self r;
    r.quaternion.set(q[0], q[1], q[2], q[3]);
    return r;
}

template <class T, class Self>
void RotBase<T, Self>::scaleAngle(T factor) noexcept
{
    Vec3 axis;
    T angle;
    getAxisAngle(axis, angle);
    setAxisAngle(axis, narrow<T>(Wide(angle) * factor));
}

template class RotBase<float, SbRotf>;
template class RotBase<double, SbRotd>;

} // namespace detail
} // namespace geometry
