// 4x4 matrices: storage, the identity and its byte-exact recognition,
// conversions, comparison, transposition, products and the text dump.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "BitCompare.h"
#include "MatrixBuilders.h"
#include "PrintCapture.h"
#include "TypedTests.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace {

using geometry::detail::isIdentity;
using testing_support::inf;
using testing_support::nan;
using testing_support::printed;
using testing_support::sameComponents;
using testing_support::sameElements;
using W = double;

// The fixture holds nothing. It only carries the matrix type, so each TYPED_TEST below is built
// and run once for float elements and once for double.
template <class M>
class Mat44Test : public ::testing::Test {
};
using Mat44Types = ::testing::Types<SbMat44f, SbMat44d>;
TYPED_TEST_SUITE(Mat44Test, Mat44Types, testing_support::PrecisionName);

using IntMatrix = long long[4][4];

/// A matrix of small integers, so that every product below is exact.
template <class M>
M fromIntegers(const IntMatrix& a)
{
    return testing_support::fromRows<M>(a);
}

/// a·b in exact integer arithmetic, as the expected value of float products.
template <class M>
M integerProduct(const IntMatrix& a, const IntMatrix& b)
{
    // Must start at zero because the loops accumulate into it. For oneToSixteen times mixed,
    // p[0][0] = 1·2 + 2·0 + 3·(-3) + 4·7 = 21.
    IntMatrix p = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) p[i][j] += a[i][k] * b[k][j];
        }
    }
    return fromIntegers<M>(p);
}

// All sixteen values differ, so an element read from or written to the wrong place cannot go
// unnoticed.
const IntMatrix oneToSixteen = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
// Has negative elements and zeros, and does not commute with oneToSixteen: element [0][0] is 21
// with oneToSixteen on the left and 36 with it on the right, so swapped factors show.
const IntMatrix mixed = {{2, -1, 0, 3}, {0, 4, -2, 1}, {-3, 0, 1, 5}, {7, -6, 2, 1}};

/// The identity as literal values, +0 off the diagonal.
template <class T>
const T identityArray[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

template <class M>
M translation(W x, W y, W z)
{
    using T = typename M::value_type;
    // The offsets sit in the bottom row, which is where a transform of row vectors keeps its
    // translation.
    return M(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, T(x), T(y), T(z), 1);
}

TYPED_TEST(Mat44Test, StoresSixteenElementsRowByRow)
{
    using M = TypeParam;
    using T = typename M::value_type;
    // The flat pointer walk below relies on this: with padding or an extra member, the size would
    // differ.
    static_assert(sizeof(M) == 16 * sizeof(T), "nothing but the elements");
    // Element [i][j] holds 4i + j + 1, so [3][0] is 13 and the value at flat position k is k + 1.
    M m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_BITEQ(m[0][0], T(1));
    EXPECT_BITEQ(m[0][3], T(4));
    EXPECT_BITEQ(m[3][0], T(13));
    const T* flat = &m.get()[0][0];
    for (int k = 0; k < 16; ++k) EXPECT_BITEQ(flat[k], T(k + 1)) << "value number " << k;
    EXPECT_EQ(&m[0][0], flat);
    EXPECT_EQ(m[2], flat + 8);

    // get() is the storage itself.
    m.get()[1][2] = -5;
    // Reading through a const reference exercises the const overloads, which must see the element
    // just written.
    const M& view = m;
    EXPECT_BITEQ(view[1][2], T(-5));
    EXPECT_EQ(&view.get()[0][0], flat);
}

TYPED_TEST(Mat44Test, CopiesInAndOutOfArrays)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const M source = fromIntegers<M>(mixed);
    T array[4][4];
    source.get(array);
    EXPECT_TRUE(sameElements(array, source));

    const M constructed(array);
    EXPECT_TRUE(sameElements(constructed, source));

    // Starting from the identity rather than the expected values means a set() that skipped an
    // element would be caught.
    M m = M::identity();
    // Comparing addresses checks that set() returns the object itself and not a copy; the
    // assignments and in-place products below are checked the same way.
    EXPECT_EQ(&m.set(array), &m);
    EXPECT_TRUE(sameElements(m, source));
    M assigned = M::identity();
    EXPECT_EQ(&(assigned = identityArray<T>), &assigned);
    EXPECT_TRUE(sameElements(assigned, identityArray<T>));
    assigned = source;
    EXPECT_TRUE(sameElements(assigned, source));

    // Copying a matrix's own array onto it leaves it as it was.
    m.set(m.get());
    // Here the matrix is the source and its own array the destination, the reverse of the line
    // above.
    m.get(m.get());
    EXPECT_TRUE(sameElements(m, source));
}

