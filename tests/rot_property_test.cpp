// Properties of random rotations (fixed seed): matrix round trips, vector
// rotation against the matrix, and products against matrix products.
#include <cmath>
#include <random>
#include <vector>

#include "BitCompare.h"
#include "RotKinds.h"

namespace {

using rot_testing::eps;
using rot_testing::maxDiff3;
using rot_testing::maxDiff4;

/// Unit quaternions spread over the sphere, a few of them with a zero or
/// tiny component so that every setMatrix branch is reached.
template <class Rot>
std::vector<Rot> randomRotations()
{
    using T = typename Rot::value_type;
    std::mt19937 gen(861);
    std::normal_distribution<double> g;
    std::vector<Rot> out;
    for (int n = 0; n < 2000; ++n) {
        double c[4] = {g(gen), g(gen), g(gen), g(gen)};
        if (n % 10 == 0) c[n / 10 % 4] = 0;
        if (n % 10 == 1) c[3] = 1e-4 * c[3];
        out.emplace_back(static_cast<T>(c[0]), static_cast<T>(c[1]), static_cast<T>(c[2]), static_cast<T>(c[3]));
    }
    return out;
}

template <class K>
class RotProperty : public ::testing::Test {
};
TYPED_TEST_SUITE(RotProperty, rot_testing::Both, testing_support::PrecisionName);

TYPED_TEST(RotProperty, SetMatrixOfGetMatrixGivesBackQuaternionUpToSign)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    typename TypeParam::Mat m;
    for (const Rot& q : randomRotations<Rot>()) {
        q.getMatrix(m);
        Rot back(m);
        if (back.quaternion.dot(q.quaternion) < 0) back *= -1;
        ASSERT_LE(maxDiff4(back, q), eps<T>(8));
    }
}

TYPED_TEST(RotProperty, RotateVectorAgreesWithTheMatrix)
{
    using Rot = typename TypeParam::Rot;
    using Vec3 = typename TypeParam::Vec3;
    using T = typename TypeParam::T;
    std::mt19937 gen(862);
    std::uniform_real_distribution<double> u(-10, 10);
    typename TypeParam::Mat m;
    for (const Rot& q : randomRotations<Rot>()) {
        const Vec3 v(static_cast<T>(u(gen)), static_cast<T>(u(gen)), static_cast<T>(u(gen)));
        Vec3 byRot, byMat;
        q.rotateVector(v, byRot);
        q.getMatrix(m);
        m.transformDirection(v, byMat);
        ASSERT_LE(maxDiff3(byRot, byMat), eps<T>(8) * (1 + v.length()));
    }
}

TYPED_TEST(RotProperty, ProductMatchesMatrixProduct)
{
    using Rot = typename TypeParam::Rot;
    using T = typename TypeParam::T;
    const auto qs = randomRotations<Rot>();
    typename TypeParam::Mat ma, mb, mab;
    for (std::size_t n = 0; n + 1 < qs.size(); n += 2) {
        qs[n].getMatrix(ma);
        qs[n + 1].getMatrix(mb);
        (qs[n] * qs[n + 1]).getMatrix(mab);
        ASSERT_TRUE(mab.equals(ma * mb, eps<T>(8)));
    }
}

TEST(RotdProperty, SetMatrixUndoesTheSquaredLength)
{
    // getMatrix of k·q is k² times the rotation with k² at [3][3]; setMatrix
    // divides the factor out again.
    SbMat44d m;
    for (const SbRotd& q : randomRotations<SbRotd>()) {
        SbRotd scaled = q;
        scaled *= 3;
        scaled.getMatrix(m);
        ASSERT_NEAR(m[3][3], 9, 9 * eps(4.0));
        SbRotd back(m);
        if (back.quaternion.dot(q.quaternion) < 0) back *= -1;
        ASSERT_LE(maxDiff4(back, q), eps(16.0));
    }
}

} // namespace
