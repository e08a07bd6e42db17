// Infinite lines written once for both precisions. SbLine3f and SbLine3d
// derive from Line3Base<T, Self>; each supplies its parallelism tolerance.
#ifndef GEOMETRY_DETAIL_LINE3BASE_H
#define GEOMETRY_DETAIL_LINE3BASE_H

#include <cstdio>

#include "geometry/detail/Family.h"
#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

/// Line operations shared by SbLine3f and SbLine3d (element type T).
template <class T, class Self>
class Line3Base {
public:
    using value_type = T;
    using Vec3 = typename Family<T>::Vec3;

    /// Leaves position and direction unset.
    Line3Base() noexcept = default;

    /// The line through p0 and p1, as setPoints(p0, p1).
    Line3Base(const Vec3& p0, const Vec3& p1) noexcept { setPoints(p0, p1); }

    /// The line through point along direction: position point, direction
    /// scaled to unit length as normalize() scales it (a zero direction stays
    /// zero). Unlike the two-point form, point + direction is never formed,
    /// so the direction keeps its accuracy far from the origin.
    static Self fromPointDirection(const Vec3& point, const Vec3& direction) noexcept
    {
        Self line;
        Line3Base& base = line;
        base.pos = point;
        base.dir = direction.normalized();
        return line;
    }

    /// Position p0 and direction p1 − p0 scaled to unit length (multiplied by
    /// the reciprocal of its length). Equal points give the zero direction.
    void setPoints(const Vec3& p0, const Vec3& p1) noexcept
    {
        // Computed before pos is written, so p0 or p1 may alias this line.
        Vec3 d = p1 - p0;
        d.normalize();
        pos = p0;
        dir = d;
    }

    /// A point on the line: the first point it was built from.
    const Vec3& position() const noexcept { return pos; }
    /// The unit direction, or (0, 0, 0) for a line built from equal points.
    const Vec3& direction() const noexcept { return dir; }

    /// The point of this line nearest to point. A zero direction gives the
    /// position.
    Vec3 closestPoint(const Vec3& point) const noexcept
    {
        const T s = (point - pos).dot(dir);
        return pos + dir * s;
    }

    /// The mutually nearest points of this line and line2: ptOnThis on this
    /// line, and ptOnLine2, its projection on line2. Returns false, leaving
    /// both outputs untouched, when the unit directions have a dot product
    /// beyond ±(1 − tolerance) (parallel or nearly parallel lines).
    bool closestPoints(const Self& line2, Vec3& ptOnThis, Vec3& ptOnLine2) const noexcept
    {
        const Vec3& p1 = pos;
        const Vec3& d1 = dir;
        const Vec3& d2 = line2.dir;
        const Vec3 u = line2.pos - p1;
        const T c = d1.dot(d2);
        const Wide limit = 1 - Wide(Self::parallelTolerance);
        if (c < -limit || c > limit) return false;
        const T t = narrow<T>((Wide(u.dot(d1)) - Wide(u.dot(d2)) * c) / (1 - Wide(c) * c));
        // Written to a local first: ptOnThis may be one of the lines' members.
        const Vec3 onThis = p1 + d1 * t;
        const Vec3 onLine2 = line2.closestPoint(onThis);
        ptOnThis = onThis;
        ptOnLine2 = onLine2;
        return true;
    }

    /// Writes "position: x y z direction: x y z" and a line end, with enough
    /// digits to read the exact values back.
    void print(std::FILE* fp) const
    {
        const int n = Family<T>::exactDigits;
        std::fprintf(fp, "position: %.*g %.*g %.*g direction: %.*g %.*g %.*g\n", n, Wide(pos[0]), n, Wide(pos[1]), n,
                     Wide(pos[2]), n, Wide(dir[0]), n, Wide(dir[1]), n, Wide(dir[2]));
    }

private:
    Vec3 pos;
    Vec3 dir;
};

} // namespace detail
} // namespace geometry

#endif
