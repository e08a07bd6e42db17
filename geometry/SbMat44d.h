#ifndef GEOMETRY_SBMAT44D_H
#define GEOMETRY_SBMAT44D_H

#include "geometry/Export.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec4d.h"
#include "geometry/detail/Mat44Base.h"

class SbMat44f;

/// A 4x4 transformation matrix with double elements.
///
/// Element [i][j] is row i, column j. Points are row vectors multiplied on
/// the left, (x, y, z, 1)·M: the translation is the bottom row, and A·B
/// applies A first. The default constructor leaves the elements unset.
class GEOMETRY_EXPORT SbMat44d : public geometry::detail::Mat44Base<double, SbMat44d> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44d() noexcept = default;
    /// Widens each element of m exactly; implicit, since nothing is lost.
    SbMat44d(const SbMat44f& m) noexcept;

    /// Makes this S·R·T: scale by scaleFactor, then rotate, then translate.
    /// Every factor is multiplied in, without testing for trivial ones. A
    /// rotation of squared length N scales the result by N (getMatrix does
    /// not normalise).
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor) noexcept;
    /// Makes this SO⁻¹·S·SO·R·T: the scale acts along the axes that
    /// scaleOrientation turns the coordinate axes into. SO⁻¹ and SO are
    /// multiplied in even when the scale is (1, 1, 1).
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                          const SbRotd& scaleOrientation) noexcept;
    /// Makes this T(-center)·SO⁻¹·S·SO·R·T(translation)·T(center): scale and
    /// rotation about the point center, the two translations kept as
    /// separate factors.
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                          const SbRotd& scaleOrientation, const SbVec3d& center) noexcept;
};

#endif
