/*
 * Rotates a vector through a matrix rebuilt on each call.
 */
#include "geometry/SbRotd.h"

void SbRotd::rotateVector(const SbVec3d& src, SbVec3d& dst) const noexcept
{
    SbMat44d m;
    m.setRotate(*this);
    // For the stored quaternion (0, 0, 0, 2), dividing by weight 4 cancels the diagonal 4s.
    m.transformPoint(src, dst);
}
