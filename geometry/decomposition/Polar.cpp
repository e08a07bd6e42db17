#include "geometry/decomposition/Polar.h"

#include <cmath>

#include "geometry/detail/Precision.h"
#include "geometry/detail/RoundedOps.h"

namespace geometry {
namespace decomposition {

using detail::absOf;
using detail::narrow;
using detail::sqrtOf;
using detail::Wide;

template <class T>
void border(WorkMatrix<T>& m) noexcept
{
    for (int i = 0; i < 3; ++i) {
        m[i][3] = 0;
        m[3][i] = 0;
    }
    m[3][3] = 1;
}

template <class T>
void multiply3x3(const WorkMatrix<T>& a, const WorkMatrix<T>& b, WorkMatrix<T>& c) noexcept
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            c[i][j] = narrow<T>(Wide(a[i][0]) * b[0][j] + Wide(a[i][1]) * b[1][j] + Wide(a[i][2]) * b[2][j]);
        }
    }
}

template <class T>
T dot3(const T* a, const T* b) noexcept
{
    return narrow<T>(Wide(a[0]) * b[0] + Wide(a[1]) * b[1] + Wide(a[2]) * b[2]);
}

template <class T>
void cross3(const T* a, const T* b, T* out) noexcept
{
    // All six inputs are read before out is written, so out may be a or b.
    const T x = narrow<T>(Wide(a[1]) * b[2] - Wide(a[2]) * b[1]);
    const T y = narrow<T>(Wide(a[2]) * b[0] - Wide(a[0]) * b[2]);
    const T z = narrow<T>(Wide(a[0]) * b[1] - Wide(a[1]) * b[0]);
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

template <class T>
void cofactorMatrix(const WorkMatrix<T>& m, WorkMatrix<T>& out) noexcept
{
    cross3(m[1], m[2], out[0]);
    cross3(m[2], m[0], out[1]);
    cross3(m[0], m[1], out[2]);
}

namespace {

// The largest sum of absolute values along a line of the 3x3 block: the
// columns when byColumn, else the rows. A NaN sum never replaces the best,
// so a matrix of NaN has norm 0.
template <class T>
T largestAbsLineSum(const WorkMatrix<T>& m, bool byColumn) noexcept
{
    T best = 0;
    for (int line = 0; line < 3; ++line) {
        T e[3];
        for (int k = 0; k < 3; ++k) e[k] = byColumn ? m[k][line] : m[line][k];
        const T sum = narrow<T>(Wide(absOf(e[0])) + absOf(e[1]) + absOf(e[2]));
        if (sum > best) best = sum;
    }
    return best;
}

} // namespace

template <class T>
T maxAbsColumnSum(const WorkMatrix<T>& m) noexcept
{
    return largestAbsLineSum(m, true);
}

template <class T>
T maxAbsRowSum(const WorkMatrix<T>& m) noexcept
{
    return largestAbsLineSum(m, false);
}

template <class T>
int columnOfLargestElement(const WorkMatrix<T>& m) noexcept
{
    T best = 0;
    int col = -1;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const T a = absOf(m[i][j]);
            // Strict: on ties the first in row-by-row order wins.
            if (a > best) {
                best = a;
                col = j;
            }
        }
    }
    return col;
}

template <class T>
void householderVector(const T* v, T* u) noexcept
{
    const T s = sqrtOf<T>(dot3(v, v));
    // A NaN v[2] takes the first branch (the test v[2] < 0 fails).
    const T last = v[2] < 0 ? narrow<T>(Wide(v[2]) - s) : narrow<T>(Wide(v[2]) + s);
    u[0] = v[0];
    u[1] = v[1];
    u[2] = last;
    const T f = narrow<T>(std::sqrt(2 / Wide(dot3(u, u))));
    for (int i = 0; i < 3; ++i) u[i] = narrow<T>(Wide(u[i]) * f);
}

template <class T>
void reflectLeft(WorkMatrix<T>& m, const T* u) noexcept
{
    for (int i = 0; i < 3; ++i) {
        const T s = narrow<T>(Wide(u[0]) * m[0][i] + Wide(u[1]) * m[1][i] + Wide(u[2]) * m[2][i]);
        for (int j = 0; j < 3; ++j) m[j][i] = narrow<T>(m[j][i] - Wide(u[j]) * s);
    }
}

template <class T>
void reflectRight(WorkMatrix<T>& m, const T* u) noexcept
{
    for (int i = 0; i < 3; ++i) {
        const T s = dot3(u, m[i]);
        for (int j = 0; j < 3; ++j) m[i][j] = narrow<T>(m[i][j] - Wide(u[j]) * s);
    }
}