TYPED_TEST(Mat44Test, IdentityHasPositiveZerosOffTheDiagonal)
{
    using M = TypeParam;
    using T = typename M::value_type;
    M m;
    for (int i = 0; i < 4; ++i) {
        // Fills a checkerboard: NaN where i + j is odd, -0 where it is even, the diagonal
        // included. makeIdentity() therefore has to overwrite every element, and a leftover -0 at
        // [0][2], say, would pass a numeric comparison but not sameElements.
        for (int j = 0; j < 4; ++j) m[i][j] = (i + j) % 2 ? nan<T> : T(-0.0);
    }
    m.makeIdentity();
    EXPECT_TRUE(sameElements(m, identityArray<T>));
    EXPECT_TRUE(sameElements(M::identity(), identityArray<T>));
    EXPECT_TRUE(isIdentity(M::identity().get()));
}

TYPED_TEST(Mat44Test, IsIdentityComparesTheOffDiagonalBytes)
{
    using M = TypeParam;
    using T = typename M::value_type;
    // Any -0, NaN or other value at any position is refused.
    for (int k = 0; k < 16; ++k) {
        // None of these is right at any position, so the diagonal is covered as well. -0 is the
        // subtle one: it equals +0 as a number and differs only in its sign bit.
        for (const T value : {T(-0.0), nan<T>, T(2), T(1e-30)}) {
            M m = M::identity();
            // k counts row by row: k = 6 is row 1, column 2.
            m[k / 4][k % 4] = value;
            EXPECT_FALSE(isIdentity(m.get())) << "position " << k << " holding " << value;
        }
    }
}

TYPED_TEST(Mat44Test, ProductsWithANegativeZeroIdentityTakeTheFullPath)
{
    using M = TypeParam;
    using T = typename M::value_type;
    M almost = M::identity();
    almost[2][3] = T(-0.0);
    // The rest of the test depends on this matrix being equal to the identity by number while
    // differing in its bytes, so the test stops here if it is not.
    ASSERT_TRUE(almost == M::identity());

    // Numerically the products are the other factor.
    const M a = fromIntegers<M>(mixed);
    // Compared with == and not sameElements, so the sign of a zero in the result does not matter.
    EXPECT_TRUE(almost * a == a);
    EXPECT_TRUE(a * almost == a);
    M left = a;
    left.multiplyLeft(almost);
    EXPECT_TRUE(left == a);

    // The arithmetic really ran: an infinity meets the zeros of the
    // not-quite identity and spreads NaN, which the shortcut would not.
    M withInf = a;
    withInf[3][2] = inf<T>;
    const M product = withInf * almost;
    // Element [3][0] is 7·1 + (-6)·0 + inf·0 + 1·0, and inf·0 is NaN. Element [3][2] multiplies
    // the infinity by 1 and the finite elements by 0, so it stays infinite.
    EXPECT_TRUE(std::isnan(product[3][0]));
    EXPECT_BITEQ(product[3][2], inf<T>);
    // With the exact identity the same infinity comes through and no NaN appears.
    EXPECT_TRUE(sameElements(withInf * M::identity(), withInf));
}

