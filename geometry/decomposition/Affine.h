// The driver of the decomposition kernel: an affine matrix taken apart into
// translation, sign, rotation and a stretch in canonical form. Internal to
// the library: reached only through decomposeTransform.
#ifndef GEOMETRY_DECOMPOSITION_AFFINE_H
#define GEOMETRY_DECOMPOSITION_AFFINE_H

#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/decomposition/Polar.h"
#include "geometry/detail/Family.h"

namespace geometry {
namespace decomposition {

/// The parts of an affine matrix A in the kernel's column-vector
/// orientation: A = T·F·R·U·K·Uᵀ with T the translation, F = determinantSign
/// times the identity, R the matrix of rotation, U that of stretchRotation and
/// K the diagonal of stretchFactors.
template <class T>
struct AffineDecomposition {
    using Vec4 = typename detail::Family<T>::Vec4;
    using Rot = typename detail::Family<T>::Rot;

    /// (A[0][3], A[1][3], A[2][3], 0).
    Vec4 translation;
    /// The orthogonal polar factor, made proper by the sign.
    Rot rotation;
    /// The axes of the stretch, in canonical form.
    Rot stretchRotation;
    /// (k0, k1, k2, 1): the stretch along the axes of stretchRotation.
    Vec4 stretchFactors;
    /// -1 when the polar decomposition found a negative determinant, else +1
    /// (a singular or NaN block counts as positive).
    T determinantSign;
};

/// The constant rotations among which canonicalizeStretch chooses, each
/// exactly as the normalising four-value constructor makes it.
template <class T>
struct StretchRotations {
    using Rot = typename detail::Family<T>::Rot;
    Rot xToZ;      ///< 90° about y: takes the x axis to z.
    Rot yToZ;      ///< 90° about x: takes the y axis to z.
    Rot identity;  ///< (0, 0, 0, 1).
    Rot halfTurnX; ///< (1, 0, 0, 0).
    Rot zToX;      ///< (½, ½, ½, ½): z to x, x to y, y to z.
    Rot zToMinusX; ///< (½, ½, −½, −½): z to −x, x to y, y to −z.
    Rot zToY;      ///< (½, ½, ½, −½): z to y, x to z, y to x.
    Rot zToMinusY; ///< (−½, ½, −½, −½): z to −y, x to z, y to −x.
};

/// The constant rotations of one precision. Built once, on first use, by a
/// thread-safe static initialisation; read-only afterwards, so any number of
/// threads may call this at once.
template <class T>
const StretchRotations<T>& stretchRotations() noexcept;

/// flag ≠ 0: (f0, f1, f2) becomes (f1, f2, f0); flag = 0: it becomes
/// (f2, f0, f1), where fi is factors[i]. factors[3] receives the value that
/// moves round.
template <class T>
void cycleAxes(T (&factors)[4], int flag) noexcept;

/// Among the pairs (U, k) that give the same stretch U·diag(k)·Uᵀ as (q, k),
/// picks one whose rotation is close to the identity: rewrites k[0..2] (never
/// k[3]) into its axis order and returns the correction p, so that p * q is
/// the canonical stretch rotation. All three factors equal: p = q⁻¹ and k is
/// unchanged. Factors are compared exactly: a last-bit difference counts.
template <class T>
typename detail::Family<T>::Rot canonicalizeStretch(typename detail::Family<T>::Rot q,
                                                    typename detail::Family<T>::Vec4& k) noexcept;

/// Fills every field of parts from the affine matrix a (column-vector
/// orientation, translation in column 3; row 3 is not read). A singular block
/// gives sign +1 and whatever orthogonal factor the singular path produced;
/// NaN in the block gives a NaN rotation and NaN stretch factors with the
/// identity as stretch rotation.
template <class T>
void decomposeAffine(const WorkMatrix<T>& a, AffineDecomposition<T>& parts) noexcept;

} // namespace decomposition
} // namespace geometry

#endif
