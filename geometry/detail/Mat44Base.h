// 4x4 matrix operations written once for both precisions. SbMat44f and
// SbMat44d derive from Mat44Base<T, Self>; the derived class adds only what
// differs between them (conversions, composeTransform).
//
// Conventions: element [i][j] is row i, column j, stored row by row. Points
// are row vectors multiplied on the left, (x, y, z, 1)·M, so the translation
// lies in the bottom row and the product A·B applies A first.
#ifndef GEOMETRY_DETAIL_MAT44BASE_H
#define GEOMETRY_DETAIL_MAT44BASE_H

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "geometry/Export.h"
#include "geometry/detail/Family.h"
#include "geometry/detail/Identity.h"
#include "geometry/detail/Mat44Dispatch.h"
#include "geometry/detail/Mat44Inverse.h"
#include "geometry/detail/Mat44Kernels.h"
#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

/// out = a·b, each element the four products added left to right in double
/// precision and rounded once. out may be a or b.
template <class T>
inline void multiply4x4(const T (&a)[4][4], const T (&b)[4][4], T (&out)[4][4]) noexcept
{
#if GEOMETRY_FLOAT_MATRIX_DISPATCH
    if constexpr (std::is_same<T, float>::value) return floatMatrixKernels.multiply(a, b, out);
#endif
#if GEOMETRY_DOUBLE_MATRIX_DISPATCH
    if constexpr (std::is_same<T, double>::value) return doubleMatrixKernels.multiply(a, b, out);
#endif
    kernel::multiply(a, b, out);
}

/// dst = ((s, 1)·m) / w: w rounded to T, the numerators divided in double.
template <class T>
inline void transformPoint3(const T (&m)[4][4], const T* s, T* dst) noexcept
{
#if GEOMETRY_FLOAT_MATRIX_DISPATCH
    if constexpr (std::is_same<T, float>::value) return floatMatrixKernels.point(m, s, dst);
#endif
#if GEOMETRY_DOUBLE_MATRIX_DISPATCH
    if constexpr (std::is_same<T, double>::value) return doubleMatrixKernels.point(m, s, dst);
#endif
    kernel::point(m, s, dst);
}

/// dst = s·(upper-left 3x3 block of m).
template <class T>
inline void transformDirection3(const T (&m)[4][4], const T* s, T* dst) noexcept
{
#if GEOMETRY_FLOAT_MATRIX_DISPATCH
    if constexpr (std::is_same<T, float>::value) return floatMatrixKernels.direction(m, s, dst);
#endif
    kernel::direction(m, s, dst);
}

/// The determinant of the upper-left 3x3 block of m. Where the caller is
/// built for AVX-512VL, the packed kernel the dispatcher would choose is
/// inlined: the call and the copy of its result cost about as much as the
/// kernel itself (1.58 ns inline against 1.78 called).
template <class T>
inline T upperDeterminant(const T (&m)[4][4]) noexcept
{
#if GEOMETRY_FLOAT_MATRIX_DISPATCH
    if constexpr (std::is_same<T, float>::value) return floatMatrixKernels.det3(m);
#elif defined(__AVX512F__) && defined(__AVX512VL__)
    if constexpr (std::is_same<T, float>::value) return kernel::det3Avx512(m);
#endif
    return kernel::det3(m);
}

/// 4x4 matrix operations shared by SbMat44f and SbMat44d (element type T).
template <class T, class Self>
class GEOMETRY_EXPORT Mat44Base {
public:
    using value_type = T;
    /// The storage: four rows of four elements.
    using Array = T[4][4];
    using Vec3 = typename Family<T>::Vec3;
    using Vec4 = typename Family<T>::Vec4;
    using Rot = typename Family<T>::Rot;
    using Line3 = typename Family<T>::Line3;

    /// Leaves the elements unset.
    Mat44Base() noexcept = default;

    /// Sixteen values in row-major order: the first four are row 0.
    constexpr Mat44Base(T a00, T a01, T a02, T a03, T a10, T a11, T a12, T a13, T a20, T a21, T a22, T a23, T a30,
                        T a31, T a32, T a33) noexcept
        : matrix{{a00, a01, a02, a03}, {a10, a11, a12, a13}, {a20, a21, a22, a23}, {a30, a31, a32, a33}}
    {
    }

