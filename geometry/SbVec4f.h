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
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbVec4f();                                     // components unset
/// SbVec4f(float x, float y, float z, float w);   // the vector (x, y, z, w)
/// explicit SbVec4f(const float (&v)[4]);         // from an array x, y, z, w
/// SbVec4f& set(float x, float y, float z, float w);
/// SbVec4f& set(const SbVec4d& v);                // from the other precision
/// SbVec4f& set(const SbVec4int8& v);             // also SbVec4int16, SbVec4int32
/// float& operator[](int i);                      // component i, not checked (const too)
/// const float* getValue() const;                 // x, y, z, w
/// float dot(const SbVec4f& v) const;             // products added left to right
/// float length() const;
/// float sqrLength() const;
/// float normalize();                             // to unit length, returns the old length
/// SbVec4f normalized() const;                    // the copy normalize() would make
/// SbVec4f& negate();                             // in place
/// void project(SbVec3f& v) const;                // (x/w, y/w, z/w)
/// SbVec4f& operator+=(const SbVec4f& v);         // also -=
/// SbVec4f& operator*=(float d);                  // also /=, which multiplies by 1/d
/// SbVec4f operator-() const;                     // also a + b, a - b, v * d, d * v, v / d
/// bool equals(const SbVec4f& v, float tolerance) const; // squared distance <= tolerance; NaN fails
/// bool operator==(const SbVec4f& a, const SbVec4f& b); // exact, +0 == -0; also !=
/// void print(FILE* fp) const;                    // "x y z w\n", 9 digits; os << v in SbIostream.h
/// @endcode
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
