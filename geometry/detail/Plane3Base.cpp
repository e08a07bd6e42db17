// The plane operations that need a matrix inverse or solve a small system,
// instantiated for both precisions.
#include "geometry/detail/Plane3Base.h"

#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3d.h"
#include "geometry/SbPlane3f.h"

namespace geometry {
namespace detail {

template <class T, class Self>
bool Plane3Base<T, Self>::intersect(const Self& plane2, Line3& line) const noexcept
{
    const Vec3& a = normalVec;
    const Vec3& b = plane2.normalVec;
    Vec3 xdir = a.cross(b);
    const T dir2[3] = {narrow<T>(Wide(xdir[0]) * xdir[0]), narrow<T>(Wide(xdir[1]) * xdir[1]),
                       narrow<T>(Wide(xdir[2]) * xdir[2])};
    const T nd1 = -dist;
    const T nd2 = -plane2.dist;
    const Wide eps = Epsilon<T>::value;

    // Set to zero the coordinate in which the common direction is largest
    // (the line crosses that coordinate plane most squarely) and solve the two
    // plane equations for the other two. The comparisons are strict, so ties
    // go to the lower axis.
    Vec3 xpt;
    T invdet;
    if (dir2[1] < dir2[2] && dir2[0] < dir2[2] && dir2[2] > eps) {
        invdet = narrow<T>(1 / Wide(xdir[2]));
        xpt.set(narrow<T>(Wide(a[1]) * nd2 - Wide(b[1]) * nd1), narrow<T>(Wide(b[0]) * nd1 - Wide(a[0]) * nd2), 0);
    } else if (dir2[0] < dir2[1] && dir2[1] > eps) {
        invdet = narrow<T>(-1 / Wide(xdir[1]));
        xpt.set(narrow<T>(Wide(a[2]) * nd2 - Wide(b[2]) * nd1), 0, narrow<T>(Wide(b[0]) * nd1 - Wide(a[0]) * nd2));
    } else if (dir2[0] > eps) {
        invdet = narrow<T>(1 / Wide(xdir[0]));
        xpt.set(0, narrow<T>(Wide(a[2]) * nd2 - Wide(b[2]) * nd1), narrow<T>(Wide(b[1]) * nd1 - Wide(a[1]) * nd2));
    } else {
        return false;
    }
    xpt *= invdet;

    const T len = sqrtOf<T>(narrow<T>(Wide(dir2[0]) + dir2[1] + dir2[2]));
    xdir *= narrow<T>(1 / Wide(len));
    line.setPoints(xpt, xpt + xdir);
    return true;
}

template <class T, class Self>
void Plane3Base<T, Self>::transform(const Mat44& matrix) noexcept
{
    Vec3 ptInPlane = normalVec * dist;
    // Normals are covectors: the inverse transpose keeps them perpendicular
    // to the plane under non-uniform scaling and shear.
    const Mat44 invtransp = matrix.inverse().transpose();
    invtransp.transformDirection(normalVec, normalVec);
    matrix.transformPoint(ptInPlane, ptInPlane);
    normalVec.normalize();
    dist = normalVec.dot(ptInPlane);
}

template bool Plane3Base<float, SbPlane3f>::intersect(const SbPlane3f&, SbLine3f&) const noexcept;
template bool Plane3Base<double, SbPlane3d>::intersect(const SbPlane3d&, SbLine3d&) const noexcept;
template void Plane3Base<float, SbPlane3f>::transform(const SbMat44f&) noexcept;
template void Plane3Base<double, SbPlane3d>::transform(const SbMat44d&) noexcept;

} // namespace detail
} // namespace geometry