template <class T>
void polarRankTwo(WorkMatrix<T>& m, const WorkMatrix<T>& madjT, WorkMatrix<T>& q) noexcept
{
    const int col = columnOfLargestElement(madjT);
    if (col < 0) {
        // Rank 0 or 1: every 2x2 minor is zero and there is no plane to keep.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) q[i][j] = i == j ? T(1) : T(0);
        }
        return;
    }
    // Reflect the null direction of the rows (a column of the cofactor
    // matrix) onto z, then that of the columns; what is left is 2x2.
    T ua[3] = {madjT[0][col], madjT[1][col], madjT[2][col]};
    householderVector(ua, ua);
    reflectLeft(m, ua);
    T ub[3];
    cross3(m[0], m[1], ub);
    householderVector(ub, ub);
    reflectRight(m, ub);

    // Everything needed from m is read here, before q (which may be m) is
    // written.
    const T w = m[0][0];
    const T x = m[0][1];
    const T y = m[1][0];
    const T z = m[1][1];
    T c;
    T s;
    bool rotation;
    if (Wide(w) * z > Wide(x) * y) {
        c = narrow<T>(Wide(z) + w);
        s = narrow<T>(Wide(y) - x);
        rotation = true;
    } else {
        c = narrow<T>(Wide(z) - w);
        s = narrow<T>(Wide(y) + x);
        rotation = false;
    }
    const T r = sqrtOf<T>(narrow<T>(Wide(c) * c + Wide(s) * s));
    c = narrow<T>(Wide(c) / r);
    s = narrow<T>(Wide(s) / r);
    q[0][0] = rotation ? c : -c;
    q[0][1] = rotation ? -s : s;
    q[1][0] = s;
    q[1][1] = c;
    q[0][2] = 0;
    q[1][2] = 0;
    q[2][0] = 0;
    q[2][1] = 0;
    q[2][2] = 1;
    reflectLeft(q, ua);
    reflectRight(q, ub);
}

namespace {

// The Newton loop keeps its matrices as plain 3x3 locals in one function:
// the pass is a single chain of a division, two roots, two more divisions
// and the sums between them, and every call, store and reload on that chain
// adds to the time of the whole decomposition.
template <class T>
using Block = T[3][3];

// The larger of a line sum and the best so far; a NaN sum never wins. The
// select compiles to one max instruction instead of a branch that the data
// decides.
template <class T>
[[gnu::always_inline]] inline T largerSum(T sum, T best) noexcept
{
    return sum > best ? sum : best;
}

// The 1-norm and the infinity norm of a block: the same sums and strict
// comparisons as maxAbsColumnSum and maxAbsRowSum, line by line.
template <class T>
[[gnu::always_inline]] inline void blockNorms(const Block<T>& m, T& columnBest, T& rowBest) noexcept
{
    // |x| widened equals x widened, then made positive: the second form
    // shares the widening with the other uses of the block.
    Wide a[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = std::fabs(Wide(m[i][j]));
    }
    T cBest = 0;
    T rBest = 0;
    for (int line = 0; line < 3; ++line) {
        cBest = largerSum(narrow<T>(a[0][line] + a[1][line] + a[2][line]), cBest);
        rBest = largerSum(narrow<T>(a[line][0] + a[line][1] + a[line][2]), rBest);
    }
    columnBest = cBest;
    rowBest = rBest;
}

// One component of a cross product, a·d − b·c rounded once. For float
// operands both products are exact in double, so the fused form (where the
// target has it) rounds the same.
[[gnu::always_inline]] inline float crossTerm(float a, float d, float b, float c) noexcept
{
    return narrow<float>(detail::minusProduct(Wide(a) * d, b, c));
}

[[gnu::always_inline]] inline double crossTerm(double a, double d, double b, double c) noexcept
{
    return a * d - b * c;
}

// The cofactor matrix of a block, as cofactorMatrix computes it.
template <class T>
[[gnu::always_inline]] inline void blockCofactors(const Block<T>& m, Block<T>& out) noexcept
{
    for (int i = 0; i < 3; ++i) {
        const T* a = m[(i + 1) % 3];
        const T* b = m[(i + 2) % 3];
        out[i][0] = crossTerm(a[1], b[2], a[2], b[1]);
        out[i][1] = crossTerm(a[2], b[0], a[0], b[2]);
        out[i][2] = crossTerm(a[0], b[1], a[1], b[0]);
    }
}

} // namespace

