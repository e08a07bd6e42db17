// Quaternion rotations written once for both precisions. SbRotf and SbRotd
// derive from RotBase<T, Self> and add only the two operations whose method
// differs between them: getMatrix and rotateVector.
//
// The quaternion is held as (x, y, z, w), scalar part last: the rotation by
// angle a (radians) about the unit axis n is (n·sin(a/2), cos(a/2)). With the
// library's row vectors, a positive angle turns counter-clockwise seen from
// the positive end of the axis, and a * b applies a first.
#ifndef GEOMETRY_DETAIL_ROTBASE_H
#define GEOMETRY_DETAIL_ROTBASE_H

#include <cstdio>

#include "geometry/Export.h"
#include "geometry/detail/Family.h"
#include "geometry/detail/Identity.h"
#include "geometry/detail/Precision.h"
#include "geometry/detail/RotKernels.h"
#include "geometry/detail/RoundedOps.h"

namespace geometry {
namespace detail {

/// Rotation operations shared by SbRotf and SbRotd (element type T).
template <class T, class Self>
class GEOMETRY_EXPORT RotBase {
public:
    using value_type = T;
    using Vec3 = typename Family<T>::Vec3;
    using Vec4 = typename Family<T>::Vec4;
    using Mat44 = typename Family<T>::Mat44;

    /// The identity rotation (0, 0, 0, 1), stored as is.
    constexpr RotBase() noexcept : quaternion(0, 0, 0, 1) {}
    /// As set(v): v holds x, y, z, w; the quaternion is normalised. Taken by
    /// reference, so that a literal 0 cannot pass for a null pointer.
    explicit RotBase(const T (&v)[4]) noexcept { set(v); }
    /// As set(x, y, z, w): the quaternion is normalised.
    RotBase(T x, T y, T z, T w) noexcept { set(x, y, z, w); }
    /// As setAxisAngle(axis, radians).
    RotBase(const Vec3& axis, T radians) noexcept { setAxisAngle(axis, radians); }
    /// As setMatrix(m).
    explicit RotBase(const Mat44& m) noexcept { setMatrix(m); }
    /// As setFromTo(from, to): the shortest arc taking from onto to.
    RotBase(const Vec3& from, const Vec3& to) noexcept { setFromTo(from, to); }

    // ---- storage and quaternion algebra -------------------------------------

    /// The four components x, y, z, w.
    constexpr const T* get() const noexcept { return quaternion.getValue(); }
    /// Copies the components out.
    constexpr void get(T& x, T& y, T& z, T& w) const noexcept
    {
        x = quaternion[0];
        y = quaternion[1];
        z = quaternion[2];
        w = quaternion[3];
    }

    /// Stores (x, y, z, w) and normalises it with the four-vector normalize:
    /// a zero (or NaN-length) quaternion is left as given.
    Self& set(T x, T y, T z, T w) noexcept
    {
        rotkernels::unitQuaternion(x, y, z, w, &quaternion[0], Vec4::divideSignature);
        return self();
    }
    /// As set(v[0], v[1], v[2], v[3]).
    Self& set(const T v[4]) noexcept { return set(v[0], v[1], v[2], v[3]); }

    /// Replaces the quaternion by its conjugate divided by its length: the
    /// inverse rotation, of unit length for any non-zero quaternion. The zero
    /// quaternion gives NaN components.
    Self& invert() noexcept
    {
        const T r = narrow<T>(Wide(1) / quaternion.length());
        quaternion.set(narrow<T>(-Wide(quaternion[0]) * r), narrow<T>(-Wide(quaternion[1]) * r),
                       narrow<T>(-Wide(quaternion[2]) * r), narrow<T>(Wide(quaternion[3]) * r));
        return self();
    }
    /// The value invert() would give; this is unchanged.
    Self inverse() const noexcept
    {
        Self r(self());
        return r.invert();
    }

    /// This becomes "first this, then q": the Hamilton product q·this,
    /// normalised.
    Self& operator*=(const Self& q) noexcept
    {
        // The kernel reads all eight components before it stores: q may be
        // this rotation.
        rotkernels::product(&quaternion[0], &q.quaternion[0], &quaternion[0], Vec4::divideSignature);
        return self();
    }

    /// Multiplies the four components by s without normalising: for s > 0
    /// the rotation is the same, only the stored length changes.
    Self& operator*=(T s) noexcept
    {
        quaternion *= s;
        return self();
    }

