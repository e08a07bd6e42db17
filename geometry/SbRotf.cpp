#include "geometry/SbRotf.h"

// v + 2·(w·(q×v) + q×(q×v)): two cross products instead of a matrix.
void SbRotf::rotateVector(const SbVec3f& src, SbVec3f& dst) const noexcept
{
    const SbVec3f axis(quaternion[0], quaternion[1], quaternion[2]);
    const SbVec3f a = axis.cross(src);
    const SbVec3f b = axis.cross(a);
    SbVec3f turn = quaternion[3] * a;
    turn += b;
    turn *= 2;
    dst = src + turn;
}
