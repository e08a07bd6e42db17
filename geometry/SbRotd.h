#ifndef GEOMETRY_SBROTD_H
#define GEOMETRY_SBROTD_H

#include "geometry/Export.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec4d.h"
#include "geometry/detail/RotBase.h"

/// A rotation held as a double quaternion (x, y, z, w), scalar part last.
/// a * b applies a first; positive angles (radians) turn counter-clockwise
/// seen from the positive end of the axis. The default constructor gives the
/// identity (0, 0, 0, 1).
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbRotd();                                      // the identity (0, 0, 0, 1)
/// SbRotd(double x, double y, double z, double w); // normalised; also explicit SbRotd(const double (&v)[4])
/// SbRotd(const SbVec3d& axis, double radians);   // as setAxisAngle
/// SbRotd(const SbVec3d& from, const SbVec3d& to); // as setFromTo: the shortest arc
/// explicit SbRotd(const SbMat44d& m);            // as setMatrix
/// static SbRotd identity();
/// SbRotd& set(double x, double y, double z, double w); // normalised; also set(const double v[4])
/// const double* get() const;                     // x, y, z, w; also get(x, y, z, w)
/// SbVec4d quaternion;                            // the stored (x, y, z, w), public
/// SbRotd& setAxisAngle(const SbVec3d& axis, double radians);
/// void getAxisAngle(SbVec3d& axis, double& radians) const; // angle in [0, 2π]; the zero quaternion
///                                                // gives π about the zero axis
/// SbRotd& setMatrix(const SbMat44d& m);          // from the upper-left 3x3
/// void getMatrix(SbMat44d& m) const;             // declared below
/// SbRotd& setFromTo(const SbVec3d& from, const SbVec3d& to);
/// SbRotd operator*(const SbRotd& a, const SbRotd& b); // applies a first, then b; normalised
/// SbRotd& operator*=(const SbRotd& q);           // first this, then q
/// SbRotd& operator*=(double s);                  // scales the components, not the angle
/// SbRotd& invert();                              // inverse() returns the copy
/// void rotateVector(const SbVec3d& src, SbVec3d& dst) const; // declared below
/// SbVec3d rotateVector(const SbVec3d& src) const;
/// static SbRotd slerp(const SbRotd& rot0, const SbRotd& rot1, double t); // along the shorter arc
/// void scaleAngle(double factor);
/// bool equals(const SbRotd& r, double tolerance) const; // squared distance; q and -q far apart
/// bool operator==(const SbRotd& a, const SbRotd& b); // exact components; also !=
/// void print(FILE* fp) const;                    // "x y z w\n"; os << r in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbRotd : public geometry::detail::RotBase<double, SbRotd> {
public:
    using RotBase::RotBase;

    /// Writes the homogeneous rotation matrix for row vectors (v·M rotates
    /// v) without normalising: a quaternion of squared length N gives N
    /// times the rotation in the 3x3 block and N at [3][3] (the zero
    /// quaternion gives the zero matrix). setMatrix undoes the factor.
    void getMatrix(SbMat44d& m) const noexcept
    {
        // The homogeneous form needs no square root and no test: the length
        // of the quaternion rides along as the weight at [3][3].
#if GEOMETRY_HAS_WIDENED_SPLAT
        // Built with AVX-512 the same statement runs on vectors (RotKernels.h).
        geometry::detail::rotkernels::avx512::doubleMatrix(&quaternion[0], m.get());
#else
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        // Built for an older instruction set, the same kernel where the CPU
        // runs it, chosen when the library is loaded (RotDispatch.h).
        if (const auto kernel = geometry::detail::rotkernels::doubleMatrixKernel) {
            kernel(&quaternion[0], m.get());
            return;
        }
#endif
        const double x = quaternion[0], y = quaternion[1], z = quaternion[2], w = quaternion[3];
        m[0][0] = w * w + x * x - y * y - z * z;
        m[0][1] = 2 * x * y + 2 * w * z;
        m[0][2] = 2 * x * z - 2 * w * y;
        m[1][0] = 2 * x * y - 2 * w * z;
        m[1][1] = w * w - x * x + y * y - z * z;
        m[1][2] = 2 * y * z + 2 * w * x;
        m[2][0] = 2 * x * z + 2 * w * y;
        m[2][1] = 2 * y * z - 2 * w * x;
        m[2][2] = w * w - x * x - y * y + z * z;
        m[0][3] = m[1][3] = m[2][3] = 0;
        m[3][0] = m[3][1] = m[3][2] = 0;
        m[3][3] = w * w + x * x + y * y + z * z;
#endif
    }

    /// dst = src rotated through getMatrix and the matrix's transformPoint,
    /// whose division by the weight N makes this the rotation of the
    /// normalised quaternion. The zero quaternion gives NaN components. src
    /// and dst may be the same vector.
    void rotateVector(const SbVec3d& src, SbVec3d& dst) const noexcept;
    /// rotateVector(src, dst), returning dst.
    SbVec3d rotateVector(const SbVec3d& src) const noexcept
    {
        SbVec3d dst;
        rotateVector(src, dst);
        return dst;
    }
};

#endif
