#ifndef GEOMETRY_SBROTF_H
#define GEOMETRY_SBROTF_H

#include "geometry/Export.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/RotBase.h"

// A caller built for AVX-512 (F, DQ and VL) runs the matrix's AVX-512
// kernel inline, without the call and the jump through the kernel pointer
// chosen at load time; other callers call that pointer's kernel. Either way
// the same bits.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)
#define GEOMETRY_ROTF_INLINE_MATRIX 1
#else
#define GEOMETRY_ROTF_INLINE_MATRIX 0
#endif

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
        // Normalised first, so that a quaternion that drifted from unit
        // length after many products still gives a rotation.
#if GEOMETRY_ROTF_INLINE_MATRIX
        geometry::detail::rotkernels::avx512::floatMatrix(&quaternion[0], m.get());
#else
        geometry::detail::rotkernels::floatRotationMatrix(&quaternion[0], m.get());
#endif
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
