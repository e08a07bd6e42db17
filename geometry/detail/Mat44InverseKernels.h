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

namespace geometry {
namespace detail {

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
