// Oriented plane operations written once for both precisions. SbPlane3f and
// SbPlane3d derive from Plane3Base<T, Self>; the derived class adds only
// distanceTo, whose rounding differs between them.
//
// A plane is the set of points p with normal · p = distance; the normal
// points into the positive half-space.
#ifndef GEOMETRY_DETAIL_PLANE3BASE_H
#define GEOMETRY_DETAIL_PLANE3BASE_H

#include <cstdio>

#include "geometry/Export.h"
#include "geometry/detail/Family.h"
#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

/// Plane operations shared by SbPlane3f and SbPlane3d (element type T).
template <class T, class Self>
class GEOMETRY_EXPORT Plane3Base {
public:
    using value_type = T;
    using Vec3 = typename Family<T>::Vec3;
    using Line3 = typename Family<T>::Line3;
    using Mat44 = typename Family<T>::Mat44;

    /// Leaves normal and distance unset.
    Plane3Base() noexcept = default;

    /// The plane through three points, oriented so that p0, p1, p2 run
    /// counter-clockwise seen from the positive side: normal is
    /// (p1 - p0) × (p2 - p0) normalized, distance is normal · p0. Collinear or
    /// coincident (finite) points give the zero normal and distance 0.
    Plane3Base(const Vec3& p0, const Vec3& p1, const Vec3& p2) noexcept : normalVec((p1 - p0).cross(p2 - p0))
    {
        normalVec.normalize();
        dist = normalVec.dot(p0);
    }

    /// The plane normal · p = distance, with normal normalized and distance
    /// kept as given: normal (0, 0, 2) with distance 3 is the plane z = 3. A
    /// zero normal stays zero.
    Plane3Base(const Vec3& normal, T distance) noexcept : normalVec(normal), dist(distance) { normalVec.normalize(); }

    /// The plane with the given normal (normalized) through point. A zero
    /// normal stays zero and gives distance 0 (NaN for an infinite point).
    Plane3Base(const Vec3& normal, const Vec3& point) noexcept : normalVec(normal)
    {
        normalVec.normalize();
        dist = normalVec.dot(point);
    }

    /// Moves the plane by d along its normal.
    constexpr void offset(T d) noexcept { dist = narrow<T>(Wide(dist) + d); }

    /// The point where line meets this plane. Returns false, leaving point
    /// untouched, only when the line's direction is exactly perpendicular to
    /// the normal (a parallel line, a zero direction or a zero normal); a
    /// nearly parallel line gives a far-away point.
    bool intersect(const Line3& line, Vec3& point) const noexcept
    {
        // Exactly zero only: no tolerance, and a NaN product is not caught.
        const T along = line.direction().dot(normalVec);
        if (along == 0) return false;
        const T t = narrow<T>((Wide(dist) - normalVec.dot(line.position())) / along);
        point = line.position() + t * line.direction();
        return true;
    }

    /// The line common to this plane and plane2, directed along
    /// this normal × plane2's normal. Returns false, leaving line untouched,
    /// for parallel, coincident or nearly parallel planes and for a zero
    /// normal (the largest squared component of the cross product is at most
    /// the element type's machine epsilon).
    bool intersect(const Self& plane2, Line3& line) const noexcept;

    /// Replaces this plane by its image under matrix (row vectors,
    /// (x, y, z, 1)·M): the normal is carried by the inverse transpose and
    /// renormalized, the point of the plane nearest the origin by the matrix.
    /// The matrix is not tested for invertibility; a zero normal stays zero
    /// and gets distance 0, or NaN where the matrix sends the plane's point
    /// to infinity.
    void transform(const Mat44& matrix) noexcept;

    /// True when point lies on the plane or on the side the normal points to;
    /// a NaN distance gives false.
    bool isInHalfSpace(const Vec3& point) const noexcept { return self().distanceTo(point) >= 0; }

    /// The unit normal (the zero vector for a degenerate plane).
    constexpr const Vec3& normal() const noexcept { return normalVec; }

    /// The signed distance of the plane from the origin along the normal.
    constexpr T originDistance() const noexcept { return dist; }

    /// Writes "normal: x y z distance: d" and a line end, with enough digits
    /// to read the exact values back.
    void print(std::FILE* fp) const
    {
        const int n = Family<T>::exactDigits;
        std::fprintf(fp, "normal: %.*g %.*g %.*g distance: %.*g\n", n, Wide(normalVec[0]), n, Wide(normalVec[1]), n,
                     Wide(normalVec[2]), n, Wide(dist));
    }

    /// Exact comparison: equal distances and component-wise equal normals
    /// (+0 equals -0, NaN equals nothing).
    friend constexpr bool operator==(const Self& a, const Self& b) noexcept
    {
        return a.dist == b.dist && a.normalVec == b.normalVec;
    }
    /// The negation of operator==.
    friend constexpr bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

protected:
    Vec3 normalVec;
    T dist;

private:
    const Self& self() const noexcept { return static_cast<const Self&>(*this); }
};

} // namespace detail
} // namespace geometry

#endif