    /// Copies the sixteen elements of m.
    explicit Mat44Base(const Array& m) noexcept { set(m); }

    // ---- storage and element access ----------------------------------------

    /// Copies the sixteen elements of m in; m may be this matrix's own array.
    Self& set(const Array& m) noexcept
    {
        std::memmove(matrix, m, sizeof matrix);
        return self();
    }
    /// Same as set(m).
    Self& operator=(const Array& m) noexcept { return set(m); }

    /// Copies the sixteen elements out into m.
    void get(Array& m) const noexcept { std::memmove(m, matrix, sizeof matrix); }
    /// The element array itself.
    Array& get() noexcept { return matrix; }
    /// The element array itself, read-only.
    const Array& get() const noexcept { return matrix; }

    /// Row i, so that m[i][j] is element [i][j]; i is not checked.
    T* operator[](int i) noexcept { return matrix[i]; }
    /// Row i, read-only.
    const T* operator[](int i) const noexcept { return matrix[i]; }

    /// Makes this the identity (+0 off the diagonal).
    void makeIdentity() noexcept { set(IdentityMatrix<T>::value); }

    /// The identity matrix.
    static Self identity() noexcept
    {
        Self m;
        m.makeIdentity();
        return m;
    }

    // ---- arithmetic and comparison ------------------------------------------

    /// Every element multiplied by s.
    Self& operator*=(T s) noexcept
    {
        for (auto& row : matrix) {
            for (T& e : row) e = narrow<T>(Wide(e) * s);
        }
        return self();
    }

    /// Every element multiplied by 1/s (rounded to T). Division by zero gives
    /// infinities, or NaN for zero elements.
    Self& operator/=(T s) noexcept { return self() *= narrow<T>(Wide(1) / s); }