TYPED_TEST(Mat44Test, IdentityFactorsReturnTheOtherFactorBitForBit)
{
    using M = TypeParam;
    using T = typename M::value_type;
    // Each special value would be damaged by real arithmetic: NaN would spread along row 0, -inf·0
    // would put NaN in row 1, and the -0 would become +0 when added to +0 terms.
    M odd = fromIntegers<M>(oneToSixteen);
    odd[0][1] = nan<T>;
    odd[1][1] = -inf<T>;
    odd[2][3] = T(-0.0);
    odd[3][3] = T(0.1);
    const M identity = M::identity();

    EXPECT_TRUE(sameElements(odd * identity, odd));
    EXPECT_TRUE(sameElements(identity * odd, odd));
    M m = odd;
    EXPECT_EQ(&m.multiplyRight(identity), &m);
    EXPECT_EQ(&m.multiplyLeft(identity), &m);
    EXPECT_TRUE(sameElements(m, odd));
    // Now the object being changed is itself the identity, so it has to take over the other
    // factor's elements unchanged.
    m = identity;
    m.multiplyRight(odd);
    EXPECT_TRUE(sameElements(m, odd));
    m = identity;
    m.multiplyLeft(odd);
    EXPECT_TRUE(sameElements(m, odd));
}

TYPED_TEST(Mat44Test, ProductsMatchExactIntegerArithmetic)
{
    using M = TypeParam;
    const M a = fromIntegers<M>(oneToSixteen);
    const M b = fromIntegers<M>(mixed);
    const M ab = integerProduct<M>(oneToSixteen, mixed);
    const M ba = integerProduct<M>(mixed, oneToSixteen);
    // sameElements is fair here because the integers are small enough for every product and sum to
    // be exact in float too.
    EXPECT_TRUE(sameElements(a * b, ab));
    EXPECT_TRUE(sameElements(b * a, ba));

    M m = a;
    EXPECT_EQ(&m.multiplyRight(b), &m);
    EXPECT_TRUE(sameElements(m, ab));
    m = a;
    // multiplyLeft(b) puts b on the left, giving b·a, while multiplyRight(b) and *= give a·b.
    EXPECT_EQ(&m.multiplyLeft(b), &m);
    EXPECT_TRUE(sameElements(m, ba));
    m = a;
    EXPECT_EQ(&(m *= b), &m);
    EXPECT_TRUE(sameElements(m, ab));
}

TYPED_TEST(Mat44Test, EachProductElementIsRoundedOnce)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const T big = T(33554432.0); // 2^25: adding 1 to it is exact in double only
    // Rows 0 and 1 add up the first three rows of the other factor. Column 0 then sums 2^25 + 1 -
    // 2^25, which is 1 in double but 0 if each partial sum is rounded to float.
    const M rows(1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2);
    const M columns(big, T(0.1), 0, 0, 1, T(0.2), 0, 0, -big, T(0.3), 0, 0, 0, 0, 0, 1);
    // The three constants are first rounded to the element type, as they are when stored in the
    // matrix; then they are added in double and the total is rounded once.
    const T sum = T(W(T(0.1)) + W(T(0.2)) + W(T(0.3)));
    const M expected(1, sum, 0, 0, 1, sum, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2);
    EXPECT_TRUE(sameElements(rows * columns, expected));
    M left = columns;
    left.multiplyLeft(rows);
    EXPECT_TRUE(sameElements(left, expected));
}

