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
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbVec3d();                                     // components unset
/// SbVec3d(double x, double y, double z);         // the vector (x, y, z)
/// explicit SbVec3d(const double (&v)[3]);        // from an array x, y, z
/// SbVec3d& set(double x, double y, double z);
/// SbVec3d& set(const SbVec3f& v);                // from the other precision (exact)
/// SbVec3d& set(const SbVec3int8& v);             // also SbVec3int16, SbVec3int32
/// double& operator[](int i);                     // component i, not checked (const too)
/// const double* getValue() const;                // x, y, z
/// double dot(const SbVec3d& v) const;            // products added left to right
/// SbVec3d cross(const SbVec3d& v) const;         // right-handed
/// double length() const;
/// double sqrLength() const;
/// double normalize();                            // to unit length, returns the old length
/// SbVec3d normalized() const;                    // the copy normalize() would make
/// SbVec3d closestAxis() const;                   // (±1, 0, 0), (0, ±1, 0) or (0, 0, ±1)
/// SbVec3d& setBarycentric(const SbVec3d& w, const SbVec3d& a, const SbVec3d& b, const SbVec3d& c);
/// SbVec3d& fromPlanes(const SbPlane3d& p0, const SbPlane3d& p1, const SbPlane3d& p2); // common point
/// SbVec3d& operator+=(const SbVec3d& v);         // also -=
/// SbVec3d& operator*=(double d);                 // also /=, which multiplies by 1/d
/// SbVec3d operator-() const;                     // also a + b, a - b, v * d, d * v, v / d
/// bool equals(const SbVec3d& v, double tolerance) const; // squared distance <= tolerance; NaN fails
/// bool operator==(const SbVec3d& a, const SbVec3d& b); // exact, +0 == -0; also !=
/// void print(FILE* fp) const;                    // "x y z\n", 17 digits; os << v in SbIostream.h
/// @endcode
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
