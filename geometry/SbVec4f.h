#ifndef GEOMETRY_SBVEC4F_H
#define GEOMETRY_SBVEC4F_H

#include "geometry/Export.h"
#include "geometry/SbVec3f.h"
#include "geometry/detail/Vec4Base.h"

class SbVec4d;
class SbVec4int8;
class SbVec4int16;
class SbVec4int32;

/// A four-component vector (x, y, z, w) of floats: a homogeneous point or a
/// plain four-tuple such as a quaternion. Every operation evaluates in double
/// precision and rounds each stored component to float once. The default
/// constructor leaves the components unset.
class GEOMETRY_EXPORT SbVec4f : public geometry::detail::Vec4Base<float, SbVec4f> {
public:
    using Vec4Base::set;
    using Vec4Base::Vec4Base;

    /// Each component rounded to the nearest float.
    SbVec4f& set(const SbVec4d& v) noexcept;
    /// Each integer component converted to float (rounded to nearest above
    /// 2^24).
    SbVec4f& set(const SbVec4int8& v) noexcept;
    /// Each 16-bit integer component converted, as for the 8-bit source.
    SbVec4f& set(const SbVec4int16& v) noexcept;
    /// Each 32-bit integer component converted, as for the 8-bit source.
    SbVec4f& set(const SbVec4int32& v) noexcept;

    /// The text handed to divideCheck by operator/=.
    static constexpr const char* divideSignature = "SbVec4f::operator/=(float)";
};

#endif