TYPED_TEST(Mat44Test, ProductsApplyTheLeftFactorFirst)
{
    using M = TypeParam;
    const M scale(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
    const M a = translation<M>(1, 2, 3);
    using T = typename M::value_type;
    const T scaledThenMoved[4] = {1, 2, 3, 1};
    const T movedThenScaled[4] = {2, 4, 6, 1};
    // Row 3 of a product is where the origin ends up. In a·scale the move comes first, so (1, 2,
    // 3) is doubled to (2, 4, 6); in scale·a the origin is scaled, which changes nothing, and then
    // moved.
    EXPECT_TRUE(sameComponents((a * scale)[3], movedThenScaled, 4));
    EXPECT_TRUE(sameComponents((scale * a)[3], scaledThenMoved, 4));
    EXPECT_TRUE(sameElements(translation<M>(1, 2, 3) * translation<M>(-4, 0.5, 8), translation<M>(-3, 2.5, 11)));
}

TYPED_TEST(Mat44Test, InPlaceProductWithItselfIsTheSquare)
{
    using M = TypeParam;
    const M square = integerProduct<M>(mixed, mixed);
    M right = fromIntegers<M>(mixed);
    // The argument is the object being overwritten, so the product must not read elements it has
    // already replaced. Element [0][0] becomes 25; if that were used in place of the old 2,
    // element [0][1] would come out as -47 instead of -24.
    right.multiplyRight(right);
    EXPECT_TRUE(sameElements(right, square));
    M left = fromIntegers<M>(mixed);
    left.multiplyLeft(left);
    EXPECT_TRUE(sameElements(left, square));
    M op = fromIntegers<M>(mixed);
    op *= op;
    EXPECT_TRUE(sameElements(op, square));
}

TYPED_TEST(Mat44Test, TransposeSwapsRowsAndColumns)
{
    using M = TypeParam;
    using T = typename M::value_type;
    M m = fromIntegers<M>(oneToSixteen);
    // NaN, -0 and -inf show that elements are moved as they are, without arithmetic.
    m[0][3] = nan<T>;
    m[2][1] = T(-0.0);
    m[1][0] = -inf<T>;
    const M before = m;
    const M t = m.transpose();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_BITEQ(t[i][j], m[j][i]) << i << "," << j;
    }
    // transpose() returns a new matrix and must leave its operand alone.
    EXPECT_TRUE(sameElements(m, before));
    EXPECT_TRUE(sameElements(t.transpose(), m));
}

TYPED_TEST(Mat44Test, ScalarMultiplyAndDivide)
{
    using M = TypeParam;
    using T = typename M::value_type;
    M m = fromIntegers<M>(oneToSixteen);
    EXPECT_EQ(&(m *= T(0.5)), &m);
    for (int k = 0; k < 16; ++k) EXPECT_BITEQ(m[k / 4][k % 4], T((k + 1) * 0.5));

    // Division multiplies by the reciprocal rounded to the element type.
    m = fromIntegers<M>(oneToSixteen);
    EXPECT_EQ(&(m /= 3), &m);
    const W r = T(1.0 / 3.0);
    // The product is formed in double and rounded once to the element type.
    for (int k = 0; k < 16; ++k) EXPECT_BITEQ(m[k / 4][k % 4], T((k + 1) * r));
    if (std::is_same<T, float>::value) {
        // Element [1][0] was 5. The float nearest 1/3 is slightly too large, and five times it
        // rounds to the float just above the one nearest 5/3.
        EXPECT_BITEQ(W(m[1][0]), 0x1.aaaaacp+0); // not float(5/3)
    }
}

TYPED_TEST(Mat44Test, DivisionByZeroFollowsIeee)
{
    using M = TypeParam;
    using T = typename M::value_type;
    M m = M::identity();
    m[0][1] = -2;
    m[3][0] = T(-0.0);
    // The reciprocal is +inf, so 1 gives inf, -2 gives -inf, and both +0 and -0 give NaN, since
    // zero times infinity has no value.
    m /= T(0);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (i == j) {
                EXPECT_BITEQ(m[i][j], inf<T>);
            } else if (i == 0 && j == 1) {
                EXPECT_BITEQ(m[i][j], -inf<T>);
            } else {
                EXPECT_TRUE(std::isnan(m[i][j])) << i << "," << j;
            }
        }
    }
}

