// Polar decomposition of the 3x3 block of an affine matrix, M = Q·S, and the
// small matrix and vector steps it is built from. Internal to the library:
// reached only through decomposeTransform.
//
// The kernel works in column-vector orientation (a point is a column
// multiplied on the right, translation in column 3), on plain 4x4 arrays of
// the element type of which only the upper-left 3x3 block takes part. Every
// expression is evaluated in double precision and rounded to the element type
// once, where it is stored.
#ifndef GEOMETRY_DECOMPOSITION_POLAR_H
#define GEOMETRY_DECOMPOSITION_POLAR_H

namespace geometry {
namespace decomposition {

/// A working matrix: [row][column], column-vector orientation.
template <class T>
using WorkMatrix = T[4][4];

/// The largest number of Newton passes polarDecompose makes. Convergent
/// inputs need far fewer (see the comment in Polar.cpp); the bound only
/// guarantees that the call returns for every input.
constexpr int maxPolarPasses = 100;

/// C = A·B on the 3x3 blocks, each element one sum rounded once. Only C's
/// block is written; C must be a third matrix.
template <class T>
void multiply3x3(const WorkMatrix<T>& a, const WorkMatrix<T>& b, WorkMatrix<T>& c) noexcept;

// Triples (a row, a column, a cross product, a reflection vector) are passed
// as pointers to their first of three values, so that a row of a working
// matrix serves as a triple directly.

/// a[0]·b[0] + a[1]·b[1] + a[2]·b[2], rounded once.
template <class T>
T dot3(const T* a, const T* b) noexcept;

/// out = a × b, each component rounded. out may be a or b.
template <class T>
void cross3(const T* a, const T* b, T* out) noexcept;

/// Rows of out = cross products of the rows of m (1×2, 2×0, 0×1): the
/// transposed adjugate, det(m)·(m⁻¹)ᵀ when m is non-singular. Only out's
/// block is written; out must not be m.
template <class T>
void cofactorMatrix(const WorkMatrix<T>& m, WorkMatrix<T>& out) noexcept;

/// The 1-norm of the block: its largest column sum of absolute values. A NaN
/// sum never wins, so a block of NaN has norm 0.
template <class T>
T maxAbsColumnSum(const WorkMatrix<T>& m) noexcept;

/// The infinity norm of the block: its largest row sum of absolute values.
template <class T>
T maxAbsRowSum(const WorkMatrix<T>& m) noexcept;

/// Column (0 to 2) of the block element of largest magnitude, the first in
/// row-by-row order on ties; -1 when every element is zero or NaN.
template <class T>
int columnOfLargestElement(const WorkMatrix<T>& m) noexcept;

/// The u for which I − u·uᵀ reflects v onto the z axis (to (0, 0, −|v|) when
/// v[2] ≥ 0 or NaN, to (0, 0, |v|) otherwise). A v of (rounded) zero length
/// gives NaN. u may be v.
template <class T>
void householderVector(const T* v, T* u) noexcept;

/// m = (I − u·uᵀ)·m on the block.
template <class T>
void reflectLeft(WorkMatrix<T>& m, const T* u) noexcept;

/// m = m·(I − u·uᵀ) on the block.
template <class T>
void reflectRight(WorkMatrix<T>& m, const T* u) noexcept;

/// Writes into q's block an orthogonal factor of the singular block of m,
/// whose cofactor matrix is madjT; m is reflected in place on the way. A
/// block of rank 0 or 1 (madjT all zero) gives the identity. For rank 2 the
/// result is a rotation or, when the 2x2 part left after the reflections has
/// a non-positive determinant, a reflection. q may be m.
template <class T>
void polarRankTwo(WorkMatrix<T>& m, const WorkMatrix<T>& madjT, WorkMatrix<T>& q) noexcept;

/// Splits the block of m into q·s with q orthogonal and s symmetric (positive
/// semidefinite when m is non-singular), both bordered (row and column 3 are
/// (0, 0, 0, 1)); m is not changed and must be neither q nor s.
///
/// Returns the determinant seen by the last Newton pass: det(m) after one
/// pass, close to ±1 with the sign of det(m) after several, exactly 0 when
/// the block was found singular (q then comes from polarRankTwo and may be a
/// reflection). When the iteration has not settled after maxPolarPasses
/// passes, q and s are built from the last iterate, as if it had converged.
/// NaN or infinite elements give NaN in q and s after one pass.
template <class T>
T polarDecompose(const WorkMatrix<T>& m, WorkMatrix<T>& q, WorkMatrix<T>& s) noexcept;

/// Sets row 3 and column 3 to (0, 0, 0, 1), leaving the block unchanged.
template <class T>
void border(WorkMatrix<T>& m) noexcept;

/// polarDecompose with the bound on the passes given as passLimit (at least
/// 1), reporting in passes how many Newton passes it made (the one that found
/// a singular block included). For measurement and tests; with passLimit =
/// maxPolarPasses the results are those of the form above.
template <class T>
T polarDecompose(const WorkMatrix<T>& m, WorkMatrix<T>& q, WorkMatrix<T>& s, int passLimit, int& passes) noexcept;

} // namespace decomposition
} // namespace geometry

#endif
