// Spectral decomposition of a symmetric 3x3 block, S = U·diag(k)·Uᵀ, by
// cyclic Jacobi rotations. Internal to the library.
#ifndef GEOMETRY_DECOMPOSITION_JACOBI_H
#define GEOMETRY_DECOMPOSITION_JACOBI_H

#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/decomposition/Polar.h"
#include "geometry/detail/Family.h"

namespace geometry {
namespace decomposition {

/// Cyclic successor of an axis: the Jacobi pivot i rotates the plane of the
/// axes nextAxis[i] and nextAxis[nextAxis[i]].
constexpr int nextAxis[3] = {1, 2, 0};

/// The largest number of Jacobi sweeps spectralDecompose makes.
constexpr int maxJacobiSweeps = 20;

/// Diagonalises the symmetric block of s (only its diagonal and the elements
/// (1, 2), (2, 0), (0, 1) are read). u receives the bordered orthogonal
/// matrix whose columns are the eigenvectors; the result holds the matching
/// eigenvalues (k0, k1, k2, 1) in the order of those columns, not sorted.
/// After maxJacobiSweeps sweeps whatever has been reached is returned; a NaN
/// off-diagonal element is never rotated away.
template <class T>
typename detail::Family<T>::Vec4 spectralDecompose(const WorkMatrix<T>& s, WorkMatrix<T>& u) noexcept;

} // namespace decomposition
} // namespace geometry

#endif
