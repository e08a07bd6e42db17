// The public classes of one precision, found from their element type, so that
// an algorithm written once as a template can name the vector, matrix,
// rotation, line or plane of its own precision.
#ifndef GEOMETRY_DETAIL_FAMILY_H
#define GEOMETRY_DETAIL_FAMILY_H

class SbVec3f;
class SbVec3d;
class SbVec4f;
class SbVec4d;
class SbMat44f;
class SbMat44d;
class SbRotf;
class SbRotd;
class SbLine3f;
class SbLine3d;
class SbPlane3f;
class SbPlane3d;

namespace geometry {
namespace detail {

template <class T>
struct Family;

template <>
struct Family<float> {
    using Vec3 = SbVec3f;
    using Vec4 = SbVec4f;
    using Mat44 = SbMat44f;
    using Rot = SbRotf;
    using Line3 = SbLine3f;
    using Plane3 = SbPlane3f;
    /// Significant digits that print a float so that it reads back exactly.
    static constexpr int exactDigits = 9;
};

template <>
struct Family<double> {
    using Vec3 = SbVec3d;
    using Vec4 = SbVec4d;
    using Mat44 = SbMat44d;
    using Rot = SbRotd;
    using Line3 = SbLine3d;
    using Plane3 = SbPlane3d;
    static constexpr int exactDigits = 17;
};

} // namespace detail
} // namespace geometry

#endif
