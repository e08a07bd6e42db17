// Compile-time guarantees of the public value types: plain, trivially
// copyable storage of exactly their components, lossless conversions that
// happen implicitly and lossy ones that must be asked for, and no
// constructor that accepts a literal 0 as a null pointer.
#include <type_traits>

#include <gtest/gtest.h>

#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3d.h"
#include "geometry/SbPlane3f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"

namespace {

template <class C, class T, int N>
constexpr bool plainStorageOf()
{
    return std::is_trivially_copyable_v<C> && std::is_standard_layout_v<C> && sizeof(C) == N * sizeof(T);
}

static_assert(plainStorageOf<SbVec3f, float, 3>() && plainStorageOf<SbVec3d, double, 3>());
static_assert(plainStorageOf<SbVec4f, float, 4>() && plainStorageOf<SbVec4d, double, 4>());
static_assert(plainStorageOf<SbMat44f, float, 16>() && plainStorageOf<SbMat44d, double, 16>());
static_assert(plainStorageOf<SbRotf, float, 4>() && plainStorageOf<SbRotd, double, 4>());
static_assert(plainStorageOf<SbLine3f, float, 6>() && plainStorageOf<SbLine3d, double, 6>());
static_assert(plainStorageOf<SbPlane3f, float, 4>() && plainStorageOf<SbPlane3d, double, 4>());

// Widening is exact, so it may happen implicitly; narrowing rounds and has to
// be written out.
static_assert(std::is_convertible_v<SbVec3f, SbVec3d> && !std::is_convertible_v<SbVec3d, SbVec3f>);
static_assert(std::is_convertible_v<SbMat44f, SbMat44d> && !std::is_convertible_v<SbMat44d, SbMat44f>);
static_assert(std::is_constructible_v<SbMat44f, SbMat44d>);

// SbVec3f(0) or SbRotf(0) would otherwise read a null array.
static_assert(!std::is_constructible_v<SbVec3f, int> && !std::is_constructible_v<SbVec4d, int>);
static_assert(!std::is_constructible_v<SbRotf, int> && !std::is_constructible_v<SbRotd, int>);
static_assert(std::is_constructible_v<SbVec3f, const float (&)[3]> &&
              std::is_constructible_v<SbRotf, const float (&)[4]>);

TEST(ApiShape, MixedPrecisionArithmeticWidens)
{
    const SbVec3d sum = SbVec3d(0.1, 0, 0) + SbVec3f(0.1f, 0, 0);
    EXPECT_EQ(sum[0], 0.1 + static_cast<double>(0.1f));
    const SbMat44d product = SbMat44d::identity() * SbMat44f::identity();
    EXPECT_TRUE(product == SbMat44d::identity());
}

} // namespace
