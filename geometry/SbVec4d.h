#ifndef GEOMETRY_SBVEC4D_H
#define GEOMETRY_SBVEC4D_H

#include "geometry/Export.h"
#include "geometry/SbVec3d.h"
#include "geometry/detail/Vec4Base.h"

class SbVec4f;
class SbVec4int8;
class SbVec4int16;
class SbVec4int32;

/// A four-component vector (x, y, z, w) of doubles: a homogeneous point or a
/// plain four-tuple such as a quaternion. The default constructor leaves the
/// components unset.
class GEOMETRY_EXPORT SbVec4d : public geometry::detail::Vec4Base<double, SbVec4d> {
public:
    using Vec4Base::set;
    using Vec4Base::Vec4Base;

    /// Widens each component of v exactly.
    SbVec4d& set(const SbVec4f& v) noexcept;
    /// Each integer component converted exactly.
    SbVec4d& set(const SbVec4int8& v) noexcept;
    /// Each 16-bit integer component converted, as for the 8-bit source.
    SbVec4d& set(const SbVec4int16& v) noexcept;
    /// Each 32-bit integer component converted, as for the 8-bit source.
    SbVec4d& set(const SbVec4int32& v) noexcept;

    /// The text handed to divideCheck by operator/=.
    static constexpr const char* divideSignature = "SbVec4d::operator/=(double)";
};

#endif
