// Correctly rounded acos: the double nearest the exact value (ties to even)
// for every argument in [-1, 1], with plain IEEE double and integer
// operations only, so that every platform gives the same bits.
//
// 1. Two reductions. For |x| <= 1/2, acos(x) = pi/2 - asin(t) with t = |x|
//    (pi/2 + asin(t) for negative x): the result is at least pi/3, so an
//    absolute error in asin is a relative one in the result. For |x| > 1/2,
//    acos(|x|) = 2 sqrt(y) S(y) with y = (1 - |x|)/2 and S(y) = asin(sqrt(y))
//    / sqrt(y), and acos(x) = pi - 2 sqrt(y) S(y) for negative x. 1 - |x| is
//    exact (Sterbenz) and so is the halving. S is smooth on [0, 1/4] (its
//    nearest singularity is at y = 1), so it is evaluated from y alone while
//    the square root is computed; sqrt(y) is carried as t + l, t = sqrt(y)
//    rounded and l = (y - t^2) / (2 t), where y - t^2 is exact (one fused
//    multiply-add, or t split into two 26-bit halves), so t + l is within
//    about 2^-104 t of sqrt(y). Near x = 1, where acos(x) ~ sqrt(2 (1 - x)),
//    nothing is lost: y is exact and the result scales with t.
//
// 2. The fast evaluation, first for |x| <= 1/2. A table of 129 grid points
//    c = i/256 covers [0, 1/2]; c is the nearest one to t, h = t - c is exact
//    and |h| <= 2^-9. asin(t) = asin(c) + a1 h + h^2 (a2 + a3 h + ... + a7
//    h^5) with the Taylor coefficients a_k of asin at c; what that leaves
//    out, a8 h^8 and beyond, is below 2^-70.34 of the result (|a8| h^8 at
//    most 2^-70.34 pi/3, the higher terms below 2^-78.5). pi/2 -+ asin(c)
//    are tabulated as double-doubles; a1 h is added with a1's 26-bit head
//    times h's 26-bit head (exact) and the rest of a1 h (below 2^-25 h) in
//    the low part. Error budget, relative to the result (at least pi/3),
//    with u = 2^-53 (first order; the second-order terms are far below the
//    margin): the terms |a_k h^k| for k >= 2 add up to at most T = 2^-19.44
//    of the result. Estrin's scheme rounds the a2 term at most 5 times on
//    its way (p01, the sum with h^2 p23, the sum with h^4 p45, h^2 and the
//    product with it), a3 6 times, a4 7, a5 and a6 8, a7 9; weighted by the
//    tabulated coefficients that costs below 2^-70.12. The two additions
//    that gather the low part (each below T + 2^-51 of the result) and the
//    rounding of the coefficients cost 3 u T = 2^-70.85; the tabulated
//    sums, the rest of a1 h and the sum of the two low parts stay below
//    2^-78. Altogether below 2^-68.82, so hi + lo is within 2^-68.8 |hi| of
//    acos(x).
//
//    For |x| > 1/2: a table of 129 grid points y0 = j/512 covers [0, 1/4];
//    dy = y - y0 is exact and |dy| <= 2^-10. S(y) = S(y0) + s1 dy + dy^2 (s2
//    + s3 dy + ... + s6 dy^4) with the Taylor coefficients s_k of S at y0,
//    all below 0.22 in size (S(y) = sum_n binom(2n, n) / (4^n (2n + 1)) y^n
//    expanded around y0); the terms left out are below 2^-73.42 of S >= 1.
//    S(y0) is tabulated as a double-double and s1 dy added as a1 h above.
//    The terms |s_k dy^k|, k >= 2, add up to at most 2^-23.07 of S, so their
//    at most 8 roundings cost below 2^-73.75; the two additions that gather
//    the low part of S, the rounding of the coefficients, those of t sRest +
//    (l sHi + the error of t sHi), forming l sHi through 1/(2y) (within
//    2^-50 of a term below 2^-52) and leaving out l sRest cost below
//    2^-74.1. Then qHi + qLo is within 2^-71.9 of sqrt(y) S(y), relative,
//    and the result, which is at least twice sqrt(y) S(y), within as much
//    (pi - 2 sqrt(y) S(y) adds one more rounding of a term below 2^-21 of
//    the result): within 2^-71.8 |hi|.
//
// 3. The rounding test: if hi + (lo - e) and hi + (lo + e), e = 2^-68 |hi|
//    (2^-70 |hi| for |x| > 1/2), round to the same double, every value within
//    the error bound rounds to it (rounding is monotonic), so it is the
//    correctly rounded acos(x). About one argument in 35000, uniform in
//    [-1, 1], fails the test.
//
// 4. The slow evaluation for those: fixed-point arithmetic on 32-bit limbs
//    with 64-bit products (exact, and the same on every platform), first with
//    160 fraction bits, then 320, then 640. asin(t) = t S(t^2) and
//    2 asin(sqrt(y)) = 2 sqrt(y) S(y) with S(z) = sum_k binom(2k, k) /
//    (4^k (2k + 1)) z^k, which gains at least 2 bits per term since z <= 1/4;
//    sqrt(y) comes from Newton's iteration for 1/sqrt on y scaled into
//    [1/4, 1), with multiplications only. Every operation truncates; 128 units
//    of the last limb per fraction limb bound the sum of those errors with
//    room to spare, and the same rounding test decides. acos of a double other
//    than 1 is transcendental, so it is never exactly a midpoint: a finer
//    precision decides where a coarser one cannot. The hardest arguments we
//    found (pinned in the tests) lie 2^-57 units of the last place from a
//    midpoint, so 160 bits decide them with some 40 bits to spare.
//
// The constants were computed with MPFR at 1100 bits by a throwaway program:
// Taylor coefficients from the recurrence (1 - c^2)(n + 1) g_(n+1) =
// c (2n + 1) g_n + n g_(n-1) for the derivatives of asin' = 1/sqrt(1 - x^2),
// each rounded to the nearest double (a1's head to 26 bits), the tabulated
// sums to the nearest double-double, and pi and the series coefficients
// truncated to 32-bit limbs. The Taylor coefficients of S at y0 were summed
// from its power series (600 terms, 400-bit arithmetic) and rounded the same
// way (s1's head to 26 bits).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "geometry/detail/AcosKernel.h"
#include "geometry/detail/CorrectlyRounded.h"
#include "geometry/detail/DoubleDouble.h"
#include "geometry/detail/FusedMultiplyAdd.h"
#include "geometry/detail/RoundedOps.h"

