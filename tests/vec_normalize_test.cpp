// normalize at the ends of the range: vectors whose squared length overflows
// or underflows the element type still come out of unit length, and every
// other vector keeps the bits of the plain formula.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "TypedTests.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"

namespace {

using testing_support::inf;
using testing_support::nan;
using testing_support::sameComponents;

template <class V>
class Normalize : public ::testing::Test {
};
using Vectors = ::testing::Types<SbVec3f, SbVec3d, SbVec4f, SbVec4d>;
struct VectorName {
    template <class V>
    static std::string GetName(int)
    {
        const bool f = std::is_same<typename V::value_type, float>::value;
        return std::string(sizeof(V) / sizeof(typename V::value_type) == 3 ? "Vec3" : "Vec4") + (f ? "f" : "d");
    }
};
TYPED_TEST_SUITE(Normalize, Vectors, VectorName);

constexpr int size(const SbVec3f&) { return 3; }
constexpr int size(const SbVec3d&) { return 3; }
constexpr int size(const SbVec4f&) { return 4; }
constexpr int size(const SbVec4d&) { return 4; }

/// The plain formula: length rounded to T, then every component times the
/// reciprocal of the length rounded to T.
template <class V>
V plainNormalized(const V& v, typename V::value_type& len)
{
    using T = typename V::value_type;
    double sum = 0;
    for (int i = 0; i < size(v); ++i) sum += double(v[i]) * v[i];
    len = T(std::sqrt(double(T(sum))));
    V r = v;
    if (len > 0) {
        const T inv = T(1 / double(len));
        for (int i = 0; i < size(v); ++i) r[i] = T(double(v[i]) * inv);
    }
    return r;
}

template <class V>
V filled(typename V::value_type a, typename V::value_type b, typename V::value_type c)
{
    V v;
    for (int i = 0; i < size(v); ++i) v[i] = 0;
    v[0] = a;
    v[1] = b;
    v[2] = c;
    return v;
}

// Vectors with components spread over the whole exponent range whose squared
// length stays normal take exactly the plain path.
TYPED_TEST(Normalize, OrdinaryVectorsKeepThePlainBits)
{
    using V = TypeParam;
    using T = typename V::value_type;
    std::mt19937_64 rng(20261213);
    const int maxExp = std::numeric_limits<T>::max_exponent / 2 - 2;
    const int minExp = std::numeric_limits<T>::min_exponent / 2 + 2;
    std::uniform_int_distribution<int> exponent(minExp, maxExp);
    std::uniform_real_distribution<double> mantissa(1, 2);
    std::bernoulli_distribution negative(0.5);
    for (int n = 0; n < 20000; ++n) {
        V v;
        // One shared scale and a small spread, so that components are of
        // comparable size in most vectors and wildly different in some.
        const int e = exponent(rng);
        for (int i = 0; i < size(v); ++i) {
            const int spread = n % 4 == 0 ? exponent(rng) / 4 : 0;
            const double m = negative(rng) ? -mantissa(rng) : mantissa(rng);
            v[i] = T(std::ldexp(m, std::max(minExp, std::min(maxExp, e + spread))));
        }
        T expectedLength;
        const V expected = plainNormalized(v, expectedLength);
        ASSERT_GE(double(expectedLength) * expectedLength, double(std::numeric_limits<T>::min()));
        V got = v;
        const T len = got.normalize();
        ASSERT_BITEQ(len, expectedLength);
        ASSERT_TRUE(sameComponents(got, expected, size(v)));
    }
}

TYPED_TEST(Normalize, HugeAndTinyVectorsComeOutOfUnitLength)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const T big = std::numeric_limits<T>::max() / 2;
    const T small = std::numeric_limits<T>::denorm_min();
    const T tiny = std::numeric_limits<T>::min(); // squared: far below the range
    // (±m, ±m, 0) scales to (±1, ±1, 0), whose reciprocal length is this.
    const T root2 = T(1 / double(T(std::sqrt(2.0))));
    struct Case {
        V v;
        V unit;
    };
    const Case cases[] = {
        {filled<V>(big, big, 0), filled<V>(root2, root2, 0)},
        {filled<V>(-big, 0, big), filled<V>(-root2, 0, root2)},
        {filled<V>(std::numeric_limits<T>::max(), 0, 0), filled<V>(1, 0, 0)},
        {filled<V>(small, 0, 0), filled<V>(1, 0, 0)},
        {filled<V>(0, -small, 0), filled<V>(0, -1, 0)},
        {filled<V>(tiny, tiny, 0), filled<V>(root2, root2, 0)},
        {filled<V>(0, 0, -tiny), filled<V>(0, 0, -1)},
    };
    for (const Case& c : cases) {
        V v = c.v;
        v.normalize();
        EXPECT_TRUE(sameComponents(v, c.unit, size(v)))
            << "from " << double(c.v[0]) << " " << double(c.v[1]) << " " << double(c.v[2]);
    }
}

