#ifndef GEOMETRY_SBMAT44D_H
#define GEOMETRY_SBMAT44D_H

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
class SbMat44d : public geometry::detail::Mat44Base<double, SbMat44d> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44d() noexcept = default;
    /// Widens each element of m exactly.
    explicit SbMat44d(const SbMat44f& m) noexcept;
};

#endif
