/*
 * Evaluates the plane equation wholly in double, without narrowing the dot product first.
 */
#include "geometry/SbPlane3d.h"

double SbPlane3d::distanceTo(const SbVec3d& point) const noexcept { return point.dot(normalVec) - dist; }
