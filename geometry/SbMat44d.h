#ifndef GEOMETRY_SBMAT44D_H
#define GEOMETRY_SBMAT44D_H

#include "geometry/Export.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec4d.h"
#include "geometry/detail/Mat44Base.h"

class SbMat44f;

/// A 4x4 transformation matrix with double elements.
///
/// Element [i][j] is row i, column j. Points are row vectors multiplied on
/// the left, (x, y, z, 1)·M: the translation is the bottom row, and A·B
/// applies A first. The default constructor leaves the elements unset.
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbMat44d();                                    // elements unset
/// SbMat44d(double a00, double a01, ..., double a33); // sixteen values, row by row
/// explicit SbMat44d(const double (&m)[4][4]);
/// static SbMat44d identity();
/// void makeIdentity();
/// SbMat44d& set(const double (&m)[4][4]);        // also operator=; get(m) copies out
/// double (&get())[4][4];                         // the array itself (const too)
/// double* operator[](int i);                     // row i: m[i][j] (const too)
/// SbMat44d operator*(const SbMat44d& a, const SbMat44d& b); // applies a first, then b
/// SbMat44d& operator*=(const SbMat44d& m);       // same as multiplyRight(m)
/// SbMat44d& multiplyRight(const SbMat44d& m);    // this = this·m
/// SbMat44d& multiplyLeft(const SbMat44d& m);     // this = m·this
/// SbMat44d& operator*=(double s);                // every element; /= multiplies by 1/s
/// SbMat44d transpose() const;
/// double det3() const;                           // upper-left 3x3; det3(r1, r2, r3, c1, c2, c3)
/// double det4() const;
/// SbMat44d inverse() const;                      // a singular matrix gives an unchanged copy
/// bool inverse(SbMat44d& result) const;          // false, result untouched, where inverse() gives the copy
/// bool luDecompose(int index[4], double& parity); // in place; a zero pivot becomes 1e-6
/// void luBackSubstitute(const int index[4], double b[4]) const;
/// void transformPoint(const SbVec3d& src, SbVec3d& dst) const; // (src, 1)·M divided by w
/// SbVec3d transformPoint(const SbVec3d& src) const;
/// void transformPointColumn(const SbVec3d& src, SbVec3d& dst) const; // M·(src, 1) as a column
/// SbVec3d transformPointColumn(const SbVec3d& src) const;
/// void transformDirection(const SbVec3d& src, SbVec3d& dst) const; // upper-left 3x3 only
/// SbVec3d transformDirection(const SbVec3d& src) const;
/// void transformVec4(const SbVec4d& src, SbVec4d& dst) const; // src·M, no division
/// SbVec4d transformVec4(const SbVec4d& src) const;
/// void transformLine(const SbLine3d& src, SbLine3d& dst) const; // direction renormalised
/// SbLine3d transformLine(const SbLine3d& src) const;
/// void setTranslate(const SbVec3d& t);           // t in the bottom row
/// void setScale(double s);                       // also setScale(const SbVec3d& s)
/// void setRotate(const SbRotd& q);               // also operator=(q); through q.getMatrix
/// void composeTransform(t, r, s[, so[, center]]); // S·R·T, declared below
/// void decomposeTransform(SbVec3d& t, SbRotd& r, SbVec3d& s, SbRotd& so[, const SbVec3d& center]) const;
///                                                // column 3 ignored; NaN when squares of elements
///                                                // overflow (a uniform scale of 1e100)
/// bool equals(const SbMat44d& m, double tolerance) const; // |difference| <= tolerance per element;
///                                                // a NaN difference passes (vectors' equals fails)
/// bool operator==(const SbMat44d& a, const SbMat44d& b); // exact; NaN unequal; also !=
/// void print(FILE* fp) const;                    // four rows of "%10.5g"; os << m in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbMat44d : public geometry::detail::Mat44Base<double, SbMat44d> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44d() noexcept = default;
    /// Widens each element of m exactly; implicit, since nothing is lost.
    SbMat44d(const SbMat44f& m) noexcept;

    /// Makes this S·R·T: scale by scaleFactor, then rotate, then translate.
    /// Every factor is multiplied in, without testing for trivial ones. A
    /// rotation of squared length N scales the result by N (getMatrix does
    /// not normalise).
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor) noexcept;
    /// Makes this SO⁻¹·S·SO·R·T: the scale acts along the axes that
    /// scaleOrientation turns the coordinate axes into. SO⁻¹ and SO are
    /// multiplied in even when the scale is (1, 1, 1).
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                          const SbRotd& scaleOrientation) noexcept;
    /// Makes this T(-center)·SO⁻¹·S·SO·R·T(translation)·T(center): scale and
    /// rotation about the point center, the two translations kept as
    /// separate factors.
    void composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                          const SbRotd& scaleOrientation, const SbVec3d& center) noexcept;
};

#endif
