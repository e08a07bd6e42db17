// sin and cos on arguments where rounding correctly is hardest, with the
// expected results pinned as hex. No multiple-precision library here: this
// runs on every platform the library is built for, and the same bits must
// come out everywhere.
//
// The expected values are MPFR's correctly rounded sin and cos. The first
// group was found by screening 3·10^8 random arguments between 2^-25 and
// 2^1014 for those the fast evaluation can't decide, in either function, and
// keeping the ones whose exact result lies closest to the midpoint between
// two doubles; the distance is given in units in the last place. These all
// take the slow, multiple-precision path. The second group is the hardest
// argument reduction: integers from the continued fraction of π/2, and the
// double closest to a multiple of π/2 (2^-60.9 away).
#include <gtest/gtest.h>

#include <cstddef>

#include "BitCompare.h"
#include "geometry/detail/CorrectlyRounded.h"

namespace {

struct HardCase {
    double x, sinX, cosX;
};

const HardCase closeToMidpoint[] = {
    {0x1.3841ea2a615edp+500, -0x1.39454491ccefep-2, -0x1.e773b1d5f937dp-1}, // sin: 2^-29.6 ulp from a midpoint
    {0x1.2450b54d03b43p+7, 0x1.fe9d659e5a921p-1, -0x1.2d1735755d852p-4},    // cos: 2^-29.6 ulp from a midpoint
    {0x1.98f22be0b3f33p+1, -0x1.b468bde81a8c9p-5, -0x1.ff45e0ef479edp-1},   // cos: 2^-29.3 ulp from a midpoint
    {0x1.69a817454ec91p-18, 0x1.69a8174547445p-18, 0x1.ffffffffe0115p-1},   // cos: 2^-29.1 ulp from a midpoint
    {0x1.ba89d9e3feac6p-1, 0x1.85758bdcc26b1p-1, 0x1.4c5d147c2b9a4p-1},     // cos: 2^-28.1 ulp from a midpoint
    {0x1.3bec4a5c9b9ffp+0, 0x1.e33f5b3cf462p-1, 0x1.525312a19bb11p-2},      // sin: 2^-27.8 ulp from a midpoint
    {0x1.f7e7f3b9d697p-13, 0x1.f7e7f3687cfd3p-13, 0x1.ffffff0807abap-1},    // sin: 2^-27.3 ulp from a midpoint
    {0x1.a8a3051679675p-1, 0x1.799a4837cb41ap-1, 0x1.59c65ac27abe9p-1},     // sin: 2^-27.2 ulp from a midpoint
    {0x1.912cd5cc5b2c9p+744, 0x1.5c9924fc466c6p-1, 0x1.76ff69c1621f5p-1},   // cos: 2^-27.1 ulp from a midpoint
    {0x1.17ec67ce89e1ap+1, 0x1.a1dc7296b0c0ap-1, -0x1.27dd6ec9189ep-1},     // cos: 2^-27.0 ulp from a midpoint
    {0x1.af87d9ea24949p+3, 0x1.9706adb321d83p-1, 0x1.369a2db10e6ecp-1},     // sin: 2^-27.0 ulp from a midpoint
    {0x1.41950ea224fep+1, 0x1.2d52f1eb7537fp-1, -0x1.9df11c3feac04p-1},     // cos: 2^-27.0 ulp from a midpoint
    {0x1.439b8e790d24ep+4, 0x1.f64f1083278c1p-1, 0x1.8c94f52a31fc4p-3},     // sin: 2^-26.8 ulp from a midpoint
    {0x1.a67ef815d7df4p+0, 0x1.fe61322b3cc35p-1, -0x1.459c21d93a45ap-4},    // sin: 2^-26.6 ulp from a midpoint
    {0x1.33ba26a00c097p-20, 0x1.33ba26a00bbf5p-20, 0x1.fffffffffe8e1p-1},   // cos: 2^-26.4 ulp from a midpoint
    {0x1.f1cd9ccfc0378p-24, 0x1.f1cd9ccfc0364p-24, 0x1.fffffffffffc3p-1},   // cos: 2^-26.3 ulp from a midpoint
    {0x1.8bdb0df4dbd5ap+5, -0x1.695bdf8dc96c7p-1, 0x1.6ab799c343511p-1},    // sin: 2^-26.0 ulp from a midpoint
    {0x1.d11930d2c1d1fp-1, 0x1.93b89cbecc8cap-1, 0x1.3ae2d5c1d2c46p-1},     // sin: 2^-26.0 ulp from a midpoint
    {0x1.76aa5271fe778p+126, -0x1.d858393adb133p-1, -0x1.8b24af4e96d54p-2}, // sin: 2^-26.0 ulp from a midpoint
    {0x1.a3de64da44cbep+0, 0x1.fec53eea1d612p-1, -0x1.1bb0c8ee500b4p-4},    // sin: 2^-26.0 ulp from a midpoint
    {0x1.6b14b1d72b4cp+1, 0x1.3385f4a32f99p-2, -0x1.e85db2e245f5fp-1},      // cos: 2^-25.9 ulp from a midpoint
    {0x1.795f0820df131p+2, -0x1.823e07699719ep-2, 0x1.da2e7f842a305p-1},    // sin: 2^-25.9 ulp from a midpoint
    {0x1.f6a77bb03a133p+1, -0x1.6a097864f4ee7p-1, -0x1.6a0a546ad11d6p-1},   // cos: 2^-25.9 ulp from a midpoint
    {0x1.e00b623279069p+1, -0x1.24c90b554500dp-1, -0x1.a40652ed50848p-1},   // cos: 2^-25.9 ulp from a midpoint
    {0x1.3be8d106522f1p+13, -0x1.08989ce7d9468p-1, 0x1.b65463d2d5a74p-1},   // cos: 2^-25.8 ulp from a midpoint
    {0x1.4b781f8aa962ep+1, 0x1.0c7bcfc182a3fp-1, -0x1.b3f59685074b8p-1},    // sin: 2^-25.7 ulp from a midpoint
    {0x1.f2de896fcefaap+1, -0x1.5f2cbf1f5ff5ep-1, -0x1.7495feb149811p-1},   // cos: 2^-25.6 ulp from a midpoint
    {0x1.af9cde2c082bfp+7, 0x1.a4744ff3df82cp-1, -0x1.242b027297b7cp-1},    // sin: 2^-25.6 ulp from a midpoint
    {0x1.929ae0f8acaafp+7, 0x1.e7f1c7e2c0af3p-3, 0x1.f1417fe330e5dp-1},     // sin: 2^-25.6 ulp from a midpoint
    {0x1.ea968306c0a8ap+760, 0x1.a29f9e8451328p-4, 0x1.fd51a651a1209p-1},   // cos: 2^-25.6 ulp from a midpoint
    {0x1.e2de32ebff193p+1, -0x1.2dfa7e9ef3e5p-1, -0x1.9d76f1158c3c9p-1},    // sin: 2^-25.5 ulp from a midpoint
    {0x1.df49a2892ea97p+1, -0x1.224bf6692cec4p-1, -0x1.a5bf9ea225724p-1},   // cos: 2^-25.5 ulp from a midpoint
    {0x1.b139af2640cf6p+323, -0x1.a6d5de9eacc0ap-3, -0x1.f4f7fcab228bp-1},  // cos: 2^-25.2 ulp from a midpoint
    {0x1.64958001d1dep-18, 0x1.64958001caa91p-18, 0x1.ffffffffe0f5p-1},     // sin: 2^-25.2 ulp from a midpoint
    {0x1.4f747416a70b5p-25, 0x1.4f747416a70b4p-25, 0x1.ffffffffffff9p-1},   // sin: 2^-25.1 ulp from a midpoint
    {0x1.0be6d280a21f8p-19, 0x1.0be6d280a15bfp-19, 0x1.fffffffffb9e9p-1},   // sin: 2^-25.0 ulp from a midpoint
};

const HardCase hardToReduce[] = {
    {0x1.0e826ceb0c5cp+46, -0x1p+0, -0x1.0b905acac1b51p-47}, // 74357078147863 is -7.42639e-15 from a multiple of pi/2
    {0x1.fc6d309f8914p+46, -0x1.023835bd45536p-47, -0x1p+0}, // 139755218526789 is 7.16703e-15 from a multiple of pi/2
    {0x1.8577cec54ab8p+47, 0x1p+0, 0x1.2b04a1af8c362p-52},   // 214112296674652 is -2.59357e-16 from a multiple of pi/2
    {0x1.508ecb38f52f9p+52, 0x1p+0, -0x1.7b135449c16bfp-53}, // 5920787228742393 is 1.64398e-16 from a multiple of pi/2
    {0x1.5cba89af1f855p+52, 0x1.b5ebde2aae00bp-54, -0x1p+0}, // 6134899525417045 is -9.49591e-17 from a multiple of pi/2
    {0x1.6ac5b262ca1ffp+849, 0x1p+0,
     -0x1.14ae72e6ba22fp-61}, // 5.3193726483265414e+255 is 4.68717e-19 from a multiple of pi/2
};

template <std::size_t N>
void expectPinned(const HardCase (&cases)[N])
{
    for (const HardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << "x = " << c.x);
        EXPECT_BITEQ(geometry::detail::crSin(c.x), c.sinX);
        EXPECT_BITEQ(geometry::detail::crCos(c.x), c.cosX);
        // sin is odd and cos even: the negated argument must agree.
        EXPECT_BITEQ(geometry::detail::crSin(-c.x), -c.sinX);
        EXPECT_BITEQ(geometry::detail::crCos(-c.x), c.cosX);
    }
}

TEST(CrSinCosHardCases, ResultsCloseToAMidpoint) { expectPinned(closeToMidpoint); }

TEST(CrSinCosHardCases, HardestArgumentReductions) { expectPinned(hardToReduce); }

} // namespace
