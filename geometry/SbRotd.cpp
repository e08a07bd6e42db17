#include "geometry/SbRotd.h"

// The homogeneous form needs no square root and no test: the length of the
// quaternion rides along as the weight at [3][3].
void SbRotd::getMatrix(SbMat44d& m) const noexcept
{
    const double x = quaternion[0], y = quaternion[1], z = quaternion[2], w = quaternion[3];
    m[0][0] = w * w + x * x - y * y - z * z;
    m[0][1] = 2 * x * y + 2 * w * z;
    m[0][2] = 2 * x * z - 2 * w * y;
    m[1][0] = 2 * x * y - 2 * w * z;
    m[1][1] = w * w - x * x + y * y - z * z;
    m[1][2] = 2 * y * z + 2 * w * x;
    m[2][0] = 2 * x * z + 2 * w * y;
    m[2][1] = 2 * y * z - 2 * w * x;
    m[2][2] = w * w - x * x - y * y + z * z;
    m[0][3] = m[1][3] = m[2][3] = 0;
    m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = w * w + x * x + y * y + z * z;
}

void SbRotd::rotateVector(const SbVec3d& src, SbVec3d& dst) const noexcept
{
    SbMat44d m;
    m.setRotate(*this);
    m.transformPoint(src, dst);
}
