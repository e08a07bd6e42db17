// Determinants, inversion and LU solving of 4x4 element arrays, written once
// for float and double. The matrix classes call these from their members.
//
// Every expression is evaluated in double precision and rounded to T where it
// is stored; the order of the terms is part of the result and must not be
// rearranged. The short determinants are inline; the rest is compiled once
// per precision in Mat44Inverse.cpp.
#ifndef GEOMETRY_DETAIL_MAT44INVERSE_H
#define GEOMETRY_DETAIL_MAT44INVERSE_H

#include "geometry/Export.h"
#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

/// Determinant of the 3x3 matrix of rows r1, r2, r3 and columns c1, c2, c3
/// of m, in the order given (indices 0 to 3, not checked). Expanded along
/// its first column: each cofactor is rounded to T, then the three products
/// are added left to right and rounded once.
template <class T>
constexpr T minorDeterminant(const T (&m)[4][4], int r1, int r2, int r3, int c1, int c2, int c3) noexcept
{
    const T a11 = m[r1][c1], a12 = m[r1][c2], a13 = m[r1][c3];
    const T a21 = m[r2][c1], a22 = m[r2][c2], a23 = m[r2][c3];
    const T a31 = m[r3][c1], a32 = m[r3][c2], a33 = m[r3][c3];
    const T k1 = narrow<T>(Wide(a22) * a33 - Wide(a32) * a23);
    const T k2 = narrow<T>(-(Wide(a12) * a33 - Wide(a32) * a13));
    const T k3 = narrow<T>(Wide(a12) * a23 - Wide(a22) * a13);
    return narrow<T>(Wide(a11) * k1 + Wide(a21) * k2 + Wide(a31) * k3);
}

/// Determinant of m, expanded along column 0 into a sum held in T and
/// rounded after every term.
template <class T>
constexpr T determinant(const T (&m)[4][4]) noexcept
{
    T det = 0;
    det = narrow<T>(Wide(det) + Wide(m[0][0]) * minorDeterminant(m, 1, 2, 3, 1, 2, 3));
    det = narrow<T>(Wide(det) - Wide(m[1][0]) * minorDeterminant(m, 0, 2, 3, 1, 2, 3));
    det = narrow<T>(Wide(det) + Wide(m[2][0]) * minorDeterminant(m, 0, 1, 3, 1, 2, 3));
    det = narrow<T>(Wide(det) - Wide(m[3][0]) * minorDeterminant(m, 0, 1, 2, 1, 2, 3));
    return det;
}

/// Writes the inverse of m into result and returns true; when m is found
/// singular, writes an unchanged copy of m and returns false. The identity is
/// copied as it is; an affine m (column 3 equal to (0, 0, 0, 1)) is inverted
/// through the adjugate of its upper-left block, singular when that block's
/// determinant is 0 or below epsilon relative to the summed magnitudes of its
/// six terms; any other m by Gauss-Jordan elimination with scaled partial
/// pivoting, singular when a step finds no usable pivot. NaN in an affine m
/// spreads into the result. result must not be m.
template <class T>
GEOMETRY_EXPORT bool invert(const T (&m)[4][4], T (&result)[4][4]) noexcept;

/// Replaces a by its LU factors with partial pivoting: U on and above the
/// diagonal, the multipliers of L (unit diagonal) below it. index[i] receives
/// the row exchanged with row i at step i, parity +1 or -1 for an even or odd
/// number of exchanges. A zero pivot is replaced by 1e-6 (the float constant,
/// in both precisions) and the factorisation goes on.
template <class T>
GEOMETRY_EXPORT void luFactorize(T (&a)[4][4], int index[4], T& parity) noexcept;

/// Solves A·x = b (x and b columns) in place in b, where lu and index are
/// what luFactorize wrote for A. An unknown whose diagonal element in U is
/// exactly 0 is set to 0.
template <class T>
GEOMETRY_EXPORT void luSolve(const T (&lu)[4][4], const int index[4], T b[4]) noexcept;

} // namespace detail
} // namespace geometry

#endif
