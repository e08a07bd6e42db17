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
class GEOMETRY_EXPORT SbPlane3d : public geometry::detail::Plane3Base<double, SbPlane3d> {
public:
    using Plane3Base::Plane3Base;

    /// Signed distance of point from the plane, point · normal - distance,
    /// positive on the side the normal points to.
    double distanceTo(const SbVec3d& point) const noexcept;
};

#endif
