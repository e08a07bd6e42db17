// Three-component vectors: arithmetic rounded once per stored value,
// comparison, the nearest axis, conversions and printing, in both precisions.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "BitCompare.h"
#include "PrintCapture.h"
#include "TypedTests.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"

namespace {

using testing_support::inf;
using testing_support::nan;
using testing_support::printed;
using testing_support::sameComponents;
using W = double;

// The fixture holds no state. Each typed test runs once with SbVec3f and once with SbVec3d, and
// wraps expected values in T so that one row serves both precisions.
template <class V>
class Vec3Test : public ::testing::Test {
};
using Vec3Types = ::testing::Types<SbVec3f, SbVec3d>;
// The third argument supplies the name of each instantiation in place of the default index. The
// suite must be registered before its first TYPED_TEST.
TYPED_TEST_SUITE(Vec3Test, Vec3Types, testing_support::PrecisionName);

// As a power of two it converts to float exactly; the sum with 1 needs 26 significant bits, and
// float has 24.
const W two25 = 33554432.0; // 2^25: adding 1 to it is exact in double only

TYPED_TEST(Vec3Test, StoresThreeComponentsAsAnArray)
{
    using V = TypeParam;
    using T = typename V::value_type;
    // Padding or a virtual table pointer would make the object larger than three elements.
    static_assert(sizeof(V) == 3 * sizeof(T), "nothing but the three components");

    V v(1, 2, 3);
    // Addresses are compared, not values: operator[] has to hand out references into contiguous
    // storage, so that &v[0] can serve as a plain array of T.
    EXPECT_EQ(&v[1], &v[0] + 1);
    EXPECT_EQ(&v[2], &v[0] + 2);
    EXPECT_EQ(&v.set(4, 5, 6), &v);
    const V& view = v;
    EXPECT_TRUE(sameComponents(view, V(4, 5, 6), 3));
    v[1] = -7;
    // The const reference was bound before this write, so reading through it shows that both forms
    // of operator[] reach the same storage.
    EXPECT_BITEQ(view[1], T(-7));
}

TYPED_TEST(Vec3Test, DotAndSqrLengthSumInDoubleThenRoundOnce)
{
    using V = TypeParam;
    using T = typename V::value_type;
    EXPECT_BITEQ(V(1, 2, 3).dot(V(4, -5, 6)), T(12));
    // In float arithmetic 2^25 + 1 would lose the 1 and the dot would be 0.
    EXPECT_BITEQ(V(1, 1, 1).dot(V(T(two25), 1, T(-two25))), T(1));
    // The same sum with the operands swapped, so the large terms now sit on the left: 2^25 + 1 -
    // 2^25 = 1.
    EXPECT_BITEQ(V(T(two25), 1, T(-two25)).dot(V(1, 1, 1)), T(1));
    // 4097^2 + 1 = 16785410 is a float; rounding 4097^2 first gives 16785408.
    EXPECT_BITEQ(V(4097, 1, 0).sqrLength(), T(16785410));
    EXPECT_BITEQ(V(3, 4, 0).sqrLength(), T(25));
}

TYPED_TEST(Vec3Test, LengthIsTheRootOfTheRoundedSqrLength)
{
    using V = TypeParam;
    using T = typename V::value_type;
    EXPECT_BITEQ(V(3, 4, 0).length(), T(5));
    EXPECT_BITEQ(V(0, 0, 0).length(), T(0));
    // 4099^2 + 38^2 = 16803245 rounds to the float 16803244 before the root
    // is taken; the root of the unrounded sum would round differently.
    const T sqr = T(16803245.0);
    // Floats above 2^24 are 2 apart, so 16803245 is a tie between 16803244 and 16803246 and goes
    // to the even significand. A double holds the sum exactly, hence the restriction to float.
    if (std::is_same<T, float>::value) {
        EXPECT_BITEQ(W(sqr), 16803244.0);
    }
    // The expected value repeats both roundings in order: the sum to T, then the root, taken in
    // double, to T.
    EXPECT_BITEQ(V(4099, 38, 0).length(), T(std::sqrt(W(sqr))));
}

TYPED_TEST(Vec3Test, CrossIsThisTimesV)
{
    using V = TypeParam;
    struct Case {
        V a, b, expected;
    };
    // The first two rows fix the orientation: x × y is +z, and swapping the operands flips the
    // sign. The third gives 3·7 - 4·6 = -3, 4·5 - 2·7 = 6 and 2·6 - 3·5 = -3. Parallel inputs
    // cancel to zero.
    const Case cases[] = {
        {V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
        {V(0, 1, 0), V(1, 0, 0), V(0, 0, -1)},
        {V(2, 3, 4), V(5, 6, 7), V(-3, 6, -3)},
        {V(1, 2, 3), V(2, 4, 6), V(0, 0, 0)},
        {V(1, 2, 3), V(1, 2, 3), V(0, 0, 0)},
        // 4097·4097 − 1·3 = 16785406 exactly; float steps would give 16785404.
        {V(0, 4097, 1), V(0, 3, 4097), V(16785406, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_TRUE(sameComponents(c.a.cross(c.b), c.expected, 3));
}

TYPED_TEST(Vec3Test, NormalizeMultipliesByTheRoundedReciprocal)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V v(3, 4, 0);
    // The return value is the length before scaling; the vector itself is changed in place.
    EXPECT_BITEQ(v.normalize(), T(5));
    // The reciprocal is rounded to T first, then each product is formed in double and rounded once
    // more. Dividing by the length directly would skip the first rounding.
    const T r = T(1.0 / 5.0);
    EXPECT_TRUE(sameComponents(v, V(T(3 * W(r)), T(4 * W(r)), 0), 3));
    // In double the reciprocal shows: 3·0.2 is one unit above 0.6.
    if (std::is_same<T, double>::value) {
        EXPECT_BITEQ(W(v[0]), 0.6000000000000001);
    }
}

TYPED_TEST(Vec3Test, NormalizeLeavesZeroAndNaNLengthsAlone)
{
    using V = TypeParam;
    using T = typename V::value_type;
    // None of these has a usable direction. Scaling the zero rows by 1/0 would turn their
    // components into NaN, and scaling the last row would spoil its valid 1 and 0 as well.
    const V cases[] = {V(0, 0, 0), V(T(-0.0), 0, T(-0.0)), V(nan<T>, 1, 0)};
    for (const V& original : cases) {
        V v = original;
        const T len = v.normalize();
        // NaN fails the comparison with 0, so the last row can pass only through isnan.
        EXPECT_TRUE(len == 0 || std::isnan(len));
        EXPECT_TRUE(sameComponents(v, original, 3));
    }
}

TYPED_TEST(Vec3Test, DivisionMultipliesByTheRoundedReciprocal)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V v(1, 5, -2);
    v /= 3;
    // Although r is a double, it holds the value already rounded to T; the products below are then
    // formed in double.
    const W r = T(1.0 / 3.0);
    EXPECT_TRUE(sameComponents(v, V(T(1 * r), T(5 * r), T(-2 * r)), 3));
    // 5 · float(1/3) rounds one unit above float(5/3).
    if (std::is_same<T, float>::value) {
        // The float nearest to 5/3 is 0x1.aaaaaap+0, so a true division would fail here.
        EXPECT_BITEQ(W(v[1]), 0x1.aaaaacp+0);
    }
}

TYPED_TEST(Vec3Test, DivisionByZeroFollowsIeee)
{
    using V = TypeParam;
    using T = typename V::value_type;
    V v(1, -1, 0);
    v /= T(0);
    // The reciprocal is +inf, so 1 and -1 become +inf and -inf, while 0 · inf is NaN. The third
    // component is replaced by 0 and tested with isnan, since the bit pattern of that NaN is not
    // fixed.
    EXPECT_TRUE(sameComponents(V(v[0], v[1], 0), V(inf<T>, -inf<T>, 0), 3));
    EXPECT_TRUE(std::isnan(v[2]));

    V w(1, -1, 0);
    // The reciprocal of -0 is -inf, so both infinities change sign compared with the division
    // above.
    w /= T(-0.0);
    EXPECT_TRUE(sameComponents(V(w[0], w[1], 0), V(-inf<T>, inf<T>, 0), 3));
    EXPECT_TRUE(std::isnan(w[2]));
}

TEST(Vec3DivideHook, NamesTheOperatorItGuards)
{
    // EXPECT_STREQ compares text, not pointers. Class name and parameter type both differ between
    // the precisions, so the two classes cannot share one string.
    EXPECT_STREQ(SbVec3f::divideSignature, "SbVec3f::operator/=(float)");
    EXPECT_STREQ(SbVec3d::divideSignature, "SbVec3d::operator/=(double)");
}

TYPED_TEST(Vec3Test, ScalingAddingAndNegating)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const V a(1, 2, 3);
    const V b(3, 2, 1);
    EXPECT_TRUE(sameComponents(a + b, V(4, 4, 4), 3));
    EXPECT_TRUE(sameComponents(a - b, V(-2, 0, 2), 3));
    EXPECT_TRUE(sameComponents(T(2) * a, V(2, 4, 6), 3));
    EXPECT_TRUE(sameComponents(a * T(-0.5), V(T(-0.5), -1, T(-1.5)), 3));
    // Negating 0 has to give -0; computing 0 - x instead would give +0.
    EXPECT_TRUE(sameComponents(-V(0, 1, -2), V(T(-0.0), -1, 2), 3));

    V c = a;
    // Each compound operator must return the vector itself, not a copy. The values run (4, 4, 4),
    // then back to b = (3, 2, 1), then (9, 6, 3).
    EXPECT_EQ(&(c += b), &c);
    EXPECT_EQ(&(c -= a), &c);
    EXPECT_EQ(&(c *= 3), &c);
    EXPECT_TRUE(sameComponents(c, V(9, 6, 3), 3));

    // Each sum is rounded to the element type once.
    const W tiny = std::ldexp(1.0, -30);
    // 2^-30 is far below half the float spacing at 1, so the float sum is 1, while the double sum
    // keeps it.
    EXPECT_TRUE(sameComponents(V(1, 0, 0) + V(T(tiny), 0, 0), V(T(1 + tiny), 0, 0), 3));
}

TYPED_TEST(Vec3Test, EqualsComparesTheSquaredDistanceWithTheTolerance)
{
    using V = TypeParam;
    using T = typename V::value_type;
    // The next value of T above 3 gives the smallest difference a zero tolerance must still
    // reject. Its square, 2^-44 in float, does not underflow to zero.
    const T up = std::nextafter(T(3), T(4));
    struct Case {
        V a, b;
        T tolerance;
        bool expected;
    };
    // The tolerance bounds the squared distance and is inclusive: points 2 apart fail at 3 and
    // pass at 4. A negative tolerance rejects even identical vectors. NaN fails every ordered
    // comparison, and inf - inf is NaN, so two equal infinities do not match even within an
    // infinite tolerance.
    const Case cases[] = {
        {V(0, 0, 0), V(2, 0, 0), 3, false}, // squared distance 4
        {V(0, 0, 0), V(2, 0, 0), 4, true},
        {V(0, 0, 0), V(T(0.5), 0, 0), T(0.25), true},
        {V(1, 1, 1), V(0, 0, 0), 3, true},
        {V(1, 1, 1), V(0, 0, 0), T(2.75), false},
        // Squared distance 1 + 2^-24: compared unrounded, so it exceeds 1
        // although it would round to 1 in float.
        {V(0, 0, 0), V(1, T(std::ldexp(1.0, -12)), 0), 1, false},
        {V(1, 2, 3), V(1, 2, 3), 0, true},
        {V(1, 2, 3), V(1, 2, up), 0, false},
        {V(0, 0, 0), V(T(-0.0), T(-0.0), T(-0.0)), 0, true},
        {V(1, 2, 3), V(1, 2, 3), -1, false},
        {V(nan<T>, 0, 0), V(nan<T>, 0, 0), inf<T>, false},
        {V(0, 0, nan<T>), V(0, 0, 0), inf<T>, false},
        {V(inf<T>, 0, 0), V(inf<T>, 0, 0), inf<T>, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.equals(c.b, c.tolerance), c.expected)
            << "(" << c.a[0] << "," << c.a[1] << "," << c.a[2] << ") vs (" << c.b[0] << "," << c.b[1] << "," << c.b[2]
            << ") within " << c.tolerance;
    }
}

TYPED_TEST(Vec3Test, EqualsRoundsEachDifferenceFirst)
{
    using V = TypeParam;
    using T = typename V::value_type;
    // 1 − (−2^-40) rounds to exactly 1 in float, so the squared distance is 1;
    // in double it stays above 1.
    const T tiny = T(std::ldexp(1.0, -40));
    // The expected result is true for float and false for double. The extra parentheses keep the
    // comma in the template arguments from splitting the macro's arguments.
    EXPECT_EQ(V(1, 0, 0).equals(V(-tiny, 0, 0), 1), (std::is_same<T, float>::value));
}

TYPED_TEST(Vec3Test, ClosestAxisPrefersTheLowerIndexOnTies)
{
    using V = TypeParam;
    using T = typename V::value_type;
    struct Case {
        V v, expected;
    };
    // Magnitudes decide, and the first of equal ones wins: (0, -2, 2) gives -y. The sign is + only
    // for a component above zero, so the zero vector gives -x. A NaN in x must not win by default:
    // (NaN, 1, 0) gives +y.
    const Case cases[] = {
        {V(1, 1, 1), V(1, 0, 0)},    {V(0, -2, 2), V(0, -1, 0)},      {V(0, 0, -3), V(0, 0, -1)},
        {V(0, 0, 0), V(-1, 0, 0)},   {V(-5, 5, 0), V(-1, 0, 0)},      {V(1, 2, 2), V(0, 1, 0)},
        {V(0, 0, 1), V(0, 0, 1)},    {V(T(0.1), -3, 2), V(0, -1, 0)}, {V(T(-0.0), 0, 0), V(-1, 0, 0)},
        {V(-4, 1, -3), V(-1, 0, 0)}, {V(nan<T>, 1, 0), V(0, 1, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sameComponents(c.v.closestAxis(), c.expected, 3))
            << "(" << c.v[0] << "," << c.v[1] << "," << c.v[2] << ")";
    }
}

/// Three corners, their weights and the weighted point they give.
template <class V>
struct Barycentric {
    using T = typename V::value_type;
    // The weights sum to 1 and every product is exact in both precisions: x = 0.5·4 = 2, y =
    // 0.25·8 = 2, z = 0.5·2 + 0.25·2 + 0.25·18 = 6.
    const V w{T(0.5), T(0.25), T(0.25)};
    const V a{4, 0, 2};
    const V b{0, 8, 2};
    const V c{0, 0, 18};
    const V expected{2, 2, 6};
};

TYPED_TEST(Vec3Test, SetBarycentricWeighsThreePoints)
{
    using V = TypeParam;
    using T = typename V::value_type;
    const Barycentric<V> p;
    V v;
    EXPECT_EQ(&v.setBarycentric(p.w, p.a, p.b, p.c), &v);
    EXPECT_TRUE(sameComponents(v, p.expected, 3));

    // One rounding per component: the big terms cancel before rounding.
    v.setBarycentric(V(1, 1, 1), V(T(two25), 0, 0), V(1, 0, 0), V(T(-two25), 0, 0));
    // x is 2^25 + 1 - 2^25 = 1, and would be 0 with float steps. These weights sum to 3, so the
    // result also shows that they are used as given, not normalised.
    EXPECT_TRUE(sameComponents(v, V(1, 0, 0), 3));
}

TYPED_TEST(Vec3Test, SetBarycentricAcceptsItselfAsAnyArgument)
{
    using V = TypeParam;
    const Barycentric<V> p;
    // All weights must be read before any component is stored. If x = 2 were written over the
    // weight 0.5 first, z would become 2·2 + 0.25·2 + 0.25·18 = 9 instead of 6.
    V weights = p.w;
    weights.setBarycentric(weights, p.a, p.b, p.c);
    EXPECT_TRUE(sameComponents(weights, p.expected, 3));

    // The old value of the target has to count: clearing it first would drop 0.5·4 and leave x at
    // 0.
    V first = p.a;
    first.setBarycentric(p.w, first, p.b, p.c);
    EXPECT_TRUE(sameComponents(first, p.expected, 3));

    // Accumulating in the target would overwrite c before its turn: z would go 1, 1.5, then 1.5 +
    // 0.25·1.5 = 1.875 instead of 6.
    V last = p.c;
    last.setBarycentric(p.w, p.a, p.b, last);
    EXPECT_TRUE(sameComponents(last, p.expected, 3));
}

TYPED_TEST(Vec3Test, EqualityIsExact)
{
    using V = TypeParam;
    using T = typename V::value_type;
    // One representable step is the smallest possible difference, so == may apply no tolerance at
    // all.
    const T x = T(0.1);
    const T next = std::nextafter(x, T(1));
    EXPECT_TRUE(V(x, 0, 0) == V(x, 0, 0));
    EXPECT_FALSE(V(x, 0, 0) == V(next, 0, 0));
    EXPECT_TRUE(V(x, 0, 0) != V(next, 0, 0));
    EXPECT_FALSE(V(1, 2, 3) == V(1, 2, 4));
    EXPECT_FALSE(V(1, 2, 3) == V(1, 3, 3));
    // Components are compared as numbers, not as bytes: the two zeros differ in their sign bit yet
    // are equal.
    EXPECT_TRUE(V(0, T(-0.0), 0) == V(T(-0.0), 0, 0));
    // Comparing a vector with itself must still look at the components; a shortcut on equal
    // addresses would wrongly report a match.
    const V withNaN(1, nan<T>, 3);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
}

TYPED_TEST(Vec3Test, IntegerSourcesAreReadAsSignedValues)
{
    using V = TypeParam;
    V v;
    // Read as unsigned bytes, -128 would arrive as 128 and -1 as 255.
    EXPECT_EQ(&v.set(SbVec3int8(-128, 127, -1)), &v);
    EXPECT_TRUE(sameComponents(v, V(-128, 127, -1), 3));
    // Each 16-bit integer fits in float's 24 significant bits, so the result is exact in both
    // precisions.
    v.set(SbVec3int16(-32768, 32767, 0));
    EXPECT_TRUE(sameComponents(v, V(-32768, 32767, 0), 3));
}

TEST(Vec3Conversion, Int32RoundsToNearestEvenInFloatAndIsExactInDouble)
{
    // 2^24 + 1 and 2^24 + 3 lie halfway between neighbouring floats; the ties go to 16777216 and
    // 16777220, one down and one up. The largest int32, 2^31 - 1, rounds up to 2^31.
    const SbVec3int32 big((1 << 24) + 1, (1 << 24) + 3, std::numeric_limits<std::int32_t>::max());
    SbVec3f f;
    f.set(big);
    EXPECT_TRUE(sameComponents(f, SbVec3f(16777216.0f, 16777220.0f, 2147483648.0f), 3));
    SbVec3d d;
    d.set(big);
    EXPECT_TRUE(sameComponents(d, SbVec3d(16777217.0, 16777219.0, 2147483647.0), 3));

    // -2^31 is exact in float but has no positive int32 counterpart, so a conversion that negated
    // it first would overflow.
    f.set(SbVec3int32(std::numeric_limits<std::int32_t>::min(), -1, 0));
    EXPECT_TRUE(sameComponents(f, SbVec3f(-2147483648.0f, -1, 0), 3));
}

TEST(Vec3Conversion, DoubleToFloatRoundsToNearest)
{
    struct Case {
        double from;
        float to;
    };
    // 1e40 is beyond the largest float, about 3.4e38, and becomes infinity. 1e-50 is below half
    // the smallest subnormal, about 1.4e-45, and becomes a zero that keeps its sign.
    const Case cases[] = {
        {0.1, 0x1.99999ap-4f},
        {1e40, std::numeric_limits<float>::infinity()},
        {-1e40, -std::numeric_limits<float>::infinity()},
        {1e-50, 0.0f},
        {-1e-50, -0.0f},
        {1 + 0x1p-24, 1.0f},                   // halfway: to even
        {1 + 0x1p-24 + 0x1p-52, 1 + 0x1p-23f}, // just above halfway
        {1 + 3 * 0x1p-24, 1 + 0x1p-22f},       // halfway: to even, upwards
        {-2.5, -2.5f},
    };
    for (const Case& c : cases) {
        SbVec3f v;
        // The second component carries the negated value: rounding to nearest treats both signs
        // alike, whereas rounding towards one infinity would not.
        EXPECT_EQ(&v.set(SbVec3d(c.from, -c.from, 0)), &v);
        EXPECT_TRUE(sameComponents(v, SbVec3f(c.to, -c.to, 0), 3)) << c.from;
    }
    SbVec3f v;
    v.set(SbVec3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_TRUE(std::isnan(v[0]));
}

TEST(Vec3Conversion, FloatWidensExactly)
{
    const SbVec3f f(0.1f, -0.0f, 16777215.0f);
    // The first component is the exact value of 0.1f, which differs from the double 0.1. 16777215
    // = 2^24 - 1 fills all 24 significant bits of a float.
    const SbVec3d expected(0x1.99999ap-4, -0.0, 16777215.0);
    EXPECT_TRUE(sameComponents(SbVec3d(f), expected, 3));
    SbVec3d d;
    EXPECT_EQ(&d.set(f), &d);
    EXPECT_TRUE(sameComponents(d, expected, 3));
}

TEST(Vec3Print, WritesShortestExactDigitsSeparatedBySpaces)
{
    // Nine significant digits identify any float and seventeen any double. Trailing zeros are
    // dropped, the sign of -0 stays, and one newline ends the text.
    EXPECT_EQ(printed(SbVec3f(0.1f, -0.0f, 1e20f)), "0.100000001 -0 1.00000002e+20\n");
    EXPECT_EQ(printed(SbVec3d(0.1, -0.0, 1.0 / 3.0)), "0.10000000000000001 -0 0.33333333333333331\n");
    EXPECT_EQ(printed(SbVec3f(1, -2, 3)), "1 -2 3\n");
}

TYPED_TEST(Vec3Test, PrintedComponentsReadBackExactly)
{
    using V = TypeParam;
    using T = typename V::value_type;
    using Limits = std::numeric_limits<T>;
    // Besides fractions that need all their digits, the rows hold the largest value, the smallest
    // subnormal and the negated smallest normal value, to cover the ends of the exponent range.
    const V cases[] = {V(T(0.1), T(1) / 3, T(2) / 3), V(Limits::max(), Limits::denorm_min(), -Limits::min()),
                       V(T(-1e-7), T(123456789.0), T(3.14159265358979))};
    for (const V& v : cases) {
        const std::string text = printed(v);
        ASSERT_EQ(text.back(), '\n');
        // p points into text's own buffer, so text must stay alive and unchanged while the loop
        // walks it.
        const char* p = text.c_str();
        V back;
        for (int i = 0; i < 3; ++i) {
            char* end = nullptr;
            back[i] = T(std::strtod(p, &end));
            // strtod leaves end equal to p when it finds no number; the assertion stops the test
            // there, before p moves on.
            ASSERT_NE(end, p) << text;
            // strtod skips leading white space, newlines included, so a wrong separator would go
            // unnoticed without this check.
            ASSERT_EQ(*end, i < 2 ? ' ' : '\n') << text;
            p = end + 1;
        }
        EXPECT_TRUE(sameComponents(back, v, 3)) << text;
    }
}

} // namespace
