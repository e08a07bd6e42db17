// Four-component vectors: homogeneous projection, arithmetic rounded once per
// stored value, comparison, conversions and printing, in both precisions.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "BitCompare.h"
#include "PrintCapture.h"
#include "TypedTests.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/SbVec4int16.h"
#include "geometry/SbVec4int32.h"
#include "geometry/SbVec4int8.h"

namespace {

using testing_support::inf;
using testing_support::nan;
using testing_support::printed;
using testing_support::sameComponents;
using W = double;

// Stateless, like the three-component fixture: each test body is instantiated for SbVec4f and
// SbVec4d.
template <class V>
class Vec4Test : public ::testing::Test {
};
using Vec4Types = ::testing::Types<SbVec4f, SbVec4d>;
TYPED_TEST_SUITE(Vec4Test, Vec4Types, testing_support::PrecisionName);

/// The three-component vector of the same precision.
template <class V>
using Vec3Of = typename geometry::detail::Family<typename V::value_type>::Vec3;

TYPED_TEST(Vec4Test, StoresFourComponentsAsAnArray)
{
    using V = TypeParam;
    using T = typename V::value_type;
    static_assert(sizeof(V) == 4 * sizeof(T), "nothing but the four components");
    V v(1, 2, 3, 4);
    // Together with the size check, this places the four components back to back with nothing
    // before or after them.
    EXPECT_EQ(&v[3], &v[0] + 3);
    v[3] = -8;
    const V& view = v;
    EXPECT_BITEQ(view[3], T(-8));
    EXPECT_BITEQ(view[0], T(1));
}

TYPED_TEST(Vec4Test, ProjectDividesEachComponentByW)
{
    using V = TypeParam;
    using T = typename V::value_type;
    using V3 = Vec3Of<V>;
    // The start value 9 appears in no expected result, so a component that project failed to write
    // would show.
    V3 out(9, 9, 9);
    const V h(2, 4, 6, 2);
    h.project(out);
    EXPECT_TRUE(sameComponents(out, V3(1, 2, 3), 3));
    // The projection goes to the argument only; the homogeneous vector keeps its w of 2.
    EXPECT_TRUE(sameComponents(h, V(2, 4, 6, 2), 4));

    // A true division: 5/3 is not 5 times the rounded reciprocal of 3.
    V(1, 5, -2, 3).project(out);
    // Each quotient is formed in double and rounded once. In float, operator/= would give a y one
    // unit higher, because it multiplies by a rounded reciprocal.
    EXPECT_TRUE(sameComponents(out, V3(T(1.0 / 3), T(5.0 / 3), T(-2.0 / 3)), 3));

    // A zero w gets no special treatment: 1/0 and -2/0 give infinities of either sign and 0/0
    // gives NaN. The NaN is masked with 0 here and tested separately.
    V(1, -2, 0, 0).project(out);
    EXPECT_TRUE(sameComponents(V3(out[0], out[1], 0), V3(inf<T>, -inf<T>, 0), 3));
    EXPECT_TRUE(std::isnan(out[2]));

    V(0, 0, 0, 0).project(out);
    EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[1]) && std::isnan(out[2]));
}

TYPED_TEST(Vec4Test, DotAndSqrLengthSumInDoubleThenRoundOnce)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const T big = T(33554432.0); // 2^25: adding 1 to it is exact in double only
    EXPECT_BITEQ(V(1, 1, 1, 1).dot(V(big, 1, -big, 0)), T(1));
    // The w product has to take part in the sum: -2^25 + 2·2^25 = 2^25.
    EXPECT_BITEQ(V(1, 1, 1, 2).dot(V(0, 0, -big, big)), big);
    EXPECT_BITEQ(V(1, 2, 2, 4).sqrLength(), T(25));
    // 4097^2 + 1 = 16785410 again, now in the last two components; rounding the square to float
    // first would give 16785408.
    EXPECT_BITEQ(V(0, 0, 4097, 1).sqrLength(), T(16785410));
    EXPECT_BITEQ(V(1, 2, 2, 4).length(), T(5));
}

