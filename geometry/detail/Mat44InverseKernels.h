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

/// The signature of every kernel below: true with the inverse in result, or
/// false when the kernel finds m singular. m is never the identity (invert()
/// tests for it first), result is never m. An affine kernel is handed only
/// matrices whose column 3 is (0, 0, 0, 1), and leaves a copy of m in result
/// when it fails (so that invert() can end in a jump to it); a general
/// kernel may leave result partly written.
template <class T>
using InverseKernel = bool (*)(const T (&m)[4][4], T (&result)[4][4]) noexcept;

/// The portable Gauss-Jordan kernel, which the wider kernels hand a matrix
/// to when their shortcuts cannot vouch for the result.
template <class T>
bool invertGeneralPortable(const T (&m)[4][4], T (&result)[4][4]) noexcept;

// The kernels of the wider paths, named so that invert() can jump to them
// directly. Each file defines them whether or not the build compiles it for
// its instruction set; where it does not, they are never called (the path
// is not available) and only copy m.

// Mat44InverseAvx2.cpp, compiled for AVX2 and FMA.
bool avx2KernelsBuilt() noexcept;
bool invertAffineAvx2(const float (&m)[4][4], float (&result)[4][4]) noexcept;
bool invertAffineAvx2(const double (&m)[4][4], double (&result)[4][4]) noexcept;
bool invertGeneralAvx2(const float (&m)[4][4], float (&result)[4][4]) noexcept;
bool invertGeneralAvx2(const double (&m)[4][4], double (&result)[4][4]) noexcept;

// Mat44InverseAvx512.cpp and Mat44AffineAvx512.cpp, compiled for AVX-512.
// The double affine inverse of that path is the AVX2 kernel: a kernel of the
// float one's design measured no faster.
bool avx512KernelsBuilt() noexcept;
bool invertAffineAvx512(const float (&m)[4][4], float (&result)[4][4]) noexcept;
bool invertGeneralAvx512(const float (&m)[4][4], float (&result)[4][4]) noexcept;
bool invertGeneralAvx512(const double (&m)[4][4], double (&result)[4][4]) noexcept;

} // namespace detail
} // namespace geometry

#endif
