#ifndef GEOMETRY_SBVEC3D_H
#define GEOMETRY_SBVEC3D_H

#include "geometry/Export.h"
#include "geometry/detail/Vec3Base.h"

class SbVec3f;
class SbVec3int8;
class SbVec3int16;
class SbVec3int32;
class SbPlane3d;

/// A point, direction or normal in three dimensions with double components
/// x, y, z. The default constructor leaves the components unset.
class GEOMETRY_EXPORT SbVec3d : public geometry::detail::Vec3Base<double, SbVec3d> {
public:
    using Vec3Base::set;
    using Vec3Base::Vec3Base;

    SbVec3d() noexcept = default;
    /// Widens each component of v exactly; implicit, since nothing is lost.
    SbVec3d(const SbVec3f& v) noexcept { set(v); }

    /// Widens each component of v exactly.
    SbVec3d& set(const SbVec3f& v) noexcept;
    /// Each integer component converted exactly.
    SbVec3d& set(const SbVec3int8& v) noexcept;
    /// Each 16-bit integer component converted, as for the 8-bit source.
    SbVec3d& set(const SbVec3int16& v) noexcept;
    /// Each 32-bit integer component converted, as for the 8-bit source.
    SbVec3d& set(const SbVec3int32& v) noexcept;

    /// Sets this vector to the point common to three planes, solved by
    /// Gaussian elimination. Planes without a single common point give
    /// infinite or NaN components.
    SbVec3d& fromPlanes(const SbPlane3d& p0, const SbPlane3d& p1, const SbPlane3d& p2) noexcept;

    /// The text handed to divideCheck by operator/=.
    static constexpr const char* divideSignature = "SbVec3d::operator/=(double)";
};

#endif
