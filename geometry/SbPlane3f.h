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
