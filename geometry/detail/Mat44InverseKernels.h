// The kernels behind invert(): the affine path and the Gauss-Jordan path,
// once as plain scalar code and once for AVX2 with FMA, chosen at run time.
//
// Every kernel performs the same IEEE operations on the same values as the
// scalar statement of the rounding rules, so each gives the same bits; they
// differ only in how many of those operations run at once. The library is
// built for the x86-64 baseline and takes the AVX2 kernels when the CPU has
// AVX2 and FMA; elsewhere (other CPUs, aarch64, wasm32, other compilers) the
// portable kernels do the work.
#ifndef GEOMETRY_DETAIL_MAT44INVERSEKERNELS_H
#define GEOMETRY_DETAIL_MAT44INVERSEKERNELS_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {

/// The singularity test of the affine inverse, from the two sums of the
/// block's determinant terms by sign and det = pos + neg: det is 0, or
/// q = det / (pos - neg), divided in double and rounded to T, is below
/// epsilon in magnitude. A NaN determinant passes both tests, so that NaN
/// input gives NaN output.
template <class T>
[[gnu::always_inline]] inline bool affineBlockSingular(T det, T pos, T neg) noexcept
{
    if (det == 0) return true;
    return absOf(narrow<T>(Wide(det) / (Wide(pos) - neg))) < Epsilon<T>::value;
}

/// The wide affine kernels divide neg - pos (rounded to T) by det in the
/// same division as 1 by det. Where the magnitude of that ratio is at most
/// 2^(p-2), p the precision of T, |det| / (pos - neg) is above
/// 2^(2-p) / (1 + 2^(1-p)), however the sum (exact below the smallest
/// normal) and the ratio were rounded; so q is at least twice epsilon, less
/// a rounding, and affineBlockSingular is false. The ratio is judged by its
/// bits, which order as the magnitudes do, NaN above all. A ratio that is
/// not settled here takes affineBlockSingular: NaN (det NaN or infinite),
/// infinite (det 0, or a sum beyond T's range) or above the bound (a matrix
/// within a factor of two of singular).
template <class T>
[[gnu::always_inline]] inline bool ratioShowsInvertible(T ratio) noexcept
{
    using Bits = typename std::conditional<sizeof(T) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t>::type;
    static_assert(sizeof(Bits) == sizeof(T), "an integer of the element's size");
    constexpr int precision = std::numeric_limits<T>::digits;
    // 2^(p-2): the biased exponent (max_exponent - 1) + p - 2, no fraction.
    constexpr Bits limit = Bits(std::numeric_limits<T>::max_exponent - 1 + precision - 2) << (precision - 1);
    Bits bits;
    std::memcpy(&bits, &ratio, sizeof bits);
    return (bits & (~Bits(0) >> 1)) <= limit;
}

/// The kernels of the inverse, narrowest first.
enum class InversePath : int { portable = 0, avx2 = 1, avx512 = 2 };

/// Whether this build and this CPU can run path p.
bool inversePathAvailable(InversePath p) noexcept;

/// The path inverse() takes now: the widest available one, unless
/// setInversePath chose another.
InversePath inversePath() noexcept;

/// Makes every later inverse take path p (the tests run each path this way).
/// Returns false, and changes nothing, when p is not available.
bool setInversePath(InversePath p) noexcept;

/// Goes back to the widest available path.
void resetInversePath() noexcept;

/// "portable", "avx2" or "avx512".
const char* inversePathName(InversePath p) noexcept;

/// The two non-trivial paths of invert() for element type T. Each returns
/// true with the inverse in result, or false when it finds m singular: then
/// affine leaves a copy of m in result (so that invert() can end in a jump to
/// it), general leaves result partly written. m is neither the identity nor,
/// for general, required to be anything in particular. result must not be m.
template <class T>
struct InverseKernels {
    bool (*affine)(const T (&m)[4][4], T (&result)[4][4]) noexcept;
    bool (*general)(const T (&m)[4][4], T (&result)[4][4]) noexcept;
};

/// The portable Gauss-Jordan kernel, which the wider kernels hand a matrix
/// to when their shortcuts cannot vouch for the result.
template <class T>
bool invertGeneralPortable(const T (&m)[4][4], T (&result)[4][4]) noexcept;

// The AVX2 kernels, or nullptr where this build has none (they live in a
// file compiled for AVX2 and FMA).
const InverseKernels<float>* avx2InverseKernels(float) noexcept;
const InverseKernels<double>* avx2InverseKernels(double) noexcept;

// One kernel of InverseKernels.
template <class T>
using InverseKernel = bool (*)(const T (&m)[4][4], T (&result)[4][4]) noexcept;

// The AVX-512 float affine kernel, or nullptr where this build has none (it
// lives in a file of its own, compiled for AVX-512). The double one is the
// AVX2 kernel: a kernel of the same design measured no faster.
InverseKernel<float> avx512AffineKernel(float) noexcept;

// The AVX-512 kernels (the AVX2 ones where the wider registers gain
// nothing), or nullptr where this build has none.
const InverseKernels<float>* avx512InverseKernels(float) noexcept;
const InverseKernels<double>* avx512InverseKernels(double) noexcept;

} // namespace detail
} // namespace geometry

#endif