    /// True when no element differs from m's by more than tolerance in
    /// absolute value. A difference equal to the tolerance passes; a NaN
    /// difference does not fail; a negative tolerance always fails.
    bool equals(const Self& m, T tolerance) const noexcept
    {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const T d = narrow<T>(Wide(matrix[i][j]) - m.matrix[i][j]);
                if (absOf(d) > tolerance) return false;
            }
        }
        return true;
    }

    /// The transpose; this is unchanged.
    Self transpose() const noexcept
    {
        Self trans(self());
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                const T t = trans.matrix[i][j];
                trans.matrix[i][j] = trans.matrix[j][i];
                trans.matrix[j][i] = t;
            }
        }
        return trans;
    }

    /// this = this·m: m acts after this. m may be this matrix itself.
    Self& multiplyRight(const Self& m) noexcept
    {
        if (isIdentity(m.matrix)) return self();
        if (isIdentity(matrix)) return set(m.matrix);
        // In place: multiply4x4 reads what it needs before it writes, also
        // when m is this matrix (the square).
        multiply4x4(matrix, m.matrix, matrix);
        return self();
    }

    /// this = m·this: m acts before this. m may be this matrix itself.
    Self& multiplyLeft(const Self& m) noexcept
    {
        if (isIdentity(m.matrix)) return self();
        if (isIdentity(matrix)) return set(m.matrix);
        multiply4x4(m.matrix, matrix, matrix);
        return self();
    }

    /// Same as multiplyRight(m).
    Self& operator*=(const Self& m) noexcept { return multiplyRight(m); }

    /// a·b: the transformation that applies a first, then b.
    friend Self operator*(const Self& a, const Self& b) noexcept
    {
        // The shortcuts of multiplyRight, without first copying a.
        if (isIdentity(b.matrix)) return a;
        if (isIdentity(a.matrix)) return b;
        Self result;
        multiply4x4(a.matrix, b.matrix, result.matrix);
        return result;
    }

    /// Numeric comparison of all sixteen elements: +0 equals -0, and a NaN
    /// element makes a matrix unequal even to itself.
    friend bool operator==(const Self& a, const Self& b) noexcept
    {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (!(a.matrix[i][j] == b.matrix[i][j])) return false;
            }
        }
        return true;
    }
    /// The negation of operator==.
    friend bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

    /// Writes the four rows, each as "%10.5g\t%10.5g\t%10.5g\t%10.5g\n".
    void print(std::FILE* fp) const
    {
        for (const auto& row : matrix) {
            std::fprintf(fp, "%10.5g\t%10.5g\t%10.5g\t%10.5g\n", Wide(row[0]), Wide(row[1]), Wide(row[2]),
                         Wide(row[3]));
        }
    }

    // ---- determinants, inverse and LU solving -------------------------------

    /// Determinant of the 3x3 matrix made of rows r1, r2, r3 and columns c1,
    /// c2, c3, in the order given (indices 0 to 3, not checked). Exchanging
    /// two rows or two columns flips the sign (for columns, up to rounding);
    /// a repeated row gives exactly 0.
    constexpr T det3(int r1, int r2, int r3, int c1, int c2, int c3) const noexcept
    {
        return minorDeterminant(matrix, r1, r2, r3, c1, c2, c3);
    }

    /// Determinant of the upper-left 3x3 block.
    constexpr T det3() const noexcept
    {
#if defined(__GNUC__) || defined(__clang__)
        // The fast kernels are not constexpr; a constant expression takes
        // the general form, which gives the same bits.
        if (!__builtin_is_constant_evaluated()) return upperDeterminant(matrix);
#endif
        return det3(0, 1, 2, 0, 1, 2);
    }

    /// Determinant of the whole matrix.
    constexpr T det4() const noexcept { return determinant(matrix); }

    /// The inverse, so that this·inverse() is the identity within rounding.
    /// An affine matrix (column 3 equal to (0, 0, 0, 1)) is singular when the
    /// determinant of its upper-left block is 0 or below epsilon relative to
    /// the magnitudes of its terms; any other matrix when elimination finds
    /// no usable pivot. A singular matrix gives an unchanged copy of this.
    /// NaN elements of an affine matrix spread into the result.
    Self inverse() const noexcept
    {
        Self result;
        invert(matrix, result.matrix);
        return result;
    }

    /// The checked inverse: when this matrix is invertible (as inverse()
    /// judges it), writes exactly what inverse() returns into result and
    /// returns true; when it is singular, returns false and leaves result
    /// untouched. result may be this matrix. Unlike comparing inverse() with
    /// the input, this also tells a matrix that is its own inverse (a half
    /// turn, a reflection) from a singular one.
    bool inverse(Self& result) const noexcept
    {
        Array inverted;
        if (!invert(matrix, inverted)) return false;
        result.set(inverted);
        return true;
    }

    /// Replaces this by its LU factors with partial pivoting: U on and above
    /// the diagonal, the multipliers of L (unit diagonal) below. index[i] is
    /// set to the row exchanged with row i at step i (i itself for none);
    /// parity to +1 for an even, -1 for an odd number of exchanges. Always
    /// true: a zero pivot, as in a singular matrix, is replaced by 1e-6 (the
    /// float constant, in both precisions) and the factorisation goes on.
    bool luDecompose(int index[4], T& parity) noexcept
    {
        luFactorize(matrix, index, parity);
        return true;
    }

    /// Solves A·x = b in place, x and b being columns (row i of A times x is
    /// b[i]), where this and index are what luDecompose left for A (index is
    /// not checked). An unknown whose diagonal element in U is exactly 0 comes
    /// out as 0.
    void luBackSubstitute(const int index[4], T b[4]) const noexcept { luSolve(matrix, index, b); }

    // ---- transforming points, directions and lines -------------------------
    // Under the identity (as isIdentity recognises it) each vector transform
    // copies src to dst unchanged. Otherwise src is copied first, so dst may
    // be the same object as src.

    /// dst = the row (src, 1)·M divided by its fourth component w. A zero w
    /// gives infinities (NaN where the numerator is 0).
    void transformPoint(const Vec3& src, Vec3& dst) const noexcept
    {
        if (copyIfIdentity(src, dst)) return;
        // w is rounded to T; the numerators stay in double and only the
        // quotients are rounded.
        transformPoint3(matrix, &src[0], &dst[0]);
    }

    /// dst = M·(src, 1) taken as a column, divided by its fourth component:
    /// transformPoint with the transposed matrix.
    void transformPointColumn(const Vec3& src, Vec3& dst) const noexcept
    {
        if (copyIfIdentity(src, dst)) return;
        const Vec3 s = src;
        const auto& m = matrix;
        const T w = narrow<T>(Wide(s[0]) * m[3][0] + Wide(s[1]) * m[3][1] + Wide(s[2]) * m[3][2] + m[3][3]);
        for (int i = 0; i < 3; ++i) {
            dst[i] = narrow<T>((Wide(s[0]) * m[i][0] + Wide(s[1]) * m[i][1] + Wide(s[2]) * m[i][2] + m[i][3]) / w);
        }
    }

    /// dst = the row src times the upper-left 3x3 block: no translation, no
    /// division.
    void transformDirection(const Vec3& src, Vec3& dst) const noexcept
    {
        if (copyIfIdentity(src, dst)) return;
        transformDirection3(matrix, &src[0], &dst[0]);
    }

    /// dst = the row src times M, all four components; nothing is divided.
    void transformVec4(const Vec4& src, Vec4& dst) const noexcept
    {
        if (copyIfIdentity(src, dst)) return;
        kernel::vec4(matrix, &src[0], &dst[0]);
    }

    /// dst = the line through the transformed position along the transformed
    /// direction, rebuilt from two points (so its direction is renormalised,
    /// and is zero when M collapses it). dst may be src.
    void transformLine(const Line3& src, Line3& dst) const noexcept
    {
        Vec3 newpt;
        Vec3 newdir;
        transformPoint(src.position(), newpt);
        transformDirection(src.direction(), newdir);
        dst.setPoints(newpt, newpt + newdir);
    }

    // Value-returning forms of the transforms above, for expressions such as
    // `SbVec3f p2 = m.transformPoint(p)`; each gives the bits of its
    // two-argument twin.

    /// transformPoint(src, dst), returning dst.
    Vec3 transformPoint(const Vec3& src) const noexcept
    {
        Vec3 dst;
        transformPoint(src, dst);
        return dst;
    }
    /// transformPointColumn(src, dst), returning dst.
    Vec3 transformPointColumn(const Vec3& src) const noexcept
    {
        Vec3 dst;
        transformPointColumn(src, dst);
        return dst;
    }
    /// transformDirection(src, dst), returning dst.
    Vec3 transformDirection(const Vec3& src) const noexcept
    {
        Vec3 dst;
        transformDirection(src, dst);
        return dst;
    }
    /// transformVec4(src, dst), returning dst.
    Vec4 transformVec4(const Vec4& src) const noexcept
    {
        Vec4 dst;
        transformVec4(src, dst);
        return dst;
    }
    /// transformLine(src, dst), returning dst.
    Line3 transformLine(const Line3& src) const noexcept
    {
        Line3 dst;
        transformLine(src, dst);
        return dst;
    }

    // ---- building transformations --------------------------------------------

    /// Makes this the matrix of rotation q, writing all sixteen elements
    /// through q.getMatrix: for a unit quaternion the rotation in the
    /// upper-left 3x3 block and 1 at [3][3].
    void setRotate(const Rot& q) noexcept { q.getMatrix(self()); }
    /// Same as setRotate(q).
    Self& operator=(const Rot& q) noexcept
    {
        setRotate(q);
        return self();
    }

    /// The uniform scale by s: the identity with s at [0][0], [1][1], [2][2].
    void setScale(T s) noexcept
    {
        makeIdentity();
        matrix[0][0] = matrix[1][1] = matrix[2][2] = s;
    }
    /// The scale by s[i] along axis i: the identity with s on the diagonal.
    void setScale(const Vec3& s) noexcept
    {
        makeIdentity();
        for (int i = 0; i < 3; ++i) matrix[i][i] = s[i];
    }
    /// The translation by t: the identity with t in the bottom row.
    void setTranslate(const Vec3& t) noexcept
    {
        makeIdentity();
        for (int j = 0; j < 3; ++j) matrix[3][j] = t[j];
    }

    // ---- taking transformations apart ------------------------------------------

    /// Takes this matrix apart into the factors composeTransform multiplies
    /// together: this = SO⁻¹·S·SO·R·T with T the translation (the bottom row,
    /// copied unchanged), R the rotation, S the scale by scaleFactor and SO
    /// the scale orientation. Among the many (S, SO) pairs that fit, the one
    /// with SO closest to the identity is chosen, with scaleFactor permuted to
    /// match; where the determinant of the 3x3 block is negative, all three
    /// scale factors are negated. Column 3 is never read (no projective part,
    /// no division by [3][3]). A singular block still gives a full set of
    /// results (its determinant counts as positive); NaN in the block gives a
    /// NaN rotation and scale with the identity as scale orientation.
    void decomposeTransform(Vec3& translation, Rot& rotation, Vec3& scaleFactor, Rot& scaleOrientation) const noexcept;

    /// As above for scale and rotation about the point center: for a matrix
    /// made by composeTransform with the same center the results are its
    /// translation, rotation, scaleFactor and scaleOrientation.
    void decomposeTransform(Vec3& translation, Rot& rotation, Vec3& scaleFactor, Rot& scaleOrientation,
                            const Vec3& center) const noexcept;

    // ---- transforming arrays ----------------------------------------------------
    // The four calls below share one contract. dst[i] gets, bit for bit, what
    // the single-vector call gives for src[i], on every CPU and every kernel:
    // the identity shortcut (an exact copy, NaN payloads and -0 kept),
    // infinities, -0 and a zero w included; a NaN result is a NaN, though
    // where two NaNs meet in one operation the payload that survives is the
    // hardware's choice, as in the single call. The matrix is read and tested
    // for the identity once per call, and the points are processed several
    // at a time with the widest instruction set the CPU offers. dst may be
    // src itself (in place), but the ranges must not otherwise overlap.
    // count == 0 does nothing (the pointers are then not used); nothing
    // outside dst[0, count) is written; no alignment beyond the element
    // type's is required.

    /// dst[i] = the point src[i] transformed as transformPoint(src[i], dst[i])
    /// does, for i in [0, count). dst may equal src; other overlaps are not
    /// allowed. An affine matrix skips the divisions by w = 1.
    void transformPoint(const Vec3* src, Vec3* dst, std::size_t count) const noexcept;

    /// dst[i] = transformPointColumn of src[i], for i in [0, count). dst may
    /// equal src; other overlaps are not allowed.
    void transformPointColumn(const Vec3* src, Vec3* dst, std::size_t count) const noexcept;

    /// dst[i] = transformDirection of src[i], for i in [0, count). dst may
    /// equal src; other overlaps are not allowed.
    void transformDirection(const Vec3* src, Vec3* dst, std::size_t count) const noexcept;

    /// dst[i] = transformVec4 of src[i], for i in [0, count). dst may equal
    /// src; other overlaps are not allowed.
    void transformVec4(const Vec4* src, Vec4* dst, std::size_t count) const noexcept;

protected:
    /// Element-wise conversion from a matrix of the other precision: each
    /// element rounded to the nearest T (exact when it widens), gathered in a
    /// local array and then copied in.
    template <class M>
    Self& convertFrom(const M& m) noexcept
    {
        Array converted;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) converted[i][j] = static_cast<T>(m[i][j]);
        }
        return set(converted);
    }

    Array matrix;

private:
    // The shortcut of the vector transforms: under the identity, dst becomes
    // an exact copy of src (NaN payloads and signed zeros included).
    template <class V>
    bool copyIfIdentity(const V& src, V& dst) const noexcept
    {
        if (!isIdentity(matrix)) return false;
        dst = src;
        return true;
    }

    Self& self() noexcept { return static_cast<Self&>(*this); }
    const Self& self() const noexcept { return static_cast<const Self&>(*this); }
};

} // namespace detail
} // namespace geometry

#endif
