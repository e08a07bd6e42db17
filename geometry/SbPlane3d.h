#ifndef GEOMETRY_SBPLANE3D_H
#define GEOMETRY_SBPLANE3D_H

#include "geometry/Export.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbVec3d.h"
#include "geometry/detail/Plane3Base.h"

/// An oriented plane with a double unit normal and a double signed distance
/// from the origin: the points p with normal · p = distance, the normal
/// pointing into the positive half-space. The default constructor leaves
/// normal and distance unset.
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbPlane3d();                                   // normal and distance unset
/// SbPlane3d(const SbVec3d& p0, const SbVec3d& p1, const SbVec3d& p2); // through three points, counter-clockwise
/// SbPlane3d(const SbVec3d& normal, double distance); // normal · p = distance, normal normalised
/// SbPlane3d(const SbVec3d& normal, const SbVec3d& point); // through point
/// const SbVec3d& normal() const;
/// double originDistance() const;
/// double distanceTo(const SbVec3d& point) const; // signed; declared below
/// bool isInHalfSpace(const SbVec3d& point) const; // on the plane or the normal's side
/// void offset(double d);                         // moves along the normal
/// bool intersect(const SbLine3d& line, SbVec3d& point) const; // false when parallel
/// bool intersect(const SbPlane3d& plane2, SbLine3d& line) const; // false when parallel
/// void transform(const SbMat44d& matrix);
/// bool operator==(const SbPlane3d& a, const SbPlane3d& b); // exact; also !=
/// void print(FILE* fp) const;                    // "normal: x y z distance: d\n"; also os << p
/// @endcode
class GEOMETRY_EXPORT SbPlane3d : public geometry::detail::Plane3Base<double, SbPlane3d> {
public:
    using Plane3Base::Plane3Base;

    /// Signed distance of point from the plane, point · normal - distance,
    /// positive on the side the normal points to.
    double distanceTo(const SbVec3d& point) const noexcept;
};

#endif