// The scaled Newton iteration Mk ← (γ·Mk + (γ·Mk)⁻ᵀ) / 2 converges
// quadratically once the scaling has balanced the singular values. Over tens
// of millions of random blocks (ill-conditioned, nearly singular, scaled to
// either end of the exponent range, random bit patterns) and the fuzz target,
// no input needed more than 7 passes in either precision, and none failed to
// stop. Nothing in the stopping test itself guarantees that, though, so the
// loop is bounded far above what convergence needs (every converging input
// gives the same bits as without a bound); at the bound the last iterate is
// taken as the orthogonal factor, as it would be after convergence, in the
// way the Jacobi sweeps return whatever they have reached.
template <class T>
T polarDecompose(const WorkMatrix<T>& m, WorkMatrix<T>& q, WorkMatrix<T>& s, int passLimit, int& passes) noexcept
{
    Block<T> mk;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) mk[i][j] = m[j][i];
    }
    T mOne;
    T mInf;
    blockNorms(mk, mOne, mInf);
    T d;
    T eOne = 0;
    int pass = 0;
    do {
        ++pass;
        Block<T> adj;
        blockCofactors(mk, adj);
        d = narrow<T>(Wide(mk[0][0]) * adj[0][0] + Wide(mk[0][1]) * adj[0][1] + Wide(mk[0][2]) * adj[0][2]);
        if (d == 0) {
            // Rare: the singular path works on full working matrices.
            WorkMatrix<T> mw;
            WorkMatrix<T> aw;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    mw[i][j] = mk[i][j];
                    aw[i][j] = adj[i][j];
                }
            }
            polarRankTwo(mw, aw, mw);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) mk[i][j] = mw[i][j];
            }
            break;
        }
        T aOne;
        T aInf;
        blockNorms(adj, aOne, aInf);
        // The pass is one chain of divisions and roots. The root and the
        // quotient of T values take T's own root and divider (the same bits;
        // shorter in the float kernel); the other two divide double values.
        const T ratio = narrow<T>(Wide(aOne) * aInf / (Wide(mOne) * mInf));
        const T root = detail::rootOf(ratio);
        const T scaled = detail::quotientOf(root, absOf(d));
        const T gamma = detail::rootOf(scaled);
        const T alpha = narrow<T>(Wide(gamma) * 0.5);
        const T beta = narrow<T>(0.5 / (Wide(gamma) * d));
        Block<T> ek;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const T previous = mk[i][j];
                mk[i][j] = narrow<T>(Wide(alpha) * previous + Wide(beta) * adj[i][j]);
                ek[i][j] = narrow<T>(Wide(previous) - mk[i][j]);
            }
        }
        eOne = 0;
        for (int j = 0; j < 3; ++j)
            eOne = largerSum(narrow<T>(Wide(absOf(ek[0][j])) + absOf(ek[1][j]) + absOf(ek[2][j])), eOne);
        blockNorms(mk, mOne, mInf);
        // The product is not rounded; equality and NaN end the loop.
    } while (eOne > Wide(mOne) * 1e-6 && pass < passLimit);
    passes = pass;

    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) q[i][j] = mk[j][i];
    }
    border(q);
    // s = mk·m, each element one sum rounded once.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            s[i][j] = narrow<T>(Wide(mk[i][0]) * m[0][j] + Wide(mk[i][1]) * m[1][j] + Wide(mk[i][2]) * m[2][j]);
        }
    }
    border(s);
    // Average the two halves so that s is exactly symmetric.
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) {
            s[j][i] = narrow<T>(0.5 * (Wide(s[i][j]) + s[j][i]));
            s[i][j] = s[j][i];
        }
    }
    return d;
}

template <class T>
T polarDecompose(const WorkMatrix<T>& m, WorkMatrix<T>& q, WorkMatrix<T>& s) noexcept
{
    int passes;
    return polarDecompose(m, q, s, maxPolarPasses, passes);
}

#define GEOMETRY_INSTANTIATE_POLAR(T)                                                                                  \
    template void border<T>(WorkMatrix<T>&) noexcept;                                                                  \
    template void multiply3x3<T>(const WorkMatrix<T>&, const WorkMatrix<T>&, WorkMatrix<T>&) noexcept;                 \
    template T dot3<T>(const T*, const T*) noexcept;                                                                   \
    template void cross3<T>(const T*, const T*, T*) noexcept;                                                          \
    template void cofactorMatrix<T>(const WorkMatrix<T>&, WorkMatrix<T>&) noexcept;                                    \
    template T maxAbsColumnSum<T>(const WorkMatrix<T>&) noexcept;                                                      \
    template T maxAbsRowSum<T>(const WorkMatrix<T>&) noexcept;                                                         \
    template int columnOfLargestElement<T>(const WorkMatrix<T>&) noexcept;                                             \
    template void householderVector<T>(const T*, T*) noexcept;                                                         \
    template void reflectLeft<T>(WorkMatrix<T>&, const T*) noexcept;                                                   \
    template void reflectRight<T>(WorkMatrix<T>&, const T*) noexcept;                                                  \
    template void polarRankTwo<T>(WorkMatrix<T>&, const WorkMatrix<T>&, WorkMatrix<T>&) noexcept;                      \
    template T polarDecompose<T>(const WorkMatrix<T>&, WorkMatrix<T>&, WorkMatrix<T>&) noexcept;                       \
    template T polarDecompose<T>(const WorkMatrix<T>&, WorkMatrix<T>&, WorkMatrix<T>&, int, int&) noexcept;

GEOMETRY_INSTANTIATE_POLAR(float)
GEOMETRY_INSTANTIATE_POLAR(double)

#undef GEOMETRY_INSTANTIATE_POLAR

} // namespace decomposition
} // namespace geometry
