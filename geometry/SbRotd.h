#ifndef GEOMETRY_SBROTD_H
#define GEOMETRY_SBROTD_H

#include "geometry/Export.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec4d.h"
#include "geometry/detail/RotBase.h"

/// A rotation held as a double quaternion (x, y, z, w), scalar part last.
/// a * b applies a first; positive angles (radians) turn counter-clockwise
/// seen from the positive end of the axis. The default constructor gives the
/// identity (0, 0, 0, 1).
class GEOMETRY_EXPORT SbRotd : public geometry::detail::RotBase<double, SbRotd> {
public:
    using RotBase::RotBase;

    /// Writes the homogeneous rotation matrix for row vectors (v·M rotates
    /// v) without normalising: a quaternion of squared length N gives N
    /// times the rotation in the 3x3 block and N at [3][3] (the zero
    /// quaternion gives the zero matrix). setMatrix undoes the factor.
    void getMatrix(SbMat44d& m) const noexcept;

    /// dst = src rotated through getMatrix and the matrix's transformPoint,
    /// whose division by the weight N makes this the rotation of the
    /// normalised quaternion. The zero quaternion gives NaN components. src
    /// and dst may be the same vector.
    void rotateVector(const SbVec3d& src, SbVec3d& dst) const noexcept;
};

#endif
