// Test helpers: bit-for-bit comparison of floating-point results, with both
// values printed in hexadecimal on failure.
#ifndef GEOMETRY_TESTS_BITCOMPARE_H
#define GEOMETRY_TESTS_BITCOMPARE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace testing_support {

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline std::uint32_t bitsOf(float v)
{
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline std::string describe(double v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.17g (%a, bits 0x%016llx)", v, v, static_cast<unsigned long long>(bitsOf(v)));
    return buf;
}

inline std::string describe(float v)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.9g (%a, bits 0x%08lx)", static_cast<double>(v), static_cast<double>(v),
                  static_cast<unsigned long>(bitsOf(v)));
    return buf;
}

/// Passes when a and b have the same bit pattern (so -0 differs from +0 and
/// a NaN equals a NaN of the same payload).
template <class T>
::testing::AssertionResult sameBits(const char* aExpr, const char* bExpr, T a, T b)
{
    if (bitsOf(a) == bitsOf(b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << aExpr << " is " << describe(a) << "\n" << bExpr << " is " << describe(b);
}

/// Compares the first n components of two indexable values bit for bit.
template <class A, class B>
::testing::AssertionResult sameComponents(const A& a, const B& b, int n)
{
    for (int i = 0; i < n; ++i) {
        if (bitsOf(a[i]) != bitsOf(b[i])) {
            return ::testing::AssertionFailure()
                   << "component " << i << ": " << describe(a[i]) << " vs " << describe(b[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

/// Compares two matrices (anything with m[i][j]) bit for bit.
template <class A, class B>
::testing::AssertionResult sameElements(const A& a, const B& b)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (bitsOf(a[i][j]) != bitsOf(b[i][j])) {
                return ::testing::AssertionFailure()
                       << "element [" << i << "][" << j << "]: " << describe(a[i][j]) << " vs " << describe(b[i][j]);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support

/// EXPECT_BITEQ(a, b): a and b have the same bit pattern.
#define EXPECT_BITEQ(a, b) EXPECT_PRED_FORMAT2(::testing_support::sameBits, a, b)
#define ASSERT_BITEQ(a, b) ASSERT_PRED_FORMAT2(::testing_support::sameBits, a, b)

#endif
