#include "geometry/detail/Mat44Inverse.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "geometry/detail/CpuFeatures.h"
#include "geometry/detail/Identity.h"
#include "geometry/detail/Mat44InverseKernels.h"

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

// Column 3 compared as bits, as numbers would be: a zero of either sign has
// no bit set but the sign, and 1 has a single encoding (NaN matches
// neither). One branch on every inverse, and a few integer operations where
// four floating-point comparisons took three times as many instructions.
template <class T>
bool isAffine(const T (&m)[4][4]) noexcept
{
    using Bits = typename std::conditional<sizeof(T) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t>::type;
    static_assert(sizeof(Bits) == sizeof(T), "an integer of the element's size");
    const auto bits = [](const T& x) {
        Bits b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    constexpr Bits magnitude = ~Bits(0) >> 1;
    const T one = 1;
    return (((bits(m[0][3]) | bits(m[1][3]) | bits(m[2][3])) & magnitude) | (bits(m[3][3]) ^ bits(one))) == 0;
}

// Inverse of an affine matrix: the adjugate of the upper-left block over its
// determinant, then the translation carried through. Returns false, leaving
// result partly written, when the block is singular.
template <class T>
bool invertAffineOrFail(const T (&m)[4][4], T (&result)[4][4]) noexcept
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
        // A NaN term fails this test and lands in neg.
        if (temp >= 0) {
            pos = narrow<T>(Wide(pos) + temp);
        } else {
            neg = narrow<T>(Wide(neg) + temp);
        }
    }
    const T det = narrow<T>(Wide(pos) + neg);
    if (affineBlockSingular(det, pos, neg)) return false;

    const T d = narrow<T>(Wide(1) / det);
    result[0][0] = narrow<T>((Wide(a11) * a22 - Wide(a12) * a21) * d);
    result[1][0] = narrow<T>(-(Wide(a10) * a22 - Wide(a12) * a20) * d);
    result[2][0] = narrow<T>((Wide(a10) * a21 - Wide(a11) * a20) * d);
    result[0][1] = narrow<T>(-(Wide(a01) * a22 - Wide(a02) * a21) * d);
    result[1][1] = narrow<T>((Wide(a00) * a22 - Wide(a02) * a20) * d);
    result[2][1] = narrow<T>(-(Wide(a00) * a21 - Wide(a01) * a20) * d);
    result[0][2] = narrow<T>((Wide(a01) * a12 - Wide(a02) * a11) * d);
    result[1][2] = narrow<T>(-(Wide(a00) * a12 - Wide(a02) * a10) * d);
    result[2][2] = narrow<T>((Wide(a00) * a11 - Wide(a01) * a10) * d);
    // The translation goes through the block as already rounded.
    for (int j = 0; j < 3; ++j) {
        result[3][j] =
            narrow<T>(-(Wide(m[3][0]) * result[0][j] + Wide(m[3][1]) * result[1][j] + Wide(m[3][2]) * result[2][j]));
    }
    result[0][3] = 0;
    result[1][3] = 0;
    result[2][3] = 0;
    result[3][3] = 1;
    return true;
}

// The portable affine kernel: as above, with a copy of m in result when the
// block is singular (see InverseKernels).
template <class T>
bool invertAffine(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    if (!invertAffineOrFail(m, result)) {
        copyMatrix(m, result);
        return false;
    }
    return true;
}

// Gauss-Jordan inversion in place on a copy, exchanging rows to bring up the
// pivot with the largest magnitude relative to the rest of its row. Returns
// false, leaving result partly reduced, when a step finds no usable pivot.
template <class T>
bool invertGeneral(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    copyMatrix(m, result);
    int p[4];
    for (int i = 0; i < 4; ++i) {
        T max = 0;
        p[i] = 0;
        for (int j = i; j < 4; ++j) {
            T sum = 0;
            for (int k = i; k < 4; ++k) sum = narrow<T>(Wide(sum) + pivotMagnitude(result[j][k]));
            if (sum > 0) {
                const T ratio = narrow<T>(Wide(pivotMagnitude(result[j][i])) / sum);
                // Strict, so a tie keeps the earlier row and a NaN ratio never wins.
                if (ratio > max) {
                    max = ratio;
                    p[i] = j;
                }
            }
        }
        if (max == 0) return false;
        if (p[i] != i) std::swap(result[i], result[p[i]]);

        const T pivinv = narrow<T>(Wide(1) / result[i][i]);
        for (int k = 0; k < 4; ++k) {
            if (k == i) continue;
            result[i][k] = narrow<T>(-Wide(result[i][k]) * pivinv);
            // Column i is scaled only after every column has used it.
            for (int j = 0; j < 4; ++j) {
                if (j != i) result[j][k] = narrow<T>(Wide(result[j][i]) * result[i][k] + result[j][k]);
            }
        }
        for (int j = 0; j < 4; ++j) result[j][i] = narrow<T>(Wide(result[j][i]) * pivinv);
        result[i][i] = pivinv;
    }
    // A row exchange of the input is a column exchange of its inverse; undo
    // them last first. The last step has a single candidate, so p[3] is 3.
    for (int i = 2; i >= 0; --i) {
        if (p[i] != i) swapColumns(result, i, p[i]);
    }
    return true;
}

template <class T>
struct PortableKernels {
    static constexpr InverseKernels<T> value = {&invertAffine<T>, &invertGeneral<T>};
};

// -1 while no path is forced.
std::atomic<int> forcedPath{-1};

