// <immintrin.h> for the files built for AVX-512, included before anything
// else there. GCC 12's AVX-512 conversion, cast and permute intrinsics start
// from a deliberately undefined register, which its own uninitialised-use
// warnings then report in the file that uses them. The switches stay off for
// the rest of that file, which is why only those files include this header.
#ifndef GEOMETRY_DETAIL_AVX512INTRINSICS_H
#define GEOMETRY_DETAIL_AVX512INTRINSICS_H

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include "geometry/detail/WidenedSplat.h"

#endif
