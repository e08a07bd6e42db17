// The broadcast conversion of AVX-512VL and its fused multiply-add and
// multiply-subtract on four doubles, for the AVX-512 kernel files and for
// code compiled for AVX-512 itself (the inline transforms, product and
// matrices of Mat44Kernels.h and RotKernels.h). Nothing here needs the
// warning switches of Avx512Intrinsics.h.
#ifndef GEOMETRY_DETAIL_WIDENEDSPLAT_H
#define GEOMETRY_DETAIL_WIDENEDSPLAT_H

#if defined(__AVX512F__) && defined(__AVX512VL__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define GEOMETRY_HAS_WIDENED_SPLAT 1

namespace geometry {
namespace detail {

/// The float at p widened into all four double lanes: one instruction with
/// AVX-512VL's embedded broadcast, which compilers do not fold from the
/// intrinsics (they emit a broadcast and a conversion, or a conversion and
/// a broadcast). The operand is a single float in memory, so a float just
/// stored there (by a previous transform writing its result) is forwarded
/// to it. The template spells the instruction in both assembler dialects
/// ({AT&T|Intel}): callers built with -masm=intel inline it too. GCC and
/// Clang both take the escaped braces of the broadcast.
[[gnu::always_inline]] inline __m256d widenedSplat(const float* p) noexcept
{
    __m256d v;
    __asm__("vcvtps2pd {%1%{1to4%}, %0|%0, %1%{1to4%}}" : "=v"(v) : "m"(*p));
    return v;
}

/// a·b + c and a·b − c on four doubles in one rounding, in the AVX-512VL
/// forms (all lanes selected, the plain instructions): GCC compiles the
/// AVX-512 kernel files without the separate FMA extension, whose
/// intrinsics it then refuses.
[[gnu::always_inline]] inline __m256d fusedMultiplyAdd(__m256d a, __m256d b, __m256d c) noexcept
{
    return _mm256_mask_fmadd_pd(a, static_cast<__mmask8>(0xFF), b, c);
}

[[gnu::always_inline]] inline __m256d fusedMultiplySubtract(__m256d a, __m256d b, __m256d c) noexcept
{
    return _mm256_mask_fmsub_pd(a, static_cast<__mmask8>(0xFF), b, c);
}

} // namespace detail
} // namespace geometry

#else

#define GEOMETRY_HAS_WIDENED_SPLAT 0

#endif

#endif
