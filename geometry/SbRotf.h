#ifndef GEOMETRY_SBROTF_H
#define GEOMETRY_SBROTF_H

#include "geometry/Export.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/RotBase.h"

/// A rotation held as a float quaternion (x, y, z, w), scalar part last.
/// Every operation evaluates in double precision and rounds each stored
/// value to float once. a * b applies a first; positive angles (radians)
/// turn counter-clockwise seen from the positive end of the axis. The
/// default constructor gives the identity (0, 0, 0, 1).
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbRotf();                                      // the identity (0, 0, 0, 1)
/// SbRotf(float x, float y, float z, float w);    // normalised; also explicit SbRotf(const float (&v)[4])
/// SbRotf(const SbVec3f& axis, float radians);    // as setAxisAngle
/// SbRotf(const SbVec3f& from, const SbVec3f& to); // as setFromTo: the shortest arc
/// explicit SbRotf(const SbMat44f& m);            // as setMatrix
/// static SbRotf identity();
/// SbRotf& set(float x, float y, float z, float w); // normalised; also set(const float v[4])
/// const float* get() const;                      // x, y, z, w; also get(x, y, z, w)
/// SbVec4f quaternion;                            // the stored (x, y, z, w), public
/// SbRotf& setAxisAngle(const SbVec3f& axis, float radians);
/// void getAxisAngle(SbVec3f& axis, float& radians) const; // angle in [0, 2π]; the zero quaternion
///                                                // gives π about the zero axis
/// SbRotf& setMatrix(const SbMat44f& m);          // from the upper-left 3x3
/// void getMatrix(SbMat44f& m) const;             // declared below
/// SbRotf& setFromTo(const SbVec3f& from, const SbVec3f& to);
/// SbRotf operator*(const SbRotf& a, const SbRotf& b); // applies a first, then b; normalised
/// SbRotf& operator*=(const SbRotf& q);           // first this, then q
/// SbRotf& operator*=(float s);                   // scales the components, not the angle
/// SbRotf& invert();                              // inverse() returns the copy
/// void rotateVector(const SbVec3f& src, SbVec3f& dst) const; // declared below
/// SbVec3f rotateVector(const SbVec3f& src) const;
/// static SbRotf slerp(const SbRotf& rot0, const SbRotf& rot1, float t); // along the shorter arc
/// void scaleAngle(float factor);
/// bool equals(const SbRotf& r, float tolerance) const; // squared distance; q and -q far apart
/// bool operator==(const SbRotf& a, const SbRotf& b); // exact components; also !=
/// void print(FILE* fp) const;                    // "x y z w\n"; os << r in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbRotf : public geometry::detail::RotBase<float, SbRotf> {
public:
    using RotBase::RotBase;

    /// Writes the rotation matrix for row vectors (v·M rotates v) of the
    /// normalised quaternion: the rotation in the upper-left 3x3 block, 1 at
    /// [3][3], zeros elsewhere. A quaternion of length at most 2^-23 (zero
    /// included) or of NaN length gives the identity.
    void getMatrix(SbMat44f& m) const noexcept
    {
        using geometry::detail::narrow;
        using geometry::detail::Wide;
        // Normalised first, so that a quaternion that drifted from unit
        // length after many products still gives a rotation. The root and
        // the four quotients of floats are float operations (same bits).
        const float q[4] = {quaternion[0], quaternion[1], quaternion[2], quaternion[3]};
        const Wide sum = Wide(q[0]) * q[0] + Wide(q[1]) * q[1] + Wide(q[2]) * q[2] + Wide(q[3]) * q[3];
        const float len = geometry::detail::rootOf(narrow<float>(sum));
        // The four quotients are one vector division, taken before the test
        // (a zero length only gives quotients that are then not used).
        float u[4];
        geometry::detail::quotientsOf(q, len, u);
        const bool unit = Wide(len) > geometry::detail::Epsilon<float>::value;
        const float x = unit ? u[0] : 0;
        const float y = unit ? u[1] : 0;
        const float z = unit ? u[2] : 0;
        const float w = unit ? u[3] : 1;
        m[0][0] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(z) * z));
        m[0][1] = narrow<float>(2 * (Wide(x) * y + Wide(z) * w));
        m[0][2] = narrow<float>(2 * (Wide(z) * x - Wide(y) * w));
        m[1][0] = narrow<float>(2 * (Wide(x) * y - Wide(z) * w));
        m[1][1] = narrow<float>(1 - 2 * (Wide(z) * z + Wide(x) * x));
        m[1][2] = narrow<float>(2 * (Wide(y) * z + Wide(x) * w));
        m[2][0] = narrow<float>(2 * (Wide(z) * x + Wide(y) * w));
        m[2][1] = narrow<float>(2 * (Wide(y) * z - Wide(x) * w));
        m[2][2] = narrow<float>(1 - 2 * (Wide(y) * y + Wide(x) * x));
        m[0][3] = m[1][3] = m[2][3] = 0;
        m[3][0] = m[3][1] = m[3][2] = 0;
        m[3][3] = 1;
    }

    /// dst = src rotated by the quaternion as stored (not normalised), so the
    /// rotation is exact only for a unit quaternion. src and dst may be the
    /// same vector.
    void rotateVector(const SbVec3f& src, SbVec3f& dst) const noexcept;
    /// rotateVector(src, dst), returning dst.
    SbVec3f rotateVector(const SbVec3f& src) const noexcept
    {
        SbVec3f dst;
        rotateVector(src, dst);
        return dst;
    }
};

#endif