// The length reported is the true one where T can hold it.
TYPED_TEST(Normalize, ReturnsTheLengthWhenRepresentable)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const T max = std::numeric_limits<T>::max();
    V beyond = filled<V>(max, max, 0);
    EXPECT_EQ(beyond.normalize(), inf<T>);
    V single = filled<V>(max, 0, 0);
    EXPECT_BITEQ(single.normalize(), max);
    const T small = std::numeric_limits<T>::denorm_min();
    V tiny = filled<V>(0, 0, small);
    EXPECT_BITEQ(tiny.normalize(), small);
    V three = filled<V>(3 * small, 4 * small, 0);
    EXPECT_BITEQ(three.normalize(), 5 * small);
    EXPECT_NEAR(double(three[0]), 0.6, 2 * std::numeric_limits<T>::epsilon());
    EXPECT_NEAR(double(three[1]), 0.8, 2 * std::numeric_limits<T>::epsilon());
}

// What the rescaling cannot mend stays as before: zero, infinite and NaN
// lengths.
TYPED_TEST(Normalize, ZeroInfiniteAndNanInputsAreNotRescaled)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V zero = filled<V>(0, T(-0.0), 0);
    EXPECT_EQ(zero.normalize(), T(0));
    EXPECT_TRUE(sameComponents(zero, filled<V>(0, T(-0.0), 0), size(zero)));

    V withNan = filled<V>(std::numeric_limits<T>::max(), nan<T>, 0);
    EXPECT_TRUE(std::isnan(withNan.normalize()));
    EXPECT_BITEQ(withNan[0], std::numeric_limits<T>::max());

    V withInf = filled<V>(1, inf<T>, 0);
    EXPECT_EQ(withInf.normalize(), inf<T>);
    EXPECT_BITEQ(withInf[0], T(0));
    EXPECT_TRUE(std::isnan(withInf[1]));
}

TEST(Normalize, TheCasesThatUsedToFail)
{
    SbVec3f f(3e38f, 3e38f, 0);
    EXPECT_EQ(f.normalize(), std::numeric_limits<float>::infinity());
    const float rf = float(1 / double(std::sqrt(2.0f)));
    EXPECT_TRUE(sameComponents(f, SbVec3f(rf, rf, 0), 3));

    SbVec3d big(1e200, 1e200, 0);
    EXPECT_BITEQ(big.normalize(), 1e200 * std::sqrt(2.0));
    const double rd = 1 / std::sqrt(2.0);
    EXPECT_TRUE(sameComponents(big, SbVec3d(rd, rd, 0), 3));

    SbVec3d small(1e-200, 0, 0);
    EXPECT_BITEQ(small.normalize(), 1e-200);
    EXPECT_TRUE(sameComponents(small, SbVec3d(1, 0, 0), 3));
}

TYPED_TEST(Normalize, NormalizedReturnsTheCopyNormalizeMakes)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const T max = std::numeric_limits<T>::max();
    for (const V& v :
         {filled<V>(1, 2, 3), filled<V>(T(0.1), T(-7), T(1e-3)), filled<V>(max, max, 1), filled<V>(0, 0, 0)}) {
        V expected = v;
        expected.normalize();
        const V before = v;
        const V got = v.normalized();
        EXPECT_TRUE(sameComponents(got, expected, size(v)));
        EXPECT_TRUE(sameComponents(v, before, size(v)));
    }
}

} // namespace
