/*
 * Converts other vector types to float components, where wide sources may round, and solves for
 * the point shared by three planes.
 */
#include "geometry/SbVec3f.h"

#include "geometry/SbVec3d.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"
#include "geometry/detail/PointOfPlanes.h"

SbVec3f& SbVec3f::set(const SbVec3d& v) noexcept { return convertFrom(v); }
SbVec3f& SbVec3f::set(const SbVec3int8& v) noexcept { return convertFrom(v); }
SbVec3f& SbVec3f::set(const SbVec3int16& v) noexcept { return convertFrom(v); }
// Float holds integers exactly only up to 2^24 in magnitude: 16777217 becomes 16777216.
SbVec3f& SbVec3f::set(const SbVec3int32& v) noexcept { return convertFrom(v); }

SbVec3f& SbVec3f::fromPlanes(const SbPlane3f& p0, const SbPlane3f& p1, const SbPlane3f& p2) noexcept
{
    // A float array means the coordinates are already rounded when set receives them.
    float x[3];
    geometry::detail::pointOfPlanes<float>(p0, p1, p2, x);
    return set(x[0], x[1], x[2]);
}
