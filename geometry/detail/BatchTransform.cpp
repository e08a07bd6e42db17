// The array transforms of SbMat44f and SbMat44d: the identity shortcut, the
// coefficients read once, and the choice of kernel. The portable kernel is
// the shared kernel body run one vector at a time in plain double
// arithmetic; the wide kernels live in the BatchTransform<ISA>.cpp files.
#include "geometry/detail/BatchTransform.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/BatchKernels.h"
#include "geometry/detail/CpuFeatures.h"
#include "geometry/detail/Mat44Base.h"

namespace geometry {
namespace detail {

// The kernels see the vectors as packed element arrays.
static_assert(sizeof(SbVec3f) == 3 * sizeof(float) && sizeof(SbVec4f) == 4 * sizeof(float),
              "SbVec3f and SbVec4f must be packed floats");
static_assert(sizeof(SbVec3d) == 3 * sizeof(double) && sizeof(SbVec4d) == 4 * sizeof(double),
              "SbVec3d and SbVec4d must be packed doubles");

namespace {

// One vector at a time, in double: the operations exactly as the
// single-vector calls write them.
struct Portable {
    using D = double;
    // With one lane every vector is a full group, so forEachGroup never reaches its zero-padded
    // tail buffer on this path.
    static constexpr std::size_t lanes = 1;
    static D set1(double v) noexcept { return v; }
    static D add(D a, D b) noexcept { return a + b; }
    static D mul(D a, D b) noexcept { return a * b; }
    static D div(D a, D b) noexcept { return a / b; }
    template <class T>
    static D madd(D acc, D s, D c, T) noexcept
    {
        // The type tag goes unused: when s and c hold float values their product is exact in
        // double, so one form gives the right bits for both element types.
        return acc + s * c;
    }
    template <class T>
    static D round(D w, T) noexcept
    {
        // For float this narrows and the return widens again: w = 1 + 2^-30 becomes exactly 1, so
        // allOne then lets pointKernel skip the division. For double the value is unchanged.
        return static_cast<T>(w);
    }
    static bool allOne(D w) noexcept { return w == 1; }
    static bool allFinite(D v) noexcept { return std::isfinite(v); }
    template <class T>
    static void load3(const T* p, D& x, D& y, D& z) noexcept
    {
        x = p[0];
        y = p[1];
        z = p[2];
    }
    template <class T>
    static void store3(T* p, D x, D y, D z) noexcept
    {
        // The single rounding to T of each result. The kernels load a whole vector before storing
        // it, so src and dst may be the same array.
        p[0] = static_cast<T>(x);
        p[1] = static_cast<T>(y);
        p[2] = static_cast<T>(z);
    }
    template <class T>
    static void load4(const T* p, D& x, D& y, D& z, D& w) noexcept
    {
        x = p[0];
        y = p[1];
        z = p[2];
        w = p[3];
    }
    template <class T>
    static void store4(T* p, D x, D y, D z, D w) noexcept
    {
        p[0] = static_cast<T>(x);
        p[1] = static_cast<T>(y);
        p[2] = static_cast<T>(z);
        p[3] = static_cast<T>(w);
    }
};

// Counts down through the enumerator values and takes the first available path, so the values must
// rise with preference. The portable path needs no test and is the fallback.
BatchPath widestAvailable() noexcept
{
    for (int p = static_cast<int>(BatchPath::avx512); p > 0; --p) {
        if (batchPathAvailable(static_cast<BatchPath>(p))) return static_cast<BatchPath>(p);
    }
    return BatchPath::portable;
}

// -1 while no path is forced.
std::atomic<int> forcedPath{-1};

// The type of the T() argument selects the float or double table. A wide path's table may be null,
// so callers must pass only paths that batchPathAvailable has accepted.
template <class T>
const BatchKernels<T>* kernelsOf(BatchPath p) noexcept
{
    switch (p) {
    case BatchPath::sse2:
        return sse2Kernels(T());
    case BatchPath::avx2:
        return avx2Kernels(T());
    case BatchPath::avx512:
        return avx512Kernels(T());
    case BatchPath::portable:
        break;
    }
    return &KernelTable<Portable, T>::value;
}

// Neither dereference checks for null: widestAvailable and setBatchPath admit only paths that
// batchPathAvailable accepts.
template <class T>
const BatchKernels<T>& kernels() noexcept
{
    // Initialised once for each T, so the availability tests are not repeated on every transform.
    // The forced path is read on each call and takes effect from the next transform.
    static const BatchKernels<T>* const widest = kernelsOf<T>(widestAvailable());
    const int forced = forcedPath.load(std::memory_order_relaxed);
    return forced < 0 ? *widest : *kernelsOf<T>(static_cast<BatchPath>(forced));
}

// The transpose, for the column-vector transform.
template <class T>
void transposed(const T (&m)[4][4], T (&c)[4][4]) noexcept
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) c[i][j] = m[j][i];
    }
}

// Views count vectors as one run of elements, 3 or 4 per vector, which relies on the size
// assertions above.
template <class V>
const typename V::value_type* elements(const V* v) noexcept
{
    return reinterpret_cast<const typename V::value_type*>(v);
}