TYPED_TEST(Mat44Test, EqualsBoundsEachElementsAbsoluteDifference)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const M base = fromIntegers<M>(mixed);
    struct Case {
        int position; // element changed in the second matrix, row-major
        T value;
        T tolerance;
        bool expected;
    };
    // The element at position 2 is 0 in the base matrix, so the difference is exactly this value,
    // the next one above 0.5.
    const T halfUp = std::nextafter(T(0.5), T(1));
    const Case cases[] = {
        {0, T(2), 0, true},                                 // unchanged
        {6, T(-2.5), T(0.5), true},                         // difference exactly the tolerance
        {6, T(-2.5), T(0.25), false},                       // the tolerance is not squared
        {2, halfUp, T(0.5), false},                         // one unit above the tolerance
        {15, T(2), T(0.99), false},                         // the last element is checked too
        {15, T(2), T(1), true},       {5, T(4), -1, false}, // a negative tolerance fails
        {5, inf<T>, T(1e30), false},
    };
    for (const Case& c : cases) {
        M other = base;
        other[c.position / 4][c.position % 4] = c.value;
        EXPECT_EQ(base.equals(other, c.tolerance), c.expected)
            << "position " << c.position << " value " << c.value << " tolerance " << c.tolerance;
        // The difference is taken as a magnitude, so swapping the operands must not change the
        // answer.
        EXPECT_EQ(other.equals(base, c.tolerance), c.expected) << "reversed, position " << c.position;
    }

    // Differences are neither summed nor squared.
    M spread = base;
    // Adding 0.375 to these small integers is exact. Summed, the sixteen differences would be 6,
    // and their squares 2.25, both far above the tolerance.
    for (int k = 0; k < 16; ++k) spread[k / 4][k % 4] += T(0.375);
    EXPECT_TRUE(base.equals(spread, T(0.375)));

    // +0 and -0 differ by nothing; a NaN difference is not greater than any
    // tolerance, so it does not fail.
    M zeros = base;
    zeros[1][0] = T(-0.0);
    EXPECT_TRUE(base.equals(zeros, 0));
    M a = base;
    M b = base;
    a[2][2] = nan<T>;
    b[2][2] = nan<T>;
    EXPECT_TRUE(a.equals(b, 0));
    // A NaN on one side only also passes, even with a tolerance of 0.
    EXPECT_TRUE(a.equals(base, 0));

    // The difference is rounded to the element type first: 1 + 2^-40 is 1 in
    // float, within a tolerance of 1, but above it in double.
    M one = M::identity();
    M tiny = M::identity();
    tiny[0][0] = T(-std::ldexp(1.0, -40));
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ(one.equals(tiny, 1), (std::is_same<T, float>::value));
}

TYPED_TEST(Mat44Test, EqualityComparesNumbers)
{
    using M = TypeParam;
    using T = typename M::value_type;
    const M base = fromIntegers<M>(mixed);
    for (int k = 0; k < 16; ++k) {
        M other = base;
        // Moves the element up by one representable step, since all are below 100; a 0 becomes the
        // smallest subnormal. Equality thus has no tolerance at any position.
        other[k / 4][k % 4] = std::nextafter(other[k / 4][k % 4], T(100));
        EXPECT_FALSE(base == other) << "position " << k;
        EXPECT_TRUE(base != other) << "position " << k;
    }
    EXPECT_TRUE(base == fromIntegers<M>(mixed));
    EXPECT_FALSE(base != fromIntegers<M>(mixed));

    M negativeZero = M::identity();
    negativeZero[3][0] = T(-0.0);
    EXPECT_TRUE(negativeZero == M::identity());

    M withNaN = base;
    withNaN[3][3] = nan<T>;
    // NaN is unequal to itself, so a matrix holding one differs from itself; a shortcut that
    // compared addresses or bytes would break this.
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
}

