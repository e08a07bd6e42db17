#include "geometry/SbRotf.h"

#include "geometry/detail/Precision.h"

using geometry::detail::Epsilon;
using geometry::detail::narrow;
using geometry::detail::Wide;

// The single-precision matrix normalises first, so that a quaternion that
// drifted from unit length after many products still gives a rotation.
void SbRotf::getMatrix(SbMat44f& m) const noexcept
{
    float x = 0, y = 0, z = 0, w = 1;
    const float len = quaternion.length();
    if (Wide(len) > Epsilon<float>::value) {
        x = narrow<float>(Wide(quaternion[0]) / len);
        y = narrow<float>(Wide(quaternion[1]) / len);
        z = narrow<float>(Wide(quaternion[2]) / len);
        w = narrow<float>(Wide(quaternion[3]) / len);
    }
    m[0][0] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(z) * z));
    m[0][1] = narrow<float>(2 * (Wide(x) * y + Wide(z) * w));
    m[0][2] = narrow<float>(2 * (Wide(z) * x - Wide(y) * w));
    m[1][0] = narrow<float>(2 * (Wide(x) * y - Wide(z) * w));
    m[1][1] = narrow<float>(1 - 2 * (Wide(z) * z + Wide(x) * x));
    m[1][2] = narrow<float>(2 * (Wide(y) * z + Wide(x) * w));
    m[2][0] = narrow<float>(2 * (Wide(z) * x + Wide(y) * w));
    m[2][1] = narrow<float>(2 * (Wide(y) * z - Wide(x) * w));
    m[2][2] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(x) * x));
    m[0][3] = m[1][3] = m[2][3] = 0;
    m[3][0] = m[3][1] = m[3][2] = 0;
    m[3][3] = 1;
}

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
