/*
 * Converts other vector types to double components and solves for the point shared by three
 * planes.
 */
#include "geometry/SbVec3d.h"

#include "geometry/SbVec3f.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"
#include "geometry/detail/PointOfPlanes.h"

SbVec3d& SbVec3d::set(const SbVec3f& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int8& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int16& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int32& v) noexcept { return convertFrom(v); }

SbVec3d& SbVec3d::fromPlanes(const SbPlane3d& p0, const SbPlane3d& p1, const SbPlane3d& p2) noexcept
{
    double x[3];
    // The solver fills a local array, so this vector changes only once all three coordinates are
    // known.
    geometry::detail::pointOfPlanes<double>(p0, p1, p2, x);
    return set(x[0], x[1], x[2]);
}