TYPED_TEST(Vec4Test, NormalizeDividesThroughTheReciprocal)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V ones(1, 1, 1, 1);
    EXPECT_BITEQ(ones.normalize(), T(2));
    // The length 2 has the exact reciprocal 0.5, so no rounding enters here; the vector of length
    // 5 below covers the rounded case.
    EXPECT_TRUE(sameComponents(ones, V(T(0.5), T(0.5), T(0.5), T(0.5)), 4));

    V v(0, 3, 4, 0);
    EXPECT_BITEQ(v.normalize(), T(5));
    // Rounded to T before use, so the expected products repeat the two roundings of normalize.
    const W r = T(1.0 / 5.0);
    EXPECT_TRUE(sameComponents(v, V(0, T(3 * r), T(4 * r), 0), 4));

    // The last row is not zero but has a NaN length. Every row must come back unchanged, including
    // the signs of its zeros and the 1 in w.
    const V zeros[] = {V(0, 0, 0, 0), V(T(-0.0), 0, 0, T(-0.0)), V(0, nan<T>, 0, 1)};
    for (const V& original : zeros) {
        V z = original;
        const T len = z.normalize();
        EXPECT_TRUE(len == 0 || std::isnan(len));
        EXPECT_TRUE(sameComponents(z, original, 4));
    }
}

TYPED_TEST(Vec4Test, DivisionMultipliesByTheRoundedReciprocal)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V v(1, 5, -2, 0);
    EXPECT_EQ(&(v /= 3), &v);
    const W r = T(1.0 / 3.0);
    EXPECT_TRUE(sameComponents(v, V(T(r), T(5 * r), T(-2 * r), 0), 4));

    V z(1, -1, 0, 2);
    z /= T(0);
    // Multiplying by the reciprocal +inf sends 1 and 2 to +inf and -1 to -inf. Only 0 · inf is
    // NaN, so z is masked here and checked on its own.
    EXPECT_TRUE(sameComponents(V(z[0], z[1], 0, z[3]), V(inf<T>, -inf<T>, 0, inf<T>), 4));
    EXPECT_TRUE(std::isnan(z[2]));
}

TEST(Vec4DivideHook, NamesTheOperatorItGuards)
{
    // The text must name its own class and parameter type, so a string copied from the other
    // precision fails.
    EXPECT_STREQ(SbVec4f::divideSignature, "SbVec4f::operator/=(float)");
    EXPECT_STREQ(SbVec4d::divideSignature, "SbVec4d::operator/=(double)");
}

TYPED_TEST(Vec4Test, ScalingAddingAndNegating)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const V a(1, 2, 3, 4);
    EXPECT_TRUE(sameComponents(a + V(4, 3, 2, 1), V(5, 5, 5, 5), 4));
    EXPECT_TRUE(sameComponents(T(-2) * a, V(-2, -4, -6, -8), 4));

    V b = a;
    // Doubling and then halving changes only the exponent, so b returns to a exactly in both
    // precisions.
    EXPECT_EQ(&(b += a), &b);
    EXPECT_EQ(&(b *= T(0.5)), &b);
    EXPECT_TRUE(sameComponents(b, a, 4));

    V n(1, -2, 0, 3);
    // negate works in place and returns the same object. The zero becomes -0, which a subtraction
    // from 0 would not produce.
    EXPECT_EQ(&n.negate(), &n);
    EXPECT_TRUE(sameComponents(n, V(-1, 2, T(-0.0), -3), 4));

    const W tiny = std::ldexp(1.0, -30);
    // In float the w sum rounds back to 1; in double it keeps 2^-30.
    EXPECT_TRUE(sameComponents(V(0, 0, 0, 1) + V(0, 0, 0, T(tiny)), V(0, 0, 0, T(1 + tiny)), 4));
}

TYPED_TEST(Vec4Test, EqualsComparesTheSquaredDistanceWithTheTolerance)
{
    using V = TypeParam;
    using T = typename V::value_type;
    struct Case {
        V a, b;
        T tolerance;
        bool expected;
    };
    // Four differences of 1 give a squared distance of 4, accepted at 4 and refused at 3.9. A
    // single difference of 2 in w is refused at 3, although the plain distance is below 3. NaN in
    // w alone is enough to fail, even with an infinite tolerance.
    const Case cases[] = {
        {V(0, 0, 0, 0), V(1, 1, 1, 1), 4, true}, // squared distance 4
        {V(0, 0, 0, 0), V(1, 1, 1, 1), T(3.9), false},
        {V(0, 0, 0, 0), V(0, 0, 0, 2), 3, false},
        {V(0, 0, 0, 0), V(0, 0, 0, T(0.5)), T(0.25), true},
        {V(1, 2, 3, 4), V(1, 2, 3, 4), 0, true},
        {V(0, 0, 0, 0), V(T(-0.0), 0, T(-0.0), T(-0.0)), 0, true},
        {V(1, 2, 3, 4), V(1, 2, 3, 4), -1, false},
        {V(0, 0, 0, nan<T>), V(0, 0, 0, 0), inf<T>, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.equals(c.b, c.tolerance), c.expected) << "tolerance " << c.tolerance;
    }
    // Each difference is rounded first: 1 + 2^-40 becomes 1 in float.
    const T tiny = T(std::ldexp(1.0, -40));
    // The squared distance is exactly 1 in float and just above 1 in double, so the expected
    // answer depends on the type.
    EXPECT_EQ(V(0, 0, 0, 1).equals(V(0, 0, 0, -tiny), 1), (std::is_same<T, float>::value));
}

