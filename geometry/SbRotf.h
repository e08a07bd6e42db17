#ifndef GEOMETRY_SBROTF_H
#define GEOMETRY_SBROTF_H

#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/RotBase.h"

/// A rotation held as a float quaternion (x, y, z, w), scalar part last.
/// Every operation evaluates in double precision and rounds each stored
/// value to float once. a * b applies a first; positive angles (radians)
/// turn counter-clockwise seen from the positive end of the axis. The
/// default constructor gives the identity (0, 0, 0, 1).
class SbRotf : public geometry::detail::RotBase<float, SbRotf> {
public:
    using RotBase::RotBase;

    /// Writes the rotation matrix for row vectors (v·M rotates v) of the
    /// normalised quaternion: the rotation in the upper-left 3x3 block, 1 at
    /// [3][3], zeros elsewhere. A quaternion of length at most 2^-23 (zero
    /// included) or of NaN length gives the identity.
    void getMatrix(SbMat44f& m) const noexcept
    {
        using geometry::detail::narrow;
        using geometry::detail::productPlus;
        using geometry::detail::Wide;
        // Normalised first, so that a quaternion that drifted from unit
        // length after many products still gives a rotation. The root and
        // the four quotients of floats are float operations (same bits).
        const float q0 = quaternion[0], q1 = quaternion[1], q2 = quaternion[2], q3 = quaternion[3];
        Wide sum = Wide(q0) * q0;
        sum = productPlus(q1, q1, sum);
        sum = productPlus(q2, q2, sum);
        sum = productPlus(q3, q3, sum);
        const float len = geometry::detail::rootOf(narrow<float>(sum));
        float x = 0, y = 0, z = 0, w = 1;
        if (Wide(len) > geometry::detail::Epsilon<float>::value) {
            x = q0 / len;
            y = q1 / len;
            z = q2 / len;
            w = q3 / len;
        }
        m[0][0] = narrow<float>(1 - 2 * productPlus(z, z, Wide(y) * y));
        m[0][1] = narrow<float>(2 * productPlus(z, w, Wide(x) * y));
        m[0][2] = narrow<float>(2 * geometry::detail::minusProduct(Wide(z) * x, y, w));
        m[1][0] = narrow<float>(2 * geometry::detail::minusProduct(Wide(x) * y, z, w));
        m[1][1] = narrow<float>(1 - 2 * productPlus(x, x, Wide(z) * z));
        m[1][2] = narrow<float>(2 * productPlus(x, w, Wide(y) * z));
        m[2][0] = narrow<float>(2 * productPlus(y, w, Wide(z) * x));
        m[2][1] = narrow<float>(2 * geometry::detail::minusProduct(Wide(y) * z, x, w));
        m[2][2] = narrow<float>(1 - 2 * productPlus(x, x, Wide(y) * y));
        m[0][3] = m[1][3] = m[2][3] = 0;
        m[3][0] = m[3][1] = m[3][2] = 0;
        m[3][3] = 1;
    }

    /// dst = src rotated by the quaternion as stored (not normalised), so the
    /// rotation is exact only for a unit quaternion. src and dst may be the
    /// same vector.
    void rotateVector(const SbVec3f& src, SbVec3f& dst) const noexcept;
};

#endif
