#include "geometry/detail/PointOfPlanes.h"

#include <limits>
#include <utility>

#include "geometry/SbPlane3d.h"
#include "geometry/SbPlane3f.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

template <class T>
void pointOfPlanes(const typename Family<T>::Plane3& p0, const typename Family<T>::Plane3& p1,
                   const typename Family<T>::Plane3& p2, T (&out)[3]) noexcept
{
    // The augmented matrix: row r is plane r's normal and distance.
    T a[3][4];
    const typename Family<T>::Plane3* planes[3] = {&p0, &p1, &p2};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) a[r][c] = planes[r]->normal()[c];
        a[r][3] = planes[r]->originDistance();
    }

    for (int i = 0; i < 2; ++i) {
        // The first non-zero entry is the pivot, however small: magnitudes
        // are deliberately not compared.
        int pivot = i;
        while (pivot < 3 && a[pivot][i] == 0) ++pivot;
        if (pivot == 3) {
            // Every normal lies in a plane through the origin, so there is no
            // single common point to report.
            out[0] = out[1] = out[2] = std::numeric_limits<T>::quiet_NaN();
            return;
        }
        if (pivot != i) std::swap(a[i], a[pivot]);
        for (int j = i + 1; j < 3; ++j) {
            const T multiplier = narrow<T>(Wide(a[j][i]) / a[i][i]);
            for (int k = i + 1; k < 4; ++k) a[j][k] = narrow<T>(Wide(a[j][k]) - Wide(multiplier) * a[i][k]);
        }
    }

    // The third pivot is used as it stands: a zero here (dependent normals)
    // gives an infinite or NaN component that the others inherit.
    T x[3];
    x[2] = narrow<T>(Wide(a[2][3]) / a[2][2]);
    for (int k = 1; k >= 0; --k) {
        T sum = 0;
        for (int j = k + 1; j < 3; ++j) sum = narrow<T>(Wide(sum) + Wide(a[k][j]) * x[j]);
        x[k] = narrow<T>((Wide(a[k][3]) - sum) / a[k][k]);
    }
    for (int c = 0; c < 3; ++c) out[c] = x[c];
}

template void pointOfPlanes<float>(const SbPlane3f&, const SbPlane3f&, const SbPlane3f&, float (&)[3]) noexcept;
template void pointOfPlanes<double>(const SbPlane3d&, const SbPlane3d&, const SbPlane3d&, double (&)[3]) noexcept;

} // namespace detail
} // namespace geometry
