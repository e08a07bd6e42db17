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
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbVec3f();                                     // components unset
/// SbVec3f(float x, float y, float z);            // the vector (x, y, z)
/// explicit SbVec3f(const float (&v)[3]);         // from an array x, y, z
/// SbVec3f& set(float x, float y, float z);
/// SbVec3f& set(const SbVec3d& v);                // from the other precision (rounded)
/// SbVec3f& set(const SbVec3int8& v);             // also SbVec3int16, SbVec3int32
/// float& operator[](int i);                      // component i, not checked (const too)
/// const float* getValue() const;                 // x, y, z
/// float dot(const SbVec3f& v) const;             // products added left to right
/// SbVec3f cross(const SbVec3f& v) const;         // right-handed
/// float length() const;
/// float sqrLength() const;
/// float normalize();                             // to unit length, returns the old length
/// SbVec3f normalized() const;                    // the copy normalize() would make
/// SbVec3f closestAxis() const;                   // (±1, 0, 0), (0, ±1, 0) or (0, 0, ±1)
/// SbVec3f& setBarycentric(const SbVec3f& w, const SbVec3f& a, const SbVec3f& b, const SbVec3f& c);
/// SbVec3f& fromPlanes(const SbPlane3f& p0, const SbPlane3f& p1, const SbPlane3f& p2); // common point
/// SbVec3f& operator+=(const SbVec3f& v);         // also -=
/// SbVec3f& operator*=(float d);                  // also /=, which multiplies by 1/d
/// SbVec3f operator-() const;                     // also a + b, a - b, v * d, d * v, v / d
/// bool equals(const SbVec3f& v, float tolerance) const; // squared distance <= tolerance; NaN fails
/// bool operator==(const SbVec3f& a, const SbVec3f& b); // exact, +0 == -0; also !=
/// void print(FILE* fp) const;                    // "x y z\n", 9 digits; os << v in SbIostream.h
/// @endcode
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
