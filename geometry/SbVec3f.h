#ifndef GEOMETRY_SBVEC3F_H
#define GEOMETRY_SBVEC3F_H

#include "geometry/Export.h"
#include "geometry/detail/Vec3Base.h"

class SbVec3d;
class SbVec3int8;
class SbVec3int16;
class SbVec3int32;
class SbPlane3f;

/// A point, direction or normal in three dimensions with float components
/// x, y, z. Every operation evaluates in double precision and rounds each
/// stored component to float once. The default constructor leaves the
/// components unset.
class GEOMETRY_EXPORT SbVec3f : public geometry::detail::Vec3Base<float, SbVec3f> {
public:
    using Vec3Base::set;
    using Vec3Base::Vec3Base;

    /// Each component rounded to the nearest float.
    SbVec3f& set(const SbVec3d& v) noexcept;
    /// Each integer component converted to float (rounded to nearest above
    /// 2^24).
    SbVec3f& set(const SbVec3int8& v) noexcept;
    /// Each 16-bit integer component converted, as for the 8-bit source.
    SbVec3f& set(const SbVec3int16& v) noexcept;
    /// Each 32-bit integer component converted, as for the 8-bit source.
    SbVec3f& set(const SbVec3int32& v) noexcept;

    /// Sets this vector to the point common to three planes, solved by
    /// Gaussian elimination in single precision. Planes without a single
    /// common point give infinite or NaN components.
    SbVec3f& fromPlanes(const SbPlane3f& p0, const SbPlane3f& p1, const SbPlane3f& p2) noexcept;

    /// The text handed to divideCheck by operator/=.
    static constexpr const char* divideSignature = "SbVec3f::operator/=(float)";
};

#endif
