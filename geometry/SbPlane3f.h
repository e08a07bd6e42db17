#ifndef GEOMETRY_SBPLANE3F_H
#define GEOMETRY_SBPLANE3F_H

#include "geometry/Export.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbVec3f.h"
#include "geometry/detail/Plane3Base.h"

/// An oriented plane with a float unit normal and a float signed distance
/// from the origin: the points p with normal · p = distance, the normal
/// pointing into the positive half-space. Every operation evaluates in double
/// precision and rounds each stored value to float once. The default
/// constructor leaves normal and distance unset.
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbPlane3f();                                   // normal and distance unset
/// SbPlane3f(const SbVec3f& p0, const SbVec3f& p1, const SbVec3f& p2); // through three points, counter-clockwise
/// SbPlane3f(const SbVec3f& normal, float distance); // normal · p = distance, normal normalised
/// SbPlane3f(const SbVec3f& normal, const SbVec3f& point); // through point
/// const SbVec3f& normal() const;
/// float originDistance() const;
/// float distanceTo(const SbVec3f& point) const;  // signed; declared below
/// bool isInHalfSpace(const SbVec3f& point) const; // on the plane or the normal's side
/// void offset(float d);                          // moves along the normal
/// bool intersect(const SbLine3f& line, SbVec3f& point) const; // false when parallel
/// bool intersect(const SbPlane3f& plane2, SbLine3f& line) const; // false when parallel
/// void transform(const SbMat44f& matrix);
/// bool operator==(const SbPlane3f& a, const SbPlane3f& b); // exact; also !=
/// void print(FILE* fp) const;                    // "normal: x y z distance: d\n"; also os << p
/// @endcode
class GEOMETRY_EXPORT SbPlane3f : public geometry::detail::Plane3Base<float, SbPlane3f> {
public:
    using Plane3Base::Plane3Base;

    /// Signed distance of point from the plane, positive on the side the
    /// normal points to. The dot product is taken on the values widened to
    /// double and rounded to float before the distance is subtracted in
    /// single precision, so the result can differ from a single rounding of
    /// point · normal - distance.
    float distanceTo(const SbVec3f& point) const noexcept;
};

#endif
