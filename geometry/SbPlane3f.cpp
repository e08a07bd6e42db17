#include "geometry/SbPlane3f.h"

#include "geometry/SbVec3d.h"

using geometry::detail::narrow;
using geometry::detail::Wide;

float SbPlane3f::distanceTo(const SbVec3f& point) const noexcept
{
    // Two roundings on purpose: the dot product is stored as a float first.
    const float s = narrow<float>(SbVec3d(point).dot(SbVec3d(normalVec)));
    return narrow<float>(Wide(s) - dist);
}
