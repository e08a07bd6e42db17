#ifndef GEOMETRY_SBMAT44F_H
#define GEOMETRY_SBMAT44F_H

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
class SbMat44f : public geometry::detail::Mat44Base<float, SbMat44f> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44f() noexcept = default;
    /// Each element of m rounded to the nearest float (beyond the float
    /// range: infinity).
    explicit SbMat44f(const SbMat44d& m) noexcept;
};

#endif