template <class V>
typename V::value_type* elements(V* v) noexcept
{
    return reinterpret_cast<typename V::value_type*>(v);
}

// Under the identity each vector is copied unchanged, NaN payloads included.
template <class V>
void copyVectors(const V* src, V* dst, std::size_t count) noexcept
{
    // memmove allows the two ranges to overlap.
    if (src != dst) std::memmove(dst, src, count * sizeof(V));
}

} // namespace

// A wide path needs both a kernel table and, for AVX2 and AVX-512, a CPU that runs it. Only the
// double table is tested, so the float table must be present whenever the double one is.
bool batchPathAvailable(BatchPath p) noexcept
{
    switch (p) {
    case BatchPath::portable:
        return true;
    case BatchPath::sse2:
        return sse2Kernels(0.0) != nullptr;
    case BatchPath::avx2:
        return avx2Kernels(0.0) != nullptr && cpuRuns(CpuLevel::avx2Fma);
    case BatchPath::avx512:
        return avx512Kernels(0.0) != nullptr && cpuRuns(CpuLevel::avx512);
    }
    return false;
}

BatchPath batchPath() noexcept
{
    const int forced = forcedPath.load(std::memory_order_relaxed);
    return forced < 0 ? widestAvailable() : static_cast<BatchPath>(forced);
}

// A refused path leaves the earlier choice in place. Relaxed ordering is enough because the
// integer is the whole message: no other data is published through it.
bool setBatchPath(BatchPath p) noexcept
{
    if (!batchPathAvailable(p)) return false;
    forcedPath.store(static_cast<int>(p), std::memory_order_relaxed);
    return true;
}

void resetBatchPath() noexcept { forcedPath.store(-1, std::memory_order_relaxed); }

const char* batchPathName(BatchPath p) noexcept
{
    switch (p) {
    case BatchPath::portable:
        return "portable";
    case BatchPath::sse2:
        return "sse2";
    case BatchPath::avx2:
        return "avx2";
    case BatchPath::avx512:
        return "avx512";
    }
    return "unknown";
}

// The identity shortcut affects results as well as speed. For the point (inf, 1, 2) the kernel
// would form y = inf·0 + 1·1 + 2·0 + 0 = NaN, whereas the copy keeps 1. An empty call returns
// before either array is touched.
template <class T, class Self>
void Mat44Base<T, Self>::transformPoint(const Vec3* src, Vec3* dst, std::size_t count) const noexcept
{
    if (count == 0) return;
    if (isIdentity(matrix)) return copyVectors(src, dst, count);
    kernels<T>().point(matrix, elements(src), elements(dst), count);
}

template <class T, class Self>
void Mat44Base<T, Self>::transformPointColumn(const Vec3* src, Vec3* dst, std::size_t count) const noexcept
{
    if (count == 0) return;
    if (isIdentity(matrix)) return copyVectors(src, dst, count);
    // The kernel sums over the first index of its coefficients, so passing the transpose makes
    // result j = m[j][0]·x + m[j][1]·y + m[j][2]·z + m[j][3]. Translation then comes from column 3
    // and w from row 3.
    Array c;
    transposed(matrix, c);
    kernels<T>().point(c, elements(src), elements(dst), count);
}

// The kernel reads only the upper-left 3x3 block, so translation and w play no part, yet the
// shortcut tests the whole matrix: a pure translation still runs the kernel.
template <class T, class Self>
void Mat44Base<T, Self>::transformDirection(const Vec3* src, Vec3* dst, std::size_t count) const noexcept
{
    if (count == 0) return;
    if (isIdentity(matrix)) return copyVectors(src, dst, count);
    kernels<T>().direction(matrix, elements(src), elements(dst), count);
}

// All four components are transformed and stored without a division by w.
template <class T, class Self>
void Mat44Base<T, Self>::transformVec4(const Vec4* src, Vec4* dst, std::size_t count) const noexcept
{
    if (count == 0) return;
    if (isIdentity(matrix)) return copyVectors(src, dst, count);
    kernels<T>().vec4(matrix, elements(src), elements(dst), count);
}

// These member templates are defined in a source file, so other translation units can link only to
// the instantiations listed here. A new element type needs its own line.
#define GEOMETRY_INSTANTIATE_BATCH(T, Mat, Vec3, Vec4)                                                                 \
    template void Mat44Base<T, Mat>::transformPoint(const Vec3*, Vec3*, std::size_t) const noexcept;                   \
    template void Mat44Base<T, Mat>::transformPointColumn(const Vec3*, Vec3*, std::size_t) const noexcept;             \
    template void Mat44Base<T, Mat>::transformDirection(const Vec3*, Vec3*, std::size_t) const noexcept;               \
    template void Mat44Base<T, Mat>::transformVec4(const Vec4*, Vec4*, std::size_t) const noexcept;

GEOMETRY_INSTANTIATE_BATCH(float, SbMat44f, SbVec3f, SbVec4f)
GEOMETRY_INSTANTIATE_BATCH(double, SbMat44d, SbVec3d, SbVec4d)

#undef GEOMETRY_INSTANTIATE_BATCH

} // namespace detail
} // namespace geometry