TYPED_TEST(Vec4Test, EqualityIsExactInEveryComponent)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const V base(1, 2, 3, 4);
    for (int i = 0; i < 4; ++i) {
        V other = base;
        // All components lie below 10, so each moves up by one representable step. One component
        // changes per pass, so a comparison that skipped any of them would fail.
        other[i] = std::nextafter(other[i], T(10));
        EXPECT_FALSE(base == other) << "component " << i;
    }
    EXPECT_TRUE(base == V(1, 2, 3, 4));
    EXPECT_TRUE(V(0, 0, 0, T(-0.0)) == V(0, 0, 0, 0));
    // The NaN sits in the last component, so == has to reach w before it can answer false.
    const V withNaN(0, 0, 0, nan<T>);
    EXPECT_FALSE(withNaN == withNaN);
}

TYPED_TEST(Vec4Test, IntegerSourcesAreReadAsSignedValues)
{
    using V = TypeParam;
    V v;
    // An unsigned reading would turn -128 into 128 and the -1 in w into 255.
    EXPECT_EQ(&v.set(SbVec4int8(-128, 127, 0, -1)), &v);
    EXPECT_TRUE(sameComponents(v, V(-128, 127, 0, -1), 4));
    v.set(SbVec4int16(-32768, 32767, 1, -1));
    EXPECT_TRUE(sameComponents(v, V(-32768, 32767, 1, -1), 4));
}

TEST(Vec4Conversion, BetweenPrecisionsAndFromInt32)
{
    // The first two entries are the same tie with opposite signs, and both round towards zero to
    // the even significand; 2^24 + 3 rounds up to 16777220. A double holds all four exactly.
    const SbVec4int32 big((1 << 24) + 1, -((1 << 24) + 1), (1 << 24) + 3, 7);
    SbVec4f f;
    f.set(big);
    EXPECT_TRUE(sameComponents(f, SbVec4f(16777216.0f, -16777216.0f, 16777220.0f, 7), 4));
    SbVec4d d;
    d.set(big);
    EXPECT_TRUE(sameComponents(d, SbVec4d(16777217.0, -16777217.0, 16777219.0, 7), 4));

    // One case per component: ordinary rounding, overflow to infinity, underflow that keeps its
    // sign, and a tie between 1 and the next float that goes to 1.
    EXPECT_EQ(&f.set(SbVec4d(0.1, 1e40, -1e-50, 1 + 0x1p-24)), &f);
    EXPECT_TRUE(sameComponents(f, SbVec4f(0x1.99999ap-4f, std::numeric_limits<float>::infinity(), -0.0f, 1), 4));

    EXPECT_EQ(&d.set(SbVec4f(0.1f, -0.0f, 3, 16777215.0f)), &d);
    // Widening adds no digits: 0.1f keeps its own value, which is not the double nearest to 0.1.
    EXPECT_TRUE(sameComponents(d, SbVec4d(0x1.99999ap-4, -0.0, 3, 16777215.0), 4));
}

TEST(Vec4Print, WritesExactDigitsSeparatedBySpaces)
{
    // Nine significant digits for float and seventeen for double are enough to recover each value;
    // w follows the last space and the newline comes after it.
    EXPECT_EQ(printed(SbVec4f(0.1f, -0.0f, 1e20f, 2)), "0.100000001 -0 1.00000002e+20 2\n");
    EXPECT_EQ(printed(SbVec4d(0.1, -0.0, 1.0 / 3.0, -2)), "0.10000000000000001 -0 0.33333333333333331 -2\n");
}

} // namespace
