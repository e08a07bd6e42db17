#ifndef GEOMETRY_SBMAT44F_H
#define GEOMETRY_SBMAT44F_H

#include "geometry/Export.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/Mat44Base.h"

class SbMat44d;

/// A 4x4 transformation matrix with float elements. Every operation
/// evaluates in double precision and rounds each stored element to float once.
///
/// Element [i][j] is row i, column j. Points are row vectors multiplied on
/// the left, (x, y, z, 1)·M: the translation is the bottom row, and A·B
/// applies A first. The default constructor leaves the elements unset.
class GEOMETRY_EXPORT SbMat44f : public geometry::detail::Mat44Base<float, SbMat44f> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44f() noexcept = default;
    /// Each element of m rounded to the nearest float (beyond the float
    /// range: infinity).
    explicit SbMat44f(const SbMat44d& m) noexcept;

    /// Makes this S·R·T: scale by scaleFactor, then rotate, then translate.
    /// Factors found trivial by exact comparison (scale (1, 1, 1), the
    /// identity rotation, translation (0, 0, 0), where -0 counts as 0) are
    /// left out of the product; with no scale and no rotation this is
    /// setTranslate(translation).
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor) noexcept;
    /// Makes this SO⁻¹·S·SO·R·T: the scale acts along the axes that
    /// scaleOrientation turns the coordinate axes into. Trivial factors are
    /// skipped as above; without a scale, scaleOrientation is ignored.
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                          const SbRotf& scaleOrientation) noexcept;
    /// Makes this T(-center)·SO⁻¹·S·SO·R·T(center + translation): scale and
    /// rotation about the point center. The two translations are added
    /// first (in float) and applied as one factor.
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                          const SbRotf& scaleOrientation, const SbVec3f& center) noexcept;
};

#endif