    /// The rotation that applies a first, then b.
    friend Self operator*(const Self& a, const Self& b) noexcept
    {
        // The kernel reads both factors where they are: a copy of a for it to
        // read back would put a store and its forwarding in front of the
        // product.
        Self r{Unset{}};
        rotkernels::product(&a.quaternion[0], &b.quaternion[0], &r.quaternion[0], Vec4::divideSignature);
        return r;
    }

    /// Exact comparison of the four components: +0 equals -0, NaN equals
    /// nothing, and q differs from -q although both are the same rotation.
    friend bool operator==(const Self& a, const Self& b) noexcept { return a.quaternion == b.quaternion; }
    /// The negation of operator==.
    friend bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

    /// True when the squared distance between the two quaternions is at most
    /// tolerance (a squared distance, not squared again). q and -q are far
    /// apart; NaN gives false.
    bool equals(const Self& r, T tolerance) const noexcept { return quaternion.equals(r.quaternion, tolerance); }

    /// The identity rotation (0, 0, 0, 1).
    static Self identity() noexcept { return Self(0, 0, 0, 1); }

    /// Writes the quaternion as "x y z w" and a line end, with enough digits
    /// to read the exact values back (the four-vector's print).
    void print(std::FILE* fp) const { quaternion.print(fp); }

    // ---- axis-angle and matrix conversion -----------------------------------

    /// The rotation by radians about axis (normalised on a copy; any non-zero
    /// length will do). Not normalised as a whole: a zero axis stores
    /// (0, 0, 0, cos(radians/2)).
    Self& setAxisAngle(const Vec3& axis, T radians) noexcept;

    /// The axis and the angle in [0, 2π] of the stored quaternion: a negative
    /// w gives an angle above π rather than the opposite axis. Falls back to
    /// axis (0, 0, 1) and angle 0 when w is outside [-1, 1] or NaN, or when
    /// sin(angle/2) is exactly 0 (the identity). The zero quaternion has
    /// w = 0, so it gives angle π about the zero axis (0, 0, 0).
    void getAxisAngle(Vec3& axis, T& radians) const noexcept;

    /// The quaternion of the rotation in the upper-left 3x3 block of m, with
    /// w > 0 when the trace is positive, otherwise with the component of the
    /// largest diagonal element (the lower index on ties) positive. A
    /// uniform scale of the whole matrix, [3][3] included, is undone; the
    /// bottom row and last column are otherwise ignored. Not normalised.
    Self& setMatrix(const Mat44& m) noexcept
    {
        rotkernels::fromMatrix(m.get(), &quaternion[0]);
        // A homogeneous matrix scaled as a whole by N carries N at [3][3] and N
        // in the block, so the kernel's square root picked up a factor sqrt(N).
        if (!isOne(m[3][3])) self() *= narrow<T>(Wide(1) / rootOf(m[3][3]));
        return self();
    }

    // ---- shortest arc, interpolation, angle scaling -------------------------

    /// The shortest-arc rotation taking the direction from onto the direction
    /// to (neither needs unit length). Equal directions give the identity;
    /// opposite ones a half turn about from × (1, 0, 0) normalised, or, when
    /// from lies along x, about from × (0, 1, 0). A zero from gives the zero
    /// quaternion; a zero to (with from non-zero) a half turn as for opposite
    /// directions.
    Self& setFromTo(const Vec3& from, const Vec3& to) noexcept;

    /// Spherical interpolation from rot0 (t = 0) to rot1 (t = 1) along the
    /// shorter arc, so at t = 1 the result may be -rot1. Nearly equal
    /// quaternions are interpolated linearly. t is not clamped: outside
    /// [0, 1] it extrapolates. The result is normalised (two zero
    /// quaternions give zero).
    static Self slerp(const Self& rot0, const Self& rot1, T t) noexcept;

    /// Multiplies the rotation angle by factor about the same axis, starting
    /// from getAxisAngle's angle in [0, 2π]. Not normalised beyond what
    /// setAxisAngle gives.
    void scaleAngle(T factor) noexcept;

    /// The stored quaternion (x, y, z, w). Unit length is not enforced: see
    /// each operation for whether it normalises.
    Vec4 quaternion;

private:
    // For a result the kernel writes whole: the quaternion's components are
    // left unset rather than stored twice (an out-of-line kernel may read
    // what it is given, so the compiler keeps a store of the identity).
    struct Unset {};
    explicit RotBase(Unset) noexcept {}

    Self& self() noexcept { return static_cast<Self&>(*this); }
    const Self& self() const noexcept { return static_cast<const Self&>(*this); }
};

} // namespace detail
} // namespace geometry

#endif
