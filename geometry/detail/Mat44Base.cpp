// The out-of-line members of Mat44Base: decomposeTransform, kept here so
// that the public headers do not include the decomposition kernel.
#include "geometry/detail/Mat44Base.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/decomposition/Affine.h"

namespace geometry {
namespace detail {

// Splits a matrix into translation, rotation, scale and scale orientation by passing its transpose
// to the affine decomposition kernel and copying the parts out. The overload with a center first
// shifts a copy of the matrix so that the center falls on the origin, then hands that copy to the
// plain overload. Neither changes the matrix itself.
template <class T, class Self>
void Mat44Base<T, Self>::decomposeTransform(Vec3& translation, Rot& rotation, Vec3& scaleFactor,
                                            Rot& scaleOrientation) const noexcept
{
    decomposition::AffineDecomposition<T> parts;
    // The kernel works on column vectors: the bottom-row translation becomes
    // column 3.
    decomposition::WorkMatrix<T> hmatrix;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) hmatrix[i][j] = matrix[j][i];
    }
    decomposition::decomposeAffine(hmatrix, parts);
    translation.set(parts.translation[0], parts.translation[1], parts.translation[2]);
    rotation = parts.rotation;
    // A rotation cannot mirror, so a reflection has to go into the scale: negating three factors
    // flips the determinant's sign. Stretch factors (2, 3, 4) with sign -1 become (-2, -3, -4),
    // whose product is -24.
    const Wide sign = parts.determinantSign;
    scaleFactor.set(narrow<T>(parts.stretchFactors[0] * sign), narrow<T>(parts.stretchFactors[1] * sign),
                    narrow<T>(parts.stretchFactors[2] * sign));
    scaleOrientation = parts.stretchRotation;
}

template <class T, class Self>
void Mat44Base<T, Self>::decomposeTransform(Vec3& translation, Rot& rotation, Vec3& scaleFactor, Rot& scaleOrientation,
                                            const Vec3& center) const noexcept
{
    // T(c)·M·T(-c) is the matrix composed without a center.
    Self m2(self());
    // Starts unset; setTranslate writes all sixteen elements, so nothing of the first shift
    // survives into the second.
    Self trans;
    trans.setTranslate(center);
    m2.multiplyLeft(trans);
    trans.setTranslate(-center);
    // Doubling about center (1, 0, 0) maps x to 2x - 1; after both shifts it maps x to 2x, with
    // translation 0.
    m2.multiplyRight(trans);
    // The center is no longer read here, so translation may be the same object as center.
    m2.decomposeTransform(translation, rotation, scaleFactor, scaleOrientation);
}

#define GEOMETRY_INSTANTIATE_DECOMPOSE(T, Mat, Vec3, Rot)                                                              \
    template void Mat44Base<T, Mat>::decomposeTransform(Vec3&, Rot&, Vec3&, Rot&) const noexcept;                      \
    template void Mat44Base<T, Mat>::decomposeTransform(Vec3&, Rot&, Vec3&, Rot&, const Vec3&) const noexcept;

// The template bodies are visible only in this source file, so a further element type needs its
// own line here to link.
GEOMETRY_INSTANTIATE_DECOMPOSE(float, SbMat44f, SbVec3f, SbRotf)
GEOMETRY_INSTANTIATE_DECOMPOSE(double, SbMat44d, SbVec3d, SbRotd)

#undef GEOMETRY_INSTANTIATE_DECOMPOSE

} // namespace detail
} // namespace geometry
