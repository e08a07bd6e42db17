// The instruction sets of the running CPU, asked by the files that choose
// their kernels when the library is loaded. Include it only from files
// compiled for the baseline: its inline function must not be emitted with
// wider instructions.
#ifndef GEOMETRY_DETAIL_CPUFEATURES_H
#define GEOMETRY_DETAIL_CPUFEATURES_H

namespace geometry {
namespace detail {

/// The instruction sets the wider kernels are written for, narrowest first.
enum class CpuLevel : int {
    baseline = 0, // what the library itself is compiled for
    avx2Fma = 1,  // AVX2 with FMA: 256-bit kernels
    avx512 = 2,   // AVX-512 F, DQ and VL: 512-bit kernels and masked 256-bit forms
};

/// Whether the running CPU executes code written for level l. Where the
/// compiler cannot ask the CPU, only what this build is compiled for
/// counts: a build for AVX2 runs on AVX2 CPUs only.
inline bool cpuRuns(CpuLevel l) noexcept
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    switch (l) {
    case CpuLevel::baseline:
        return true;
    case CpuLevel::avx2Fma:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case CpuLevel::avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl");
    }
    return false;
#else
    switch (l) {
    case CpuLevel::baseline:
        return true;
    case CpuLevel::avx2Fma:
#if defined(__AVX2__) && defined(__FMA__)
        return true;
#else
        return false;
#endif
    case CpuLevel::avx512:
#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)
        return true;
#else
        return false;
#endif
    }
    return false;
#endif
}

} // namespace detail
} // namespace geometry

#endif
