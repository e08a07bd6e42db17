// Stream output writes exactly what print writes, for every class and for
// the values whose text is easy to get wrong (signed zeros, infinities, NaN,
// subnormals, the extremes of the range), whatever the stream's flags.
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PrintCapture.h"
#include "RotKinds.h"
#include "TypedTests.h"
#include "geometry/SbIostream.h"

namespace {

using testing_support::inf;
using testing_support::nan;
using testing_support::printed;

// Returns the text `<<` gives for x on a stream whose formatting state was altered first; the
// tests compare it with printed(x) or a literal.
template <class X>
std::string streamed(const X& x)
{
    std::ostringstream os;
    // Flags that would change a plain `os << double`: they must not matter.
    os << std::setprecision(3) << std::fixed << std::setw(30) << std::showpos;
    // The width of 30 is still pending here, since setw lasts until the next formatted output. An
    // operator that sent its first component straight to the stream would pad it.
    os << x;
    return os.str();
}

template <class K>
class StreamOutput : public ::testing::Test {
};
TYPED_TEST_SUITE(StreamOutput, rot_testing::Both, testing_support::PrecisionName);

// Text is compared, not values, so a NaN matches itself and -0 stays distinct from 0.
TYPED_TEST(StreamOutput, MatchesPrintForEveryClass)
{
    using T = typename TypeParam::T;
    using V3 = typename TypeParam::Vec3;
    using V4 = typename TypeParam::Vec4;
    using M = typename TypeParam::Mat;
    using R = typename TypeParam::Rot;
    using L = typename geometry::detail::Family<T>::Line3;
    using P = typename geometry::detail::Family<T>::Plane3;
    const T values[] = {T(0.1),
                        T(-0.0),
                        inf<T>,
                        -inf<T>,
                        nan<T>,
                        std::numeric_limits<T>::denorm_min(),
                        std::numeric_limits<T>::max(),
                        std::numeric_limits<T>::min(),
                        T(1) / T(3),
                        T(123456789)};
    const int n = sizeof values / sizeof values[0];
    for (int i = 0; i < n; ++i) {
        // The offsets 3, 7 and 5 wrap modulo n = 10, so over the loop every value visits each of
        // a, b, c and d. For i = 0 they are 0.1, -inf, the smallest normal and the smallest
        // subnormal.
        const T a = values[i], b = values[(i + 3) % n], c = values[(i + 7) % n], d = values[(i + 5) % n];
        const V3 v3(a, b, c);
        EXPECT_EQ(streamed(v3), printed(v3));
        const V4 v4(a, b, c, d);
        EXPECT_EQ(streamed(v4), printed(v4));
        const R r = rot_testing::raw<R>(a, b, c, d);
        EXPECT_EQ(streamed(r), printed(r));
        const M m(a, b, c, d, d, c, b, a, T(-1e-5), a, T(1e5), b, c, T(0), d, T(7));
        EXPECT_EQ(streamed(m), printed(m));
        const L line(v3, V3(d, T(2), T(-3)));
        EXPECT_EQ(streamed(line), printed(line));
        const P plane(V3(a, T(1), b), c);
        EXPECT_EQ(streamed(plane), printed(plane));
    }
}

TEST(StreamOutput, ChainsAndWritesTheLineEnds)
{
    std::ostringstream os;
    os << SbVec3f(1, 2, 3) << SbVec4d(0.5, -0.0, 1e300, 4) << SbRotf();
    // 1e300 needs 17 significant digits here; a stream's default precision of 6 would give 1e+300.
    EXPECT_EQ(os.str(), "1 2 3\n0.5 -0 1.0000000000000001e+300 4\n0 0 0 1\n");
}

TEST(StreamOutput, IntegerVectorsPrintNumbers)
{
    EXPECT_EQ(streamed(SbVec3int8(-128, 0, 127)), "-128 0 127\n");
    // As characters, 65 and 66 would come out as A and B, and 10 as a line break.
    EXPECT_EQ(streamed(SbVec4int8(65, 66, -1, 10)), "65 66 -1 10\n");
    EXPECT_EQ(streamed(SbVec3int16(-32768, 1, 32767)), "-32768 1 32767\n");
    EXPECT_EQ(streamed(SbVec4int16(1, 2, 3, -4)), "1 2 3 -4\n");
    // The minimum is spelled as a subtraction because 2147483648 does not fit a 32-bit int, so
    // negating that literal would yield a wider type.
    EXPECT_EQ(streamed(SbVec3int32(-2147483647 - 1, 0, 2147483647)), "-2147483648 0 2147483647\n");
    EXPECT_EQ(streamed(SbVec4int32(7, 8, 9, 10)), "7 8 9 10\n");
}

} // namespace
