#ifndef GEOMETRY_SBMAT44F_H
#define GEOMETRY_SBMAT44F_H

#include "geometry/Export.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/Mat44Base.h"

class SbMat44d;

/// A 4x4 transformation matrix with float elements. Every operation
/// evaluates in double precision and rounds each stored element to float once.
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
/// SbMat44f();                                    // elements unset
/// SbMat44f(float a00, float a01, ..., float a33); // sixteen values, row by row
/// explicit SbMat44f(const float (&m)[4][4]);
/// static SbMat44f identity();
/// void makeIdentity();
/// SbMat44f& set(const float (&m)[4][4]);         // also operator=; get(m) copies out
/// float (&get())[4][4];                          // the array itself (const too)
/// float* operator[](int i);                      // row i: m[i][j] (const too)
/// SbMat44f operator*(const SbMat44f& a, const SbMat44f& b); // applies a first, then b
/// SbMat44f& operator*=(const SbMat44f& m);       // same as multiplyRight(m)
/// SbMat44f& multiplyRight(const SbMat44f& m);    // this = this·m
/// SbMat44f& multiplyLeft(const SbMat44f& m);     // this = m·this
/// SbMat44f& operator*=(float s);                 // every element; /= multiplies by 1/s
/// SbMat44f transpose() const;
/// float det3() const;                            // upper-left 3x3; det3(r1, r2, r3, c1, c2, c3)
/// float det4() const;
/// SbMat44f inverse() const;                      // a singular matrix gives an unchanged copy
/// bool inverse(SbMat44f& result) const;          // false, result untouched, where inverse() gives the copy
/// bool luDecompose(int index[4], float& parity); // in place; a zero pivot becomes 1e-6
/// void luBackSubstitute(const int index[4], float b[4]) const;
/// void transformPoint(const SbVec3f& src, SbVec3f& dst) const; // (src, 1)·M divided by w
/// SbVec3f transformPoint(const SbVec3f& src) const;
/// void transformPointColumn(const SbVec3f& src, SbVec3f& dst) const; // M·(src, 1) as a column
/// SbVec3f transformPointColumn(const SbVec3f& src) const;
/// void transformDirection(const SbVec3f& src, SbVec3f& dst) const; // upper-left 3x3 only
/// SbVec3f transformDirection(const SbVec3f& src) const;
/// void transformVec4(const SbVec4f& src, SbVec4f& dst) const; // src·M, no division
/// SbVec4f transformVec4(const SbVec4f& src) const;
/// void transformLine(const SbLine3f& src, SbLine3f& dst) const; // direction renormalised
/// SbLine3f transformLine(const SbLine3f& src) const;
/// void setTranslate(const SbVec3f& t);           // t in the bottom row
/// void setScale(float s);                        // also setScale(const SbVec3f& s)
/// void setRotate(const SbRotf& q);               // also operator=(q); through q.getMatrix
/// void composeTransform(t, r, s[, so[, center]]); // S·R·T, declared below
/// void decomposeTransform(SbVec3f& t, SbRotf& r, SbVec3f& s, SbRotf& so[, const SbVec3f& center]) const;
///                                                // column 3 ignored; NaN when squares of elements
///                                                // overflow (a uniform scale of 1e15 in float)
/// bool equals(const SbMat44f& m, float tolerance) const; // |difference| <= tolerance per element;
///                                                // a NaN difference passes (vectors' equals fails)
/// bool operator==(const SbMat44f& a, const SbMat44f& b); // exact; NaN unequal; also !=
/// void print(FILE* fp) const;                    // four rows of "%10.5g"; os << m in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbMat44f : public geometry::detail::Mat44Base<float, SbMat44f> {
public:
    using Mat44Base::Mat44Base;
    using Mat44Base::operator=;

    SbMat44f() noexcept = default;
    /// Each element of m rounded to the nearest float (beyond the float
    /// range: infinity).
    explicit SbMat44f(const SbMat44d& m) noexcept;

    /// Makes this S·R·T: scale by scaleFactor, then rotate, then translate.
    /// Factors found trivial by exact comparison (scale (1, 1, 1), the
    /// identity rotation, translation (0, 0, 0), where -0 counts as 0) are
    /// left out of the product; with no scale and no rotation this is
    /// setTranslate(translation).
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor) noexcept;
    /// Makes this SO⁻¹·S·SO·R·T: the scale acts along the axes that
    /// scaleOrientation turns the coordinate axes into. Trivial factors are
    /// skipped as above; without a scale, scaleOrientation is ignored.
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                          const SbRotf& scaleOrientation) noexcept;
    /// Makes this T(-center)·SO⁻¹·S·SO·R·T(center + translation): scale and
    /// rotation about the point center. The two translations are added
    /// first (in float) and applied as one factor.
    void composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                          const SbRotf& scaleOrientation, const SbVec3f& center) noexcept;
};

#endif