TEST(Mat44Conversion, DoubleToFloatRoundsEachElementToNearest)
{
    SbMat44d d = SbMat44d::identity();
    // Beyond the largest finite float, about 3.4e38, so it becomes an infinity of the same sign.
    d[0][0] = 1e40;
    d[0][1] = -1e40;
    d[0][2] = 0.1;
    // Less than half the smallest float subnormal, so it rounds to zero; the negative one below
    // must keep its sign.
    d[0][3] = 1e-50;
    d[1][0] = -1e-50;
    d[1][1] = 1 + 0x1p-24;           // halfway: to even
    d[1][2] = 1 + 0x1p-24 + 0x1p-52; // just above halfway
    d[1][3] = std::numeric_limits<double>::quiet_NaN();
    // 2^24 + 1 lies halfway between two floats and goes to the even one, 2^24.
    d[2][0] = 16777217.0;
    const SbMat44f f(d);
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_BITEQ(f[0][0], infinity);
    EXPECT_BITEQ(f[0][1], -infinity);
    EXPECT_BITEQ(f[0][2], 0x1.99999ap-4f);
    EXPECT_BITEQ(f[0][3], 0.0f);
    EXPECT_BITEQ(f[1][0], -0.0f);
    EXPECT_BITEQ(f[1][1], 1.0f);
    EXPECT_BITEQ(f[1][2], 1 + 0x1p-23f);
    EXPECT_TRUE(std::isnan(f[1][3]));
    EXPECT_BITEQ(f[2][0], 16777216.0f);
    // Positions 9 to 15 were left as the identity; the diagonal falls on multiples of 5, here 10
    // and 15.
    for (int k = 9; k < 16; ++k) EXPECT_BITEQ(f[k / 4][k % 4], (k % 5 == 0) ? 1.0f : 0.0f);
}

TEST(Mat44Conversion, FloatToDoubleIsExact)
{
    SbMat44f f = SbMat44f::identity();
    f[0][1] = 0.1f;
    f[2][3] = -0.0f;
    f[3][0] = std::numeric_limits<float>::denorm_min();
    SbMat44d expected = SbMat44d::identity();
    // This is the float nearest 0.1 written out as a double. The double literal 0.1 would have
    // more digits and would not match.
    expected[0][1] = 0x1.99999ap-4;
    expected[2][3] = -0.0;
    // The smallest float subnormal, 2^-149, is an ordinary normal number in double.
    expected[3][0] = 0x1p-149;
    EXPECT_TRUE(sameElements(SbMat44d(f), expected));
}

TYPED_TEST(Mat44Test, PrintsTheIdentityAsFourTabbedRows)
{
    using M = TypeParam;
    const std::string one = "         1";
    const std::string zero = "         0";
    // Tabs stand only between the columns, and each row, the last included, ends with a newline.
    const std::string expected = one + "\t" + zero + "\t" + zero + "\t" + zero + "\n" + //
                                 zero + "\t" + one + "\t" + zero + "\t" + zero + "\n" + //
                                 zero + "\t" + zero + "\t" + one + "\t" + zero + "\n" + //
                                 zero + "\t" + zero + "\t" + zero + "\t" + one + "\n";
    EXPECT_EQ(printed(M::identity()), expected);
}

TYPED_TEST(Mat44Test, PrintsFiveSignificantDigitsInTenColumns)
{
    using M = TypeParam;
    using T = typename M::value_type;
    // The values probe the switch between notations: 99999.4 still fits five digits and prints as
    // 99999, while 123456 needs an exponent; -0.000123456 stays in fixed notation, while 1e-5 does
    // not.
    const M m(T(-0.0), T(0.5), T(1) / T(3), T(123456),    //
              inf<T>, -inf<T>, T(1e-5), T(-2.5),          //
              T(99999.4), T(-0.000123456), T(1e10), T(7), //
              T(-1), T(1234.5678), T(0.1), T(16));
    const std::string expected = "        -0\t       0.5\t   0.33333\t1.2346e+05\n"
                                 "       inf\t      -inf\t     1e-05\t      -2.5\n"
                                 "     99999\t-0.00012346\t     1e+10\t         7\n"
                                 "        -1\t    1234.6\t       0.1\t        16\n";
    // The width of ten is a minimum: -0.00012346 takes eleven characters and is printed whole.
    // Five digits also hide the difference in precision, so one text serves both element types.
    EXPECT_EQ(printed(m), expected);
}

} // namespace