InversePath widestAvailable() noexcept
{
    if (inversePathAvailable(InversePath::avx512)) return InversePath::avx512;
    return inversePathAvailable(InversePath::avx2) ? InversePath::avx2 : InversePath::portable;
}

template <class T>
const InverseKernels<T>& kernelsOf(InversePath p) noexcept
{
    if (p == InversePath::avx512) return *avx512InverseKernels(T());
    if (p == InversePath::avx2) return *avx2InverseKernels(T());
    return PortableKernels<T>::value;
}

// The kernels every inverse takes, or nullptr until the first inverse (or
// resetInversePath) has them chosen again: one load on every call, with
// constant initialisation and nothing to guard.
template <class T>
std::atomic<const InverseKernels<T>*> activeKernels{nullptr};

// Out of line, so that the inverse that finds the kernels chosen needs no
// stack frame.
template <class T>
[[gnu::noinline]] const InverseKernels<T>* chooseKernels() noexcept
{
    // Threads that get here together store the same table.
    const int forced = forcedPath.load(std::memory_order_relaxed);
    const InverseKernels<T>* active = &kernelsOf<T>(forced < 0 ? widestAvailable() : static_cast<InversePath>(forced));
    activeKernels<T>.store(active, std::memory_order_relaxed);
    return active;
}

template <class T>
const InverseKernels<T>& kernels() noexcept
{
    const InverseKernels<T>* active = activeKernels<T>.load(std::memory_order_relaxed);
    if (active == nullptr) active = chooseKernels<T>();
    return *active;
}

void chooseKernelsAgain() noexcept
{
    activeKernels<float>.store(nullptr, std::memory_order_relaxed);
    activeKernels<double>.store(nullptr, std::memory_order_relaxed);
}

// Stands in for a zero pivot. The float constant in both precisions, so that
// the double factors of a singular matrix match the float ones.
constexpr float tinyPivot = 1e-6f;

} // namespace

template <class T>
bool invertGeneralPortable(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    return invertGeneral(m, result);
}

bool inversePathAvailable(InversePath p) noexcept
{
    switch (p) {
    case InversePath::portable:
        return true;
    case InversePath::avx2:
        return avx2InverseKernels(0.0) != nullptr && cpuRuns(CpuLevel::avx2Fma);
    case InversePath::avx512:
        // The AVX-512 table also hands out AVX2 kernels.
        return avx512InverseKernels(0.0) != nullptr && cpuRuns(CpuLevel::avx512) && cpuRuns(CpuLevel::avx2Fma);
    }
    return false;
}

InversePath inversePath() noexcept
{
    const int forced = forcedPath.load(std::memory_order_relaxed);
    return forced < 0 ? widestAvailable() : static_cast<InversePath>(forced);
}

bool setInversePath(InversePath p) noexcept
{
    if (!inversePathAvailable(p)) return false;
    forcedPath.store(static_cast<int>(p), std::memory_order_relaxed);
    chooseKernelsAgain();
    return true;
}

void resetInversePath() noexcept
{
    forcedPath.store(-1, std::memory_order_relaxed);
    chooseKernelsAgain();
}

const char* inversePathName(InversePath p) noexcept
{
    switch (p) {
    case InversePath::portable:
        return "portable";
    case InversePath::avx2:
        return "avx2";
    case InversePath::avx512:
        return "avx512";
    }
    return "unknown";
}

namespace {

// The general path, out of line: its failure copies m into result, which
// would otherwise keep m and result in saved registers on every inverse.
template <class T>
[[gnu::noinline]] bool invertGeneralOrCopy(bool (*general)(const T (&)[4][4], T (&)[4][4]) noexcept, const T (&m)[4][4],
                                           T (&result)[4][4]) noexcept
{
    if (general(m, result)) return true;
    // Whatever the failed path wrote is discarded.
    copyMatrix(m, result);
    return false;
}

// invert() for an m that is not the identity. An affine m ends in a jump to
// the affine kernel, which copies m itself when it fails.
template <class T>
inline bool invertNotIdentity(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    const InverseKernels<T>& k = kernels<T>();
    if (isAffine(m)) return k.affine(m, result);
    return invertGeneralOrCopy(k.general, m, result);
}

// invert() for an m whose [0][0] is 1, out of line: the identity test keeps
// arrays on the stack, which the common case need not set up.
template <class T>
[[gnu::noinline]] bool invertFromOne(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    if (isIdentity(m)) {
        copyMatrix(IdentityMatrix<T>::value, result);
        return true;
    }
    return invertNotIdentity(m, result);
}

} // namespace

template <class T>
bool invert(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    // isIdentity's own first test, taken here so that the common case runs
    // without a stack frame.
    if (isOne(m[0][0])) return invertFromOne(m, result);
    return invertNotIdentity(m, result);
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

template bool invertGeneralPortable<float>(const float (&)[4][4], float (&)[4][4]) noexcept;
template bool invertGeneralPortable<double>(const double (&)[4][4], double (&)[4][4]) noexcept;
template bool invert<float>(const float (&)[4][4], float (&)[4][4]) noexcept;
template bool invert<double>(const double (&)[4][4], double (&)[4][4]) noexcept;
template void luFactorize<float>(float (&)[4][4], int[4], float&) noexcept;
template void luFactorize<double>(double (&)[4][4], int[4], double&) noexcept;
template void luSolve<float>(const float (&)[4][4], const int[4], float[4]) noexcept;
template void luSolve<double>(const double (&)[4][4], const int[4], double[4]) noexcept;

} // namespace detail
} // namespace geometry