namespace geometry {
namespace detail {

// ---------------------------------------------------------------------------
// Fast path: the tables of AcosKernel.h, whose evaluation slerp's sines
// share (CorrectlyRoundedSinCos.cpp).

namespace acosfast {

// Row i belongs to the grid point c = i/256. Each row lists the two high parts of the base (pi/2 -
// asin(c) first, pi/2 + asin(c) second), their two low parts, the slope split into head and tail,
// then a2 to a7. Row 0 shows the layout: both bases are pi/2, the slope is 1, the even
// coefficients are 0, a3 is 1/6 and a5 is 3/40. Row 128 is c = 1/2, with bases pi/3 and 2 pi/3; it
// is needed because arguments up to 1/2 round to that point.
const AcosGridPoint acosGrid[129] = {
    {{0x1.921fb54442d18p+0, 0x1.921fb54442d18p+0},
     {0x1.1a62633145c07p-54, 0x1.1a62633145c07p-54},
     0x1p+0,
     0x0p+0,
     0x0p+0,
     0x1.5555555555555p-3,
     0x0p+0,
     0x1.3333333333333p-4,
     0x0p+0,
     0x1.6db6db6db6db7p-5},
    {{0x1.911fb5199813ap+0, 0x1.931fb56eed8f6p+0},
     {0x1.a00f7c112a504p-54, 0x1.296a94a2c2613p-55},
     0x1.00008p+0,
     0x1.800140011801p-34,
     0x1.00018001e0023p-9,
     0x1.555b5561d569cp-3,
     0x1.8006400f501d9p-10,
     0x1.3342337073d89p-4,
     0x1.400a357eadcc7p-10,
     0x1.6dd9dc59fa946p-5},
    {{0x1.901fb3eeeb15cp+0, 0x1.941fb6999a8d4p+0},
     {0x1.7b716a75e523cp-55, 0x1.770c112798efp-54},
     0x1.0002p+0,
     0x1.80050011803fp-30,
     0x1.0006001e008cp-8,
     0x1.556d561d5a702p-3,
     0x1.801900f507623p-9,
     0x1.336f37075c8cap-4,
     0x1.4028d7eaf31d7p-9,
     0x1.6e42ea32a51ebp-5},
    {{0x1.8f1fb0c430979p+0, 0x1.951fb9c4550b8p+0},
     {-0x1.b52bd0b8984p-54, -0x1.60f68e4dc3f26p-58},
     0x1.00048p+0,
     0x1.e60e3d7023ec5p-28,
     0x1.801440e3d9586p-8,
     0x1.558b594a0f7c1p-3,
     0x1.202a33a27b15fp-8,
     0x1.33ba46964a456p-4,
     0x1.e089e3a140f02p-9,
     0x1.6ef2263891715p-5},
    {{0x1.8e1faa994b573p+0, 0x1.961fbfef3a4bdp+0},
     {0x1.653d597b63833p-56, 0x1.db757003b2a01p-54},
     0x1.0008008p+0,
     -0x1.ffaffb9fc0fc6p-28,
     0x1.001801e023027p-7,
     0x1.55b561d69c1d9p-3,
     0x1.80640f51d8b1ap-8,
     0x1.3423707d8a98bp-4,
     0x1.40a37eb4c82d1p-8,
     0x1.6fe7c7e95018dp-5},
    {{0x1.8d1fa06e030e9p+0, 0x1.971fca1a82948p+0},
     {-0x1.8cccc37c2cedcp-56, -0x1.680808be6943bp-54},
     0x1.000c81p+0,
     -0x1.58ceb8e9fcafcp-28,
     0x1.402ee5b97ef6fp-7,
     0x1.55eb73deb427ep-3,
     0x1.e0c37ec3b2803p-8,
     0x1.34aac8e3e936fp-4,
     0x1.913f80fa00224p-8,
     0x1.71241d1968bfdp-5},
    {{0x1.8c1f9141fb6d8p+0, 0x1.981fd9468a359p+0},
     {-0x1.26aef597f9e37p-54, -0x1.4918880af5376p-55},
     0x1.001202p+0,
     -0x1.9c704fd16d45bp-28,
     0x1.80510e3f5660bp-7,
     0x1.562d94abe13acp-3,
     0x1.20a8fa3388484p-7,
     0x1.355069bd129a9p-4,
     0x1.e2287a739b8e7p-8,
     0x1.72a78a19349c5p-5},
    {{0x1.8b1f7c14ab10cp+0, 0x1.991fee73da924p+0},
     {0x1.a858054d41d78p-55, 0x1.6098c3bbea952p-54},
     0x1.0018838p+0,
     0x1.3bed58678e2fap-30,
     0x1.c080becd28c24p-7,
     0x1.567bcab6864e1p-3,
     0x1.510c75d8181p-7,
     0x1.361472d1cef2cp-4,
     0x1.19b702b0242fap-7,
     0x1.747289e46a247p-5},
    {{0x1.8a1f5fe55274ap+0, 0x1.9a200aa3332e7p+0},
     {0x1.6b4b0a6a243f1p-58, -0x1.e1efea4416c31p-54},
     0x1.002006p+0,
     0x1.40460fc39cd6bp-32,
     0x1.00601e08c276bp-6,
     0x1.56d61da71d91fp-3,
     0x1.8190f57651b41p-7,
     0x1.36f709ca192f4p-4,
     0x1.428fecb2dd781p-7,
     0x1.7685ae5c79889p-5},
    {{0x1.891f3bb2f2e1fp+0, 0x1.9b202ed592c12p+0},
     {-0x1.8edd595776eefp-56, -0x1.6783e34796c37p-54},
     0x1.0028898p+0,
     0x1.ee96f1e0fd2bp-28,
     0x1.2088e62397e01p-6,
     0x1.573c9657b108bp-3,
     0x1.b23b428d71d08p-7,
     0x1.37f85a3916f82p-4,
     0x1.6ba6e84d28233p-7,
     0x1.78e1a08de0a8bp-5},
    {{0x1.881f0e7c45553p+0, 0x1.9c205c0c404dep+0},
     {-0x1.78322e54ab2acp-55, -0x1.0f2222731ee9cp-54},
     0x1.00320e8p+0,
     0x1.5632ae734c314p-27,
     0x1.40bbdbb74b84cp-6,
     0x1.57af3ed58e51cp-3,
     0x1.e3102de2f6308p-7,
     0x1.391895aaf741p-4,
     0x1.9503f64f88efbp-7,
     0x1.7b872100a4955p-5},
    {{0x1.871ed73fb15e7p+0, 0x1.9d209348d444ap+0},
     {-0x1.6e6cad8641051p-54, -0x1.733a305ccde86p-56},
     0x1.003c958p+0,
     -0x1.4a7cd4ba3af2cp-30,
     0x1.60fa23c3cdddcp-6,
     0x1.582e226336309p-3,
     0x1.0a0a48395e5b1p-6,
     0x1.3a57f3b4be11ap-4,
     0x1.beaf2de6487ecp-7,
     0x1.7e770814262fcp-5},
    {{0x1.861e94fb43f93p+0, 0x1.9e20d58d41a9ep+0},
     {-0x1.73e619e79ed09p-59, -0x1.bf9c08ce3788ap-54},
     0x1.00481e8p+0,
     -0x1.1bbfa6bf14d46p-28,
     0x1.8144e465df56p-6,
     0x1.58b94d7a886dep-3,
     0x1.22a6a630e08e8p-6,
     0x1.3bb6b206050e7p-4,
     0x1.e8b0bf3a8df99p-7,
     0x1.81b246668f2e5p-5},
    {{0x1.851e46aca65b9p+0, 0x1.9f2123dbdf478p+0},
     {-0x1.9c91e1fbc4efcp-54, -0x1.754abd0d7c7b3p-57},
     0x1.0054aap+0,
     -0x1.28e92c6a4f0e9p-28,
     0x1.a19d44f45da35p-6,
     0x1.5950cdcf2cc3bp-3,
     0x1.3b5fa6f9e43edp-6,
     0x1.3d35147cb93b5p-4,
     0x1.09887b0fb78b5p-6,
     0x1.8539e5481cb45p-5},
    {{0x1.841deb5114bb4p+0, 0x1.a0217f3770e7dp+0},
     {-0x1.49d1c4e2eba5ep-54, -0x1.02d2e97511b28p-55},
     0x1.0062388p+0,
     -0x1.6008de8adef31p-28,
     0x1.c2046e1dcdd94p-6,
     0x1.59f4b251399b2p-3,
     0x1.5437c642256dfp-6,
     0x1.3ed3653adf6fbp-4,
     0x1.1eec1e6622f14p-6,
     0x1.890f073a94d31p-5},
    {{0x1.831d81e555083p+0, 0x1.a121e8a3309adp+0},
     {0x1.a2dd4c1894ecap-54, 0x1.23cef493ed288p-55},
     0x1.0070ca8p+0,
     -0x1.092c3aa234c5p-27,
     0x1.e27b8a06290c5p-6,
     0x1.5aa50b3019744p-3,
     0x1.6d3185c1764c8p-6,
     0x1.4091f4be69f0dp-4,
     0x1.34878f52d2cc5p-6,
     0x1.8d32e87d3cb4ap-5},
    {{0x1.821d0965ad9b7p+0, 0x1.a2226122d807ap+0},
     {-0x1.37207fab281e8p-54, -0x1.283573e498c15p-55},
     0x1.0080608p+0,
     -0x1.7dce0630516c5p-27,
     0x1.0181e23278b7fp-5,
     0x1.5b61e9ddafe71p-3,
     0x1.864f6db9edae1p-6,
     0x1.427119fb2aadbp-4,
     0x1.4a5f258b28dc2p-6,
     0x1.91a6dfa5adec1p-5},
    {{0x1.811c80cddbd8fp+0, 0x1.a322e9baa9ca1p+0},
     {0x1.379af080360ebp-55, 0x1.98f74e2270798p-54},
     0x1.0090fbp+0,
     -0x1.a0a8649f4e9e5p-27,
     0x1.11cf2551caf8cp-5,
     0x1.5c2b6111bf417p-3,
     0x1.9f940d7a31efp-6,
     0x1.44713276eea77p-4,
     0x1.60774c3cd2a66p-6,
     0x1.966c5e45f2729p-5},
    {{0x1.801be7190ac4bp+0, 0x1.a423836f7ade5p+0},
     {0x1.9bcb96d142326p-56, 0x1.cdd1e0ae3af44p-54},
     0x1.00a29a8p+0,
     -0x1.71cc3a0fe01c9p-28,
     0x1.222625fe1536cp-5,
     0x1.5d0184cd8fdap-3,
     0x1.b901fbe20c0bbp-6,
     0x1.4692a267d026cp-4,
     0x1.76d4838c721f9p-6,
     0x1.9b84f1a058475p-5},
    {{0x1.7f1b3b41c9887p+0, 0x1.a5242f46bc1a9p+0},
     {0x1.ef9b03addb3bbp-55, 0x1.3cf7448b9de3p-54},
     0x1.00b54p+0,
     -0x1.c1a6214517b5bp-27,
     0x1.32877ccc3d599p-5,
     0x1.5de46a5fda48bp-3,
     0x1.d29bd7e96fc19p-6,
     0x1.48d5d4d4ce7fdp-4,
     0x1.8d7b621e7eb22p-6,
     0x1.a0f2436977781p-5},
    {{0x1.7e1a7c4201ea8p+0, 0x1.a624ee4683b88p+0},
     {0x1.c87561d84247p-54, 0x1.b13d922924e78p-56},
     0x1.00c8eb8p+0,
     0x1.2d0898ede42c8p-28,
     0x1.42f3c358bf56fp-5,
     0x1.5ed42868f5c98p-3,
     0x1.ec64492a26c6ap-6,
     0x1.4b3b3bb8bb4fdp-4,
     0x1.a47096ab28fccp-6,
     0x1.a6b61a98ef9c9p-5},
    {{0x1.7d19a912eeb3ep+0, 0x1.a725c17596ef3p+0},
     {-0x1.fbb6d3cbe44bep-57, -0x1.8bc45f23f7f5bp-54},
     0x1.00dd9e8p+0,
     -0x1.1e6a2182caa4ep-31,
     0x1.536b94579b139p-5,
     0x1.5fd0d6df4c28p-3,
     0x1.032f003627372p-5,
     0x1.4dc350278e557p-4,
     0x1.bbb8e99e13319p-6,
     0x1.acd25c496c8c2p-5},
    {{0x1.7c18c0ad1204cp+0, 0x1.a826a9db739e5p+0},
     {-0x1.5ff6f27ae079fp-57, -0x1.9f3c5b4e186fep-54},
     0x1.00f3598p+0,
     -0x1.cec37e70afc47p-27,
     0x1.63ef8ba4795bbp-5,
     0x1.60da8f1414a82p-3,
     0x1.1045dc1aec3acp-5,
     0x1.506e927632444p-4,
     0x1.d3593ec2b82bfp-6,
     0x1.b3490ca88d53ap-5},
    {{0x1.7b17c2082b96fp+0, 0x1.a927a8805a0c2p+0},
     {-0x1.15173afe70c66p-54, -0x1.6c47fd3e07719p-55},
     0x1.010a1c8p+0,
     0x1.9a4c4c829247p-27,
     0x1.748046530b502p-5,
     0x1.61f16bb8577a9p-3,
     0x1.1d781aaea095fp-5,
     0x1.533d8a64de43dp-4,
     0x1.eb5696fe641d6p-6,
     0x1.ba1c4ff754466p-5},
    {{0x1.7a16ac1b2eec5p+0, 0x1.aa28be6d56b6bp+0},
     {0x1.9324b6b2d601bp-54, 0x1.43401f5f6afe6p-55},
     0x1.0121e98p+0,
     0x1.650546842a2f2p-28,
     0x1.851e62bfa7b8p-5,
     0x1.631588e23b648p-3,
     0x1.2ac723cfd763cp-5,
     0x1.5630c74c11239p-4,
     0x1.01db090c55949p-5,
     0x1.c14e6b9bd36ddp-5},
    {{0x1.79157ddc39694p+0, 0x1.ab29ecac4c39cp+0},
     {0x1.05d18c1a6b8bcp-54, 0x1.2ef33a481ff52p-54},
     0x1.013ac1p+0,
     -0x1.ad62be90f847ep-27,
     0x1.95ca80a029bcbp-5,
     0x1.644704129f5c3p-3,
     0x1.3834651d57b2p-5,
     0x1.5948e04c44b89p-4,
     0x1.0e3e7849aa377p-5,
     0x1.c8e1c744d5b34p-5},
    {{0x1.781436408858ep+0, 0x1.ac2b3447fd4a3p+0},
     {-0x1.fbe77623d41fap-54, 0x1.8561e432fd03bp-57},
     0x1.0154a3p+0,
     0x1.a38ec1f8bd18bp-27,
     0x1.a685411514a9fp-5,
     0x1.6585fc3b01f7dp-3,
     0x1.45c15244e67e8p-5,
     0x1.5c8674807153bp-4,
     0x1.1ad84ac95d74bp-5,
     0x1.d0d8ee2052e5dp-5},
    {{0x1.7712d43c6edafp+0, 0x1.ad2c964c16c81p+0},
     {0x1.f67da04a17d47p-55, 0x1.3985f63d7f96ap-54},
     0x1.016f92p+0,
     -0x1.e0c7b4d03e9bp-27,
     0x1.b74f46bb0064p-5,
     0x1.66d291c3b8a8p-3,
     0x1.536f655418508p-5,
     0x1.5fea2b337ac83p-4,
     0x1.27ab446bd8978p-5,
     0x1.d93690258b5p-5},
    {{0x1.761156c34bba5p+0, 0x1.ae2e13c539e8bp+0},
     {0x1.bcd3778889c04p-54, 0x1.dfc53b6807027p-56},
     0x1.018b8d8p+0,
     -0x1.bb4fefd40d50fp-29,
     0x1.c82935bc525d2p-5,
     0x1.682ce69278d34p-3,
     0x1.61401f0b4814ap-5,
     0x1.6374b418a219cp-4,
     0x1.34ba3c6600d13p-5,
     0x1.e1fd8373b6ebfp-5},
    {{0x1.750fbcc77f29ep+0, 0x1.af2fadc106793p+0},
     {-0x1.a26efaef552ddp-58, -0x1.b11449ee7f2c4p-54},
     0x1.01a8978p+0,
     -0x1.e88786295b565p-27,
     0x1.d913b3e346efap-5,
     0x1.69951e1135088p-3,
     0x1.6f350732d1f82p-5,
     0x1.6726c78718976p-4,
     0x1.42081e5158fbp-5,
     0x1.eb30c5c6448d1p-5},
    {{0x1.740e053a6067dp+0, 0x1.b031654e253b4p+0},
     {-0x1.8e82e6ab35388p-57, -0x1.996adcc80dd81p-54},
     0x1.01c6b08p+0,
     -0x1.dc82e082ab4ddp-27,
     0x1.ea0f68ac4f197p-5,
     0x1.6b0b5d35509b3p-3,
     0x1.7d4facf2b2287p-5,
     0x1.6b0126b8d2ee9p-4,
     0x1.4f97eb469f979p-5,
     0x1.f4d37dffb6899p-5},
    {{0x1.730c2f0c3345fp+0, 0x1.b1333b7c525d2p+0},
     {-0x1.780f0919b194ep-54, -0x1.4cb0c20f0ba91p-56},
     0x1.01e5d98p+0,
     0x1.eb204688bdfeep-29,
     0x1.fb1cfd58c6b63p-5,
     0x1.6c8fca872c1e4p-3,
     0x1.8b91a72ca897fp-5,
     0x1.6f049c0cbc9c2p-4,
     0x1.5d6cbb038b45bp-5,
     0x1.fee8fdcc3cad4p-5},
    {{0x1.720a392c1d955p+0, 0x1.b235315c680dcp+0},
     {-0x1.eb91490a4cb4ap-54, 0x1.02b07b66c1abcp-57},
     0x1.0206148p+0,
     -0x1.c802b327c9bafp-27,
     0x1.061e8e8103b88p-4,
     0x1.6e228e2a0d52fp-3,
     0x1.99fc94d90435p-5,
     0x1.7331fb4c6e147p-4,
     0x1.6b89bd1c4ff93p-5,
     0x1.04ba61ae9f4bbp-4},
    {{0x1.710822881c74ap+0, 0x1.b3374800692e6p+0},
     {0x1.819825d5d7bc5p-54, 0x1.6659411967892p-55},
     0x1.0227618p+0,
     0x1.978f0acf9a939p-28,
     0x1.0eb83a566e63dp-4,
     0x1.6fc3d1e465468p-3,
     0x1.a8921d6639631p-5,
     0x1.778a21f58a06dp-4,
     0x1.79f23a399ffb5p-5,
     0x1.0a3d3d9f8f165p-4},
    {{0x1.7005ea0cf98p+0, 0x1.b439807b8c231p+0},
     {-0x1.c388452979f26p-55, -0x1.d2ee2e116f0bfp-55},
     0x1.0249c28p+0,
     0x1.fdd2d2488b702p-27,
     0x1.175bd9aeaecd4p-4,
     0x1.7173c128777a3p-3,
     0x1.b753f11b68fb6p-5,
     0x1.7c0df786e847dp-4,
     0x1.88a99563e4f56p-5,
     0x1.0fff012547c8ep-4},
    {{0x1.6f038ea63fe02p+0, 0x1.b53bdbe245c2ep+0},
     {0x1.5d5b953ae231fp-54, 0x1.aed2624f529dep-55},
     0x1.026d39p+0,
     -0x1.22ea0c43591ebp-31,
     0x1.2009c51597f42p-4,
     0x1.7332891d651bep-3,
     0x1.c643c97dfea86p-5,
     0x1.80be6dd1b731p-4,
     0x1.97b34d5c77264p-5,
     0x1.1601b3d97daa3p-4},
    {{0x1.6e010f3e31394p+0, 0x1.b63e5b4a5469cp+0},
     {0x1.580ed59ab0c7dp-54, 0x1.b96be18fb5721p-55},
     0x1.0291c58p+0,
     0x1.148a5c4cdd9a2p-27,
     0x1.28c2562b1dbb8p-4,
     0x1.750058a89f789p-3,
     0x1.d56369ba8f121p-5,
     0x1.859c814ebea71p-4,
     0x1.a712fe05a369dp-5,
     0x1.1c477799bc02ap-4},
    {{0x1.6cfe6abdba76bp+0, 0x1.b740ffcacb2c6p+0},
     {0x1.0d4bca8d91de6p-57, -0x1.ece4b2ef26bafp-54},
     0x1.02b76ap+0,
     0x1.13cd8d9d2b0bap-29,
     0x1.3185e7ade82bfp-4,
     0x1.76dd6077c4feep-3,
     0x1.e4b49f11200dep-5,
     0x1.8aa93977f279bp-4,
     0x1.b6cc61da5bf0ep-5,
     0x1.22d289ae01634p-4},
    {{0x1.6bfba00c6873p+0, 0x1.b843ca7c1d301p+0},
     {-0x1.ad9820677fd68p-54, -0x1.da31935f4a8a1p-58},
     0x1.02de278p+0,
     0x1.5aa91e65a73e7p-28,
     0x1.3a54d586232bap-4,
     0x1.78c9d30aec511p-3,
     0x1.f439414506dbfp-5,
     0x1.8fe5a9268475dp-4,
     0x1.c6e353767b7e1p-5,
     0x1.29a544005d1bfp-4},
    {{0x1.6af8ae105c7adp+0, 0x1.b946bc7829284p+0},
     {-0x1.6dbe70ccab5b4p-55, -0x1.145c01371ed18p-54},
     0x1.0305ff8p+0,
     0x1.d87780f991ab5p-27,
     0x1.432f7cd08d4c2p-4,
     0x1.7ac5e4bf61134p-3,
     0x1.01f9998845356p-4,
     0x1.9552eef5a94d6p-4,
     0x1.d75bcf308fb8dp-5,
     0x1.30c21e667e75fp-4},
    {{0x1.69f593ae40a94p+0, 0x1.ba49d6da44f9dp+0},
     {-0x1.5100d5f4e547ap-56, -0x1.76fb04203b2d4p-54},
     0x1.032ef4p+0,
     -0x1.4479a7e460cecp-29,
     0x1.4c163be9c863ep-4,
     0x1.7cd1cbdad651ap-3,
     0x1.09f2314e3cd56p-4,
     0x1.9af235aa4669dp-4,
     0x1.e839f4c62cc13p-5,
     0x1.382baffe36223p-4},
    {{0x1.68f24fc93c1c1p+0, 0x1.bb4d1abf4986fp+0},
     {0x1.3fbcf05317ffp-55, 0x1.94e64e38ff816p-54},
     0x1.035906p+0,
     -0x1.87e6705049275p-27,
     0x1.55097279eec0cp-4,
     0x1.7eedc097128c8p-3,
     0x1.120764fdf4128p-4,
     0x1.a0c4b49fc1d9cp-4,
     0x1.f982091bdaa6ap-5,
     0x1.3fe4b09dfb33p-4},
    {{0x1.67eee142e6feap+0, 0x1.bc5089459ea47p+0},
     {-0x1.e01130089fdb6p-55, -0x1.b66543324922fp-55},
     0x1.038437p+0,
     -0x1.24070bf1c51b1p-27,
     0x1.5e0981806fdadp-4,
     0x1.8119fd2e19a92p-3,
     0x1.1a3a37d622ab8p-4,
     0x1.a6cbb03a30d41p-4,
     0x1.059c3c08de6b3p-4,
     0x1.47effa5a97023p-4},
    {{0x1.66eb46fb3e69bp+0, 0x1.bd54238d47396p+0},
     {0x1.59edd4efd26a1p-58, -0x1.e0da16ec71a5cp-54},
     0x1.03b0888p+0,
     0x1.e409706f730b9p-27,
     0x1.6716cb603786fp-4,
     0x1.8356bde6d93e5p-3,
     0x1.228bb38d02e07p-4,
     0x1.ad087a5e24c33p-4,
     0x1.0eb0eb3712049p-4,
     0x1.50508b232ea6fp-4},
    {{0x1.65e77fd098172p+0, 0x1.be57eab7ed8bep+0},
     {0x1.4d16d2eebbdf3p-54, 0x1.cf5be6e79f435p-55},
     0x1.03ddfdp+0,
     0x1.f9dd12fc6d4bap-28,
     0x1.7031b3ec22c6ap-4,
     0x1.85a441225beb2p-3,
     0x1.2afce8950b937p-4,
     0x1.b37c72ee5a759p-4,
     0x1.180171efa661ap-4,
     0x1.59098674f52e2p-4},
    {{0x1.64e38a9f95e75p+0, 0x1.bf5bdfe8efbbbp+0},
     {0x1.699cf7d7a346ap-54, 0x1.964f9d15d0747p-55},
     0x1.040c958p+0,
     0x1.f7dbe86272dcfp-27,
     0x1.795aa073c56c8p-4,
     0x1.8802c769889fdp-3,
     0x1.338eee642e1f4p-4,
     0x1.ba29084f92f49p-4,
     0x1.2190468acf988p-4,
     0x1.621e3727e7c29p-4},
    {{0x1.63df664319371p+0, 0x1.c06004456c6cp+0},
     {-0x1.24edd0e257f5ap-54, -0x1.4c9ad17639131p-55},
     0x1.043c548p+0,
     -0x1.e7ced15a49759p-28,
     0x1.8291f7d083edbp-4,
     0x1.8a72937b7300dp-3,
     0x1.3c42e3bdb76e1p-4,
     0x1.c10fb7f2e19cep-4,
     0x1.2b5ff6fbec8c7p-4,
     0x1.6b9211560c6d4p-4},
    {{0x1.62db119436043p+0, 0x1.c16458f44f9eep+0},
     {-0x1.2f73f037cf5bp-56, -0x1.7f5e3d8f80a86p-54},
     0x1.046d3bp+0,
     -0x1.27707c81ee38p-27,
     0x1.8bd8227304d5ep-4,
     0x1.8cf3ea5c424a4p-3,
     0x1.4519eefef5627p-4,
     0x1.c8320ee6bf6efp-4,
     0x1.357329f94ff33p-4,
     0x1.7568b45ec5351p-4},
    {{0x1.61d68b6a25df9p+0, 0x1.c268df1e5fc38p+0},
     {-0x1.7a2c2ff78a8a7p-55, -0x1.0e2521a1af39fp-54},
     0x1.049f4bp+0,
     0x1.95b676ddc4833p-29,
     0x1.952d8a70fd76cp-4,
     0x1.8f871364b45f7p-3,
     0x1.4e153e6ec33c2p-4,
     0x1.cf91aa6f3828bp-4,
     0x1.3fcca03287c26p-4,
     0x1.7fa5ed07e4435p-4},
    {{0x1.60d1d29a3aaap+0, 0x1.c36d97ee4af91p+0},
     {-0x1.0beaba27ae146p-54, -0x1.7ea0feeb8cd58p-55},
     0x1.04d287p+0,
     -0x1.b46412065ff7cp-28,
     0x1.9e929b935d8cbp-4,
     0x1.922c585242f89p-3,
     0x1.573608902158fp-4,
     0x1.d73038a58a9b9p-4,
     0x1.4a6f3595f97a5p-4,
     0x1.8a4db7be4a74p-4},
    {{0x1.5fcce5f7d11b1p+0, 0x1.c4728490b487fp+0},
     {0x1.20d5b82f17c6cp-54, 0x1.13ef0e3373ba2p-54},
     0x1.0506f08p+0,
     -0x1.068bc6489412cp-27,
     0x1.a807c364ddb88p-4,
     0x1.94e40557f12a7p-3,
     0x1.607d8c77fe7b1p-4,
     0x1.df0f791f9ae05p-4,
     0x1.555de2a6b6b17p-4,
     0x1.956442f7f8844p-4},
    {{0x1.5ec7c454430fbp+0, 0x1.c577a63442935p+0},
     {0x1.5117b44201cbdp-54, 0x1.c75a2441136a1p-55},
     0x1.053c898p+0,
     0x1.74af246385c68p-30,
     0x1.b18d7140f4d4p-4,
     0x1.97ae692fc7d3dp-3,
     0x1.69ed12265aa66p-4,
     0x1.e7313d9f9a867p-4,
     0x1.609bbde37b101p-4,
     0x1.a0edf1b99c0a9p-4},
    {{0x1.5dc26c7ed99e7p+0, 0x1.c67cfe09ac04ap+0},
     {-0x1.bb630a356504bp-54, -0x1.fb05ed01ef4e5p-59},
     0x1.0573548p+0,
     -0x1.f135415393d2ep-29,
     0x1.bb241663384e7p-4,
     0x1.9a8bd52d07cdp-3,
     0x1.7385eae2eda93p-4,
     0x1.ef976acc50af3p-4,
     0x1.6c2bfd3fd3a39p-4,
     0x1.acef5e41c4bcap-4},
    {{0x1.5cbcdd44beefdp+0, 0x1.c7828d43c6b34p+0},
     {-0x1.42d4b746f6bf9p-54, -0x1.10cd04acfb7f3p-55},
     0x1.05ab538p+0,
     -0x1.d6837636d417p-27,
     0x1.c4cc25f72be96p-4,
     0x1.9d7c9d4f190c8p-3,
     0x1.7d49719d7d85cp-4,
     0x1.f843f8f272342p-4,
     0x1.7811f7b07f2edp-4,
     0x1.b96d5cdc1467ap-4},
    {{0x1.5bb71570efd8fp+0, 0x1.c888551795ca2p+0},
     {-0x1.77199d2d4ebccp-54, -0x1.508671c09709ap-56},
     0x1.05e488p+0,
     0x1.c4cf9e6c5192dp-27,
     0x1.ce861528855a6p-4,
     0x1.a08118553e4f6p-3,
     0x1.87390b521331fp-4,
     0x1.009c7a67c0434p-3,
     0x1.845126cc27e66p-4,
     0x1.c66cfedee49ecp-4},
    {{0x1.5ab113cc2d35ap+0, 0x1.c98e56bc586d6p+0},
     {0x1.aca746ea7234ap-54, 0x1.103afef032987p-55},
     0x1.061ef58p+0,
     0x1.c2eb6ee9b2d22p-29,
     0x1.d8525b33e883bp-4,
     0x1.a3999fd315319p-3,
     0x1.915627713e873p-4,
     0x1.053c40335678p-3,
     0x1.90ed2881a8ff4p-4,
     0x1.d3f395d608ba2p-4},
    {{0x1.59aad71ced00fp+0, 0x1.ca94936b98a22p+0},
     {-0x1.b5b31565e9408p-57, -0x1.9484d6f0b7571p-54},
     0x1.065a9d8p+0,
     0x1.8132e5aada23ap-28,
     0x1.e231717821274p-4,
     0x1.a6c69045eb07ep-3,
     0x1.9ba2404c9cc04p-4,
     0x1.0a0269f0229f8p-3,
     0x1.9de9c0e525a3dp-4,
     0x1.e206b6dd81823p-4},
    {{0x1.58a45e274b28bp+0, 0x1.cb9b0c613a7a5p+0},
     {0x1.eaf0af6051fc9p-54, 0x1.27505c08e6112p-56},
     0x1.0697828p+0,
     0x1.c23dd2c43f70bp-27,
     0x1.ec23d387df2b4p-4,
     0x1.aa08492aef36cp-3,
     0x1.a61edb87d792ap-4,
     0x1.0ef01f3a1b67dp-3,
     0x1.ab4adc154b671p-4,
     0x1.f0ac3e2f2a1dbp-4},
    {{0x1.579da7acfa1b7p+0, 0x1.cca1c2db8b879p+0},
     {0x1.b9324bca1b878p-55, 0x1.582ba07d7dbd2p-54},
     0x1.06d5a78p+0,
     -0x1.ffa2b9c92fdddp-28,
     0x1.f629ff3bfabbcp-4,
     0x1.ad5f2d164c2e3p-3,
     0x1.b0cd8a8e55c3cp-4,
     0x1.140693b01e9a9p-3,
     0x1.b914903a303dcp-4,
     0x1.ffea52e69bc1bp-4},
    {{0x1.5696b26d330ccp+0, 0x1.cda8b81b52964p+0},
     {0x1.db3ce54db46f6p-54, 0x1.661f84535c46p-56},
     0x1.07150ep+0,
     0x1.07ec9200062f8p-28,
     0x1.00223a6322e7p-3,
     0x1.b0cba1cb30aadp-3,
     0x1.bbafeb0dd91c5p-4,
     0x1.194707752d5c9p-3,
     0x1.c74b1f9f537bep-4,
     0x1.07e3b57f5fccbp-3},
    {{0x1.558f7d24a5ef2p+0, 0x1.ceafed63dfb3fp+0},
     {-0x1.ceceb30ccb619p-55, -0x1.c7a7c02e1d9ccp-55},
     0x1.0755b98p+0,
     -0x1.277a793e4475dp-27,
     0x1.0539db627862bp-3,
     0x1.b44e1054d3541p-3,
     0x1.c6c7a77648cap-4,
     0x1.1eb2c7b821295p-3,
     0x1.d5f2faea626fbp-4,
     0x1.102527c6624eep-3},
    {{0x1.5488068d691fap+0, 0x1.cfb763fb1c836p+0},
     {0x1.c8dc07a000dap-55, 0x1.5056c2928b13ep-54},
     0x1.0797acp+0,
     -0x1.e6ac67b2890bfp-28,
     0x1.0a5c252b441bdp-3,
     0x1.b7e6e5207b528p-3,
     0x1.d216777eea9ecp-4,
     0x1.244b2f4232695p-3,
     0x1.e510c3707c154p-4,
     0x1.18bd109e3907dp-3},
    {{0x1.53804d5ee8c25p+0, 0x1.d0bf1d299ce0cp+0},
     {-0x1.d82104cbc2a3bp-56, -0x1.5532f86a83d64p-54},
     0x1.07dae88p+0,
     -0x1.4a682c5d523acp-27,
     0x1.0f895b9749073p-3,
     0x1.bb9690189901ep-3,
     0x1.dd9e20b1513p-4,
     0x1.2a11a70caedc7p-3,
     0x1.f4a94dabcc202p-4,
     0x1.21af2e890ba7fp-3},
    {{0x1.5278504dd5cb2p+0, 0x1.d1c71a3aafd7ep+0},
     {0x1.e84e6e61c2eecp-55, 0x1.409d8f31aa098p-54},
     0x1.081f718p+0,
     -0x1.ce9a1da53e71ap-32,
     0x1.14c1c3d56845fp-3,
     0x1.bf5d84c0fa714p-3,
     0x1.e96076fa48a37p-4,
     0x1.3007a6de43c8dp-3,
     0x1.0260d1e9ba369p-3,
     0x1.2aff70bb53a83p-3},
    {{0x1.51700e0c14b25p+0, 0x1.d2cf5c7c70f0cp+0},
     {-0x1.fd535474274b1p-61, -0x1.c74092f48c309p-54},
     0x1.08654ap+0,
     0x1.6a7b6d40650abp-27,
     0x1.1a05a47498fd8p-3,
     0x1.c33c3a5427fcp-3,
     0x1.f55f5d410ffb9p-4,
     0x1.362eb5f045f67p-3,
     0x1.0aaf844bee781p-3,
     0x1.34b1f9c970a7cp-3},
    {{0x1.50678548abd02p+0, 0x1.d3d7e53fd9d2ep+0},
     {0x1.def6ebbb8c271p-54, 0x1.57376a9bfd674p-56},
     0x1.08ac758p+0,
     -0x1.a71877a4ebeb1p-27,
     0x1.1f55456f3a123p-3,
     0x1.c7332be1f5e5fp-3,
     0x1.00ce6302987d5p-3,
     0x1.3c886b9c67f8cp-3,
     0x1.13437d02d2ca4p-3,
     0x1.3ecb227f61352p-3},
    {{0x1.4f5eb4afb15e5p+0, 0x1.d4e0b5d8d444bp+0},
     {0x1.789e5036f7de3p-55, 0x1.78759e470f91cp-54},
     0x1.08f4f6p+0,
     -0x1.7947ab2386574p-27,
     0x1.24b0f036c176ep-3,
     0x1.cb42d86f588d9p-3,
     0x1.070d5a01a69dap-3,
     0x1.431670135636dp-3,
     0x1.1c1f9a48cdbc4p-3,
     0x1.494f7ce56e308p-3},
    {{0x1.4e559aea391b3p+0, 0x1.d5e9cf9e4c87ep+0},
     {0x1.00818fd326b51p-57, -0x1.eb4b6b97d955cp-54},
     0x1.093ecfp+0,
     -0x1.adc5502b99257p-27,
     0x1.2a18efbfccee8p-3,
     0x1.cf6bc31789796p-3,
     0x1.0d6d9d709df57p-3,
     0x1.49da7d1cb77e5p-3,
     0x1.2546db281dcb4p-3,
     0x1.5443d774cb227p-3},
    {{0x1.4d4c369e418c7p+0, 0x1.d6f333ea4416ap+0},
     {-0x1.76a4fe3c08f41p-54, -0x1.5258ed85ae2c6p-56},
     0x1.098a038p+0,
     -0x1.4ecdcc7be196dp-27,
     0x1.2f8d908e98498p-3,
     0x1.d3ae732e8c418p-3,
     0x1.13f03ff0ec572p-3,
     0x1.50d65ee118d16p-3,
     0x1.2ebc612dbc4d4p-3,
     0x1.5fad407f66227p-3},
    {{0x1.4c42866ea0ddap+0, 0x1.d7fce419e4c56p+0},
     {0x1.064265a506ab3p-55, 0x1.b1a39390082b4p-54},
     0x1.09d6968p+0,
     0x1.3405416dc1fb7p-27,
     0x1.350f20c3dd549p-3,
     0x1.d80b7465231cbp-3,
     0x1.1a965d5074d29p-3,
     0x1.580bf4be5380fp-3,
     0x1.38837234d43a6p-3,
     0x1.6b9109ce5e94fp-3},
    {{0x1.4b3888faf158p+0, 0x1.d906e18d944b1p+0},
     {-0x1.6b6ff6a100266p-55, -0x1.15833e4cf46bfp-54},
     0x1.0a248cp+0,
     0x1.20673371f0134p-32,
     0x1.3a9df02a21e16p-3,
     0x1.dc8356ee43a9bp-3,
     0x1.21611aebc421bp-3,
     0x1.5f7d322705a2bp-3,
     0x1.429f7a4c5844dp-3,
     0x1.77f4cc7adb84cp-3},
    {{0x1.4a2e3cdf7d6f4p+0, 0x1.da112da90833dp+0},
     {-0x1.e5743abe71717p-54, 0x1.a390120fcf254p-58},
     0x1.0a73e68p+0,
     0x1.ffc5bfe461e1ap-27,
     0x1.403a504378844p-3,
     0x1.e116afa61d6b5p-3,
     0x1.2851a814bf6c7p-3,
     0x1.672c1f8dbe81cp-3,
     0x1.4d140db85eae7p-3,
     0x1.84de6d0541066p-3},
    {{0x1.4923a0b52b60ep+0, 0x1.db1bc9d35a423p+0},
     {-0x1.f01bb0090c2afp-54, 0x1.2703b35cbd5e4p-57},
     0x1.0ac4aa8p+0,
     -0x1.735206a271885p-27,
     0x1.45e49457b8d6p-3,
     0x1.e5c6183ac4587p-3,
     0x1.2f693e7e09901p-3,
     0x1.6f1adb5c8ae8ap-3,
     0x1.57e4eb1106519p-3,
     0x1.92541faf106e5p-3},
    {{0x1.4818b3116861ep+0, 0x1.dc26b7771d412p+0},
     {0x1.11922c091539ep-54, 0x1.23329a597647p-54},
     0x1.0b16dap+0,
     0x1.cc7eb603294cp-27,
     0x1.4b9d11833443fp-3,
     0x1.ea922f5692d71p-3,
     0x1.36a922ab5e8e7p-3,
     0x1.774b9af99813fp-3,
     0x1.6315fd80c7806p-3,
     0x1.a05c6d1c11972p-3},
    {{0x1.470d728613578p+0, 0x1.dd31f802724b8p+0},
     {0x1.cb3b1fae768a6p-56, 0x1.c1f5fe76edde4p-54},
     0x1.0b6a7ap+0,
     0x1.102909d98572fp-28,
     0x1.51641ec5ecb25p-3,
     0x1.ef7b98cc57818p-3,
     0x1.3e12a46728775p-3,
     0x1.7fc0abd9afcf4p-3,
     0x1.6eab5f2434e4ep-3,
     0x1.aefe373fbc9dcp-3},
    {{0x1.4601dda16716ap+0, 0x1.de3d8ce71e8c7p+0},
     {-0x1.42fdcd6f7972ep-57, -0x1.a2db7fef8550cp-54},
     0x1.0bbf8d8p+0,
     0x1.c1e5e15fa9a86p-30,
     0x1.573a151352745p-3,
     0x1.f482fdc56427dp-3,
     0x1.45a71f3d95096p-3,
     0x1.887c74a15cc1ep-3,
     0x1.7aa95b8d549f9p-3,
     0x1.be40be9c3bda4p-3},
    {{0x1.44f5f2ede426cp+0, 0x1.df49779aa17c4p+0},
     {0x1.da7ac3dc399ap-56, 0x1.be26156b7d1a6p-54},
     0x1.0c16188p+0,
     -0x1.eca6ee8bcef5fp-28,
     0x1.5d1f4f628f5f2p-3,
     0x1.f9a90cf194a64p-3,
     0x1.4d67fafd77761p-3,
     0x1.9181765593578p-3,
     0x1.8714726ce0ad8p-3,
     0x1.ce2ba7d8c6267p-3},
    {{0x1.43e9b0f23a03ep+0, 0x1.e055b9964b9f3p+0},
     {-0x1.93e11712ebd51p-62, -0x1.c9a7588661935p-54},
     0x1.0c6e1e8p+0,
     -0x1.ee6d955f78eddp-31,
     0x1.63142abf6502cp-3,
     0x1.feee7ab9655fcp-3,
     0x1.5556ac3f4622ep-3,
     0x1.9ad24d9cca034p-3,
     0x1.93f15a63e767ep-3,
     0x1.dec701b5825adp-3},
    {{0x1.42dd16312fdb1p+0, 0x1.e162545755c7fp+0},
     {0x1.32e1c7acfd574p-54, 0x1.01e2feb58e299p-54},
     0x1.0cc7a4p+0,
     -0x1.a08d91ce98c6ep-27,
     0x1.6919065ba45dp-3,
     0x1.022a00b919398p-2,
     0x1.5d74b4f289006p-3,
     0x1.a471b4117af94p-3,
     0x1.a145040071e97p-3,
     0x1.f01b4b639f1dfp-3},
    {{0x1.41d021298cbddp+0, 0x1.e26f495ef8e54p+0},
     {-0x1.42147be63895bp-54, -0x1.124d7b6e77d2fp-55},
     0x1.0d22ac8p+0,
     -0x1.19bf10ee2ab17p-27,
     0x1.6f2e43a145a81p-3,
     0x1.04ed30ca5d0f6p-2,
     0x1.65c3a4f212194p-3,
     0x1.ae6281a719eb4p-3,
     0x1.af149ce8069edp-3,
     0x1.0118bda4673e8p-2},
    {{0x1.40c2d055ff46ep+0, 0x1.e37c9a32865c3p+0},
     {-0x1.521b301b6239fp-54, -0x1.e48026084914cp-56},
     0x1.0d7f3c8p+0,
     -0x1.63d71e8195634p-27,
     0x1.755446452737bp-3,
     0x1.07c130faff1d6p-2,
     0x1.6e451a9f5f5c3p-3,
     0x1.b8a7ae2299f55p-3,
     0x1.bd659333127ffp-3,
     0x1.0a89831af219ep-2},
    {{0x1.3fb5222d04acfp+0, 0x1.e48a485b80f62p+0},
     {-0x1.56125a825b88cp-54, -0x1.d4a37c6c63d99p-56},
     0x1.0ddd58p+0,
     -0x1.1cd97c560c417p-28,
     0x1.7b8b745a7aae1p-3,
     0x1.0aa6680151181p-2,
     0x1.76fac3858a5edp-3,
     0x1.c34452a7b2ce7p-3,
     0x1.cc3d98fc7bc4fp-3,
     0x1.1464f38c78871p-2},
    {{0x1.3ea71520cf3d3p+0, 0x1.e5985567b665dp+0},
     {0x1.febae5573d817p-54, 0x1.b04f085a6ffb4p-57},
     0x1.0e3d038p+0,
     0x1.2bf3db73c96a5p-30,
     0x1.81d43666e82bep-3,
     0x1.0d9d3ffe723f7p-2,
     0x1.7fe65d0430f6dp-3,
     0x1.ce3bab5c2894ep-3,
     0x1.dba2a828dda52p-3,
     0x1.1eb05399ef3cbp-2},
    {{0x1.3d98a79f2c39cp+0, 0x1.e6a6c2e959695p+0},
     {-0x1.739bb93aaae61p-55, -0x1.116d5d001f0c2p-54},
     0x1.0e9e438p+0,
     0x1.29e059c03ce94p-29,
     0x1.882ef7776f7fp-3,
     0x1.10a6269eaa496p-2,
     0x1.8909b502c809fp-3,
     0x1.d99119226f4d5p-3,
     0x1.eb9b06692e3e8p-3,
     0x1.29713370a2341p-2},
    {{0x1.3c89d81169158p+0, 0x1.e7b592771c8d9p+0},
     {-0x1.d13efd9e8c303p-56, -0x1.56eb7a35d1731p-54},
     0x1.0f011c8p+0,
     0x1.2f03b3c4370d4p-29,
     0x1.8e9c25360fb82p-3,
     0x1.13c18d3b33bfap-2,
     0x1.9266aaacd0ef5p-3,
     0x1.e548236d1a856p-3,
     0x1.fc2d497cd6888p-3,
     0x1.34ad7378fd33bp-2},
    {{0x1.3b7aa4dc38099p+0, 0x1.e8c4c5ac4d997p+0},
     {0x1.9f7268901f187p-56, 0x1.cce82c3e83bacp-54},
     0x1.0f6593p+0,
     0x1.729d7d0484016p-27,
     0x1.951c30003dfa7p-3,
     0x1.16efe8fd8814cp-2,
     0x1.9bff2f37712c7p-3,
     0x1.f1647a2ca29aap-3,
     0x1.06b02ddbc8514p-2,
     0x1.406b49575e4c6p-2},
    {{0x1.3a6b0c5f93fd4p+0, 0x1.e9d45e28f1a5cp+0},
     {0x1.9ab4f955f82adp-54, 0x1.341f9a1926ac1p-55},
     0x1.0fcbacp+0,
     0x1.ebd3ff4ab16fcp-27,
     0x1.9baf8afe34c8ep-3,
     0x1.1a31b30440bbep-2,
     0x1.a5d546b0f4477p-3,
     0x1.fde9f7d924161p-3,
     0x1.0f9dc067d9b3fp-2,
     0x1.4cb1454513f0cp-2},
    {{0x1.395b0cf6a3bb9p+0, 0x1.eae45d91e1e77p+0},
     {0x1.22060c692379ep-54, 0x1.12beb9f96807p-54},
     0x1.10336c8p+0,
     0x1.9ab3f957a7f42p-28,
     0x1.a256ac3b258b8p-3,
     0x1.1d876889a1a53p-2,
     0x1.afeb08dac7ea8p-3,
     0x1.056e51cced3efp-2,
     0x1.18e32d7cf5bb7p-2,
     0x1.598657c827cd9p-2},
    {{0x1.384aa4f79c6fdp+0, 0x1.ebf4c590e9334p+0},
     {-0x1.59a79819a6fbp-54, -0x1.c64e860f3610bp-56},
     0x1.109cd98p+0,
     -0x1.e3ccce304bc5dp-27,
     0x1.a9120cbe5685ep-3,
     0x1.20f18b0be2acp-2,
     0x1.ba42a20e8ba32p-3,
     0x1.0c2059c61b8f2p-2,
     0x1.2284782be1355p-2,
     0x1.66f1d7d122428p-2},
    {{0x1.3739d2b3a3633p+0, 0x1.ed0597d4e23fdp+0},
     {0x1.4278124342d0dp-56, 0x1.e426c1d1baccbp-54},
     0x1.1107f78p+0,
     -0x1.2d7c5c261edfdp-27,
     0x1.afe228a537fb2p-3,
     0x1.2470a0774ebfp-2,
     0x1.c4de542ed741bp-3,
     0x1.130d47964ae1dp-2,
     0x1.2c85d85f5ebc4p-2,
     0x1.74fb8946894c1p-2},
    {{0x1.36289476aef52p+0, 0x1.ee16d611d6adfp+0},
     {-0x1.62c03838c1026p-56, -0x1.728b2b8f443e9p-54},
     0x1.1174ccp+0,
     0x1.cbadbff12bc39p-28,
     0x1.b6c77f3e7bca2p-3,
     0x1.2805335250db9p-2,
     0x1.cfc077a4653cfp-3,
     0x1.1a3768f15ab37p-2,
     0x1.36ebbdef26ep-2,
     0x1.83aba406820cap-2},
    {{0x1.3516e88766c6bp+0, 0x1.ef2882011edc5p+0},
     {0x1.d2ca8be6acb4ep-55, 0x1.4b5f806f35267p-54},
     0x1.11e35dp+0,
     -0x1.64c31308e374dp-28,
     0x1.bdc293263b60dp-3,
     0x1.2bafd2eb885aap-2,
     0x1.daeb7c68599cfp-3,
     0x1.21a126da20ca3p-2,
     0x1.41bad3e5a385ep-2,
     0x1.930adb67af2fbp-2},
    {{0x1.3404cd2703134p+0, 0x1.f03a9d61828fdp+0},
     {-0x1.88b1388ad6154p-54, -0x1.0a28044a79a78p-56},
     0x1.1253af8p+0,
     -0x1.f616257ea2decp-27,
     0x1.c4d3ea6338818p-3,
     0x1.2f711389ff8a4p-2,
     0x1.e661eb1c69d77p-3,
     0x1.294d070ff18d9p-2,
     0x1.4cf803fc0b3cfp-2,
     0x1.a322664329898p-2},
    {{0x1.32f240912b2ddp+0, 0x1.f14d29f75a754p+0},
     {0x1.60bc4fd72c84ep-57, -0x1.f752c3985a0fcp-54},
     0x1.12c5c9p+0,
     -0x1.d5a61718f5ae4p-27,
     0x1.cbfc0e8545fe9p-3,
     0x1.33498e9fa1258p-2,
     0x1.f2266631b6c7bp-3,
     0x1.313dad91bdca9p-2,
     0x1.58a87a50c12b2p-2,
     0x1.b3fc079245257p-2},
    {{0x1.31df40fbd31cdp+0, 0x1.f260298cb2864p+0},
     {0x1.10ebcfd1cc29dp-59, -0x1.d3c2981c02e07p-54},
     0x1.1339afp+0,
     0x1.d5527419d37cep-27,
     0x1.d33b8cc4e63e5p-3,
     0x1.3739e2fe0aea9p-2,
     0x1.fe3bab1f37947p-3,
     0x1.3975de382fefbp-2,
     0x1.64d1a95c2c394p-2,
     0x1.c5a217abbd278p-2},
    {{0x1.30cbcc97184bp+0, 0x1.f3739df16d581p+0},
     {-0x1.cb5ea88156074p-54, 0x1.1b771f0c40c4fp-65},
     0x1.13af688p+0,
     0x1.3db13b2895b1cp-29,
     0x1.da92f6242e154p-3,
     0x1.3b42b50ddd5c5p-2,
     0x1.055249d4517f3p-2,
     0x1.41f87e684cf4ep-2,
     0x1.71794e288cc74p-2,
     0x1.d81f8e2cde5cbp-2},
    {{0x1.2fb7e18d1d464p+0, 0x1.f48788fb685cdp+0},
     {-0x1.ea97e32ac11ebp-54, 0x1.f5ca98d4c9f89p-58},
     0x1.1426fbp+0,
     -0x1.fcd592a1299bap-27,
     0x1.e202df90fb4b1p-3,
     0x1.3f64af08aaa6ap-2,
     0x1.0bb20b9b6a221p-2,
     0x1.4ac896e03961dp-2,
     0x1.7ea574d1b4122p-2,
     0x1.eb800c9c5d2ecp-2},
    {{0x1.2ea37e01e4837p+0, 0x1.f59bec86a11f9p+0},
     {0x1.f225549687b96p-55, 0x1.3bb21c1747a43p-54},
     0x1.14a06cp+0,
     0x1.11e9aafea89fdp-28,
     0x1.e98be2088eeffp-3,
     0x1.43a08135a8a74p-2,
     0x1.123ea6215cd34p-2,
     0x1.53e9559fe15c7p-2,
     0x1.8c5c7d51e443bp-2,
     0x1.ffcfe9d5b23a5p-2},
    {{0x1.2d8ea0132a1e7p+0, 0x1.f6b0ca755b849p+0},
     {0x1.3b5f0c4ed32ep-55, 0x1.9715403b21e9ep-54},
     0x1.151bc3p+0,
     -0x1.50a3cbcc9d57bp-27,
     0x1.f12e9abc9c861p-3,
     0x1.47f6e2294c4c6p-2,
     0x1.18f9b4e9f6567p-2,
     0x1.5d5e0fef63957p-2,
     0x1.9aa520a18c947p-2,
     0x1.0a8e1f2691c8dp-1},
    {{0x1.2c7945d83c8cap+0, 0x1.f7c624b049166p+0},
     {0x1.0f6210fdb6aedp-55, 0x1.ad13bde3b0297p-54},
     0x1.1599058p+0,
     0x1.07522c12ab03ap-28,
     0x1.f8ebab39dff05p-3,
     0x1.4c688f07f6cbcp-2,
     0x1.1fe4e48a13dcdp-2,
     0x1.672a4485427adp-2,
     0x1.a98676300ad4bp-2,
     0x1.15b9789f054e1p-1},
    {{0x1.2b636d61d4391p+0, 0x1.f8dbfd26b169fp+0},
     {0x1.60826541d499ap-55, 0x1.848393c1a1341p-54},
     0x1.16183bp+0,
     -0x1.4a8c3ce745099p-28,
     0x1.0061dcc826883p-2,
     0x1.50f64bcbdfb22p-2,
     0x1.2701f37c70ae5p-2,
     0x1.71519dce85895p-2,
     0x1.b907f9bc1bf4dp-2,
     0x1.2171636b39548p-1},
    {{0x1.2a4d14b9e9ffap+0, 0x1.f9f255ce9ba37p+0},
     {-0x1.8921c004e4fc7p-54, -0x1.0865e6623e0abp-56},
     0x1.1699698p+0,
     0x1.da32db3143477p-27,
     0x1.045bb83e7684dp-2,
     0x1.55a0e38e6971bp-2,
     0x1.2e52b3023620dp-2,
     0x1.7bd7f45b1e2e9p-2,
     0x1.c931919330c21p-2,
     0x1.2dbdb7ba6f13p-1},
    {{0x1.293639e38c7cap+0, 0x1.fb0930a4f9266p+0},
     {0x1.e6036ab3fce5ap-54, 0x1.3b056eba3a6dp-56},
     0x1.171c99p+0,
     0x1.01d1705c611ddp-34,
     0x1.0863bfcabf1b7p-2,
     0x1.5a6928d510eb8p-2,
     0x1.35d90810095dcp-2,
     0x1.86c1517110ad3p-2,
     0x1.da0b953f74155p-2,
     0x1.3aa6cc076df58p-1},
    {{0x1.281edadab426ep+0, 0x1.fc208fadd17c2p+0},
     {0x1.2ddcdc7f9a6ccp-54, 0x1.06e7e9e2f1141p-54},
     0x1.17a1dp+0,
     -0x1.937472e5a133p-28,
     0x1.0c7a4dbaf6873p-2,
     0x1.5f4ff5e22b76dp-2,
     0x1.3d96ec485f6e9p-2,
     0x1.9211f1c9122dfp-2,
     0x1.eb9ed4acf556fp-2,
     0x1.48357dec8fafdp-1},
    {{0x1.2706f59416274p+0, 0x1.fd3874f46f7bdp+0},
     {-0x1.5885835006041p-54, -0x1.cad6d935b9ec5p-56},
     0x1.182916p+0,
     -0x1.b687cd0cb0208p-27,
     0x1.109fbef7deb6ep-2,
     0x1.64562d09aa292p-2,
     0x1.458e6f03ee033p-2,
     0x1.9dce487781efcp-2,
     0x1.fdf49fcf1ed2fp-2,
     0x1.56733ba605254p-1},
    {{0x1.25ee87fcf5e37p+0, 0x1.fe50e28b8fbfap+0},
     {-0x1.5549aa116cbc4p-54, -0x1.d7c63e301f0bap-56},
     0x1.18b272p+0,
     0x1.871b7be6a2717p-27,
     0x1.14d4731dbe8ccp-2,
     0x1.697cb90a1c95cp-2,
     0x1.4dc1b6691e6e4p-2,
     0x1.a9fb0204dcbcap-2,
     0x1.088b676832299p-1,
     0x1.656a0e5105869p-1},
    {{0x1.24d58ffaf52edp+0, 0x1.ff69da8d90743p+0},
     {0x1.ebe1cf94ca8cbp-54, 0x1.238bdb3703d0cp-56},
     0x1.193dedp+0,
     -0x1.414cd776ad90fp-27,
     0x1.1918cc962cd31p-2,
     0x1.6ec48d6a30f4dp-2,
     0x1.563300937888cp-2,
     0x1.b69d07b907ce7p-2,
     0x1.1287e56b76b7bp-1,
     0x1.7524a4f7f1f02p-1},
    {{0x1.23bc0b6be314ap+0, 0x1.0041af8e51473p+1},
     {-0x1.223e6e02451cfp-54, 0x1.ab819a32684eep-53},
     0x1.19cb8d8p+0,
     0x1.4f3065b2c4398p-27,
     0x1.1d6d30b2fabe9p-2,
     0x1.742ea6daf3993p-2,
     0x1.5ee4a4cc0ca69p-2,
     0x1.c3b9831d139a8p-2,
     0x1.1cf54bb4f4e58p-1,
     0x1.85ae607cf2ec1p-1},
    {{0x1.22a1f825892d7p+0, 0x1.00ceb9317e3adp+1},
     {0x1.40e4d2afe7dfcp-55, -0x1.35d6d17ab4378p-53},
     0x1.1a5b5dp+0,
     -0x1.cd35463b562dfp-27,
     0x1.21d207ca4ca5ep-2,
     0x1.79bc0b9f13dedp-2,
     0x1.67d914d3f69b1p-2,
     0x1.d155e1b760053p-2,
     0x1.27d96e421efb7p-1,
     0x1.97136076362edp-1},
    {{0x1.218753f577737p+0, 0x1.015c0b498717dp+1},
     {0x1.e7f447f9bfa82p-57, -0x1.041ce14e563a1p-53},
     0x1.1aed628p+0,
     0x1.69722e8f35a5bp-32,
     0x1.2647bd53f06c5p-2,
     0x1.7f6dcbf7794cp-2,
     0x1.7112de4228206p-2,
     0x1.df77d9065ad49p-2,
     0x1.333a78b128113p-1,
     0x1.a9609110bdc1dp-1},
    {{0x1.206c1ca0ce84dp+0, 0x1.01e9a6f3db8f2p+1},
     {0x1.348785444f2b9p-54, -0x1.7fe15f70e1d55p-53},
     0x1.1b81a78p+0,
     -0x1.a25c8653242dfp-28,
     0x1.2acec0080207cp-2,
     0x1.8545029578832p-2,
     0x1.7a94abf5bee52p-2,
     0x1.ee256abe676e6p-2,
     0x1.3f1ef40cf747fp-1,
     0x1.bca3ba10ab1fp-1},
    {{0x1.1f504fe40846ap+0, 0x1.02778d523eae3p+1},
     {0x1.480b44ba15fe2p-55, 0x1.90bf24058081dp-54},
     0x1.1c1834p+0,
     0x1.b512377a3d65p-27,
     0x1.2f6781feef7ep-2,
     0x1.8b42d512fce45p-2,
     0x1.8461479e42362p-2,
     0x1.fd64e94fdca9bp-2,
     0x1.4b8dcd064cc59p-1,
     0x1.d0eb8f081d92fp-1},
    {{0x1.1e33eb72bed71p+0, 0x1.0305bf8ae366p+1},
     {-0x1.b41eb0e80e515p-54, -0x1.71c88b5662dd8p-58},
     0x1.1cb112p+0,
     -0x1.eb90886198d3ep-29,
     0x1.341278d2eebedp-2,
     0x1.91687471015e6p-2,
     0x1.8e7b9b5b3dd4fp-2,
     0x1.069e7e5d35ba5p-1,
     0x1.588e5aa2f5378p-1,
     0x1.e647c0e02135ap-1},
    {{0x1.1d16ecf771bedp+0, 0x1.03943ec889f22p+1},
     {0x1.186bf05215635p-55, -0x1.2bb898e33f986p-53},
     0x1.1d4c4ap+0,
     -0x1.9c5c017b35ea7p-27,
     0x1.38d01dc2f8d6ap-2,
     0x1.97b71d9cb8fdcp-2,
     0x1.98e6b374cb3cp-2,
     0x1.0eda53d9d808bp-1,
     0x1.6628656cb22bap-1,
     0x1.fcc910d1d1429p-1},
    {{0x1.1bf9521349506p+0, 0x1.04230c3a9e295p+1},
     {-0x1.1ed366c75e782p-56, 0x1.3e3cd00a318f7p-53},
     0x1.1de9e58p+0,
     -0x1.fe1dfbcae3f1ap-27,
     0x1.3da0edd75f233p-2,
     0x1.9e3019fbce473p-2,
     0x1.a3a5c02eb8827p-2,
     0x1.1769a69394475p-1,
     0x1.74642f2a5a903p-1,
     0x1.0a40b2785e4bfp+0},
    {{0x1.1adb185dd821ep+0, 0x1.04b2291556c09p+1},
     {0x1.e054edae96af2p-54, 0x1.51bf62cfd346ep-56},
     0x1.1e89eep+0,
     0x1.a019c2ad71493p-32,
     0x1.42856a0810706p-2,
     0x1.a4d4c00027674p-2,
     0x1.aebc17b81c7d8p-2,
     0x1.20505b0b27725p-1,
     0x1.834a7b2ea92fap-1,
     0x1.16c1ef356ace8p+0},
    {{0x1.19bc3d64da8fep+0, 0x1.05419691d589ap+1},
     {-0x1.d01d72ffeef21p-54, -0x1.fd8ee34ec2c68p-53},
     0x1.1f2c6ep+0,
     0x1.f1650ff439a63p-30,
     0x1.477e1764a53b6p-2,
     0x1.aba673c3a4c6dp-2,
     0x1.ba2d38394ad5fp-2,
     0x1.29928bf012631p-1,
     0x1.92e497493946bp-1,
     0x1.23f278d2e44a7p+0},
    {{0x1.189cbeabf4335p+0, 0x1.05d155ee48b7ep+1},
     {-0x1.e922eaf4f0a27p-54, 0x1.de7b1577c2354p-58},
     0x1.1fd16f8p+0,
     0x1.ad141ce801ea1p-29,
     0x1.4c8b7f3e4bc49p-2,
     0x1.b2a6a7ac57a72p-2,
     0x1.c5fcca0240d09p-2,
     0x1.33348d7c0dfd3p-1,
     0x1.a33c656755e67p-1,
     0x1.31dd4032c333ap+0},
    {{0x1.177c99ac6b379p+0, 0x1.0661686e0d35cp+1},
     {-0x1.8b0162e15122ep-54, -0x1.00e75af08d711p-56},
     0x1.2078fdp+0,
     0x1.307478fe133adp-28,
     0x1.51ae2f53ae20fp-2,
     0x1.b9d6dd19b71efp-2,
     0x1.d22ea1dbccc5bp-2,
     0x1.3d3af10a789a7p-1,
     0x1.b45c65f382823p-1,
     0x1.408dfb1618a8bp+0},
    {{0x1.165bcbd4e178fp+0, 0x1.06f1cf59d2151p+1},
     {-0x1.1209d3fea12f2p-56, -0x1.86b8c49dcc336p-54},
     0x1.2123218p+0,
     -0x1.edc32f7a28969p-28,
     0x1.56e6b9feee197p-2,
     0x1.c138a51b63304p-2,
     0x1.dec6c37ddefbcp-2,
     0x1.47aa88f0652c5p-1,
     0x1.c64fc30404f09p-1,
     0x1.5011338438a1dp+0},
    {{0x1.153a52890b55bp+0, 0x1.07828bffbd26bp+1},
     {0x1.3a2398c45037fp-54, -0x1.82af6930e25b9p-53},
     0x1.21cfe78p+0,
     0x1.53cc546f9b7afp-29,
     0x1.5c35b665d4687p-2,
     0x1.c8cda1320fcb1p-2,
     0x1.ebc9642da328p-2,
     0x1.52886c9a5ab93p-1,
     0x1.d9225c6a3ecbep-1,
     0x1.607458864a77dp+0},
    {{0x1.14182b216419p+0, 0x1.08139fb390c5p+1},
     {0x1.5c63502b51776p-54, 0x1.b0c2ec6e7412fp-55},
     0x1.227f5bp+0,
     -0x1.0d87f4416f508p-28,
     0x1.619bc0ac52c06p-2,
     0x1.d097841b3c74ap-2,
     0x1.f93aed86368e2p-2,
     0x1.5dd9fcf542a22p-1,
     0x1.ece0d4b6515fp-1,
     0x1.71c5d0576d508p+0},
    {{0x1.12f552eadfe6dp+0, 0x1.08a50bced2de2p+1},
     {-0x1.c3817c34de231p-54, -0x1.ee6f5a259703dp-60},
     0x1.233187p+0,
     0x1.ee60eec6fa1efp-27,
     0x1.67197a297a074p-2,
     0x1.d89812a8690c4p-2,
     0x1.0390003784022p-1,
     0x1.69a4e9287e745p-1,
     0x1.00cc4fa230477p+0,
     0x1.84150c2ced4cfp+0},
    {{0x1.11d1c7269b0ddp+0, 0x1.0936d1b0f54aap+1},
     {-0x1.3308be8bc0d4fp-55, -0x1.31b6da579414bp-54},
     0x1.23e6788p+0,
     -0x1.0c5f54ac6f07dp-29,
     0x1.6caf899f0857p-2,
     0x1.e0d124a284d75p-2,
     0x1.0abebc2196b67p-1,
     0x1.75ef33a7a40bap-1,
     0x1.0bac07b569a74p+0,
     0x1.97729dbdb3faep+0},
    {{0x1.10ad850986a48p+0, 0x1.09c8f2bf7f7f4p+1},
     {-0x1.5a0fe1b564287p-54, 0x1.c76a540bf7d4ap-53},
     0x1.249e3bp+0,
     -0x1.b1aba2320d33dp-29,
     0x1.725e9b73b49e3p-2,
     0x1.e944a5ba62b0ep-2,
     0x1.122c37169efdap-1,
     0x1.82bf37a2f1a3ap-1,
     0x1.17173471984fcp+0,
     0x1.abf04eb435d2cp+0},
    {{0x1.0f8889bc1252ep+0, 0x1.0a5b706639a81p+1},
     {0x1.ff0ab3b7c5981p-54, 0x1.add095562f467p-57},
     0x1.2558db8p+0,
     -0x1.218aa360a1e15p-27,
     0x1.782761f060332p-2,
     0x1.f1f496870c08ep-2,
     0x1.19db1e5dc5333p-1,
     0x1.901baede2c89p-1,
     0x1.2315f8c4da84dp+0,
     0x1.c1a13a3aac364p+0},
    {{0x1.0e62d259d32bcp+0, 0x1.0aee4c17593bap+1},
     {0x1.6f758a3d21f4cp-57, 0x1.036b0a8d73a12p-53},
     0x1.2616668p+0,
     0x1.dee90e6779e93p-27,
     0x1.7e0a958059501p-2,
     0x1.fae30d92dc61bp-2,
     0x1.21ce41d86e43ep-1,
     0x1.9e0bb7f64ddfdp-1,
     0x1.2fb102493e527p+0,
     0x1.d899e8d67de28p+0},
    {{0x1.0d3c5bf12773dp+0, 0x1.0b81874baf17ap+1},
     {-0x1.1d4617378243ap-54, -0x1.5bea44cbe4771p-55},
     0x1.26d6ea8p+0,
     -0x1.da6dcfba42521p-30,
     0x1.8408f4f4dc466p-2,
     0x1.02091c3c3026cp-1,
     0x1.2a08960b1fc43p-1,
     0x1.ac96dd1f23165p-1,
     0x1.3cf193ab1487ap+0,
     0x1.f0f06ecd5f642p+0},
    {{0x1.0c152382d7366p+0, 0x1.0c152382d7366p+1},
     {-0x1.ee6913347c2a6p-54, -0x1.ee6913347c2a6p-53},
     0x1.279a748p+0,
     -0x1.37e671d96f384p-27,
     0x1.8a2345cc04426p-2,
     0x1.06c22e8802d6ep-1,
     0x1.328d364958a56p-1,
     0x1.bbc51b62dcf93p-1,
     0x1.4ae18feda4c2cp+0,
     0x1.055e46aa8225bp+1},
};

// Row j belongs to y0 = j/512: S(y0) as high and low part, the slope s1 as head and tail, then s2
// to s6. In row 0, S is 1 and the slope is 1/6; its head was rounded up, so the tail is negative
// and only the sum of the two is the slope. Row 128 is y0 = 1/4, where S = asin(1/2)/(1/2) = pi/3.
// Rows must stay in grid order, since the index is computed from y and nothing in a row names its
// point.
const SeriesGridPoint seriesGrid[129] = {
    {0x1p+0, 0x0p+0, 0x1.5555558p-3, -0x1.5555555555555p-30, 0x1.3333333333333p-4, 0x1.6db6db6db6db7p-5,
     0x1.f1c71c71c71c7p-6, 0x1.6e8ba2e8ba2e9p-6, 0x1.1c4ec4ec4ec4fp-6},
    {0x1.00155a239055ap+0, -0x1.62e50ef324fabp-55, 0x1.55ef338p-3, 0x1.0316eb4d6411p-30, 0x1.344637753e92p-4,
     0x1.6faa6e1d11a1ap-5, 0x1.f55fa79cade4p-6, 0x1.71e5459c7c61bp-6, 0x1.1f74c529d81e3p-6},
    {0x1.002abde953619p+0, 0x1.182e2dc6ddeedp-54, 0x1.56899cp-3, -0x1.a44b4d5cc82e6p-30, 0x1.355ab3bf8e653p-4,
     0x1.71a19d8b95745p-5, 0x1.f9009eb9ec489p-6, 0x1.75486a092387fp-6, 0x1.22a546db68e29p-6},
    {0x1.00402b59ed081p+0, -0x1.e47a49b8a683cp-54, 0x1.57248e8p-3, 0x1.3428d45e1667ep-31, 0x1.3670aacadd818p-4,
     0x1.739c723124009p-5, 0x1.fcaa19b568384p-6, 0x1.78b52fef6c9a4p-6, 0x1.25e0725e97849p-6},
    {0x1.0055a27e0d033p+0, -0x1.d9ba10494c062p-54, 0x1.57c00c8p-3, 0x1.aeb62698decedp-30, 0x1.37881f5649a74p-4,
     0x1.759af49db2bdp-5, 0x1.002e186580d98p-5, 0x1.7c2bb78a33f3p-6, 0x1.292670c09b386p-6},
    {0x1.006b235e6ef93p+0, -0x1.ac48cfd02cc3ap-54, 0x1.585c17p-3, -0x1.ab72a176a3172p-32, 0x1.38a1142765af6p-4,
     0x1.779d2d799b7d6p-5, 0x1.020b7e43e358p-5, 0x1.7fac2190892c7p-6, 0x1.2c776bc1a1f18p-6},
    {0x1.0080ae03da927p+0, 0x1.abdf7a44e433fp-57, 0x1.58f8aep-3, 0x1.50230522aad0fp-32, 0x1.39bb8c0a4bf59p-4,
     0x1.79a32585ee3cbp-5, 0x1.03ed4ae596207p-5, 0x1.83368f37cd1c8p-6, 0x1.2fd38dd838507p-6},
    {0x1.00964277239p+0, -0x1.f49c35d7fa74cp-54, 0x1.5995d28p-3, 0x1.fd50bf095353ap-30, 0x1.3ad789d1b0ff7p-4,
     0x1.7bace59cc422dp-5, 0x1.05d38ae42686ap-5, 0x1.86cb2235da237p-6, 0x1.333b0234c3e9cp-6},
    {0x1.00abe0c129e1ep+0, 0x1.7ceb0ee49d42ap-57, 0x1.5a3386p-3, -0x1.51c22dbd672fbp-30, 0x1.3bf51056f6636p-4,
     0x1.7dba76b193cc1p-5, 0x1.07be4b03969fdp-5, 0x1.8a69fcc33705cp-6, 0x1.36adf4c51052cp-6},
    {0x1.00c188ead9be4p+0, -0x1.175f98b140843p-57, 0x1.5ad1c8p-3, 0x1.1f0af959910fap-31, 0x1.3d14227a3dee7p-4,
     0x1.7fcbe1d186d69p-5, 0x1.09ad983301ffcp-5, 0x1.8e13419d54896p-6, 0x1.3a2c9237ef637p-6},
    {0x1.00d73afd2bb82p+0, -0x1.137496a9a3d5cp-55, 0x1.5b709ap-3, 0x1.d56b67ecc67c8p-30, 0x1.3e34c3227d0b1p-4,
     0x1.81e13023d0bcap-5, 0x1.0ba17f8d45494p-5, 0x1.91c71408d611dp-6, 0x1.3db70800ed1edp-6},
    {0x1.00ecf70124d6bp+0, 0x1.cd7a143c83becp-56, 0x1.5c0ffdp-3, 0x1.7fb9b6890df26p-31, 0x1.3f56f53d90699p-4,
     0x1.83fa6aea07009p-5, 0x1.0d9a0e59a8a0ap-5, 0x1.958597d3e5752p-6, 0x1.414d845c17b6ep-6},
    {0x1.0102bcffd6acdp+0, -0x1.c2294c65d2e86p-55, 0x1.5caff18p-3, -0x1.95cdfe5825d6bp-32, 0x1.407abbc04feb2p-4,
     0x1.86179b807ab0cp-5, 0x1.0f97520c8d0e8p-5, 0x1.994ef15892486p-6, 0x1.44f03651dc23ap-6},
    {0x1.01188d025f708p+0, 0x1.23e460cebbb24p-56, 0x1.5d5078p-3, 0x1.7a1cf121bafd9p-31, 0x1.41a019a6a2d05p-4,
     0x1.8838cb5e93494p-5, 0x1.119958481cep-5, 0x1.9d23457f3ce14p-6, 0x1.489f4dbaf7c85p-6},
    {0x1.012e6711ea13p+0, 0x1.18fe70d985c75p-54, 0x1.5df192p-3, -0x1.750b3d479a967p-30, 0x1.42c711f3942c8p-4,
     0x1.8a5e04172af95p-5, 0x1.13a02edcff157p-5, 0x1.a102b9c10d4c5p-6, 0x1.4c5afb447fa3ep-6},
    {0x1.01444b37ae58cp+0, 0x1.2776e1cf2e564p-54, 0x1.5e933f8p-3, -0x1.1828175ddae5fp-31, 0x1.43efa7b1679f1p-4,
     0x1.8c874f58ec52bp-5, 0x1.15abe3cb0dec2p-5, 0x1.a4ed742a767a5p-6, 0x1.50237073fd8edp-6},
    {0x1.015a397cf0f1cp+0, -0x1.eebd6ccfe3ee3p-55, 0x1.5f35818p-3, 0x1.f3d8455440fe6p-30, 0x1.4519ddf1ae53p-4,
     0x1.8eb4b6eeb1696p-5, 0x1.17bc85421094dp-5, 0x1.a8e39b5dc5e6bp-6, 0x1.53f8dfaba4095p-6},
    {0x1.017031eb0392p+0, -0x1.1b3c130571f42p-55, 0x1.5fd8598p-3, 0x1.25e5e1d50c29ap-31, 0x1.4645b7cd5c46ep-4,
     0x1.90e644bfe469ep-5, 0x1.19d221a278252p-5, 0x1.ace55695bffc3p-6, 0x1.57db7c2e9922ep-6},
    {0x1.0186348b450a8p+0, -0x1.b0503374dfc3fp-55, 0x1.607bc78p-3, 0x1.e5e7ebc2baab7p-30, 0x1.47733864dddd9p-4,
     0x1.931c02d0e1ac9p-5, 0x1.1becc77e1fd4bp-5, 0x1.b0f2cda8497d3p-6, 0x1.5bcb7a2559056p-6},
    {0x1.019c416721621p+0, -0x1.51c8b275851fbp-57, 0x1.611fcdp-3, 0x1.1be7e27fd4978p-31, 0x1.48a262e02db91p-4,
     0x1.9555fb435b4d6p-5, 0x1.1e0c859910968p-5, 0x1.b50c29091e37fp-6, 0x1.5fc90ea230b2fp-6},
    {0x1.01b2588811eebp+0, 0x1.7193e5d0a915fp-59, 0x1.61c46a8p-3, -0x1.8dfa2eae225p-31, 0x1.49d33a6eeae0ap-4,
     0x1.97943856be4d1p-5, 0x1.20316aea481edp-5, 0x1.b93191cc95507p-6, 0x1.63d46fa5d1888p-6},
    {0x1.01c879f79d6fp+0, -0x1.83133cdfa1feep-54, 0x1.6269a08p-3, 0x1.439d47124058dp-31, 0x1.4b05c2486f336p-4,
     0x1.99d6c46899456p-5, 0x1.225b869c83676p-5, 0x1.bd6331aa736a1p-6, 0x1.67edd423fe1c4p-6},
    {0x1.01dea5bf5823ep+0, 0x1.733468328b14cp-55, 0x1.630f708p-3, -0x1.c008262730d6bp-32, 0x1.4c39fdabe628ap-4,
     0x1.9c1da9f504b48p-5, 0x1.248ae80f0cc2fp-5, 0x1.c1a13300caffp-6, 0x1.6c15740851102p-6},
    {0x1.01f4dbe8e3eabp+0, 0x1.87fd48fe56af8p-54, 0x1.63b5dbp-3, -0x1.27bbd28bcd96bp-30, 0x1.4d6fefe063debp-4,
     0x1.9e68f3970ce91p-5, 0x1.26bf9ed68d922p-5, 0x1.c5ebc0d6eb33ep-6, 0x1.704b883b1e787p-6},
    {0x1.020b1c7df0575p+0, -0x1.dd547e329c1e5p-55, 0x1.645ce08p-3, 0x1.5c80dd3548a2fp-30, 0x1.4ea79c34fc7a4p-4,
     0x1.a0b8ac091d952p-5, 0x1.28f9babde3acap-5, 0x1.ca4306e05d77fp-6, 0x1.74904aa670772p-6},
    {0x1.022167883ace8p+0, 0x1.0df6b38d45e48p-54, 0x1.650483p-3, -0x1.f41fed87d2b8p-30, 0x1.4fe10600dbd68p-4,
     0x1.a30cde256f0f8p-5, 0x1.2b394bc6fa8ffp-5, 0x1.cea7317ff245p-6, 0x1.78e3f63b1fb2dp-6},
    {0x1.0237bd118ea1p+0, -0x1.be04ef1972b0bp-55, 0x1.65acc2p-3, -0x1.d051f331c4a31p-34, 0x1.511c30a35d885p-4,
     0x1.a56594e6754b9p-5, 0x1.2d7e622ba868bp-5, 0x1.d3186dcadd533p-6, 0x1.7d46c6f608538p-6},
    {0x1.024e1d23c5261p+0, -0x1.b1d7693dcb84dp-56, 0x1.66559fp-3, 0x1.ebf8520cc32a6p-30, 0x1.52591f8425351p-4,
     0x1.a7c2db67508edp-5, 0x1.2fc90e5e8f081p-5, 0x1.d796e98be1977p-6, 0x1.81b8f9e55c352p-6},
    {0x1.026487c8c5d71p+0, -0x1.5fd9b68dc3b6ep-54, 0x1.66ff1b8p-3, -0x1.82a2905033dbp-31, 0x1.5397d613373e9p-4,
     0x1.aa24bce43fec7p-5, 0x1.3219610c00db1p-5, 0x1.dc22d3468d653p-6, 0x1.863acd2e1302p-6},
    {0x1.027afd0a866acp+0, -0x1.804b99e92b8b6p-54, 0x1.67a9378p-3, -0x1.fe753f2113dabp-31, 0x1.54d857c911c5ep-4,
     0x1.ac8b44bb158f2p-5, 0x1.346f6b1ae9f6ap-5, 0x1.e0bc5a3a870ep-6, 0x1.8acc801178eeep-6},
    {0x1.02917cf30af12p+0, 0x1.a7adb2d287b54p-56, 0x1.6853f4p-3, 0x1.975ac126ce5bp-32, 0x1.561aa826c605bp-4,
     0x1.aef67e6bacd88p-5, 0x1.36cb3dadbd4e8p-5, 0x1.e563ae66ea5c9p-6, 0x1.8f6e52f2dcd4ep-6},
    {0x1.02a8078c65ef9p+0, -0x1.43eb3f1b41b0dp-54, 0x1.68ff528p-3, -0x1.506d5e3de5842p-30, 0x1.575ecab612062p-4,
     0x1.b1667598625fep-5, 0x1.392cea23662b3p-5, 0x1.ea19008db749ep-6, 0x1.9420875d5e6bfp-6},
    {0x1.02be9ce0b87cdp+0, 0x1.e5d09da2e0f04p-56, 0x1.69ab53p-3, 0x1.2de1ac4da16fep-30, 0x1.58a4c3097aab2p-4,
     0x1.b3db36068dd81p-5, 0x1.3b9482183df5dp-5, 0x1.eedc8237524ep-6, 0x1.98e36009dd6c2p-6},
    {0x1.02d53cfa325ep+0, -0x1.a6891395a30e5p-54, 0x1.6a57f78p-3, -0x1.81efd6be71332p-31, 0x1.59ec94bc661f5p-4,
     0x1.b654cb9efde4ep-5, 0x1.3e021767066f3p-5, 0x1.f3ae65b616b0fp-6, 0x1.9db720e50a638p-6},
    {0x1.02ebe7e31223p+0, 0x1.987fcaac5c6c6p-54, 0x1.6b054p-3, 0x1.3f269cebca2f9p-32, 0x1.5b364373369c3p-4,
     0x1.b8d3426e75e9cp-5, 0x1.4075bc29e8691p-5, 0x1.f88ede29fb417p-6, 0x1.a29c0f159a116p-6},
    {0x1.03029da5a5442p+0, 0x1.81c0b0954472ep-55, 0x1.6bb32ep-3, -0x1.2391097b88794p-33, 0x1.5c81d2db65915p-4,
     0x1.bb56a6a62ddabp-5, 0x1.42ef82bb7719cp-5, 0x1.fd7e1f8449dadp-6, 0x1.a79271029c1e9p-6},
    {0x1.03195e4c483f1p+0, -0x1.5db10ad66eacbp-54, 0x1.6c61c2p-3, 0x1.6c847813614eap-30, 0x1.5dcf46ab9f2c9p-4,
     0x1.bddf049c54181p-5, 0x1.456f7db7b8204p-5, 0x1.013e2f45b5126p-5, 0x1.ac9a8e59f6103p-6},
    {0x1.033029e166b4cp+0, -0x1.445a1d1c540b8p-56, 0x1.6d10fd8p-3, 0x1.3794e8bd48983p-31, 0x1.5f1ea2a3de442p-4,
     0x1.c06c68cc915f9p-5, 0x1.47f5bffd3052ap-5, 0x1.03c4e86f5ffdbp-5, 0x1.b1b4b01703577p-6},
    {0x1.0347006f7b878p+0, 0x1.f599364e6c3a8p-54, 0x1.6dc0e1p-3, 0x1.118f8cd2c521dp-30, 0x1.606fea8d88a48p-4,
     0x1.c2fedfd88edb7p-5, 0x1.4a825cadf56e7p-5, 0x1.0653567d4ef8ap-5, 0x1.b6e120895b68p-6},
    {0x1.035de20110f94p+0, -0x1.b17211b2cfce6p-59, 0x1.6e716ep-3, -0x1.7ac3e88d10054p-30, 0x1.61c3223b8bc39p-4,
     0x1.c59676887e59fp-5, 0x1.4d156730c4c5ep-5, 0x1.08e9951e262e3p-5, 0x1.bc202b5bbec35p-6},
    {0x1.0374cea0c0c9fp+0, -0x1.917bff5241c76p-54, 0x1.6f22a48p-3, 0x1.7b2ebfba2b08p-31, 0x1.63184d8a79db3p-4,
     0x1.c83339cba4b7dp-5, 0x1.4faef3321f01cp-5, 0x1.0b87c07312b39p-5, 0x1.c1721d9b2befdp-6},
    {0x1.038bc65934569p+0, 0x1.a9220eb0561c3p-54, 0x1.6fd4868p-3, -0x1.bc462b1156449p-32, 0x1.646f7060a76bdp-4,
     0x1.cad536b8e686bp-5, 0x1.524f14a56914ep-5, 0x1.0e2df511e34e4p-5, 0x1.c6d745be1d57p-6},
    {0x1.03a2c93524b8ap+0, -0x1.fa0839bb9807dp-54, 0x1.7087148p-3, -0x1.1ac490e8e83a3p-30, 0x1.65c88eae4929bp-4,
     0x1.cd7c7a8f56fb3p-5, 0x1.54f5dfc6127a8p-5, 0x1.10dc50072c36ap-5, 0x1.cc4ff3abf10e4p-6},
    {0x1.03b9d73f5ae5p+0, 0x1.edd3c4175fb0ep-56, 0x1.713a4f8p-3, -0x1.4fb2d54c57734p-30, 0x1.6723ac6d92569p-4,
     0x1.d02912b6c92cbp-5, 0x1.57a36918c0dc3p-5, 0x1.1392eed87615ap-5, 0x1.d1dc78c47b942p-6},
    {0x1.03d0f082afcc8p+0, -0x1.018bbcddb49ebp-54, 0x1.71ee388p-3, -0x1.08107d50492fdp-30, 0x1.6880cda2d3882p-4,
     0x1.d2db0cc063b1dp-5, 0x1.5a57c56c813bfp-5, 0x1.1651ef8678809p-5, 0x1.d77d27e7c692fp-6},
    {0x1.03e8150a0c7b6p+0, 0x1.289aebb3bc06p-54, 0x1.72a2d08p-3, -0x1.6f5feb187a3d9p-33, 0x1.69dff65c99df8p-4,
     0x1.d592766736a53p-5, 0x1.5d1309dbfebe8p-5, 0x1.1919708f60337p-5, 0x1.dd32557dfcc1ep-6},
    {0x1.03ff44e06a3a4p+0, 0x1.57e12a20797e1p-54, 0x1.7358188p-3, 0x1.64fb1856c6108p-30, 0x1.6b412ab3ceb0cp-4,
     0x1.d84f5d90d41d1p-5, 0x1.5fd54bcebf34ap-5, 0x1.1be990f121508p-5, 0x1.e2fc577f84043p-6},
    {0x1.04168010d2aeap+0, -0x1.796b77cc9ff04p-54, 0x1.740e12p-3, -0x1.8a23b20974f51p-34, 0x1.6ca46ecbd79ecp-4,
     0x1.db11d04deb224p-5, 0x1.629ea0fa65815p-5, 0x1.1ec2702bd5ea3p-5, 0x1.e8db857d46eebp-6},
    {0x1.042dc6a65ffbfp+0, -0x1.c7ea28dce95d1p-55, 0x1.74c4bd8p-3, -0x1.7da0c5aee3f6dp-32, 0x1.6e09c6d2b72bap-4,
     0x1.ddd9dcdae5317p-5, 0x1.656f1f63f9fb8p-5, 0x1.21a42e44291fbp-5, 0x1.eed038a92ee3dp-6},
    {0x1.044518ac3ce54p+0, 0x1.ee5016ce2b6fbp-55, 0x1.757c1cp-3, 0x1.d1a4ed251067bp-31, 0x1.6f7137012dc06p-4,
     0x1.e0a791a08653dp-5, 0x1.6846dd6138ec7p-5, 0x1.248eebc5cf158p-5, 0x1.f4dacbdecffe3p-6},
    {0x1.045c762da4eefp+0, -0x1.0b3af57119ab9p-54, 0x1.76342fp-3, 0x1.497d995eb2706p-33, 0x1.70dac39adb2dep-4,
     0x1.e37afd348fda6p-5, 0x1.6b25f199e7496p-5, 0x1.2782c9c60a168p-5, 0x1.fafb9bac480a4p-6},
    {0x1.0473df35e4809p+0, 0x1.a7e0ab6f1df07p-57, 0x1.76ecf7p-3, 0x1.dbf5f153ac053p-30, 0x1.724670ee60a88p-4,
     0x1.e6542e5a65c98p-5, 0x1.6e0c73092dcbdp-5, 0x1.2a7fe9e63d2a4p-5, 0x1.0099832da8ed1p-5},
    {0x1.048b53d05907bp+0, 0x1.634fffed6e2a6p-54, 0x1.77a676p-3, -0x1.7343a10a94684p-30, 0x1.73b4435583413p-4,
     0x1.e9333403b700dp-5, 0x1.70fa78fefa889p-5, 0x1.2d866e568c709p-5, 0x1.03c0b5fd47221p-5},
    {0x1.04a2d408711a8p+0, 0x1.1a883a338e1b8p-56, 0x1.7860acp-3, -0x1.27683fd445e76p-30, 0x1.75243f354edd6p-4,
     0x1.ec181d51282d2p-5, 0x1.73f01b216929ap-5, 0x1.309679d88b939p-5, 0x1.06f3973382151p-5},
    {0x1.04ba5fe9ac9aep+0, 0x1.dee668e564503p-54, 0x1.791b9a8p-3, -0x1.23705d4c10127p-31, 0x1.769668fe39b06p-4,
     0x1.ef02f99301918p-5, 0x1.76ed716e31ee3p-5, 0x1.33b02fc1faa3dp-5, 0x1.0a3258aaec76bp-5},
    {0x1.04d1f77f9cda3p+0, -0x1.50eb7fc465137p-55, 0x1.79d7428p-3, 0x1.0e65383135419p-30, 0x1.780ac52c48385p-4,
     0x1.f1f3d849dfb4fp-5, 0x1.79f2943c1f95p-5, 0x1.36d3b3ff91b4cp-5, 0x1.0d7d2d2f21605p-5},
    {0x1.04e99ad5e4bcdp+0, -0x1.e97a72fe827ep-54, 0x1.7a93a58p-3, 0x1.17200b655dcf3p-31, 0x1.7981584731c02p-4,
     0x1.f4eac92767037p-5, 0x1.7cff9c3c8c568p-5, 0x1.3a012b17db906p-5, 0x1.10d44881db27bp-5},
    {0x1.050149f838deap+0, -0x1.9dc4f71a0973p-55, 0x1.7b50c48p-3, -0x1.356134b54523dp-30, 0x1.7afa26e2856a3p-4,
     0x1.f7e7dc0efa6fbp-5, 0x1.8014a27ce6153p-5, 0x1.3d38ba2e1fdd5p-5, 0x1.1437df6028a0ap-5},
    {0x1.051904f25fb7ap+0, -0x1.6f936d0429397p-54, 0x1.7c0eap-3, 0x1.859c8a50191cfp-31, 0x1.7c75359dcfc46p-4,
     0x1.faeb21167524fp-5, 0x1.8331c06839eaap-5, 0x1.407a87055d131p-5, 0x1.17a82787c192fp-5},
    {0x1.0530cbd031c0cp+0, -0x1.ef271118746eep-54, 0x1.7ccd3ap-3, -0x1.041cc8072b54p-31, 0x1.7df28924c0e8fp-4,
     0x1.fdf4a886e7571p-5, 0x1.86570fc8c73a2p-5, 0x1.43c6b803529b4p-5, 0x1.1b2557bc7b32cp-5},
    {0x1.05489e9d99995p+0, 0x1.d177637ec6a2bp-55, 0x1.7d8c93p-3, 0x1.8a3405d4856a6p-34, 0x1.7f72262f532e1p-4,
     0x1.0082416eab204p-4, 0x1.8984aac99a709p-5, 0x1.471d74339b81dp-5, 0x1.1eafa7cddd6cfp-5},
    {0x1.05607d66942cfp+0, -0x1.719fed3c6b77ep-56, 0x1.7e4cac8p-3, -0x1.ec4cefddc94c9p-33, 0x1.80f41181f266cp-4,
     0x1.020d6065bfafp-4, 0x1.8cbaabf82f9ccp-5, 0x1.4a7ee34ada172p-5, 0x1.2247509cd9e16p-5},
    {0x1.0578683730d95p+0, 0x1.006456719112fp-54, 0x1.7f0d878p-3, -0x1.075beb1ad7e1ep-32, 0x1.82784feda3b6fp-4,
     0x1.039bb99c4f7b5p-4, 0x1.8ff92e461d0a1p-5, 0x1.4deb2da9f4ea3p-5, 0x1.25ec8c21a569p-5},
    {0x1.05905f1b91952p+0, 0x1.47720cb8f4ec3p-61, 0x1.7fcf25p-3, 0x1.61d6b8b9c8e1cp-30, 0x1.83fee6502dfe9p-4,
     0x1.052d55a11d012p-4, 0x1.93404d0ac609bp-5, 0x1.51627c6165856p-5, 0x1.299f9571b50c8p-5},
    {0x1.05a8621feb16bp+0, -0x1.e5b33b1407c5fp-56, 0x1.809187p-3, -0x1.e8d41184f72d3p-30, 0x1.8587d99442dc5p-4,
     0x1.06c23d1e75be4p-4, 0x1.9690240516175p-5, 0x1.54e4f93499575p-5, 0x1.2d60a8c5df582p-5},
    {0x1.05c0715084fb7p+0, -0x1.4f622507f186bp-56, 0x1.8154ad8p-3, -0x1.48cc0ca174532p-31, 0x1.87132eb1a84cdp-4,
     0x1.085a78da9a9c2p-4, 0x1.99e8cf5d4487ap-5, 0x1.5872ce9d65382p-5, 0x1.31300380a2fdap-5},
    {0x1.05d88cb9b9efap+0, 0x1.693facc7e3994p-54, 0x1.82189a8p-3, -0x1.3f744b7fbcfecp-30, 0x1.88a0eaad62e6ap-4,
     0x1.09f611b82a20dp-4, 0x1.9d4a6ba6a0eecp-5, 0x1.5c0c27cf8bfb9p-5, 0x1.350de43493bdbp-5},
    {0x1.05f0b467f7d69p+0, 0x1.34bf77c421c3dp-55, 0x1.82dd4e8p-3, 0x1.eb9acffc6fc67p-30, 0x1.8a311299e0b7fp-4,
     0x1.0b9510b68c714p-4, 0x1.a0b515e1686fdp-5, 0x1.5fb130bc58846p-5, 0x1.38fa8aaaee997p-5},
    {0x1.0608e867bff3p+0, 0x1.cbef5d8580027p-55, 0x1.83a2ccp-3, -0x1.693a2f414c9acp-30, 0x1.8bc3ab9724c6bp-4,
     0x1.0d377ef2612d3p-4, 0x1.a428eb7ca4266p-5, 0x1.636216164bd0dp-5, 0x1.3cf637ea5652p-5},
    {0x1.062128c5a7105p+0, 0x1.c9cb8b55ab0dfp-54, 0x1.846913p-3, -0x1.6f59451bf4ed1p-30, 0x1.8d58bad2f337bp-4,
     0x1.0edd65a5ef2e7p-4, 0x1.a7a60a5810dcap-5, 0x1.671f0554df7a2p-5, 0x1.41012e3db9465p-5},
    {0x1.0639758e55abfp+0, -0x1.d54b1dcd7b5f8p-54, 0x1.853025p-3, -0x1.0d56404a189f9p-32, 0x1.8ef04588fe1e6p-4,
     0x1.1086ce2996342p-4, 0x1.ab2c90c61041ap-5, 0x1.6ae82cb85d24ep-5, 0x1.451bb13b61c4ep-5},
    {0x1.0651cece881efp+0, -0x1.fd0de42bc4704p-57, 0x1.85f8038p-3, 0x1.348c13853dac9p-34, 0x1.908a510312f8ap-4,
     0x1.1233c1f442844p-4, 0x1.aebc9d8da3d52p-5, 0x1.6ebdbb4dcb64p-5, 0x1.494605cc31f05p-5},
    {0x1.066a34930ec8dp+0, -0x1.480f445fedad1p-54, 0x1.86c0af8p-3, 0x1.a23d39c2b3364p-30, 0x1.9226e29948d98p-4,
     0x1.13e44a9be28d4p-4, 0x1.b2564fec71bedp-5, 0x1.729fe0f2f091ap-5, 0x1.4d8072330c5d1p-5},
    {0x1.0682a6e8ce39cp+0, 0x1.ea095f02fb3b4p-54, 0x1.878a2bp-3, -0x1.733f5e021c34fp-30, 0x1.93c5ffb22f45fp-4,
     0x1.159871d5de912p-4, 0x1.b5f9c798d3c8bp-5, 0x1.768ece5a6c269p-5, 0x1.51cb3e146a985p-5},
    {0x1.069b25dcbf5e5p+0, 0x1.b0de558bfeeebp-62, 0x1.885476p-3, 0x1.0bc3407ccee4bp-30, 0x1.9567adc2fdc6cp-4,
     0x1.1750417792651p-4, 0x1.b9a724c3f0b55p-5, 0x1.7a8ab50fe71bep-5, 0x1.5626b27e22cfp-5},
    {0x1.06b3b17befaa9p+0, 0x1.f3793dd2fc01dp-54, 0x1.891f93p-3, -0x1.23b04b4e2ef18p-31, 0x1.970bf24fc4323p-4,
     0x1.190bc376c94f3p-4, 0x1.bd5e881be02cep-5, 0x1.7e93c77c5be55p-5, 0x1.5a9319ef5dd69p-5},
    {0x1.06cc49d38146cp+0, -0x1.b55394f4fc07bp-55, 0x1.89eb828p-3, 0x1.8ff7634d7fe65p-34, 0x1.98b2d2eb9bb1fp-4,
     0x1.1acb01ea3c0e2p-4, 0x1.c12012cdd97bcp-5, 0x1.82aa38ea7698bp-5, 0x1.5f10c060bee1cp-5},
    {0x1.06e4eef0ab3b6p+0, -0x1.5b119c3210f2ep-56, 0x1.8ab846p-3, 0x1.87c5e4d10d4b9p-30, 0x1.9a5c5538d886bp-4,
     0x1.1c8e070a1114ap-4, 0x1.c4ebe6886d608p-5, 0x1.86ce3d8b0dd7ap-5, 0x1.639ff34cbe34bp-5},
    {0x1.06fda0e0b99ebp+0, 0x1.dc1511ff067d8p-55, 0x1.8b85df8p-3, -0x1.b360edcc51493p-30, 0x1.9c087ee93c8eap-4,
     0x1.1e54dd305f049p-4, 0x1.c8c2257dcb27ep-5, 0x1.8b000a79b5188p-5, 0x1.684101b83836dp-5},
    {0x1.07165fb10dc21p+0, 0x1.4bda44c4f759dp-54, 0x1.8c544fp-3, 0x1.10952272c682fp-30, 0x1.9db755be2a90cp-4,
     0x1.201f8ed9b174cp-4, 0x1.cca2f2661156cp-5, 0x1.8f3fd5c168ec4p-5, 0x1.6cf43c3b324ap-5},
    {0x1.072f2b6f1e601p+0, -0x1.2dcbb0541997p-54, 0x1.8d2397p-3, 0x1.27aeba7ab4312p-31, 0x1.9f68df88da518p-4,
     0x1.21ee26a5900d9p-4, 0x1.d08e7081aa23cp-5, 0x1.938dd66155e57p-5, 0x1.71b9f509d6d95p-5},
    {0x1.0748042877cadp+0, 0x1.c06d767f60bdbp-54, 0x1.8df3b88p-3, -0x1.481852c7926d2p-32, 0x1.a11d222a8d73bp-4,
     0x1.23c0af570807ep-4, 0x1.d484c39bb4044p-5, 0x1.97ea4451bac84p-5, 0x1.76927ffdaa1d8p-5},
    {0x1.0760e9eabc1b8p+0, -0x1.dc43b31f52d2fp-55, 0x1.8ec4b48p-3, 0x1.4e366900b43ddp-30, 0x1.a2d42394c5296p-4,
     0x1.259733d5381a8p-4, 0x1.d886100c7691fp-5, 0x1.9c555888e6af9p-5, 0x1.7b7e329ef91e3p-5},
    {0x1.0779dcc3a3615p+0, -0x1.da8d50a0edab2p-56, 0x1.8f968dp-3, 0x1.eeb545450fdd8p-32, 0x1.a48de9c978b8bp-4,
     0x1.2771bf2bdee36p-4, 0x1.dc927abbe40ecp-5, 0x1.a0cf4d0053d89p-5, 0x1.807d642e8485fp-5},
    {0x1.0792dcc0fbd2p+0, -0x1.5bf23ee4f9d54p-56, 0x1.906943p-3, 0x1.56a112722a2a3p-32, 0x1.a64a7adb4cd8p-4,
     0x1.29505c8bebd81p-4, 0x1.e0aa292427d0ep-5, 0x1.a5585cb9dfca4p-5, 0x1.85906daf68e6ep-5},
    {0x1.07abe9f0a9fa3p+0, 0x1.04fc55dff6764p-54, 0x1.913cd8p-3, 0x1.3dd2e866c88b3p-34, 0x1.a809dcedcbe5ap-4,
     0x1.2b33174c12cb9p-4, 0x1.e4cd415441e08p-5, 0x1.a9f0c3c521949p-5, 0x1.8ab7a9f1461e3p-5},
    {0x1.07c50460a8eeap+0, 0x1.61c0ffcba96eap-54, 0x1.92114d8p-3, -0x1.f29b63080da9bp-31, 0x1.a9cc16359efe6p-4,
     0x1.2d19fae962169p-4, 0x1.e8fbe9f2b0135p-5, 0x1.ae98bf44dee5ep-5, 0x1.8ff3759aa78dep-5},
    {0x1.07de2c1f0a7dcp+0, 0x1.ffcb8d88983efp-59, 0x1.92e6a48p-3, 0x1.2f064cabd3fd2p-31, 0x1.ab912cf8c7f82p-4,
     0x1.2f051307db6f7p-4, 0x1.ed364a4024f46p-5, 0x1.b3508d74a0bd4p-5, 0x1.95442f33aef43p-5},
    {0x1.07f76139f761dp+0, 0x1.fa1046481bb82p-54, 0x1.93bcdfp-3, 0x1.23994ac2ceca9p-32, 0x1.ad59278edc42ap-4,
     0x1.30f46b730f805p-4, 0x1.f17c8a1a4cc81p-5, 0x1.b8186dae6882cp-5, 0x1.9aaa373103b3p-5},
    {0x1.0810a3bfaf73ep+0, 0x1.b1b16b968fea2p-55, 0x1.9493fep-3, 0x1.b6f4509fb35a4p-30, 0x1.af240c6140b4ep-4,
     0x1.32e8101ebc492p-4, 0x1.f5ced1fea0fdbp-5, 0x1.bcf0a07086572p-5, 0x1.a025efff086a2p-5},
    {0x1.0829f3be89dedp+0, -0x1.f8730d98f2738p-54, 0x1.956c038p-3, 0x1.2f1e68e39990bp-31, 0x1.b0f1e1eb66495p-4,
     0x1.34e00d276e5cep-4, 0x1.fa2d4b0d4a63cp-5, 0x1.c1d9676391702p-5, 0x1.a5b7be0d58d31p-5},
    {0x1.08435144f5533p+0, 0x1.6ff2a0768ae8cp-54, 0x1.9644f08p-3, 0x1.7556aa9ddf521p-31, 0x1.b2c2aebb07ceap-4,
     0x1.36dc6ed325087p-4, 0x1.fe981f0c12747p-5, 0x1.c6d30560835cdp-5, 0x1.ab6007da91de5p-5},
    {0x1.085cbc61783c1p+0, 0x1.0a6e9efa20176p-54, 0x1.971ec7p-3, -0x1.f5670e788c897p-30, 0x1.b49679706890dp-4,
     0x1.38dd4191f972p-4, 0x1.0187bc34b2094p-4, 0x1.cbddbe76f715p-5, 0x1.b11f3600661f8p-5},
    {0x1.08763522b0f38p+0, 0x1.6f3891f615519p-54, 0x1.97f9878p-3, 0x1.189d9f00210ecp-31, 0x1.b66d48be93ff1p-4,
     0x1.3ae291fec8c18p-4, 0x1.03c9c11fae09p-4, 0x1.d0f9d7f38cb9fp-5, 0x1.b6f5b34000a72p-5},
    {0x1.088fbb9755f88p+0, -0x1.0003b3e3975ffp-59, 0x1.98d5348p-3, 0x1.7ed77cddc10eap-32, 0x1.b847236b9e537p-4,
     0x1.3cec6cdfe161cp-4, 0x1.0612342b74f48p-4, 0x1.d627986672f92p-5, 0x1.bce3ec8eb877ep-5},
    {0x1.08a94fce3625p+0, -0x1.0cade58ac744ep-54, 0x1.99b1cfp-3, 0x1.bff5e074e23adp-30, 0x1.ba241050e640ap-4,
     0x1.3efadf27b36a1p-4, 0x1.08612b958073cp-4, 0x1.db6747aa17044p-5, 0x1.c2ea512316d6ap-5},
    {0x1.08c2f1d638e4cp+0, 0x1.b47c159534a3dp-56, 0x1.9a8f59p-3, 0x1.03c311c2b98ddp-30, 0x1.bc04165b57aacp-4,
     0x1.410df5f58441fp-4, 0x1.0ab6bdf5ed2c8p-4, 0x1.e0b92ee9fc1bcp-5, 0x1.c909528232c72p-5},
    {0x1.08dca1be5e6cdp+0, 0x1.1cd0d6fed4aefp-58, 0x1.9b6dd4p-3, -0x1.62531395cfd17p-30, 0x1.bde73c8baf703p-4,
     0x1.4325be96258f2p-4, 0x1.0d13024124799p-4, 0x1.e61d98a9bbae7p-5, 0x1.cf41648d6416bp-5},
    {0x1.08f65f95bff36p+0, 0x1.66e05be180511p-55, 0x1.9c4d41p-3, -0x1.c7241c8b23b5p-31, 0x1.bfcd89f6c0473p-4,
     0x1.45424684af802p-4, 0x1.0f760fc98efc7p-4, 0x1.eb94d0cc2f188p-5, 0x1.d592fd90506b5p-5},
    {0x1.09102b6b8fe89p+0, 0x1.fadfa41de9793p-54, 0x1.9d2da2p-3, -0x1.a986e40f06782p-31, 0x1.c1b705c5b8b57p-4,
     0x1.47639b6b3e84fp-4, 0x1.11dffe41503d1p-4, 0x1.f11f249ac4142p-5, 0x1.dbfe964f54dfcp-5},
    {0x1.092a054f1a2fcp+0, -0x1.2f657224e983p-54, 0x1.9e0ef88p-3, -0x1.b78baa55f4bb5p-32, 0x1.c3a3b7366a272p-4,
     0x1.4989cb23b4883p-4, 0x1.1450e5bc0b8f6p-4, 0x1.f6bce2ccfcf4ep-5, 0x1.e284aa164ec93p-5},
    {0x1.0943ed4fc4593p+0, 0x1.0baa10b70c141p-54, 0x1.9ef146p-3, 0x1.3634e005a9e26p-30, 0x1.c593a59b912a3p-4,
     0x1.4bb4e3b87dbb8p-4, 0x1.16c8deb0b274p-4, 0x1.fc6e5b901dcf6p-5, 0x1.e925b6c7c6576p-5},
    {0x1.095de37d0ddd2p+0, -0x1.09075494d0b0dp-54, 0x1.9fd48c8p-3, 0x1.1a1e885b80afep-30, 0x1.c786d85d1ed39p-4,
     0x1.4de4f365590a2p-4, 0x1.194801fb5cafp-4, 0x1.0119f04783dbcp-4, 0x1.efe23cec7dd64p-5},
    {0x1.0977e7e690568p+0, -0x1.802b9a11af338p-55, 0x1.a0b8cd8p-3, 0x1.78fd49e65427ep-32, 0x1.c97d56f88353fp-4,
     0x1.501a089824461p-4, 0x1.1bce68df2a4d6p-4, 0x1.0406e27d21a33p-4, 0x1.f6babfc3686c6p-5},
    {0x1.0991fa9bffbf4p+0, -0x1.ca1140a1abbf4p-58, 0x1.a19e0a8p-3, 0x1.0476fe1172dbcp-32, 0x1.cb772900f9c1dp-4,
     0x1.525431f1ac231p-4, 0x1.1e5c2d082fd6ap-4, 0x1.06fe2ec81dd1fp-4, 0x1.fdafc5520b4a3p-5},
    {0x1.09ac1bad2aaccp+0, 0x1.616cd9568c80fp-55, 0x1.a284458p-3, -0x1.e046ad12a6308p-30, 0x1.cd74561fd51dfp-4,
     0x1.54937e4680143p-4, 0x1.20f1688d6ce65p-4, 0x1.0a000052d5ab5p-4, 0x1.0260eb3aa629fp-4},
    {0x1.09c64b29fa8d2p+0, 0x1.fcdcb990472bbp-54, 0x1.a36b7f8p-3, -0x1.1438e388901ecp-31, 0x1.cf74e614ce99p-4,
     0x1.56d7fc9fca21bp-4, 0x1.238e35f2cd6e2p-4, 0x1.0d0c83171e149p-4, 0x1.05f8bf7958b43p-4},
    {0x1.09e0892273e55p+0, 0x1.0f6cda25f152cp-57, 0x1.a453ba8p-3, 0x1.de9a28766ec05p-30, 0x1.d178e0b6551fdp-4,
     0x1.5921bc3c2accp-4, 0x1.2632b02b35ep-4, 0x1.1023e3e2adbc3p-4, 0x1.099fa6c509c1p-4},
    {0x1.09fad5a6b68f9p+0, 0x1.aa1f06e92964ep-56, 0x1.a53cf9p-3, -0x1.d73af3517269ap-31, 0x1.d3804df1de349p-4,
     0x1.5b70cc909912p-4, 0x1.28def29a9a832p-4, 0x1.1346505ba2276p-4, 0x1.0d55ea03e4825p-4},
    {0x1.0a1530c6fdfb2p+0, 0x1.5064d30c1e8ccp-59, 0x1.a6273b8p-3, 0x1.e34cf10de578cp-31, 0x1.d58b35cc381b3p-4,
     0x1.5dc53d4946b1bp-4, 0x1.2b93191822383p-4, 0x1.1673f705205a5p-4, 0x1.111bd3aba556p-4},
    {0x1.0a2f9a93a16c3p+0, 0x1.c9648b487d227p-54, 0x1.a712848p-3, 0x1.7112453bcb88ap-30, 0x1.d799a061dd5f7p-4,
     0x1.601f1e4a88b9dp-4, 0x1.2e4f3ff054f27p-4, 0x1.19ad074411d5cp-4, 0x1.14f1afcb2b518p-4},
    {0x1.0a4a131d143dp+0, -0x1.f4c9ab31f7d76p-55, 0x1.a7fed6p-3, -0x1.520bfd515a6bfp-30, 0x1.d9ab95e749bacp-4,
     0x1.627e7fb1c4847p-4, 0x1.311383e7562dp-4, 0x1.1cf1b163feaacp-4, 0x1.18d7cc144ab7cp-4},
    {0x1.0a649a73e61f2p+0, 0x1.74ac0d817e9c7p-55, 0x1.a8ec31p-3, -0x1.1b63b80c558ep-30, 0x1.dbc11ea95061dp-4,
     0x1.64e371d66132cp-4, 0x1.33e0023b2ba75p-4, 0x1.2042269c0568fp-4, 0x1.1cce77e5e23b7p-4},
    {0x1.0a7f30a8c35e5p+0, 0x1.348bf37bd6384p-54, 0x1.a9da978p-3, 0x1.cb00e780a8211p-32, 0x1.ddda430d73be9p-4,
     0x1.674e054abdc2bp-4, 0x1.36b4d8a610b2ep-4, 0x1.239e9913f1b38p-4, 0x1.20d6045635003p-4},
    {0x1.0a99d5cc75236p+0, -0x1.b2a6699411e97p-55, 0x1.aaca0b8p-3, 0x1.d7dcf9c1f21c8p-30, 0x1.dff70b923e9fdp-4,
     0x1.69be4add2bd82p-4, 0x1.39922560d661p-4, 0x1.27073be9724d9p-4, 0x1.24eec43d8b5cfp-4},
    {0x1.0ab489efe1b82p+0, -0x1.32a465d23f253p-54, 0x1.abba8fp-3, 0x1.b59c7bc8f0354p-30, 0x1.e21780cf9ee47p-4,
     0x1.6c345398ef537p-4, 0x1.3c78072550dfap-4, 0x1.2a7c43356f75dp-4, 0x1.29190c411c718p-4},
    {0x1.0acf4d240ccc4p+0, 0x1.da890f3b40bd3p-54, 0x1.acac24p-3, -0x1.2fc434df4d048p-30, 0x1.e43bab7741a9p-4,
     0x1.6eb030c742d08p-4, 0x1.3f669d30d2577p-4, 0x1.2dfde411826eap-4, 0x1.2d5532de42b3ap-4},
    {0x1.0aea1f7a17bbp+0, -0x1.20b458776fc3cp-54, 0x1.ad9ecb8p-3, 0x1.de583a9a34eep-35, 0x1.e6639454f101p-4,
     0x1.7131f3f06128dp-4, 0x1.425e0746b39f5p-4, 0x1.318c549d8f171p-4, 0x1.31a39075fda76p-4},
    {0x1.0b05010341d11p+0, 0x1.dfd015633ffafp-55, 0x1.ae9288p-3, 0x1.f174eae555c0ep-32, 0x1.e88f444ef340ep-4,
     0x1.73b9aedc94159p-4, 0x1.455e65b2eb1b3p-4, 0x1.3527cc05807fdp-4, 0x1.36047f58c30adp-4},
    {0x1.0b1ff1d0e8946p+0, 0x1.02810cca4505fp-56, 0x1.af875b8p-3, -0x1.723478a2033fep-31, 0x1.eabec4666be33p-4,
     0x1.76477395480d6p-4, 0x1.4867d94cb21efp-4, 0x1.38d08287296d3p-4, 0x1.3a785bd2a1cdcp-4},
    {0x1.0b3af1f4880bbp+0, 0x1.f450fb78d32bap-56, 0x1.b07d478p-3, -0x1.f6714a2acc1d7p-33, 0x1.ecf21db7be0e7p-4,
     0x1.78db5466257c2p-4, 0x1.4b7a83793930dp-4, 0x1.3c86b17849c08p-4, 0x1.3eff8437b943ep-4},
    {0x1.0b56017fbb07bp+0, 0x1.9f41a395b6638p-54, 0x1.b1744ep-3, 0x1.628fa087200ecp-30, 0x1.ef29597af0c5ap-4,
     0x1.7b7563de2f724p-4, 0x1.4e96862e6b883p-4, 0x1.404a934cb9c81p-4, 0x1.439a58f107116p-4},
    {0x1.0b7120843b6ccp+0, 0x1.d09bdc995d7ffp-59, 0x1.b26c718p-3, -0x1.c4d527b22cd36p-33, 0x1.f164810414cadp-4,
     0x1.7e15b4d0e7eaap-4, 0x1.51bc03f5c2295p-4, 0x1.441c639cbc7e2p-4, 0x1.48493c898e685p-4},
    {0x1.0b8c4f13e27d6p+0, 0x1.a4c38dd329d35p-55, 0x1.b365b38p-3, -0x1.4e5dbcdce002p-30, 0x1.f3a39dc3ac3bdp-4,
     0x1.80bc5a5779c68p-4, 0x1.54eb1fef27004p-4, 0x1.47fc5f2b79c74p-4, 0x1.4d0c93bbdb42dp-4},
    {0x1.0ba78d40a926p+0, -0x1.57b07a441e242p-54, 0x1.b46016p-3, -0x1.f6cecfc779a9bp-30, 0x1.f5e6b94713f33p-4,
     0x1.836967d1e89ffp-4, 0x1.5823fdd3e860ep-4, 0x1.4beac3eda1c78p-4, 0x1.51e4c57fe45aap-4},
    {0x1.0bc2db1ca8491p+0, 0x1.9e947cb6cc39ep-55, 0x1.b55b9a8p-3, 0x1.dc6cd4e42f449p-30, 0x1.f82ddd38eeb49p-4,
     0x1.861cf0e846946p-4, 0x1.5b66c1f9bd534p-4, 0x1.4fe7d1103a6f2p-4, 0x1.56d23b194eb81p-4},
    {0x1.0bde38ba190ccp+0, 0x1.7e15159daad9cp-56, 0x1.b658448p-3, -0x1.9f6a4ffff585fp-30, 0x1.fa791361922ebp-4,
     0x1.88d7098bf0289p-4, 0x1.5eb39155db183p-4, 0x1.53f3c6ff98687p-4, 0x1.5bd5602615c7ep-4},
    {0x1.0bf9a62b5528ep+0, 0x1.08434d5405feep-54, 0x1.b756148p-3, -0x1.b6c951c3e7c5ep-35, 0x1.fcc865a775dbdp-4,
     0x1.8b97c5f8ce68ep-4, 0x1.620a91801c53cp-4, 0x1.580ee76e8497ep-4, 0x1.60eea2ad9b015p-4},
    {0x1.0c152382d7366p+0, -0x1.ee6913347c2a6p-54, 0x1.b8550d8p-3, -0x1.d404937442bb1p-31, 0x1.ff1bde0fa3ca3p-4,
     0x1.8e5f3ab69f6abp-4, 0x1.656be8b63a4dfp-4, 0x1.5c39755d8f6abp-4, 0x1.661e733020405p-4},
};

} // namespace acosfast

namespace {

using acosfast::acosCentral;
using acosfast::acosGrid;
using acosfast::AcosGridPoint;
using acosfast::acosReduced;
using acosfast::gridIndex;
using acosfast::reducedBase;
using acosfast::reducedSign;
using acosfast::seriesGrid;
using acosfast::SeriesGridPoint;
using acosfast::sigma;

// The double nearest to pi, which acosOf returns directly for x = -1. The slow path doesn't use
// it; it builds its own, longer pi from piLimbs.
constexpr double piHi = 0x1.921fb54442d18p+1;

/// pi in fixed point: the integer part, then 27 fraction limbs of 32 bits
/// (truncated), most significant first.
constexpr std::uint32_t piLimbs[28] = {0x00000003, 0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344, 0xa4093822,
                                       0x299f31d0, 0x082efa98, 0xec4e6c89, 0x452821e6, 0x38d01377, 0xbe5466cf,
                                       0x34e90c6c, 0xc0ac29b7, 0xc97c50dd, 0x3f84d5b5, 0xb5470917, 0x9216d5d9,
                                       0x8979fb1b, 0xd1310ba6, 0x98dfb5ac, 0x2ffd72db, 0xd01adfb7, 0xb8e1afed,
                                       0x6a267e96, 0xba7c9045, 0xf12c7f99, 0x24a19947};

// ---------------------------------------------------------------------------
// Slow path: unsigned fixed point on 32-bit limbs, least significant first;
// limb n is the integer part, limbs 0 .. n-1 the fraction, so a number is
// the integer it spells times 2^(-32 n). Every operation truncates.

constexpr int maxFraction = 20;

// A plain value type with room for the finest precision, 20 fraction limbs and one integer limb.
// It doesn't record its own n: every helper takes n as an argument, and operands of one operation
// must have been built with the same n, or their limbs would have different weights. Limbs above n
// are left unset, and the helpers neither read nor write them.
struct Fixed {
    // Limb j weighs 2^(32 (j - n)). With n = 5, the value 1/2 is w[4] = 0x80000000 with the other
    // limbs zero, and the value 1 is w[5] = 1.
    std::uint32_t w[maxFraction + 1];
};

// The starting point for sums and for numbers that are filled in limb by limb, such as the results
// of fromScaled and shiftRight, which skip the limbs they have nothing for.
Fixed zero(int n) noexcept
{
    // The array isn't initialised as a whole; the loop below sets just the limbs that this
    // precision uses.
    Fixed f;
    // The bound is inclusive because limb n, the integer part, belongs to the number too. The same
    // holds for the loops of the other helpers.
    for (int j = 0; j <= n; ++j) f.w[j] = 0;
    return f;
}

/// floor(m 2^s) in units of the last limb (s may be negative).
Fixed fromScaled(std::uint64_t m, int s, int n) noexcept
{
    // The limbs that m doesn't reach are skipped in the loop, so they have to be zero beforehand.
    Fixed f = zero(n);
    // Each limb is cut out of m on its own, with no carry between limbs: a limb is just the 32-bit
    // window of m 2^s that starts at bit 32 j.
    for (int j = 0; j <= n; ++j) {
        // For example, 1/2 at n = 5 arrives as m = 2^52 and s = 107. For j = 4 the shift is 128 -
        // 107 = 21, and 2^52 >> 21 = 2^31 sets the top bit of the first fraction limb; for j = 3
        // the shift is -11 and the low 32 bits of 2^63 are zero.
        const int shift = 32 * j - s; // bit of m that lands at the bottom of limb j
        // A limb 64 bits or more above the start of m is zero, and shifting a 64-bit value that
        // far would be undefined behaviour. A shift of -32 or less means the limb lies wholly
        // below m, where m 2^s has no bits.
        if (shift >= 64 || shift <= -32) continue;
        // The cast keeps the 32 bits of this limb; bits pushed out at the top by the left shift
        // are picked up by the limbs above. Bits of m that lie below limb 0 are in no window,
        // which is what makes the result a floor.
        f.w[j] = static_cast<std::uint32_t>(shift >= 0 ? m >> shift : m << -shift);
    }
    // With s = 0 the number is simply m units of the last limb, which is how slowAcos builds its
    // error bound: m = 640 gives w[0] = 640 and zeros elsewhere.
    return f;
}

/// A double in [0, 2^32), truncated to the fixed point.
Fixed fromDouble(double v, int n) noexcept
{
    // A shortcut rather than a special case: frexp of zero gives a zero significand, so the code
    // below would produce zero as well. Both signs of zero compare equal here.
    if (v == 0.0) return zero(n);
    // Receives the binary exponent from frexp.
    int e = 0;
    // frexp also normalises subnormal numbers, so the significand below has its leading bit set
    // for each nonzero v.
    const double m = std::frexp(v, &e); // v = m 2^e, 1/2 <= m < 1
    // Scaling by 2^53 turns the significand into an integer in [2^52, 2^53). The scaling is exact
    // and the cast has no fraction to drop.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(m, 53));
    // Since v = bits 2^(e - 53) and one unit of the last limb is 2^(-32 n), the scale in units is
    // e - 53 + 32 n. A number keeps all its bits if its lowest one is at least 2^(-32 n); smaller
    // bits are cut off. For instance 2^-200 becomes 0 at n = 5, an error below one unit.
    return fromScaled(bits, e - 53 + 32 * n, n);
}

// Lets asinSeries stop as soon as a term has been truncated away entirely, since every later term
// would then be zero too.
bool isZero(const Fixed& a, int n) noexcept
{
    // Checks the integer limb as well as the fraction; the unset limbs above n must not be looked
    // at.
    for (int j = 0; j <= n; ++j)
        if (a.w[j] != 0) return false;
    // Reached when limbs 0 to n have all been found zero.
    return true;
}

// Schoolbook addition from the least significant limb up. It is exact: adding introduces no error
// beyond that of the operands, as long as the sum stays below 2^32. That holds here, where the
// sums stay below 4.
Fixed add(const Fixed& a, const Fixed& b, int n) noexcept
{
    // Needs no clearing, since the loop writes every limb from 0 to n.
    Fixed r;
    // Holds the carry into the current limb, 0 for the lowest one.
    std::uint64_t carry = 0;
    // Must run upwards, because the carry of one limb goes into the next.
    for (int j = 0; j <= n; ++j) {
        // Widening the first operand makes the whole sum 64 bits wide. Its largest value, 2 (2^32
        // - 1) + 1 = 2^33 - 1, is far from overflowing.
        const std::uint64_t t = std::uint64_t{a.w[j]} + b.w[j] + carry;
        r.w[j] = static_cast<std::uint32_t>(t);
        // The carry is 0 or 1. What would leave limb n is dropped, hence the limit of 2^32 on the
        // sum.
        carry = t >> 32;
    }
    // The result may share a name with an operand at the call, as in sum = add(sum, term, n),
    // because the operands are only read and the sum is built in a separate object.
    return r;
}

/// a - b for a >= b.
Fixed sub(const Fixed& a, const Fixed& b, int n) noexcept
{
    // With a < b the difference would wrap around to a huge positive number, since there is no
    // sign. Callers therefore know the order beforehand (pi/2 is above asin(t)) or ask less first,
    // as the Newton iteration does.
    Fixed r;
    // The borrow plays the part of add's carry and is likewise 0 or 1.
    std::uint64_t borrow = 0;
    // From the lowest limb up, so that each borrow is known before the limb it is taken from.
    for (int j = 0; j <= n; ++j) {
        // Unsigned arithmetic wraps modulo 2^64, and the low 32 bits are the right digit either
        // way. For 0 - 1 with no borrow, t is 2^64 - 1: the limb becomes 0xffffffff and the next
        // one pays the borrow.
        const std::uint64_t t = std::uint64_t{a.w[j]} - b.w[j] - borrow;
        r.w[j] = static_cast<std::uint32_t>(t);
        // The upper half of t is all zeros without a wrap and all ones with one, so its lowest bit
        // is the borrow.
        borrow = (t >> 32) & 1;
    }
    // Exact like add: for a >= b the final borrow is 0 and no information is lost.
    return r;
}

// Strict comparison of two numbers of the same n. sqrtQuarterToOne uses it to decide on which side
// of 1 a product lies before it subtracts.
bool less(const Fixed& a, const Fixed& b, int n) noexcept
{
    // Starts at the integer limb: the most significant limb that differs settles the order,
    // whatever the limbs below it hold.
    for (int j = n; j >= 0; --j)
        if (a.w[j] != b.w[j]) return a.w[j] < b.w[j];
    // Equal numbers are not less, so callers take the other branch, where sub(e, one) is then
    // exactly zero.
    return false;
}

/// a b, for a product below 2^32.
Fixed mul(const Fixed& a, const Fixed& b, int n) noexcept
{
    // Room for the full product of two numbers of 21 limbs, 42 limbs in all. It has to start at
    // zero because each row of the multiplication adds to what earlier rows left there.
    std::uint32_t t[2 * maxFraction + 2] = {};
    // One row for each limb of a, shifted up by i limbs.
    for (int i = 0; i <= n; ++i) {
        // Each row starts without a carry; the last one of the previous row has already been
        // stored in its own limb.
        std::uint64_t carry = 0;
        for (int j = 0; j <= n; ++j) {
            // This can't overflow 64 bits: the largest case is (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64
            // - 1 exactly.
            const std::uint64_t v = std::uint64_t{a.w[i]} * b.w[j] + t[i + j] + carry;
            // The low half replaces the old digit, whose value has already been added into v.
            t[i + j] = static_cast<std::uint32_t>(v);
            // Unlike in add, the carry here can be any 32-bit value.
            carry = v >> 32;
        }
        // An assignment is enough, because no earlier row has reached this limb: row i - 1 ends at
        // limb i + n.
        t[i + n + 1] = static_cast<std::uint32_t>(carry);
    }
    // The product goes to a separate object, so that a and b may be the same number, as in mul(t,
    // t, n).
    Fixed r;
    // The raw product has 2n fraction limbs, so its integer part sits in t[2n]. Taking limbs n to
    // 2n restores n fraction limbs, and dropping the lower n costs less than one unit. Limb 2n + 1
    // is left out: it is zero for the products below 2^32 that the function is meant for.
    for (int j = 0; j <= n; ++j) r.w[j] = t[j + n];
    return r;
}

// Multiplies by an ordinary integer. Nothing is cut off at the bottom, so the product is exact
// while it stays below 2^32. In asinSeries m is the square of an odd number.
Fixed mulSmall(const Fixed& a, std::uint32_t m, int n) noexcept
{
    // Filled completely by the loop, like the result of add.
    Fixed r;
    // Carries the upper half of each limb's product into the next limb.
    std::uint64_t carry = 0;
    for (int j = 0; j <= n; ++j) {
        // At most (2^32 - 1)^2 + (2^32 - 1), which fits in 64 bits.
        const std::uint64_t v = std::uint64_t{a.w[j]} * m + carry;
        r.w[j] = static_cast<std::uint32_t>(v);
        // The carry out of limb n is discarded, so the caller has to keep the product below 2^32.
        carry = v >> 32;
    }
    return r;
}

// Long division by a nonzero integer below 2^32, one limb at a time. It is cheap next to a full
// multiplication, which is why asinSeries carries its terms forward with small factors instead of
// dividing long numbers.
Fixed divSmall(const Fixed& a, std::uint32_t d, int n) noexcept
{
    Fixed r;
    // The remainder handed down from the limb above; it stays below d.
    std::uint64_t rem = 0;
    // Runs downwards, against the direction of the other operations, because a division hands its
    // remainder from high digits to low ones.
    for (int j = n; j >= 0; --j) {
        // The remainder counts 2^32 times as much in the next lower limb, so it goes into the
        // upper half. For 1/6 the integer limb gives quotient 0 and remainder 1; the next limb is
        // then 2^32 / 6 = 0x2aaaaaaa with remainder 4.
        const std::uint64_t v = (rem << 32) | a.w[j];
        // Because rem < d, the quotient is below 2^32 and the cast loses nothing.
        r.w[j] = static_cast<std::uint32_t>(v / d);
        rem = v % d;
    }
    // The remainder left after limb 0 is dropped, so the quotient is rounded down by less than one
    // unit.
    return r;
}

/// a / 2^k, for 0 <= k < 32 n.
Fixed shiftRight(const Fixed& a, int k, int n) noexcept
{
    // The top limbs that the shift empties aren't written by the loop, so they must start at zero.
    Fixed r = zero(n);
    // The shift is split into whole limbs, done by the index, and a rest of 0 to 31 bits, done on
    // 64-bit windows.
    const int limbs = k / 32;
    // Staying below 32 keeps the shift of the window valid and its lower half filled with the
    // right bits.
    const int bits = k % 32;
    // Stops at the limb that receives the old integer part; anything that falls below limb 0 is
    // truncated.
    for (int j = 0; j + limbs <= n; ++j) {
        // The lower half of the window is the limb that lands here.
        std::uint64_t v = a.w[j + limbs];
        // The upper half supplies the bits that move down from the next limb; above the integer
        // limb there is nothing to fetch. Halving pi shows it: the window 0x00000003 243f6a88
        // shifted by 1 gives the limb 0x921fb544, whose top bit came from the odd 3.
        if (j + limbs + 1 <= n) v |= std::uint64_t{a.w[j + limbs + 1]} << 32;
        // The cast removes the bits of the upper limb that don't belong here. With bits = 0 it
        // simply returns the lower limb.
        r.w[j] = static_cast<std::uint32_t>(v >> bits);
    }
    // Bits shifted out at the bottom are lost, an error below one unit.
    return r;
}

// Gives pi truncated to n fraction limbs, so it is less than one unit too small. The table holds
// 27 fraction limbs, more than the 20 that the slow path asks for at most.
Fixed pi(int n) noexcept
{
    Fixed f;
    // The table is written with the most significant limb first and Fixed stores it last, hence
    // the reversed index: w[n] = 3 and, for n = 5, w[0] = piLimbs[5].
    for (int j = 0; j <= n; ++j) f.w[j] = piLimbs[n - j];
    return f;
}

/// The coefficients binom(2k, k) / (4^k (2k + 1)), k = 0 ... 80, of the series
/// below with 5 fraction limbs (truncated), most significant limb first.
constexpr int firstFraction = 5;
// Row k is the coefficient of z^k: row 0 is 1, row 1 is 1/6 (0x2aaaaaaa...) and row 2 is 3/40
// (0x13333333...). The rows fit a precision of 5 fraction limbs and no other, so asinSeries must
// compute its terms itself for finer ones. Changing firstFraction would mean regenerating the
// whole table.
constexpr std::uint32_t seriesCoefficients[81][firstFraction + 1] = {
    {0x00000001, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {0x00000000, 0x2aaaaaaa, 0xaaaaaaaa, 0xaaaaaaaa, 0xaaaaaaaa, 0xaaaaaaaa},
    {0x00000000, 0x13333333, 0x33333333, 0x33333333, 0x33333333, 0x33333333},
    {0x00000000, 0x0b6db6db, 0x6db6db6d, 0xb6db6db6, 0xdb6db6db, 0x6db6db6d},
    {0x00000000, 0x07c71c71, 0xc71c71c7, 0x1c71c71c, 0x71c71c71, 0xc71c71c7},
    {0x00000000, 0x05ba2e8b, 0xa2e8ba2e, 0x8ba2e8ba, 0x2e8ba2e8, 0xba2e8ba2},
    {0x00000000, 0x04713b13, 0xb13b13b1, 0x3b13b13b, 0x13b13b13, 0xb13b13b1},
    {0x00000000, 0x03933333, 0x33333333, 0x33333333, 0x33333333, 0x33333333},
    {0x00000000, 0x02f50f0f, 0x0f0f0f0f, 0x0f0f0f0f, 0x0f0f0f0f, 0x0f0f0f0f},
    {0x00000000, 0x027fbca1, 0xaf286bca, 0x1af286bc, 0xa1af286b, 0xca1af286},
    {0x00000000, 0x0225de79, 0xe79e79e7, 0x9e79e79e, 0x79e79e79, 0xe79e79e7},
    {0x00000000, 0x01df3bd3, 0x7a6f4de9, 0xbd37a6f4, 0xde9bd37a, 0x6f4de9bd},
    {0x00000000, 0x01a6863d, 0x70a3d70a, 0x3d70a3d7, 0x0a3d70a3, 0xd70a3d70},
    {0x00000000, 0x01782dda, 0x12f684bd, 0xa12f684b, 0xda12f684, 0xbda12f68},
    {0x00000000, 0x0151ba30, 0x8d3dcb08, 0xd3dcb08d, 0x3dcb08d3, 0xdcb08d3d},
    {0x00000000, 0x0131683b, 0xdef7bdef, 0x7bdef7bd, 0xef7bdef7, 0xbdef7bde},
    {0x00000000, 0x0115ee9d, 0x45d1745d, 0x1745d174, 0x5d1745d1, 0x745d1745},
    {0x00000000, 0x00fe57c7, 0xdb6db6db, 0x6db6db6d, 0xb6db6db6, 0xdb6db6db},
    {0x00000000, 0x00e9e954, 0x706eb3e4, 0x5306eb3e, 0x45306eb3, 0xe45306eb},
    {0x00000000, 0x00d8137a, 0xbd89d89d, 0x89d89d89, 0xd89d89d8, 0x9d89d89d},
    {0x00000000, 0x00c865bb, 0xfb063e70, 0x63e7063e, 0x7063e706, 0x3e7063e7},
    {0x00000000, 0x00ba86f3, 0x26be82fa, 0x0be82fa0, 0xbe82fa0b, 0xe82fa0be},
    {0x00000000, 0x00ae2fab, 0x77d55555, 0x55555555, 0x55555555, 0x55555555},
    {0x00000000, 0x00a32604, 0xa87bea36, 0x77d46cef, 0xa8d9df51, 0xb3bea367},
    {0x00000000, 0x00993aac, 0x362f9782, 0x9cbc14e5, 0xe0a72f05, 0x397829cb},
    {0x00000000, 0x0090469a, 0xb8572d2d, 0x2d2d2d2d, 0x2d2d2d2d, 0x2d2d2d2d},
    {0x00000000, 0x0088295e, 0x2fd4b04d, 0x4873ecad, 0xe304d487, 0x3ecade30},
    {0x00000000, 0x0080c7cb, 0x1e114df6, 0xb0df6b0d, 0xf6b0df6b, 0x0df6b0df},
    {0x00000000, 0x007a0af9, 0x836449f7, 0x047dc11f, 0x7047dc11, 0xf7047dc1},
    {0x00000000, 0x0073df7a, 0x96dba0be, 0xea4e1a08, 0xad8f2fba, 0x9386822b},
    {0x00000000, 0x006e34b9, 0x599f39b0, 0x4325c53e, 0xf368eb04, 0x325c53ef},
    {0x00000000, 0x0068fc7b, 0xe084dfb8, 0xe38e38e3, 0x8e38e38e, 0x38e38e38},
    {0x00000000, 0x00642a7d, 0xd1f6e573, 0x4ad4ad4a, 0xd4ad4ad4, 0xad4ad4ad},
    {0x00000000, 0x005fb41e, 0x7b5300db, 0xbf0b7672, 0xa07a44c6, 0xafc2dd9c},
    {0x00000000, 0x005b901e, 0x411080e0, 0x34de9bd3, 0x7a6f4de9, 0xbd37a6f4},
    {0x00000000, 0x0057b668, 0x2f6406d6, 0xfbf193d4, 0xbb7e327a, 0x976fc64f},
    {0x00000000, 0x00541fe5, 0x3091c2f4, 0xab0381c0, 0xe070381c, 0x0e070381},
    {0x00000000, 0x0050c656, 0xfd53975a, 0x461b4e81, 0xb4e81b4e, 0x81b4e81b},
    {0x00000000, 0x004da439, 0x47c114d9, 0x9d9745d1, 0x745d1745, 0xd1745d17},
    {0x00000000, 0x004ab4a7, 0xf3527551, 0x82fbf309, 0xb8b577e6, 0x13716aef},
    {0x00000000, 0x0047f349, 0x6b9289b8, 0xe53987e6, 0xb74f0329, 0x161f9add},
    {0x00000000, 0x00455c3c, 0x5bb38429, 0xa9e4bf3a, 0x9a3784a0, 0x62b2e43d},
    {0x00000000, 0x0042ec08, 0x2f07aa81, 0x8c4b0787, 0x87878787, 0x87878787},
    {0x00000000, 0x00409f8f, 0xdff362fd, 0x67f632c2, 0x34f72c23, 0x4f72c234},
    {0x00000000, 0x003e7406, 0xb238522a, 0x91595f02, 0xe05c0b81, 0x702e05c0},
    {0x00000000, 0x003c66e6, 0x87eb83ea, 0xf789eac4, 0xec4ec4ec, 0x4ec4ec4e},
    {0x00000000, 0x003a75e7, 0x8f19c5c8, 0x18eec64a, 0x5294a529, 0x4a5294a5},
    {0x00000000, 0x00389ef9, 0x11e116bc, 0x5351549a, 0xf286bca1, 0xaf286bca},
    {0x00000000, 0x0036e03b, 0x3c3e071b, 0x6a26e0fb, 0x02a3a0fd, 0x5c5f02a3},
    {0x00000000, 0x003537f9, 0xb2744dfa, 0x286fd9a8, 0x8ba2e8ba, 0x2e8ba2e8},
    {0x00000000, 0x0033a4a6, 0xd932c333, 0xf80b693d, 0xb0288df0, 0xcac5b3f5},
    {0x00000000, 0x003224d7, 0xb5a70185, 0x2335d1d0, 0x9bf60ee9, 0xa18dab7e},
    {0x00000000, 0x0030b740, 0x4fde91ad, 0x11420c48, 0xe8ea0ea0, 0xea0ea0ea},
    {0x00000000, 0x002f5ab0, 0x85408372, 0x944067b7, 0x0cbf66e0, 0xe5aea77a},
    {0x00000000, 0x002e0e11, 0x3bbefb88, 0xfcc934f0, 0xa2b02593, 0xf69b0259},
    {0x00000000, 0x002cd061, 0xe8b93a7d, 0xe528d7e9, 0x455d67c8, 0xa60dd67c},
    {0x00000000, 0x002ba0b6, 0x607ae118, 0x60d0281f, 0x6f670243, 0xf6f0243f},
    {0x00000000, 0x002a7e34, 0xe4e710c8, 0x99d03fc2, 0xeb194975, 0xfb8c3e54},
    {0x00000000, 0x00296814, 0x6b3c39ae, 0x928fa3e9, 0x99e70d20, 0xd20d20d2},
    {0x00000000, 0x00285d9b, 0x1203daab, 0x9675f844, 0x5f112c19, 0xd0ac19d0},
    {0x00000000, 0x00275e1c, 0xc139d0a9, 0x7f0c0db8, 0x989749ea, 0xd7cd391f},
    {0x00000000, 0x002668f9, 0xef88ea09, 0xdb223a6c, 0xe194992b, 0xb512bb51},
    {0x00000000, 0x00257d9e, 0x882cb29f, 0xc06f267e, 0xeb92f953, 0xf7ced916},
    {0x00000000, 0x00249b80, 0xeda01400, 0xc681d74f, 0x850320fb, 0xf7efdfbf},
    {0x00000000, 0x0023c221, 0x15c1c6a3, 0xcbd34372, 0xbeafc8f2, 0xa6b29aca},
    {0x00000000, 0x0022f107, 0xbc8639ec, 0xc7934923, 0x5a9af6ab, 0xbf82ee69},
    {0x00000000, 0x002227c5, 0xaaad7e69, 0x210d0300, 0x55b1b1fb, 0x34737d1c},
    {0x00000000, 0x002165f3, 0x0e455067, 0x731e5045, 0xc4c064cd, 0x58e38e38},
    {0x00000000, 0x0020ab2e, 0xe305ab28, 0x67afc631, 0x56abc21e, 0x8b01de5d},
    {0x00000000, 0x001ff71e, 0x68d3017d, 0x8c8eb8e3, 0xf0231be1, 0x96bf8a21},
    {0x00000000, 0x001f496c, 0xa6e5c449, 0x33944dd0, 0x50cdf6cf, 0x0a751b3b},
    {0x00000000, 0x001ea1c9, 0xfa4473fe, 0x31f5296a, 0x298b4c6d, 0x49f13b13},
    {0x00000000, 0x001dffeb, 0xae651991, 0x686aea3d, 0x510614d7, 0x77113dcb},
    {0x00000000, 0x001d638b, 0x9eed86ad, 0x9d7b8f7e, 0x1a0b2b8e, 0xc7201f58},
    {0x00000000, 0x001ccc67, 0xe1a7dc4e, 0x1193d63e, 0xd1a944ac, 0xd225b01b},
    {0x00000000, 0x001c3a42, 0x77db2e24, 0x31aac142, 0x6940a1b9, 0x0f665bf9},
    {0x00000000, 0x001bace1, 0x064f2ceb, 0x5e17879b, 0x091358b9, 0x805be43c},
    {0x00000000, 0x001b240c, 0x935602fc, 0x9d578277, 0x6265fe48, 0xff88154a},
    {0x00000000, 0x001a9f91, 0x4a495d82, 0xa067740d, 0x70f162c3, 0xed526db0},
    {0x00000000, 0x001a1f3e, 0x43f74c20, 0xc16feb82, 0x3bcb3153, 0xd048f032},
    {0x00000000, 0x0019a2e5, 0x53897776, 0x7278a944, 0x228865f2, 0x10f93123},
};

/// S(z) = sum_k binom(2k, k) / (4^k (2k + 1)) z^k for 0 <= z <= 1/4, so that
/// asin(t) = t S(t^2); a term shrinks by at least 4 from one to the next.
/// With 5 fraction limbs: Horner's scheme on the tabulated coefficients, 81
/// terms leave out less than 2^-170, and each step adds at most 2 units to an
/// error that the factor z <= 1/4 shrinks, so the sum is within 3 units.
/// Otherwise the term c_k z^k is carried from one k to the next by the ratio
/// (2k + 1)^2 / ((2k + 2)(2k + 3)), within 3 units; the sum is within 4 units
/// per term, and after at most 16 n + 2 terms the term is below one unit.
Fixed asinSeries(const Fixed& z, int n) noexcept
{
    // The first precision settles nearly every argument that gets here, so it has the quicker
    // route: one multiplication and one addition per term, and no division.
    if (n == firstFraction) {
        // Starting from zero makes the first step yield the last coefficient unchanged.
        Fixed sum = zero(n);
        // Horner's scheme goes from the highest power down. Errors made early are multiplied by z
        // again and again, so the late steps dominate the total. The counter is signed because the
        // loop ends when k drops below 0.
        for (int k = 80; k >= 0; --k) {
            Fixed c;
            // Turns the row around, from most significant first to the order of Fixed.
            for (int j = 0; j <= n; ++j) c.w[j] = seriesCoefficients[k][n - j];
            // After the step for k, sum holds c_k + c_(k+1) z + c_(k+2) z^2 and so on. The product
            // stays below 1, since z <= 1/4 and the partial sums are little more than 1 at most.
            sum = add(mul(sum, z, n), c, n);
        }
        return sum;
    }
    // The running term, first c_0 z^0 = 1. Only its integer limb is set.
    Fixed term = zero(n);
    term.w[n] = 1;
    // The sum therefore already contains the term for k = 0, and the loop adds the one for k + 1.
    Fixed sum = term;
    // For small z the term vanishes long before the cap. The cap, 168 steps for n = 10 and 328 for
    // n = 20, covers z = 1/4, where each term gains little more than 2 bits. Up to there the small
    // factors below stay under 431000, so they fit in 32 bits.
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(16 * n + 8) && !isZero(term, n); ++k) {
        // Going from c_k z^k to the next term: k = 0 gives z 1/(2 · 3) = z/6, and k = 1 multiplies
        // by 9/(4 · 5), giving 3 z^2/40, the same values as rows 1 and 2 of the table. Multiplying
        // before dividing matters: the product by the small square is exact, so just the
        // multiplication by z and the division truncate.
        term = divSmall(mulSmall(mul(term, z, n), (2 * k + 1) * (2 * k + 1), n), (2 * k + 2) * (2 * k + 3), n);
        // The additions are exact, so the error of the sum is that of its terms plus the tail left
        // out.
        sum = add(sum, term, n);
    }
    // The value lies between 1 (z = 0) and pi/3 (z = 1/4), apart from the truncation error.
    return sum;
}

/// sqrt(y) for y in [1/4, 1): Newton's iteration w <- w + w (1 - y w^2) / 2
/// for 1/sqrt(y), started from the double quotient (relative error below
/// 2^-51), doubling the correct bits each step; then sqrt(y) = y w. Within
/// 16 units.
Fixed sqrtQuarterToOne(const Fixed& y, double yd, int n) noexcept
{
    // yd must be the same number as y. The start value lies between 1 and 2, well inside the
    // integer limb, and saves the iteration its first few steps: a double already gives about 50
    // correct bits.
    Fixed w = fromDouble(1.0 / std::sqrt(yd), n);
    // The constant 1 in fixed point, against which y w^2 is compared.
    Fixed one = zero(n);
    one.w[n] = 1;
    // Here bits is a cautious count of the correct bits before the step. It runs 50, 96, 188, 372,
    // 740, so 5 fraction limbs take two steps, 10 take three and 20 take four. The 4 taken off
    // each time and the 16 added to the goal leave room for the truncated operations.
    for (int bits = 50; bits < 32 * n + 16; bits = 2 * bits - 4) {
        // This e is y w^2, which is 1 for the exact w. The start value and the truncations can put
        // it on either side of 1.
        const Fixed e = mul(mul(y, w, n), w, n);
        // Fixed has no negative numbers, so the correction w (1 - e) / 2 is formed from the
        // absolute difference and then added if w is too small or subtracted if it is too large.
        // Calling sub with its operands the wrong way round would wrap to a huge value and ruin w.
        if (less(e, one, n))
            w = add(w, shiftRight(mul(w, sub(one, e, n), n), 1, n), n);
        else
            w = sub(w, shiftRight(mul(w, sub(e, one, n), n), 1, n), n);
    }
    // As w is 1/sqrt(y), multiplying by y gives the root itself, again without a long division.
    return mul(y, w, n);
}

/// The double nearest a 2^(scale - 32 n), for a > 0.
double roundToDouble(const Fixed& a, int scale, int n) noexcept
{
    // The search for the leading limb has no lower limit, so a must not be zero. slowAcos meets
    // this easily: its values are about 1/2 or more, and the bound it subtracts is a few thousand
    // units of the last limb at most.
    int top = n;
    while (a.w[top] == 0) --top;
    // Between 0 and 31, since the limb is nonzero. When the value is in [1, 2), the integer limb
    // is 1 and lead is 31.
    int lead = 0; // leading zero bits of the top limb
    while ((a.w[top] & (0x80000000u >> lead)) == 0) ++lead;
    // Limbs below the number read as zero, so that top - 1 and top - 2 may be negative. The result
    // is widened to 64 bits because it is shifted by up to 32 places.
    const auto limb = [&](int j) { return j >= 0 ? std::uint64_t{a.w[j]} : std::uint64_t{0}; };
    // The 64 bits from the leading one down, and whether anything is below.
    std::uint64_t bits = (limb(top) << 32 | limb(top - 1)) << lead;
    // Moving the leading bit to the top has left the lowest lead bits empty; they are filled with
    // the highest lead bits of the third limb. With lead = 31 that is the third limb without its
    // last bit. With lead = 0 the first two limbs already fill all 64 bits.
    if (lead > 0) bits |= limb(top - 2) >> (32 - lead);
    // Sticky records whether anything nonzero lies below the 64 bits taken: first the part of the
    // third limb that wasn't used, which is the whole limb when lead is 0.
    bool sticky = lead > 0 ? (limb(top - 2) & ((std::uint64_t{1} << (32 - lead)) - 1)) != 0 : limb(top - 2) != 0;
    // The remaining limbs matter just as zero or not zero, so the loop ends at the first one that
    // isn't zero.
    for (int j = top - 3; j >= 0 && !sticky; --j) sticky = a.w[j] != 0;

    // The upper 53 of the 64 bits become the significand, leading bit included.
    std::uint64_t mant = bits >> 11;
    // The 11 bits below it decide the rounding; 0x400 is exactly half of the last place.
    const std::uint64_t rest = bits & 0x7ff;
    // Above half rounds up. At exactly half by these 11 bits, a set sticky bit means the value is
    // really above half; otherwise it is a tie and goes to the even neighbour. If the increment
    // carries to 2^53, that is still an exact double, so no correction of the exponent is needed.
    if (rest > 0x400 || (rest == 0x400 && (sticky || (mant & 1) != 0))) ++mant;
    // The leading bit is bit 32 top + 31 - lead of the integer, and the last of 53 bits lies 52
    // below it. For the value 1 at n = 5, top is 5 and lead is 31, which gives 108; mant is 2^52
    // and the result 2^(52 + 108 - 160) = 1.
    const int lowBit = 32 * top + 31 - lead - 52; // weight of mant's last bit
    // mant fits a double exactly, and results of acos for arguments below 1 are at least about
    // 2^-26. They are normal numbers, so ldexp doesn't round a second time.
    return std::ldexp(static_cast<double>(mant), lowBit + scale - 32 * n);
}

/// acos(x) to n fraction limbs, as a fixed-point value, its scale and the
/// bound of its error in units of the last limb.
struct SlowResult {
    // The number meant is value 2^scale. value itself is kept at about 1/2 or more, so that its
    // leading bits are near the top limbs and the error bound in units stays small relative to it.
    Fixed value;
    // Zero or negative. It is nonzero for arguments near 1, where acos is small; keeping the
    // factor apart avoids shifting correct bits out at the bottom. Its effect comes in
    // roundToDouble.
    int scale;
};

// Evaluates acos at one precision by the two reductions of the header comment. It expects -1 < x <
// 1, as acosOf handles the ends and invalid arguments itself. Nothing is taken over from the fast
// evaluation or from a coarser precision, so each call depends on x and n alone.
SlowResult acosFixed(double x, int n) noexcept
{
    // The sign is used again just at the end, to choose between subtracting and adding.
    const double ax = std::fabs(x);
    // Must include 1/2 itself, the largest t with t^2 <= 1/4, the limit of the series.
    if (ax <= 0.5) {
        // Exact unless |x| has bits below 2^(-32 n); for such tiny arguments the loss is less than
        // one unit of a result near pi/2.
        const Fixed t = fromDouble(ax, n);
        // The series receives t^2 and returns asin(t)/t, so one more product by t gives asin(t),
        // at most pi/6.
        const Fixed asinT = mul(t, asinSeries(mul(t, t, n), n), n);
        // Halving is a shift by one bit, which keeps pi's truncation error below a unit.
        const Fixed halfPi = shiftRight(pi(n), 1, n);
        // asin(t) is smaller than pi/2, so the subtraction can't wrap. Negative zero counts as x
        // >= 0, and with t = 0 both branches would agree anyway. The result is between pi/3 and 2
        // pi/3 and needs no scale.
        return {x >= 0 ? sub(halfPi, asinT, n) : add(halfPi, asinT, n), 0};
    }
    // y = (1 - |x|)/2 = Y 4^k with Y in [1/4, 1); 2 asin(sqrt(y)) = sqrt(Y) S(y) 2^(k+1).
    const double y = (1.0 - ax) * 0.5;
    // Receives the exponent of y, from which the even power of 2 to split off is found.
    int e = 0;
    // Just the exponent is wanted; the significand that frexp returns is ignored.
    std::frexp(y, &e);                 // y = m 2^e, 1/2 <= m < 1
    // Integer division rounds towards zero, which for a negative odd number would differ between
    // platforms of thought, so the offset keeps the dividend positive: e = -2 gives 255/2 - 128 =
    // -1, and e = -53, the smallest that occurs, gives 204/2 - 128 = -26.
    const int k = (e + 257) / 2 - 128; // ceil(e / 2), so y 4^-k is in [1/4, 1)
    // A change of exponent only, so it is exact. For x = 3/4, y = 1/8 has e = -2 and k = -1, and
    // the scaled value is 1/2.
    const double yScaled = std::ldexp(y, -2 * k);
    // The same number goes in twice, as a fixed-point value to iterate on and as a double for the
    // start value. The conversion is exact, since the scaled y is at least 1/4 and has 53 bits.
    const Fixed root = sqrtQuarterToOne(fromDouble(yScaled, n), yScaled, n);
    // The series takes y itself, not the scaled value: the scaling belongs to the square root
    // alone. y is a multiple of 2^-54 here, so it also converts exactly.
    const Fixed v = mul(root, asinSeries(fromDouble(y, n), n), n);
    // For x = 3/4 this is sqrt(1/2) S(1/8), about 0.7071 · 1.0221 = 0.7227, with scale 0. For x
    // closer to 1 the scale becomes negative while value keeps its full precision.
    if (x > 0) return {v, k + 1};
    // To subtract from pi, both numbers need the same unit, so here the scale is applied as a
    // right shift, of 25 bits at most. For x = -3/4 the result is 3.1416 - 0.7227 = 2.4189. It is
    // above 2 pi/3, so the bits lost in the shift don't matter.
    return {sub(pi(n), shiftRight(v, -(k + 1), n), n), 0}; // k + 1 <= 0 here
}

// Repeats the evaluation with doubled precision until both ends of the error interval round to the
// same double. Rounding is monotonic, so the exact value then rounds to that double as well.
// Called for the arguments on which the fast path's rounding test fails.
double slowAcos(double x) noexcept
{
    double r = 0.0;
    // n takes the values 5, 10 and 20. maxFraction must remain firstFraction times a power of two
    // for the last round to use the full size of Fixed.
    for (int n = firstFraction; n <= maxFraction; n *= 2) {
        // Starts again from x, because a result with too few bits can't be refined by the series.
        const SlowResult s = acosFixed(x, n);
        // At n = 5 the bound is 640 units, about 2^-150.7. It is given in units of the last limb
        // and is applied before the scale, so it shrinks along with the value when the scale is
        // negative.
        const Fixed bound = fromScaled(std::uint64_t{128} * static_cast<std::uint64_t>(n), 0, n);
        // The lower end of the interval. The value is far larger than the bound, so sub can't wrap
        // and roundToDouble gets a positive number.
        const double lower = roundToDouble(sub(s.value, bound, n), s.scale, n);
        // The upper end, kept in r so that it is still at hand after the loop.
        r = roundToDouble(add(s.value, bound, n), s.scale, n);
        // At 160 bits the two ends are about 2^-149.7 apart for scale 0, so they differ after
        // rounding just when a midpoint between two doubles lies in that narrow gap.
        if (lower == r) return r;
    }
    return r; // not reached: see the header comment
}

// The common body of both entry points. Fma selects how the exact products of the fast evaluation
// are formed. It must not affect the result: whichever way hi + lo was computed, a value that
// passes the rounding test is the correctly rounded one, and any other goes to the same integer
// code.
template <bool Fma>
[[gnu::always_inline]] inline double acosOf(double x) noexcept
{
    // Both reductions work on |x|; a NaN stays a NaN and fails all the comparisons below.
    const double ax = std::fabs(x);
    // Serves as an index, 0 or 1, into the pairs of constants for the two signs, which saves a
    // branch on the sign. Negative zero gives 0, which is right since acos(-0) = acos(0).
    const int negative = x < 0 ? 1 : 0;
    DoubleDouble r;
    // The value for |x| <= 1/2, a little above that form's error of 2^-68.8. Making it smaller
    // than the error would break the guarantee; making it larger would just send more arguments to
    // the slow path.
    double scale = 0x1p-68; // the rounding test's margin, over the error bound
    if (ax <= 0.5) {
        // Returns the unevaluated sum hi + lo, whose low part holds the bits that decide the
        // rounding.
        r = acosCentral<Fma>(negative, ax);
    } else if (ax < 1.0) {
        // Both ends are excluded here. At |x| = 1, y would be 0 and the correction (y - t^2) / (2
        // t) of the square root would be 0/0.
        r = acosReduced<Fma>(negative, ax);
        // This form is more accurate, 2^-71.8, so a narrower margin is enough and fewer arguments
        // fail the test.
        scale = 0x1p-70;
    } else if (x == 1.0) {
        // The exact value, and a positive zero. The slow path couldn't supply it, as roundToDouble
        // needs a nonzero number.
        return 0.0;
    } else if (x == -1.0) {
        // acos(-1) is pi, so the constant is already the rounded result and no test is needed.
        return piHi;
    } else {
        // Reached for |x| > 1, for infinities and for NaN.
        return std::numeric_limits<double>::quiet_NaN();
    }
    // hi is positive in both ranges, so e is positive too and the two sums below are the upper and
    // the lower end.
    const double e = r.hi * scale;
    // The brackets matter: lo and e are both tiny, so their sum is nearly exact, and the final
    // addition to hi is the one rounding that is being tested. Adding lo to hi first would round
    // before the margin is applied.
    const double up = r.hi + (r.lo + e);
    // If both ends agree, any value between them rounds to the same double, and either end can be
    // returned.
    if (up == r.hi + (r.lo - e)) return up;
    // The fast result is discarded completely; slowAcos needs x alone.
    return slowAcos(x);
}

// ---- float(acos(x)) for the float classes.
//
// The same two reductions and tables as the fast path above, evaluated in
// plain double (no double-double, no fused operations) to a relative error
// below 2^-50, then rounded to float if v ± 2^-48 |v| round to the same float
// (see CorrectlyRounded.h). Both stop one or two terms early: a6 h^6 + a7 h^7
// < 2^-53.6 (|a6| < 1.3, |a7| < 2.1, |h| <= 2^-9) and s6 dy^6 < 2^-62 (|s6| <
// 0.22, |dy| <= 2^-10). Error of the central form: those terms, the table's
// base and a1 = a1Head + a1Tail rounded (2^-53 of the result, which is at
// least pi/3 > 1: 2^-52 of it for a base up to 2.1, and 2^-53 of
// |a1 h| < 2^-8), the remaining terms (below 2^-19.4 of the result, with at
// most eight roundings) and the final sum: below 2^-50.5 of the result. The
// reduced form: sqrt(y) and S(y) each within 2^-51.5 (S >= 1 with terms below
// 2^-8.7 of it), their product, then pi - 2q for negative x (q <= pi/6, the
// result at least 2pi/3): below 2^-50. The form is
// chosen by a branch, as in crAcos: computing both and keeping one (no
// branch) measured slower, even on arguments in random order.
[[gnu::always_inline]] inline double acosCentralPlain(int negative, double t) noexcept
{
    // The constant is 1.5 · 2^44. Doubles between 2^44 and 2^45 are 2^-8 apart, so adding it
    // rounds t to a multiple of 1/256, the spacing of acosGrid, without a conversion to integer.
    constexpr double shifter = 0x1.8p44;
    // The sum carries the grid number in its lowest bits. This relies on the addition being done
    // in plain double precision and in this order.
    const double shifted = t + shifter;
    // Nine bits hold the indices 0 to 128. For t = 0.3, 256 t = 76.8 rounds to 77, so the grid
    // point is 77/256 = 0.30078125.
    const unsigned i = gridIndex(shifted, 0x1ff);
    // Subtracting the constant again leaves the grid point, and both subtractions are exact. In
    // the example h = -0.00078125. A compiler allowed to simplify the expression would turn h into
    // 0.
    const double h = t - (shifted - shifter);
    // Safe for the largest argument too: t = 1/2 gives row 128, the last one.
    const AcosGridPoint& g = acosGrid[i];
    // The split into head and tail serves the exact products of the double-double version; here
    // one rounded slope is enough.
    const double a1 = g.a1Head + g.a1Tail;
    // The square is shared by the polynomial and the last step below.
    const double h2 = h * h;
    // The polynomial a2 + a3 h + a4 h^2 + a5 h^3 is evaluated in pairs, so that the two halves
    // don't wait for each other.
    const double p01 = g.a2 + h * g.a3;
    // The second pair, still to be multiplied by h^2.
    const double p23 = g.a4 + h * g.a5;
    // Joins the pairs. The coefficients a6 and a7 of the row are not used in this version.
    const double poly = p01 + h2 * p23;
    // This is asin(t) - asin(c), negative when t lies below the grid point.
    const double rest = a1 * h + h2 * poly;
    // The base already contains asin(c) with the right sign, and sigma gives rest the same sign:
    // subtracted for x >= 0, added for negative x. For x = 0.3 that is 1.265285 + 0.000819 =
    // 1.266104. The low part of the base is left out, as it is far below the error this version
    // allows for.
    return g.baseHi[negative] + sigma[negative] * rest;
}

[[gnu::always_inline]] inline double acosReducedPlain(int negative, double ax) noexcept
{
    // Both operations are exact for 1/2 < |x| < 1, so no accuracy is lost near 1, where y is tiny
    // and the result depends on each of its bits.
    const double y = (1.0 - ax) * 0.5;
    // The square root doesn't depend on the table steps below, so the two can overlap in the
    // processor.
    const double t = rootOf(y);
    // 1.5 · 2^43, where doubles are 2^-9 apart: half the exponent step lower than in the central
    // form because seriesGrid is spaced by 1/512.
    constexpr double shifter = 0x1.8p43;
    // Rounds y to the nearest grid point, as in acosCentralPlain.
    const double shifted = y + shifter;
    // Eight bits are enough for 0 to 128. For x = 0.9, y = 0.05 and 512 y = 25.6 rounds to 26, the
    // grid point 0.05078125.
    const unsigned j = gridIndex(shifted, 0xff);
    // The exact distance to the grid point, -0.00078125 in the example.
    const double dy = y - (shifted - shifter);
    // y is below 1/4 but can round up to it, so the last row is in use as well.
    const SeriesGridPoint& g = seriesGrid[j];
    // One rounded slope, for the same reason as in the central form.
    const double s1 = g.s1Head + g.s1Tail;
    // Used for the polynomial and again for its factor in the sum.
    const double dy2 = dy * dy;
    // The same evaluation in pairs, now for s2 + s3 dy + s4 dy^2 + s5 dy^3; s6 is left out.
    const double p01 = g.s2 + dy * g.s3;
    // The upper pair, independent of the lower one.
    const double p23 = g.s4 + dy * g.s5;
    // At this point poly is the part of S(y) beyond the linear term, divided by dy^2.
    const double poly = p01 + dy2 * p23;
    // The small terms are added to each other first and to S(y0) last, so that their rounding
    // errors stay small relative to the sum. Adding them to s0Hi one by one would round at the
    // size of S twice.
    const double sum = g.s0Hi + (s1 * dy + dy2 * poly);
    // The tables give 2 sqrt(y) S(y) for positive x and pi minus that for negative x, without a
    // branch. For x = 0.9: 2 · 0.223607 · 1.008526 = 0.451027.
    return reducedBase[negative].hi + reducedSign[negative] * (t * sum);
}

#if GEOMETRY_FMA_DISPATCH
// Both entry points start on a 64-byte boundary: where the linker happened to
// place them otherwise, the same code measured up to 25% slower on random
// arguments (the branches of the two reductions share predictor and fetch
// windows differently).
[[gnu::aligned(64)]] GEOMETRY_TARGET_FMA double acosWithFma(double x) noexcept { return acosOf<true>(x); }
// Determined once, when the program's static objects are initialised, so that a call costs one
// test of a constant flag. A call made before that from another static initialiser sees false and
// takes the other path, which gives the same bits.
const bool useFma = cpuHasFma();
#endif

} // namespace

// Picks between two copies of the same body. The choice affects speed alone, so a result doesn't
// depend on the processor it was computed on.
[[gnu::aligned(64)]] double crAcos(double x) noexcept
{
#if GEOMETRY_FMA_DISPATCH
    // Where the build offers the run-time choice, a processor with fused multiply-add gets the
    // copy made for it.
    if (useFma) return acosWithFma(x);
#endif
    // Without the run-time choice, or on a processor without the instruction, the template
    // argument follows what the build's own target provides.
    return acosOf<GEOMETRY_FMA_NATIVE != 0>(x);
}

// Computes in plain double, checks whether the error could change the float, and falls back on
// crAcos if so. The result equals the rounded crAcos(x) in every case, which is what allows the
// shortcut.
float crAcosToFloat(double x) noexcept
{
    // The same split by |x| as in acosOf, so that both versions use each table over the range it
    // was made for.
    const double ax = std::fabs(x);
    // Again the index for the sign, with negative zero counted as positive.
    const int negative = x < 0 ? 1 : 0;
    // Set by the two fast branches; the third one returns and leaves it unused.
    double v;
    // The last branch collects x = ±1, arguments outside [-1, 1] and NaN, since a NaN fails both
    // comparisons. crAcos knows the answers for them: 0, pi or NaN.
    if (ax <= 0.5)
        v = acosCentralPlain(negative, ax);
    else if (ax < 1.0)
        v = acosReducedPlain(negative, ax);
    else
        return static_cast<float>(crAcos(x));
    // v (1 -+ 2^-48) rounded are the doubles nearest the ends of the
    // interval, each in one operation.
    const float down = static_cast<float>(v * (1 - 0x1p-48));
    // The factors 1 - 2^-48 and 1 + 2^-48 are exact doubles, so each end costs one rounding, far
    // smaller than the gap between the error bound of 2^-50 and the margin of 2^-48.
    const float up = static_cast<float>(v * (1 + 0x1p-48));
    // For the bit patterns of the two floats, so that the comparison is done on integers.
    std::uint32_t a, b;
    // memcpy is the well-defined way to read a float's bits, and compilers turn it into a register
    // move.
    std::memcpy(&a, &down, sizeof a);
    std::memcpy(&b, &up, sizeof b);
    // v is positive and finite here, so equal bits and equal values mean the same thing. For
    // results between 1 and 2, floats are 2^-23 apart and the interval is less than 2^-46 wide, so
    // less than one in 2^23 of evenly spread values has a midpoint inside it.
    if (a == b) return up;
    // The interval contains a rounding boundary, so v can't decide. The correctly rounded double
    // is then rounded to float, which is by definition the result the fast way has to match.
    return static_cast<float>(crAcos(x));
}

} // namespace detail
} // namespace geometry
