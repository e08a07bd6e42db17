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
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbVec4d();                                     // components unset
/// SbVec4d(double x, double y, double z, double w); // the vector (x, y, z, w)
/// explicit SbVec4d(const double (&v)[4]);        // from an array x, y, z, w
/// SbVec4d& set(double x, double y, double z, double w);
/// SbVec4d& set(const SbVec4f& v);                // from the other precision
/// SbVec4d& set(const SbVec4int8& v);             // also SbVec4int16, SbVec4int32
/// double& operator[](int i);                     // component i, not checked (const too)
/// const double* getValue() const;                // x, y, z, w
/// double dot(const SbVec4d& v) const;            // products added left to right
/// double length() const;
/// double sqrLength() const;
/// double normalize();                            // to unit length, returns the old length
/// SbVec4d normalized() const;                    // the copy normalize() would make
/// SbVec4d& negate();                             // in place
/// void project(SbVec3d& v) const;                // (x/w, y/w, z/w)
/// SbVec4d& operator+=(const SbVec4d& v);         // also -=
/// SbVec4d& operator*=(double d);                 // also /=, which multiplies by 1/d
/// SbVec4d operator-() const;                     // also a + b, a - b, v * d, d * v, v / d
/// bool equals(const SbVec4d& v, double tolerance) const; // squared distance <= tolerance; NaN fails
/// bool operator==(const SbVec4d& a, const SbVec4d& b); // exact, +0 == -0; also !=
/// void print(FILE* fp) const;                    // "x y z w\n", 17 digits; os << v in SbIostream.h
/// @endcode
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
