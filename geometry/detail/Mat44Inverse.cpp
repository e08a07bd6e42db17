#include "geometry/detail/Mat44Inverse.h"

#include <cstring>
#include <utility>

#include "geometry/detail/Identity.h"
#include "geometry/detail/Mat44Kernels.h"

namespace geometry {
namespace detail {
namespace {

template <class T>
void copyMatrix(const T (&from)[4][4], T (&to)[4][4]) noexcept
{
    std::memcpy(to, from, sizeof to);
}

template <class T>
void swapColumns(T (&m)[4][4], int c1, int c2) noexcept
{
    for (int k = 0; k < 4; ++k) std::swap(m[k][c1], m[k][c2]);
}

// The magnitude used by the pivot search: x unless x is below 0, so that -0
// and NaN come through as they are.
template <class T>
T pivotMagnitude(T x) noexcept
{
    return x < 0 ? narrow<T>(0 - Wide(x)) : x;
}

// a / b for a and b of T, in T. For float this is the float divider, which
// rounds exactly as dividing in double and rounding to float would (double
// has more than twice float's precision plus two bits), at about half the
// cost.
template <class T>
T quotient(T a, T b) noexcept
{
    return a / b;
}

// a + b in T, for the same reason.
template <class T>
T sum(T a, T b) noexcept
{
    return a + b;
}

// Numeric comparisons, so that -0 in column 3 still counts as 0.
template <class T>
bool isAffine(const T (&m)[4][4]) noexcept
{
    return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1;
}

// Inverse of an affine matrix: the adjugate of the upper-left block over its
// determinant, then the translation carried through. Returns false, leaving
// result partly written, when the block is singular.
template <class T>
bool invertAffine(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    const T a00 = m[0][0], a01 = m[0][1], a02 = m[0][2];
    const T a10 = m[1][0], a11 = m[1][1], a12 = m[1][2];
    const T a20 = m[2][0], a21 = m[2][1], a22 = m[2][2];

    // The six terms of the determinant are summed by sign, so that pos - neg
    // is the sum of their magnitudes: the scale the determinant is judged
    // against, whatever the scale of the elements.
    const T terms[6] = {narrow<T>(Wide(a00) * a11 * a22),  narrow<T>(Wide(a01) * a12 * a20),
                        narrow<T>(Wide(a02) * a10 * a21),  narrow<T>(-Wide(a02) * a11 * a20),
                        narrow<T>(-Wide(a01) * a10 * a22), narrow<T>(-Wide(a00) * a12 * a21)};
    T pos = 0;
    T neg = 0;
    for (const T temp : terms) {
        // A NaN term fails this test and lands in neg. Without a branch (the
        // signs of random input are unpredictable): the other sum gets +0,
        // which leaves it unchanged, as neither sum is ever -0.
        const bool positive = temp >= 0;
        pos = sum(pos, positive ? temp : T(0));
        neg = sum(neg, positive ? T(0) : temp);
    }
    const T det = narrow<T>(Wide(pos) + neg);
    if (det == 0) return false;
    // A NaN determinant passes both tests: NaN input gives NaN output.
    const T q = narrow<T>(Wide(det) / (Wide(pos) - neg));
    if (absOf(q) < Epsilon<T>::value) return false;

    const T d = quotient(T(1), det);
    result[0][0] = narrow<T>((Wide(a11) * a22 - Wide(a12) * a21) * d);
    result[1][0] = narrow<T>(-(Wide(a10) * a22 - Wide(a12) * a20) * d);
    result[2][0] = narrow<T>((Wide(a10) * a21 - Wide(a11) * a20) * d);
    result[0][1] = narrow<T>(-(Wide(a01) * a22 - Wide(a02) * a21) * d);
    result[1][1] = narrow<T>((Wide(a00) * a22 - Wide(a02) * a20) * d);
    result[2][1] = narrow<T>(-(Wide(a00) * a21 - Wide(a01) * a20) * d);
    result[0][2] = narrow<T>((Wide(a01) * a12 - Wide(a02) * a11) * d);
    result[1][2] = narrow<T>(-(Wide(a00) * a12 - Wide(a02) * a10) * d);
    result[2][2] = narrow<T>((Wide(a00) * a11 - Wide(a01) * a10) * d);
    result[0][3] = 0;
    result[1][3] = 0;
    result[2][3] = 0;
    // The translation goes through the block as already rounded: the bottom
    // row is -(m[3][0]·row 0 + m[3][1]·row 1 + m[3][2]·row 2), whose lane 3
    // is then overwritten by 1.
    using namespace kernel;
    Row4 t = mul(splat(m[3][0]), load(result[0]));
    t = mulAdd<T>(splat(m[3][1]), load(result[1]), t);
    t = mulAdd<T>(splat(m[3][2]), load(result[2]), t);
    store(result[3], negate(t));
    result[3][3] = 1;
    return true;
}

// Gauss-Jordan inversion in place on a copy, exchanging rows to bring up the
// pivot with the largest magnitude relative to the rest of its row. Returns
// false, leaving result partly reduced, when a step finds no usable pivot.
//
// Written for speed without changing a bit: the candidates' ratios are
// independent divisions, all started before the choice; the choice, the row
// exchange and the final column exchanges take no branch (random input makes
// them unpredictable); each elimination step is one operation on whole rows.
template <class T>
bool invertGeneral(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    using namespace kernel;
    copyMatrix(m, result);
    int p[4];
    for (int i = 0; i < 4; ++i) {
        T ratio[4];
        for (int j = i; j < 4; ++j) {
            T total = 0;
            for (int k = i; k < 4; ++k) total = sum(total, pivotMagnitude(result[j][k]));
            // A row of zeros (or NaN) is no candidate: ratio 0 never wins.
            const T r = quotient(pivotMagnitude(result[j][i]), total);
            ratio[j] = total > 0 ? r : T(0);
        }
        // Strict, so a tie keeps the earlier row and a NaN ratio never wins.
        T max = 0;
        int pivot = i;
        for (int j = i; j < 4; ++j) {
            const bool better = ratio[j] > max;
            max = better ? ratio[j] : max;
            pivot = better ? j : pivot;
        }
        if (max == 0) return false;
        p[i] = pivot;
        // Exchanging a row with itself changes nothing.
        std::swap(result[i], result[pivot]);

        const T pivinv = quotient(T(1), result[i][i]);
        // Row i becomes -row·pivinv, with pivinv itself at column i.
        store(result[i], mul(withLane(negate(load(result[i])), i, 1), splat(pivinv)));
        const Row4 pivotRow = load(result[i]);
        for (int j = 0; j < 4; ++j) {
            if (j == i) continue;
            // row j + row j[i]·(new row i) in every column but i, where the
            // sum is row j[i]·pivinv + -0: the plain product, -0 included.
            const T f = result[j][i];
            store(result[j], mulAdd<T>(splat(f), pivotRow, withLane(load(result[j]), i, -0.0)));
        }
    }
    // A row exchange of the input is a column exchange of its inverse; undo
    // them last first. The last step has a single candidate, so p[3] is 3.
    for (int i = 2; i >= 0; --i) swapColumns(result, i, p[i]);
    return true;
}

// Stands in for a zero pivot. The float constant in both precisions, so that
// the double factors of a singular matrix match the float ones.
constexpr float tinyPivot = 1e-6f;

} // namespace

template <class T>
bool invert(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    if (isIdentity(m)) {
        copyMatrix(IdentityMatrix<T>::value, result);
        return true;
    }
    const bool inverted = isAffine(m) ? invertAffine(m, result) : invertGeneral(m, result);
    // Whatever the failed path wrote is discarded.
    if (!inverted) copyMatrix(m, result);
    return inverted;
}

template <class T>
void luFactorize(T (&a)[4][4], int index[4], T& parity) noexcept
{
    for (int i = 0; i < 4; ++i) index[i] = i;
    parity = 1;
    for (int i = 0; i < 4; ++i) {
        T big = 0;
        int imax = i;
        for (int j = i; j < 4; ++j) {
            const T t = absOf(a[j][i]);
            // Strict: the first of equal magnitudes wins.
            if (big < t) {
                big = t;
                imax = j;
            }
        }
        if (imax != i) {
            parity = -parity;
            index[i] = imax;
            // The whole row moves, multipliers already stored included.
            std::swap(a[i], a[imax]);
        }
        if (a[i][i] == 0) a[i][i] = tinyPivot;
        const T c = a[i][i];
        for (int j = i + 1; j < 4; ++j) {
            a[j][i] = narrow<T>(Wide(a[j][i]) / c);
            for (int k = i + 1; k < 4; ++k) a[j][k] = narrow<T>(Wide(a[j][k]) - Wide(a[j][i]) * a[i][k]);
        }
    }
}

template <class T>
void luSolve(const T (&lu)[4][4], const int index[4], T b[4]) noexcept
{
    // The exchanges are replayed in the order luFactorize made them.
    for (int i = 0; i < 4; ++i) {
        if (index[i] != i) std::swap(b[i], b[index[i]]);
    }
    T y[4];
    for (int i = 0; i < 4; ++i) {
        T sum = 0;
        for (int k = 0; k < i; ++k) sum = narrow<T>(Wide(sum) + Wide(lu[i][k]) * y[k]);
        y[i] = narrow<T>(Wide(b[i]) - sum);
    }
    T x[4];
    for (int i = 3; i >= 0; --i) {
        T sum = 0;
        for (int k = i + 1; k < 4; ++k) sum = narrow<T>(Wide(sum) + Wide(lu[i][k]) * x[k]);
        x[i] = lu[i][i] == 0 ? T(0) : narrow<T>((Wide(y[i]) - sum) / lu[i][i]);
    }
    for (int i = 0; i < 4; ++i) b[i] = x[i];
}

template bool invert<float>(const float (&)[4][4], float (&)[4][4]) noexcept;
template bool invert<double>(const double (&)[4][4], double (&)[4][4]) noexcept;
template void luFactorize<float>(float (&)[4][4], int[4], float&) noexcept;
template void luFactorize<double>(double (&)[4][4], int[4], double&) noexcept;
template void luSolve<float>(const float (&)[4][4], const int[4], float[4]) noexcept;
template void luSolve<double>(const double (&)[4][4], const int[4], double[4]) noexcept;

} // namespace detail
} // namespace geometry
