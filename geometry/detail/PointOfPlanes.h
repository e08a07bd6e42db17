// The point common to three planes, written once for both precisions; the
// fromPlanes members of SbVec3f and SbVec3d call it.
#ifndef GEOMETRY_DETAIL_POINTOFPLANES_H
#define GEOMETRY_DETAIL_POINTOFPLANES_H

#include "geometry/detail/Family.h"

namespace geometry {
namespace detail {

/// Solves normal_r · x = distance_r for the three planes by Gaussian
/// elimination in the element type T (pivot: the first non-zero entry of the
/// column, rows exchanged to bring it up) and back substitution, and writes
/// x into out. Linearly dependent normals give infinite or NaN components;
/// when a column has no non-zero entry left to pivot on, all three
/// components are NaN.
template <class T>
void pointOfPlanes(const typename Family<T>::Plane3& p0, const typename Family<T>::Plane3& p1,
                   const typename Family<T>::Plane3& p2, T (&out)[3]) noexcept;

} // namespace detail
} // namespace geometry

#endif
