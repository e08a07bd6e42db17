// The array transforms against the single-vector calls, bit for bit, on every
// kernel this machine can run.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BitCompare.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/detail/BatchTransform.h"

namespace {

using geometry::detail::BatchPath;
using testing_support::bitsOf;
using testing_support::describe;

std::vector<BatchPath> availablePaths()
{
    std::vector<BatchPath> paths;
    for (BatchPath p : {BatchPath::portable, BatchPath::sse2, BatchPath::avx2, BatchPath::avx512}) {
        if (geometry::detail::batchPathAvailable(p)) paths.push_back(p);
    }
    return paths;
}

enum class Op { point, pointColumn, direction, vec4 };

const char* nameOf(Op op)
{
    switch (op) {
    case Op::point:
        return "transformPoint";
    case Op::pointColumn:
        return "transformPointColumn";
    case Op::direction:
        return "transformDirection";
    case Op::vec4:
        return "transformVec4";
    }
    return "?";
}

template <class M, class V3, class V4>
struct Kinds {
    using Mat = M;
    using Vec3 = V3;
    using Vec4 = V4;
    using T = typename V3::value_type;
};
using Both = ::testing::Types<Kinds<SbMat44f, SbVec3f, SbVec4f>, Kinds<SbMat44d, SbVec3d, SbVec4d>>;

// The single-vector call and the array call of op, for 3- and 4-vectors.
template <class Mat, class V>
void single(const Mat& m, Op op, const V& src, V& dst)
{
    if constexpr (sizeof(V) == 4 * sizeof(typename V::value_type)) {
        m.transformVec4(src, dst);
    } else if (op == Op::point) {
        m.transformPoint(src, dst);
    } else if (op == Op::pointColumn) {
        m.transformPointColumn(src, dst);
    } else {
        m.transformDirection(src, dst);
    }
}

template <class Mat, class V>
void batch(const Mat& m, Op op, const V* src, V* dst, std::size_t count)
{
    if constexpr (sizeof(V) == 4 * sizeof(typename V::value_type)) {
        m.transformVec4(src, dst, count);
    } else if (op == Op::point) {
        m.transformPoint(src, dst, count);
    } else if (op == Op::pointColumn) {
        m.transformPointColumn(src, dst, count);
    } else {
        m.transformDirection(src, dst, count);
    }
}

template <class V>
constexpr int sizeOf()
{
    return static_cast<int>(sizeof(V) / sizeof(typename V::value_type));
}

// Random components of widely varying magnitude, with a special value (NaN
// with a payload, infinities, zeros of both signs, a subnormal, the largest
// finite value) in some vectors, at varying positions so that every SIMD lane
// and every component sees each kind.
template <class V>
std::vector<V> inputs(std::size_t n, unsigned seed)
{
    using T = typename V::value_type;
    using L = std::numeric_limits<T>;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> mantissa(-2.0, 2.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    T payloadNaN;
    const auto payload = static_cast<decltype(bitsOf(T()))>(bitsOf(L::quiet_NaN()) | 0x15);
    std::memcpy(&payloadNaN, &payload, sizeof payloadNaN);
    const T specials[] = {L::quiet_NaN(), -payloadNaN,     L::infinity(), -L::infinity(), T(0),
                          -T(0),          L::denorm_min(), L::max(),      T(1),           -T(1)};
    std::vector<V> out(n);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (int j = 0; j < sizeOf<V>(); ++j) out[i][j] = static_cast<T>(std::ldexp(mantissa(rng), exponent(rng)));
        if (i % 3 == 1) {
            out[i][static_cast<int>(k % sizeOf<V>())] = specials[k % (sizeof specials / sizeof specials[0])];
            ++k;
        }
    }
    return out;
}

// The matrices every test runs through, with a name for failure messages.
template <class Mat>
std::vector<std::pair<std::string, Mat>> matrices()
{
    using T = typename Mat::value_type;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dist(-3.0, 3.0);
    Mat general;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) general[i][j] = static_cast<T>(dist(rng));
    }
    Mat affine = general;
    affine[0][3] = affine[1][3] = affine[2][3] = 0;
    affine[3][3] = 1;
    // Not the identity, as far as the shortcut is concerned.
    Mat negativeZero = Mat::identity();
    negativeZero[2][1] = -T(0);
    negativeZero[0][3] = -T(0);
    Mat withNaN = general;
    withNaN[1][2] = std::numeric_limits<T>::quiet_NaN();
    // w = x: zero for points with x = ±0.
    Mat zeroW = affine;
    zeroW[0][3] = 1;
    zeroW[3][3] = 0;
    return {{"general", general},     {"affine", affine}, {"identity with -0", negativeZero},
            {"NaN element", withNaN}, {"w = x", zeroW},   {"identity", Mat::identity()}};
}

