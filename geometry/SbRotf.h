#ifndef GEOMETRY_SBROTF_H
#define GEOMETRY_SBROTF_H

#include "geometry/Export.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/RotBase.h"

/// A rotation held as a float quaternion (x, y, z, w), scalar part last.
/// Every operation evaluates in double precision and rounds each stored
/// value to float once. a * b applies a first; positive angles (radians)
/// turn counter-clockwise seen from the positive end of the axis. The
/// default constructor gives the identity (0, 0, 0, 1).
class GEOMETRY_EXPORT SbRotf : public geometry::detail::RotBase<float, SbRotf> {
public:
    using RotBase::RotBase;

    /// Writes the rotation matrix for row vectors (v·M rotates v) of the
    /// normalised quaternion: the rotation in the upper-left 3x3 block, 1 at
    /// [3][3], zeros elsewhere. A quaternion of length at most 2^-23 (zero
    /// included) or of NaN length gives the identity.
    void getMatrix(SbMat44f& m) const noexcept;

    /// dst = src rotated by the quaternion as stored (not normalised), so the
    /// rotation is exact only for a unit quaternion. src and dst may be the
    /// same vector.
    void rotateVector(const SbVec3f& src, SbVec3f& dst) const noexcept;
};

#endif