constexpr unsigned char fill = 0xA5;

// Runs the array call on src[srcOffset, srcOffset + count) into a buffer at
// dstOffset (or in place), and compares each result with the single-vector
// call and every byte around the results with the fill pattern.
template <class Mat, class V>
::testing::AssertionResult matchesSingleCalls(const Mat& m, Op op, const std::vector<V>& in, std::size_t count,
                                              std::size_t srcOffset, std::size_t dstOffset, bool inPlace)
{
    constexpr std::size_t guard = 9;
    std::vector<V> buffer(dstOffset + count + guard);
    std::memset(static_cast<void*>(buffer.data()), fill, buffer.size() * sizeof(V));
    V* dst = buffer.data() + dstOffset;
    const V* src = in.data() + srcOffset;
    if (inPlace) {
        std::memcpy(static_cast<void*>(dst), src, count * sizeof(V));
        src = dst;
    }
    batch(m, op, src, dst, count);

    const Mat id = Mat::identity();
    const bool isIdentityCopy = std::memcmp(&m[0][0], &id[0][0], 16 * sizeof m[0][0]) == 0;
    for (std::size_t i = 0; i < count; ++i) {
        V expected;
        single(m, op, in[srcOffset + i], expected);
        for (int j = 0; j < sizeOf<V>(); ++j) {
            // Where two NaNs meet in one operation, which one comes out is up
            // to the hardware and to the operand order the compiler picked
            // (x86 returns the first operand's, and addition commutes): the
            // single call itself gives other payloads with other compilers.
            // A NaN result must stay a NaN; its payload is exact only under
            // the identity, where nothing is computed.
            const bool bothNaN = std::isnan(dst[i][j]) && std::isnan(expected[j]);
            if (bitsOf(dst[i][j]) != bitsOf(expected[j]) && !(bothNaN && !isIdentityCopy)) {
                return ::testing::AssertionFailure()
                       << "vector " << i << " component " << j << ": " << describe(dst[i][j]) << ", single call "
                       << describe(expected[j]);
            }
        }
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
    for (std::size_t b = 0; b < buffer.size() * sizeof(V); ++b) {
        const bool inside = b >= dstOffset * sizeof(V) && b < (dstOffset + count) * sizeof(V);
        if (!inside && bytes[b] != fill) {
            return ::testing::AssertionFailure() << "byte " << b << " outside the results was written";
        }
    }
    return ::testing::AssertionSuccess();
}

template <class K>
class BatchTransform : public ::testing::Test {
protected:
    void TearDown() override { geometry::detail::resetBatchPath(); }

    // Every kernel, matrix, transform, count around the vector widths (1, 2, 4, 8
    // vectors) and a few starting offsets (packed vectors of 12, 16, 24 or 32
    // bytes never keep a vector boundary aligned).
    template <class V>
    static void runAll(std::initializer_list<Op> ops, bool inPlace)
    {
        using Mat = typename K::Mat;
        const auto in = inputs<V>(1024, 11);
        const std::size_t counts[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 1000};
        const std::size_t offsets[][2] = {{0, 0}, {1, 3}, {3, 1}, {2, 2}};
        for (BatchPath path : availablePaths()) {
            ASSERT_TRUE(geometry::detail::setBatchPath(path));
            for (const auto& [name, m] : matrices<Mat>()) {
                for (Op op : ops) {
                    for (std::size_t count : counts) {
                        for (const auto& off : offsets) {
                            EXPECT_TRUE(matchesSingleCalls(m, op, in, count, off[0], off[1], inPlace))
                                << geometry::detail::batchPathName(path) << " path, " << name << " matrix, "
                                << nameOf(op) << ", count " << count << ", offsets " << off[0] << "/" << off[1]
                                << (inPlace ? ", in place" : "");
                        }
                    }
                }
            }
        }
    }
};
TYPED_TEST_SUITE(BatchTransform, Both);

TYPED_TEST(BatchTransform, Vec3TransformsMatchSingleCallsOnEveryPath)
{
    TestFixture::template runAll<typename TypeParam::Vec3>({Op::point, Op::pointColumn, Op::direction}, false);
}

TYPED_TEST(BatchTransform, Vec4TransformMatchesSingleCallsOnEveryPath)
{
    TestFixture::template runAll<typename TypeParam::Vec4>({Op::vec4}, false);
}

TYPED_TEST(BatchTransform, InPlaceMatchesSingleCallsOnEveryPath)
{
    TestFixture::template runAll<typename TypeParam::Vec3>({Op::point, Op::pointColumn, Op::direction}, true);
    TestFixture::template runAll<typename TypeParam::Vec4>({Op::vec4}, true);
}

// The identity copies each vector as it is: signalling NaN payloads, which
// any arithmetic would quieten, and -0 come through.
TYPED_TEST(BatchTransform, IdentityCopiesBitsUnchanged)
{
    using Vec3 = typename TypeParam::Vec3;
    using Vec4 = typename TypeParam::Vec4;
    using T = typename TypeParam::T;
    T signalling = std::numeric_limits<T>::signaling_NaN();
    auto bits = bitsOf(signalling);
    bits |= 3;
    std::memcpy(&signalling, &bits, sizeof bits);
    const typename TypeParam::Mat id = TypeParam::Mat::identity();

    std::vector<Vec3> in3(17, Vec3(signalling, -T(0), -signalling));
    std::vector<Vec3> out3(17, Vec3(1, 2, 3));
    id.transformPoint(in3.data(), out3.data(), in3.size());
    EXPECT_EQ(std::memcmp(in3.data(), out3.data(), in3.size() * sizeof(Vec3)), 0);
    id.transformPointColumn(in3.data(), out3.data(), in3.size());
    EXPECT_EQ(std::memcmp(in3.data(), out3.data(), in3.size() * sizeof(Vec3)), 0);
    id.transformDirection(in3.data(), in3.data(), in3.size());
    EXPECT_EQ(std::memcmp(in3.data(), out3.data(), in3.size() * sizeof(Vec3)), 0);

    std::vector<Vec4> in4(17, Vec4(signalling, -T(0), -signalling, -T(0)));
    std::vector<Vec4> out4(17, Vec4(1, 2, 3, 4));
    id.transformVec4(in4.data(), out4.data(), in4.size());
    EXPECT_EQ(std::memcmp(in4.data(), out4.data(), in4.size() * sizeof(Vec4)), 0);
}

TYPED_TEST(BatchTransform, ZeroCountUsesNoPointer)
{
    using Vec3 = typename TypeParam::Vec3;
    using Vec4 = typename TypeParam::Vec4;
    for (const auto& entry : matrices<typename TypeParam::Mat>()) {
        const auto& m = entry.second;
        m.transformPoint(static_cast<const Vec3*>(nullptr), static_cast<Vec3*>(nullptr), 0);
        m.transformPointColumn(static_cast<const Vec3*>(nullptr), static_cast<Vec3*>(nullptr), 0);
        m.transformDirection(static_cast<const Vec3*>(nullptr), static_cast<Vec3*>(nullptr), 0);
        m.transformVec4(static_cast<const Vec4*>(nullptr), static_cast<Vec4*>(nullptr), 0);
    }
}

TEST(BatchPaths, PortableAlwaysRunsAndForcingIsReversible)
{
    using geometry::detail::batchPath;
    const BatchPath widest = batchPath();
    ASSERT_TRUE(geometry::detail::setBatchPath(BatchPath::portable));
    EXPECT_EQ(batchPath(), BatchPath::portable);
    geometry::detail::resetBatchPath();
    EXPECT_EQ(batchPath(), widest);
    for (BatchPath p : availablePaths()) EXPECT_LE(static_cast<int>(p), static_cast<int>(widest));
#if defined(__x86_64__)
    EXPECT_TRUE(geometry::detail::batchPathAvailable(BatchPath::sse2));
#endif
}

} // namespace
