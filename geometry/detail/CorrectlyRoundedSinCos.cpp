// Correctly rounded sin and cos for every double argument.
//
// Each call first evaluates the result as a double-double hi + lo with a
// proven error bound E, then asks whether hi + lo - E and hi + lo + E round
// to the same double. If they do, that double is the correctly rounded
// result. If they don't (about one argument in 10^4), a slow path recomputes
// the value with ~180 correct bits in 32-bit-limb fixed point and rounds it.
//
// Argument reduction, x = k·h + t with h = π/1024 and |t| <= h/2 (k mod 2048
// then picks sin kh and cos kh from a quarter-wave table):
// - |x| < 2^20 (|k| < 2^29): Cody-Waite with h = cw1 + cw2 + cw3 + cw4
//   (24, 24, 24 and 53 bits, residue 2^-139.5). The products k·cw1, k·cw2
//   and k·cw3 are exact. x - k·cw1 is exact: for k = 1 by Sterbenz's lemma,
//   for k >= 2 because it is a multiple of ulp(x) below ulp(x)·2^53/3. The
//   next difference is a multiple of ulp(x) >= 2^-62, or of 2^-56, below
//   2^-9.3: exact too. The third is split exactly by a two-sum into th + e3,
//   and k·cw4 joins the low part tl = e3 - k·cw4 (|tl| < 2^-56). Absolute
//   error of t: below |k|·2^-136 + 2^-116, and none at all for k = 0.
// - larger |x| (up to DBL_MAX): Payne-Hanek. x = m·2^e with m a 53-bit
//   integer; m is multiplied exactly, in 32-bit limbs with 64-bit products,
//   by the seven 32-bit words of 2/π from the first word that can still
//   change x·1024/π mod 2048. That keeps at least 182 bits of the fraction;
//   the words left out change it by less than 2^-129 (of h). The fraction
//   (read as 1 - f above 1/2, with k + 1) is taken from its leading one as a
//   106-bit double-double and multiplied by h in double-double: relative
//   error below 2^-100 on top of the 2^-136 absolute.
// The doubles closest to a multiple of π/2 leave |t| near 2^-61 where the
// result is as small: the absolute errors above then dominate, E grows with
// them, and the rounding test sends those arguments to the slow path.
//
// Evaluation: with (F, G) = (sin kh, cos kh) for sin, (cos kh, -sin kh) for
// cos, both double-doubles from the table (MPFR, 2^-106 relative),
//   f(x) = F + G·t + F·(cos t - 1) + G·(sin t - t).
// G·t is split so that its leading product is exact (26-bit halves), and
// F + that product is an exact fast two-sum (|F| >= 2|G·t| unless F = 0).
// The corrections use Taylor polynomials in |t| <= 2^-9.35 (truncation below
// 2^-75 of the result). The largest rounding errors are those of cos t - 1,
// below 2^-19.7 in magnitude and computed with four roundings, times F, and
// |F| <= 2|f(x)|; with the sums of the small terms, the neglected
// second-order terms of tl and the table they stay below 2^-68 of the result.
// The bound used is 2^-67 of an upper bound on the result, |F| + |th|, plus
// the absolute error of the reduction (|sin'|, |cos'| <= 1; a relative error
// of t carries over at most as large).
//
// Slow path: x is reduced again modulo π/2 as a fixed-point number with 256
// fraction bits (Payne-Hanek with twelve words of 2/π for every |x| > 0.785),
// then sin r or cos r by their Taylor series in the same fixed point, with
// every partial sum positive by working on |r|. The error is below 2^-245
// absolute, so below 2^-183 relative since |r| > 2^-62 for every double.
// Rounding it goes wrong only for an argument whose exact result lies within
// 2^-183 of a midpoint between doubles. Published worst-case searches for sin
// and cos in double precision put the closest ones near 2^-(53+70) relative,
// and a run of 130 equal bits after the rounding bit among the 2^64 doubles
// has a chance near 2^-66: far away.
//
// Tiny arguments: for |x| < 2^-26, x^3/6 is below half the gap between |x|
// and its lower neighbour, so sin x rounds to x (±0 and subnormals included);
// for |x| < 2^-27, cos x rounds to 1.
//
// Only IEEE double operations (with -ffp-contract=off) and 32/64-bit integer
// operations: the same bits on every platform.
//
// The constants were produced once with MPFR at 2000 bits: the words of 2/π,
// π/2 and h, the Cody-Waite parts as h rounded to 30 bits, the remainder
// rounded to 30 bits, and the rest rounded to nearest; the table is MPFR's
// correctly rounded sin(j·π/1024) and the rounded remainder as the low part.
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "geometry/detail/AcosKernel.h"
#include "geometry/detail/CorrectlyRounded.h"
#include "geometry/detail/DoubleDouble.h"
#include "geometry/detail/FusedMultiplyAdd.h"

namespace geometry {
namespace detail {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

u64 bitsOf(double x) noexcept
{
    u64 b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double fromBits(u64 b) noexcept
{
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

/// 2^e for -1022 <= e <= 1023.
double pow2(int e) noexcept { return fromBits(static_cast<u64>(e + 1023) << 52); }

int leadingZeros64(u64 v) noexcept { return __builtin_clzll(v); }

// 2/π in 32-bit words: word j holds the bits of weight 2^-(32j+1) .. 2^-(32j+32).
constexpr u32 twoOverPiWords[48] = {
    0xA2F9836Eu, 0x4E441529u, 0xFC2757D1u, 0xF534DDC0u, 0xDB629599u, 0x3C439041u, 0xFE5163ABu, 0xDEBBC561u,
    0xB7246E3Au, 0x424DD2E0u, 0x06492EEAu, 0x09D1921Cu, 0xFE1DEB1Cu, 0xB129A73Eu, 0xE88235F5u, 0x2EBB4484u,
    0xE99C7026u, 0xB45F7E41u, 0x3991D639u, 0x835339F4u, 0x9C845F8Bu, 0xBDF9283Bu, 0x1FF897FFu, 0xDE05980Fu,
    0xEF2F118Bu, 0x5A0A6D1Fu, 0x6D367ECFu, 0x27CB09B7u, 0x4F463F66u, 0x9E5FEA2Du, 0x7527BAC7u, 0xEBE5F17Bu,
    0x3D0739F7u, 0x8A5292EAu, 0x6BFB5FB1u, 0x1F8D5D08u, 0x56033046u, 0xFC7B6BABu, 0xF0CFBC20u, 0x9AF4361Du,
    0xA9E39161u, 0x5EE61B08u, 0x6599855Fu, 0x14A06840u, 0x8DFFD880u, 0x4D732731u, 0x06061556u, 0xCA73A8C9u,
};

// π/2 in fixed point: the integer part, then 32-bit fraction limbs.
constexpr u32 halfPiFixed[9] = {0x00000001u, 0x921FB544u, 0x42D18469u, 0x898CC517u, 0x01B839A2u,
                                0x52049C11u, 0x14CF98E8u, 0x04177D4Cu, 0x76273644u};

constexpr double stepHi = 0x1.921fb54442d18p-9; // h = π/1024
constexpr double stepLo = 0x1.1a62633145c07p-63;
constexpr double invStep = 0x1.45f306dc9c883p+8;
// h = cw1 + cw2 + cw3 + cw4 + O(2^-139.5), the first three with 24 bits.
constexpr double cw1 = 0x1.921fb6p-9;
constexpr double cw2 = -0x1.777a5cp-34;
constexpr double cw3 = -0x1.ee59dap-59;
constexpr double cw4 = 0x1.98a2e03707345p-86;

constexpr double directLimit = 0.785;             // below π/4: the slow path needs no reduction
constexpr double codyWaiteLimit = 0x1p20;         // |k| < 2^29 keeps k·cw1, k·cw2 and k·cw3 exact
constexpr double payneHanekError = 0x1p-136;      // absolute error of t, Payne-Hanek
constexpr double payneHanekErrorShort = 0x1p-105; // the same with five words, |x| < 2^54
constexpr double relativeBound = 0x1p-67;         // evaluation and relative reduction errors

// sin(j·π/1024) as double-doubles (hi, lo), j = 0 .. 512.
constexpr double sinTable[513][2] = {
    {0x0p+0, 0x0p+0},
    {0x1.921f8becca4bap-9, 0x1.2ba407bcab5b2p-63},
    {0x1.921f0fe670071p-8, 0x1.ab967fe6b7a9bp-64},
    {0x1.2d96b0e509703p-7, -0x1.1e9131ff52dc9p-63},
    {0x1.921d1fcdec784p-7, 0x1.9878ebe836d9dp-61},
    {0x1.f6a296ab997cbp-7, -0x1.f2943d8fe7033p-61},
    {0x1.2d936bbe30efdp-6, 0x1.b5f91ee371d64p-61},
    {0x1.5fd4d21fab226p-6, -0x1.0c0a91c37851cp-61},
    {0x1.92155f7a3667ep-6, -0x1.b1d63091a013p-64},
    {0x1.c454f4ce53b1dp-6, -0x1.d63d7fef0e36cp-60},
    {0x1.f693731d1cf01p-6, -0x1.3fe9bc66286c7p-66},
    {0x1.14685db42c17fp-5, -0x1.2890d277cb974p-59},
    {0x1.2d865759455cdp-5, 0x1.686f65ba93acp-61},
    {0x1.46a396ff86179p-5, 0x1.136ac00fa2da9p-61},
    {0x1.5fc00d290cd43p-5, 0x1.a2669a693a8e1p-59},
    {0x1.78dbaa5874686p-5, -0x1.4a0ef4035c29cp-60},
    {0x1.91f65f10dd814p-5, -0x1.912bd0d569a9p-61},
    {0x1.ab101bd5f8317p-5, -0x1.65c6175c6dc68p-59},
    {0x1.c428d12c0d7e3p-5, -0x1.89bc74b58c513p-60},
    {0x1.dd406f9808ec9p-5, 0x1.1313a4b4068bdp-62},
    {0x1.f656e79f820ep-5, -0x1.2e1ebe392bffep-61},
    {0x1.07b614e463064p-4, -0x1.384f8c3ee7605p-58},
    {0x1.1440134d709b3p-4, -0x1.fec446daea6adp-58},
    {0x1.20c9674ed444dp-4, -0x1.f9d48faba7974p-58},
    {0x1.2d52092ce19f6p-4, -0x1.9a088a8bf6b2cp-59},
    {0x1.39d9f12c5a299p-4, 0x1.1287ff27ae554p-62},
    {0x1.4661179272096p-4, -0x1.4b109f2406c4cp-58},
    {0x1.52e774a4d4d0ap-4, 0x1.b2edf18c730cbp-60},
    {0x1.5f6d00a9aa419p-4, -0x1.f4022d03f6c9ap-59},
    {0x1.6bf1b3e79b129p-4, -0x1.14b6da08765p-58},
    {0x1.787586a5d5b21p-4, 0x1.5f7589f083399p-58},
    {0x1.84f8712c130a1p-4, -0x1.e626ebafe374ep-58},
    {0x1.917a6bc29b42cp-4, -0x1.e2718d26ed688p-60},
    {0x1.9dfb6eb24a85cp-4, 0x1.e96b47b8c44e6p-59},
    {0x1.aa7b724495c03p-4, 0x1.e5399ba0967b8p-58},
    {0x1.b6fa6ec38f64cp-4, 0x1.db5d943691f09p-58},
    {0x1.c3785c79ec2d5p-4, -0x1.4f39df133fb21p-61},
    {0x1.cff533b307dc1p-4, 0x1.8feeb8f9c3334p-59},
    {0x1.dc70ecbae9fc9p-4, 0x1.2fda2d73295eep-60},
    {0x1.e8eb7fde4aa3fp-4, -0x1.23758f2d5bb8bp-58},
    {0x1.f564e56a9730ep-4, 0x1.a2704729ae56dp-59},
    {0x1.00ee8ad6fb85bp-3, 0x1.673eac8308f11p-58},
    {0x1.072a047ba831dp-3, 0x1.19db1f70118cap-58},
    {0x1.0d64dbcb26786p-3, -0x1.713a562132055p-58},
    {0x1.139f0cedaf577p-3, -0x1.523434d1b3cfap-57},
    {0x1.19d8940be24e7p-3, 0x1.e8dcdca90cc74p-58},
    {0x1.20116d4ec7bcfp-3, -0x1.242c8e1053452p-57},
    {0x1.264994dfd3409p-3, 0x1.a744ce26f39cp-57},
    {0x1.2c8106e8e613ap-3, 0x1.13000a89a11ep-58},
    {0x1.32b7bf94516a7p-3, 0x1.2a24e2431ef29p-57},
    {0x1.38edbb0cd8d14p-3, -0x1.198c21fbf7718p-57},
    {0x1.3f22f57db4893p-3, 0x1.bfe7ff2274956p-59},
    {0x1.45576b1293e5ap-3, -0x1.285a24119f7b1p-58},
    {0x1.4b8b17f79fa88p-3, 0x1.b534fe588f0dp-57},
    {0x1.51bdf8597c5f2p-3, -0x1.9f9976af04aa5p-61},
    {0x1.57f008654cbdep-3, 0x1.908c95c4c9118p-58},
    {0x1.5e214448b3fc6p-3, 0x1.531ff779ddac6p-57},
    {0x1.6451a831d830dp-3, 0x1.ad16031a34d5p-58},
    {0x1.6a81304f64ab2p-3, 0x1.f0cd73fb5d8d4p-58},
    {0x1.70afd8d08c4ffp-3, 0x1.260c3f1369484p-57},
    {0x1.76dd9de50bf31p-3, 0x1.1d5eeec501b2fp-57},
    {0x1.7d0a7bbd2cb1cp-3, -0x1.cf900f27c58efp-57},
    {0x1.83366e89c64c6p-3, -0x1.192952df10db8p-57},
    {0x1.8961727c41804p-3, 0x1.3fdab4e42640ap-58},
    {0x1.8f8b83c69a60bp-3, -0x1.26d19b9ff8d82p-57},
    {0x1.95b49e9b62afap-3, -0x1.100b3d1dbfeaap-59},
    {0x1.9bdcbf2dc4366p-3, 0x1.9632d189956fep-57},
    {0x1.a203e1b1831dap-3, 0x1.c1aadb580a1ecp-58},
    {0x1.a82a025b00451p-3, -0x1.87905ffd084adp-57},
    {0x1.ae4f1d5f3b9abp-3, 0x1.aa8bbcef9b68ep-57},
    {0x1.b4732ef3d6722p-3, 0x1.bbe5d5d75cbd8p-57},
    {0x1.ba96334f15dadp-3, -0x1.75098c05dd18ap-57},
    {0x1.c0b826a7e4f63p-3, -0x1.af1439e521935p-62},
    {0x1.c6d90535d74ddp-3, -0x1.bfb2be2264962p-59},
    {0x1.ccf8cb312b286p-3, 0x1.2382b0aecadf8p-58},
    {0x1.d31774d2cbdeep-3, 0x1.2fdc8e5791a0bp-57},
    {0x1.d934fe5454311p-3, 0x1.75b92277107adp-57},
    {0x1.df5163f01099ap-3, -0x1.01f7d79906e86p-57},
    {0x1.e56ca1e101a1bp-3, 0x1.46ac3f9fd0227p-57},
    {0x1.eb86b462de348p-3, -0x1.bfcde46f90b62p-57},
    {0x1.f19f97b215f1bp-3, -0x1.42deef11da2c4p-57},
    {0x1.f7b7480bd3802p-3, -0x1.9a96d967ee12ep-57},
    {0x1.fdcdc1adfedf9p-3, -0x1.2dba4580ed7bbp-57},
    {0x1.01f1806b9fdd2p-2, -0x1.448135394b8bap-56},
    {0x1.04fb80e37fdaep-2, -0x1.412cdb72583ccp-63},
    {0x1.0804e05eb661ep-2, 0x1.54e583d92d3d8p-56},
    {0x1.0b0d9cfdbdb9p-2, 0x1.3b3a7b8d1200dp-58},
    {0x1.0e15b4e1749cep-2, -0x1.5b7fb156c550ap-56},
    {0x1.111d262b1f677p-2, 0x1.824c20ab7aa9ap-56},
    {0x1.1423eefc69378p-2, 0x1.22d3368ec9b62p-56},
    {0x1.172a0d7765177p-2, 0x1.22575f33366bep-57},
    {0x1.1a2f7fbe8f243p-2, 0x1.6465ac86ba7b2p-56},
    {0x1.1d3443f4cdb3ep-2, -0x1.720d41c13519ep-57},
    {0x1.2038583d727bep-2, -0x1.c69cd46300a3p-57},
    {0x1.233bbabc3bb71p-2, 0x1.99b04e23259efp-56},
    {0x1.263e6995554bap-2, 0x1.1d350ffc5ff32p-56},
    {0x1.294062ed59f06p-2, -0x1.5d28da2c4612dp-56},
    {0x1.2c41a4e95452p-2, 0x1.9cf0354aad2dcp-56},
    {0x1.2f422daec0387p-2, -0x1.7501ba473da6fp-56},
    {0x1.3241fb638baafp-2, 0x1.ecee8f76f8c51p-60},
    {0x1.35410c2e18152p-2, -0x1.3cb002f96e062p-56},
    {0x1.383f5e353b6abp-2, -0x1.a812a4a5c3d44p-56},
    {0x1.3b3cefa0414b7p-2, 0x1.f36dc4a9c2294p-56},
    {0x1.3e39be96ec271p-2, 0x1.814c6de9aaaf6p-56},
    {0x1.4135c94176601p-2, 0x1.0c97c4afa2518p-56},
    {0x1.44310dc8936fp-2, 0x1.8b694e91d3125p-56},
    {0x1.472b8a5571054p-2, -0x1.01ea0fe4dff23p-56},
    {0x1.4a253d11b82f3p-2, -0x1.2afa4d6d42a55p-58},
    {0x1.4d1e24278e76ap-2, 0x1.2417218792858p-57},
    {0x1.50163dc197048p-2, -0x1.ec66cb05c7ea4p-56},
    {0x1.530d880af3c24p-2, -0x1.fab8e2103fbd6p-56},
    {0x1.5604012f467b4p-2, 0x1.a0e0b2a5b25p-56},
    {0x1.58f9a75ab1fddp-2, -0x1.efdc0d58cf62p-62},
    {0x1.5bee78b9db3b6p-2, 0x1.e734a63158dfdp-58},
    {0x1.5ee27379ea693p-2, 0x1.634ff2fa75245p-56},
    {0x1.61d595c88c202p-2, 0x1.f6b1e333415d7p-56},
    {0x1.64c7ddd3f27c6p-2, 0x1.10d2b4a664121p-58},
    {0x1.67b949cad63cbp-2, -0x1.a23369348d7efp-56},
    {0x1.6aa9d7dc77e17p-2, -0x1.38b470592c7b3p-56},
    {0x1.6d998638a0cb6p-2, -0x1.1ca14532860dfp-61},
    {0x1.7088530fa459fp-2, -0x1.44b19e0864c5dp-56},
    {0x1.73763c9261092p-2, -0x1.52324face3b1ap-57},
    {0x1.766340f2418f6p-2, 0x1.2b2adc9041b2cp-56},
    {0x1.794f5e613dfaep-2, 0x1.820a4b0d21fc5p-57},
    {0x1.7c3a9311dcce7p-2, 0x1.9a3f21ef3e8d9p-62},
    {0x1.7f24dd37341e4p-2, 0x1.2791a1b5eb796p-57},
    {0x1.820e3b04eaac4p-2, -0x1.92379eb01c6b6p-59},
    {0x1.84f6aaaf3903fp-2, 0x1.6dcdc2bd47067p-57},
    {0x1.87de2a6aea963p-2, -0x1.72cedd3d5a61p-57},
    {0x1.8ac4b86d5ed44p-2, 0x1.17fa7f944ad5bp-56},
    {0x1.8daa52ec8a4bp-2, -0x1.72eb2db8c621ep-57},
    {0x1.908ef81ef7bd1p-2, 0x1.4c00267012357p-56},
    {0x1.9372a63bc93d7p-2, 0x1.684319e5ad5b1p-57},
    {0x1.96555b7ab948fp-2, 0x1.7afd51eff33adp-56},
    {0x1.993716141bdffp-2, -0x1.15e8cce261c55p-56},
    {0x1.9c17d440df9f2p-2, 0x1.923c540a9eec4p-57},
    {0x1.9ef7943a8ed8ap-2, 0x1.6da81290bdbabp-57},
    {0x1.a1d6543b50acp-2, -0x1.0246cfd8779fbp-57},
    {0x1.a4b4127dea1e5p-2, -0x1.bec6f01bc22f1p-56},
    {0x1.a790cd3dbf31bp-2, -0x1.7f786986d9023p-57},
    {0x1.aa6c82b6d3fcap-2, -0x1.d5f106ee5ccf7p-56},
    {0x1.ad473125cdc09p-2, -0x1.379ede57649dap-58},
    {0x1.b020d6c7f4009p-2, 0x1.414ae7e555208p-58},
    {0x1.b2f971db31972p-2, 0x1.fa971a4a41f2p-56},
    {0x1.b5d1009e15ccp-2, 0x1.5b362cb974183p-57},
    {0x1.b8a7814fd5693p-2, 0x1.9a9e6651cc119p-56},
    {0x1.bb7cf2304bd01p-2, 0x1.9e1a5bd9269d4p-57},
    {0x1.be51517ffc0d9p-2, 0x1.2b667131a5f16p-56},
    {0x1.c1249d8011ee7p-2, -0x1.813aabb515206p-56},
    {0x1.c3f6d47263129p-2, 0x1.9c7bd0fcdecddp-56},
    {0x1.c6c7f4997000bp-2, -0x1.bec2669c68e74p-56},
    {0x1.c997fc3865389p-2, -0x1.6295f8b0ca33bp-56},
    {0x1.cc66e9931c45ep-2, 0x1.6850e59c37f8fp-58},
    {0x1.cf34baee1cd21p-2, -0x1.118724d19d014p-56},
    {0x1.d2016e8e9db5bp-2, -0x1.c8bce9d93efb8p-57},
    {0x1.d4cd02ba8609dp-2, -0x1.37f33c63033d6p-57},
    {0x1.d79775b86e389p-2, 0x1.550ec87bc0575p-56},
    {0x1.da60c5cfa10d9p-2, -0x1.0f38e2143c8d5p-57},
    {0x1.dd28f1481cc58p-2, -0x1.e7576fa6c944ep-59},
    {0x1.dfeff66a941dep-2, -0x1.a756c6e625f96p-56},
    {0x1.e2b5d3806f63bp-2, 0x1.e0d891d3c6841p-58},
    {0x1.e57a86d3cd825p-2, -0x1.2c80dcd511e87p-57},
    {0x1.e83e0eaf85114p-2, -0x1.7bc380ef24ba7p-57},
    {0x1.eb00695f2562p-2, 0x1.53c9fd3083e22p-56},
    {0x1.edc1952ef78d6p-2, -0x1.dd0f7c33edee6p-56},
    {0x1.f081906bff7fep-2, -0x1.4cab2d4ff6fccp-56},
    {0x1.f3405963fd067p-2, 0x1.06846d44a238fp-56},
    {0x1.f5fdee656cda3p-2, -0x1.7bf9780816b05p-58},
    {0x1.f8ba4dbf89abap-2, -0x1.2ec1fc1b776b8p-60},
    {0x1.fb7575c24d2dep-2, -0x1.5bfdc883c8664p-57},
    {0x1.fe2f64be7121p-2, -0x1.297ab1ca2d7dbp-56},
    {0x1.00740c82b82e1p-1, -0x1.6d48563c60e87p-55},
    {0x1.01cfc874c3eb7p-1, -0x1.34a35e7c2368cp-56},
    {0x1.032ae55edbd96p-1, -0x1.bdb022b40107ap-55},
    {0x1.0485626ae221ap-1, 0x1.b937d9091ff7p-55},
    {0x1.05df3ec31b8b7p-1, -0x1.e2dcad34d9c1dp-57},
    {0x1.073879922ffeep-1, -0x1.a5a014347406cp-55},
    {0x1.089112032b08cp-1, 0x1.3248ddf9fe619p-57},
    {0x1.09e907417c5e1p-1, -0x1.fe573741a9bd4p-55},
    {0x1.0b405878f85ecp-1, -0x1.ad66c3bb80da5p-55},
    {0x1.0c9704d5d898fp-1, -0x1.8d3d7de6ee9b2p-55},
    {0x1.0ded0b84bc4b6p-1, -0x1.8540fa327c55cp-55},
    {0x1.0f426bb2a8e7ep-1, -0x1.bb58fb774f8eep-55},
    {0x1.1097248d0a957p-1, -0x1.7a58759ba80ddp-55},
    {0x1.11eb3541b4b23p-1, -0x1.ef23b69abe4f1p-55},
    {0x1.133e9cfee254fp-1, -0x1.a1377cfd5ce5p-56},
    {0x1.14915af336cebp-1, 0x1.f3660558a0213p-56},
    {0x1.15e36e4dbe2bcp-1, 0x1.3c545f7d79eaep-56},
    {0x1.1734d63dedb49p-1, -0x1.7eef2ccc50575p-55},
    {0x1.188591f3a46e5p-1, -0x1.bbefe5a524346p-56},
    {0x1.19d5a09f2b9b8p-1, -0x1.33656c68a1d4ap-57},
    {0x1.1b250171373bfp-1, -0x1.b210e95e1ca4cp-55},
    {0x1.1c73b39ae68c8p-1, 0x1.b25dd267f66p-55},
    {0x1.1dc1b64dc4872p-1, 0x1.f15e1c468be78p-57},
    {0x1.1f0f08bbc861bp-1, -0x1.10d9dcafb74cbp-57},
    {0x1.205baa17560d6p-1, 0x1.b7b144016c7a3p-56},
    {0x1.21a799933eb59p-1, -0x1.3a7b177c68fb2p-55},
    {0x1.22f2d662c13e2p-1, -0x1.d5cc7580cb6d2p-55},
    {0x1.243d5fb98ac1fp-1, 0x1.c533d0a284a8dp-56},
    {0x1.258734cbb711p-1, 0x1.3a3f0903ce09dp-57},
    {0x1.26d054cdd12dfp-1, -0x1.5da743ef3770cp-55},
    {0x1.2818bef4d3cbap-1, -0x1.e3fffeb76568ap-56},
    {0x1.2960727629ca8p-1, 0x1.56d6c7af02d5cp-56},
    {0x1.2aa76e87aeb58p-1, 0x1.fd600833287a7p-59},
    {0x1.2bedb25faf3eap-1, -0x1.14981c796ee46p-58},
    {0x1.2d333d34e9bb8p-1, -0x1.0e2c2c5549e26p-55},
    {0x1.2e780e3e8ea17p-1, -0x1.b19fafe36587ap-55},
    {0x1.2fbc24b441015p-1, 0x1.dba4875410874p-57},
    {0x1.30ff7fce17035p-1, -0x1.efcc626f74a6fp-57},
    {0x1.32421ec49a61fp-1, 0x1.65e25cc951bfep-55},
    {0x1.338400d0c8e57p-1, -0x1.abf2a5e95e6e5p-55},
    {0x1.34c5252c14de1p-1, 0x1.583f49632ab2bp-55},
    {0x1.36058b10659f3p-1, -0x1.1fcb3a35857e7p-55},
    {0x1.374531b817f8dp-1, 0x1.444d2b0a747fep-55},
    {0x1.3884185dfeb22p-1, -0x1.a038026abe6b2p-56},
    {0x1.39c23e3d63029p-1, -0x1.3b05b276085c1p-58},
    {0x1.3affa292050b9p-1, 0x1.e3e25e3954964p-56},
    {0x1.3c3c44981c518p-1, -0x1.b5e9a9644151bp-55},
    {0x1.3d78238c58344p-1, -0x1.0219f5f0f79cep-55},
    {0x1.3eb33eabe068p-1, 0x1.86a2357d1a0d3p-58},
    {0x1.3fed9534556d4p-1, 0x1.36916608c5061p-55},
    {0x1.41272663d108cp-1, 0x1.1bbe7636fadf5p-55},
    {0x1.425ff178e6bb1p-1, 0x1.7b38d675140cap-55},
    {0x1.4397f5b2a438p-1, -0x1.7274c9e48c226p-55},
    {0x1.44cf325091dd6p-1, 0x1.8076a2cfdc6b3p-57},
    {0x1.4605a692b32a2p-1, 0x1.21ca219b97107p-55},
    {0x1.473b51b987347p-1, 0x1.ca1953514e41bp-57},
    {0x1.48703306091ffp-1, -0x1.70813b86159fdp-57},
    {0x1.49a449b9b0939p-1, -0x1.27ee16d719b94p-55},
    {0x1.4ad79516722f1p-1, -0x1.1273b163000f7p-55},
    {0x1.4c0a145ec0004p-1, 0x1.2630cfafceaa1p-58},
    {0x1.4d3bc6d589f7fp-1, 0x1.6e4d9d6b72011p-55},
    {0x1.4e6cabbe3e5e9p-1, 0x1.3c293edceb327p-57},
    {0x1.4f9cc25cca486p-1, 0x1.48b5951cfc2b5p-55},
    {0x1.50cc09f59a09bp-1, 0x1.693463a2c2e6fp-56},
    {0x1.51fa81cd99aa6p-1, -0x1.499f59d8560e9p-63},
    {0x1.5328292a35596p-1, -0x1.a12eb89da0257p-56},
    {0x1.5454ff5159dfcp-1, -0x1.4e247588bf256p-55},
    {0x1.5581038975137p-1, 0x1.4570d9efe26dfp-55},
    {0x1.56ac35197649fp-1, -0x1.f7874188cb279p-55},
    {0x1.57d69348cecap-1, -0x1.75720992bfbb2p-55},
    {0x1.59001d5f723dfp-1, 0x1.a9f86ba0dde98p-56},
    {0x1.5a28d2a5d725p-1, 0x1.57a25f8b1343p-55},
    {0x1.5b50b264f7448p-1, 0x1.519d30d4cfebp-56},
    {0x1.5c77bbe65018cp-1, 0x1.069ea9c0bc32ap-55},
    {0x1.5d9dee73e345cp-1, -0x1.de1165ecdf7a3p-57},
    {0x1.5ec3495837074p-1, 0x1.dea89a9b8f727p-56},
    {0x1.5fe7cbde56a1p-1, -0x1.fcb9cc30cc01ep-55},
    {0x1.610b7551d2cdfp-1, -0x1.251b352ff2a37p-56},
    {0x1.622e44fec22ffp-1, 0x1.f98d8be132d57p-56},
    {0x1.63503a31c1be9p-1, 0x1.1248f09e6587cp-57},
    {0x1.64715437f535bp-1, -0x1.7c399c15a17dp-55},
    {0x1.6591925f0783dp-1, 0x1.c3d64fbf5de23p-55},
    {0x1.66b0f3f52b386p-1, 0x1.1e2eb31a8848bp-55},
    {0x1.67cf78491af1p-1, 0x1.750ab23477b61p-59},
    {0x1.68ed1eaa19c71p-1, 0x1.fd4a85350f69p-56},
    {0x1.6a09e667f3bcdp-1, -0x1.bdd3413b26456p-55},
    {0x1.6b25ced2fe29cp-1, -0x1.5ac64116beda5p-55},
    {0x1.6c40d73c18275p-1, 0x1.25d4f802be257p-57},
    {0x1.6d5afef4aafcdp-1, -0x1.868a696b8835ep-55},
    {0x1.6e74454eaa8afp-1, -0x1.dbc03c84e226ep-55},
    {0x1.6f8ca99c95b75p-1, 0x1.f22e7a35723f4p-56},
    {0x1.70a42b3176d7ap-1, -0x1.d9e3fbe2e15ap-56},
    {0x1.71bac960e41bfp-1, -0x1.b858d90b0f7d8p-56},
    {0x1.72d0837efff96p-1, 0x1.0d4ef0f1d915cp-55},
    {0x1.73e558e079942p-1, -0x1.2663126697f5ep-55},
    {0x1.74f948da8d28dp-1, 0x1.19900a3b9a3a2p-63},
    {0x1.760c52c304764p-1, -0x1.11d76f8e50f1fp-55},
    {0x1.771e75f037261p-1, 0x1.5cfce8d84068fp-56},
    {0x1.782fb1b90b35bp-1, -0x1.3e46c1dfd001cp-55},
    {0x1.79400574f55e5p-1, -0x1.0adadbdb4c65ap-55},
    {0x1.7a4f707bf97d2p-1, 0x1.3c9751b491eafp-55},
    {0x1.7b5df226aafafp-1, -0x1.0f537acdf0ad7p-56},
    {0x1.7c6b89ce2d333p-1, -0x1.cfd628084982cp-56},
    {0x1.7d7836cc33db2p-1, 0x1.162715ef03f85p-56},
    {0x1.7e83f87b03686p-1, 0x1.b61a8ccabad6p-57},
    {0x1.7f8ece3571771p-1, -0x1.9c8d8ce93c917p-55},
    {0x1.8098b756e52fap-1, 0x1.9136e834b4707p-55},
    {0x1.81a1b33b57accp-1, -0x1.5dea12d66bb66p-55},
    {0x1.82a9c13f545ffp-1, -0x1.65e87a7a8cde9p-56},
    {0x1.83b0e0bff976ep-1, -0x1.6f420f8ea3475p-56},
    {0x1.84b7111af83fap-1, -0x1.63a47df0b21bap-55},
    {0x1.85bc51ae958ccp-1, 0x1.45ba6478086ccp-55},
    {0x1.86c0a1d9aa195p-1, 0x1.84564f09c3726p-59},
    {0x1.87c400fba2ebfp-1, -0x1.2dabc0c3f64cdp-55},
    {0x1.88c66e7481ba1p-1, -0x1.5c6228970cf35p-56},
    {0x1.89c7e9a4dd4aap-1, 0x1.db6ea04a8678fp-55},
    {0x1.8ac871ede1d88p-1, -0x1.9afaa5b7cfc55p-55},
    {0x1.8bc806b151741p-1, -0x1.2c5e12ed1336dp-55},
    {0x1.8cc6a75184655p-1, -0x1.e18b3657e2285p-55},
    {0x1.8dc45331698ccp-1, 0x1.1d9fcd83634d7p-57},
    {0x1.8ec109b486c49p-1, -0x1.cb2a3eb6af617p-56},
    {0x1.8fbcca3ef940dp-1, -0x1.6dfa99c86f2f1p-57},
    {0x1.90b7943575efep-1, 0x1.4ecb0c5273706p-57},
    {0x1.91b166fd49da2p-1, -0x1.3be953a7fe996p-57},
    {0x1.92aa41fc5a815p-1, -0x1.68f89e2d23db7p-57},
    {0x1.93a22499263fbp-1, 0x1.3d419a920df0bp-55},
    {0x1.94990e3ac4a6cp-1, 0x1.a95328edeb3e6p-56},
    {0x1.958efe48e6dd7p-1, -0x1.561335da0f4e7p-55},
    {0x1.9683f42bd7fe1p-1, -0x1.11bad933c835ep-57},
    {0x1.9777ef4c7d742p-1, -0x1.15479a240665ep-55},
    {0x1.986aef1457594p-1, -0x1.af03e318f38fcp-55},
    {0x1.995cf2ed80d22p-1, 0x1.7783e907fbd7bp-56},
    {0x1.9a4dfa42b06b2p-1, -0x1.829b6b8b1c947p-56},
    {0x1.9b3e047f38741p-1, -0x1.30ee286712474p-55},
    {0x1.9c2d110f075c2p-1, 0x1.d9c9f1c8c30dp-55},
    {0x1.9d1b1f5ea80d5p-1, 0x1.c5fadd5ffb36fp-55},
    {0x1.9e082edb42472p-1, 0x1.5809a4e121e22p-57},
    {0x1.9ef43ef29af94p-1, 0x1.b1dfcb60445c2p-56},
    {0x1.9fdf4f13149dep-1, 0x1.1e6d79006ec09p-55},
    {0x1.a0c95eabaf937p-1, -0x1.e0ca3acbd049ap-55},
    {0x1.a1b26d2c0a75ep-1, 0x1.30ef431d627a6p-57},
    {0x1.a29a7a0462782p-1, -0x1.128bb015df175p-56},
    {0x1.a38184a593bc6p-1, -0x1.bc92c5bd2d288p-55},
    {0x1.a4678c8119ac8p-1, 0x1.1b4c0dd3f212ap-55},
    {0x1.a54c91090f523p-1, 0x1.184300fd1c1cep-56},
    {0x1.a63091b02fae2p-1, -0x1.e911152248d1p-56},
    {0x1.a7138de9d60f5p-1, -0x1.f1ab82a9c5f2dp-55},
    {0x1.a7f58529fe69dp-1, -0x1.97a441584a179p-55},
    {0x1.a8d676e545ad2p-1, -0x1.b11dcce2e74bdp-59},
    {0x1.a9b66290ea1a3p-1, 0x1.9f630e8b6dac8p-60},
    {0x1.aa9547a2cb98ep-1, 0x1.87d00ae97abaap-60},
    {0x1.ab7325916c0d4p-1, 0x1.a8b8c85baaa9bp-55},
    {0x1.ac4ffbd3efac8p-1, -0x1.818504103fa16p-56},
    {0x1.ad2bc9e21d511p-1, -0x1.47fbe07bea548p-55},
    {0x1.ae068f345ecefp-1, -0x1.33934c4029a4cp-56},
    {0x1.aee04b43c1474p-1, -0x1.3a79a438bf8ccp-55},
    {0x1.afb8fd89f57b6p-1, 0x1.1ced12d2899b8p-60},
    {0x1.b090a581502p-1, -0x1.926da300ffccep-55},
    {0x1.b16742a4ca2f5p-1, -0x1.ba70972b80438p-55},
    {0x1.b23cd470013b4p-1, 0x1.5a1bb35ad6d2ep-56},
    {0x1.b3115a5f37bf3p-1, 0x1.dde2726e34fe1p-55},
    {0x1.b3e4d3ef55712p-1, -0x1.eb6b8bf11a493p-55},
    {0x1.b4b7409de7925p-1, 0x1.f4e257bde73d8p-56},
    {0x1.b5889fe921405p-1, -0x1.df49b307c8602p-57},
    {0x1.b658f14fdbc47p-1, 0x1.52b5308f397dep-57},
    {0x1.b728345196e3ep-1, -0x1.bc69f324e6d61p-55},
    {0x1.b7f6686e792e9p-1, 0x1.87665bfea06aap-55},
    {0x1.b8c38d27504e9p-1, -0x1.1529abff40e45p-55},
    {0x1.b98fa1fd9155ep-1, 0x1.5559034fe85a4p-55},
    {0x1.ba5aa673590d2p-1, 0x1.7ea4e370753b6p-55},
    {0x1.bb249a0b6c40dp-1, -0x1.d6318ee919f7ap-58},
    {0x1.bbed7c49380eap-1, 0x1.beacbd88500b4p-59},
    {0x1.bcb54cb0d2327p-1, 0x1.410923c55523ep-62},
    {0x1.bd7c0ac6f952ap-1, -0x1.825a732ac700ap-55},
    {0x1.be41b611154c1p-1, -0x1.fdcdad3a6877ep-55},
    {0x1.bf064e15377ddp-1, 0x1.2156026a1e028p-57},
    {0x1.bfc9d25a1b147p-1, -0x1.51bf4ee01357p-61},
    {0x1.c08c426725549p-1, 0x1.b157fd80e2946p-58},
    {0x1.c14d9dc465e57p-1, 0x1.ce36b64c7f3ccp-55},
    {0x1.c20de3fa971bp-1, -0x1.b4ca2bab1322cp-55},
    {0x1.c2cd14931e3f1p-1, 0x1.2ce2f9d4600f5p-56},
    {0x1.c38b2f180bdb1p-1, -0x1.6e0b1757c8d07p-56},
    {0x1.c44833141c004p-1, 0x1.23e0521df01a2p-56},
    {0x1.c5042012b6907p-1, -0x1.5c058dd8eaba5p-57},
    {0x1.c5bef59fef85ap-1, -0x1.f0a406c8b7468p-58},
    {0x1.c678b3488739bp-1, 0x1.d86cac7c5ff5bp-57},
    {0x1.c7315899eaad7p-1, -0x1.9be5dcd047da7p-57},
    {0x1.c7e8e52233cf3p-1, 0x1.b2ad324aa35c1p-57},
    {0x1.c89f587029c13p-1, 0x1.588358ed6e78fp-58},
    {0x1.c954b213411f5p-1, -0x1.2fb761e946603p-58},
    {0x1.ca08f19b9c449p-1, -0x1.431e0a5a737fdp-56},
    {0x1.cabc169a0b9p-1, 0x1.c42d3e10851d1p-55},
    {0x1.cb6e20a00da99p-1, -0x1.4fb24b5194c1bp-55},
    {0x1.cc1f0f3fcfc5cp-1, 0x1.e57613b68f6abp-56},
    {0x1.cccee20c2deap-1, -0x1.d3116ae0e69e4p-55},
    {0x1.cd7d9898b32f6p-1, -0x1.f2fa062496738p-57},
    {0x1.ce2b32799a06p-1, -0x1.631d457e46317p-56},
    {0x1.ced7af43cc773p-1, -0x1.e7b6bb5ab58aep-58},
    {0x1.cf830e8ce467bp-1, -0x1.7b9202780d49dp-55},
    {0x1.d02d4feb2bd92p-1, 0x1.195ff41bc55fep-55},
    {0x1.d0d672f59d2b9p-1, -0x1.c83009f0c39dep-55},
    {0x1.d17e7743e35dcp-1, -0x1.101da3540130ap-58},
    {0x1.d2255c6e5a4e1p-1, -0x1.d129a71ecafc9p-55},
    {0x1.d2cb220e0ef9fp-1, -0x1.f07656d4e6652p-56},
    {0x1.d36fc7bcbfbdcp-1, -0x1.ba196d95a177dp-55},
    {0x1.d4134d14dc93ap-1, -0x1.4ef5295d25af2p-55},
    {0x1.d4b5b1b187524p-1, -0x1.f56be6b42b76dp-57},
    {0x1.d556f52e93eb1p-1, -0x1.80ed9233a963p-55},
    {0x1.d5f7172888a7fp-1, -0x1.68663e2225755p-55},
    {0x1.d696173c9e68bp-1, -0x1.e8c61c6393d55p-56},
    {0x1.d733f508c0dffp-1, -0x1.007928e770cd5p-55},
    {0x1.d7d0b02b8ecf9p-1, 0x1.800f4ce65cd6ep-55},
    {0x1.d86c48445a44fp-1, 0x1.e8813c023d71fp-55},
    {0x1.d906bcf328d46p-1, 0x1.457e610231ac2p-56},
    {0x1.d9a00dd8b3d46p-1, 0x1.bea0e4bac8e16p-58},
    {0x1.da383a9668988p-1, -0x1.5811000b39d84p-55},
    {0x1.dacf42ce68ab9p-1, -0x1.fe8d76efdf896p-56},
    {0x1.db6526238a09bp-1, -0x1.adee7eae6946p-56},
    {0x1.dbf9e4395759ap-1, 0x1.d8ff7350f75fdp-55},
    {0x1.dc8d7cb41026p-1, 0x1.6b7872773830dp-56},
    {0x1.dd1fef38a915ap-1, -0x1.782f169e17f3bp-55},
    {0x1.ddb13b6ccc23cp-1, 0x1.83c37c6107db3p-55},
    {0x1.de4160f6d8d81p-1, 0x1.9bf11cc5f8776p-55},
    {0x1.ded05f7de47dap-1, -0x1.2cc4c1f8ba966p-55},
    {0x1.df5e36a9ba59cp-1, -0x1.e01f8bceb43d3p-57},
    {0x1.dfeae622dbe2bp-1, -0x1.514ea88425567p-55},
    {0x1.e0766d9280f54p-1, 0x1.f44c969cf62e3p-55},
    {0x1.e100cca2980acp-1, -0x1.02d182acdf825p-57},
    {0x1.e18a02fdc66d9p-1, 0x1.07e272abd88cfp-55},
    {0x1.e212104f686e5p-1, -0x1.014c76c126527p-55},
    {0x1.e298f4439197ap-1, 0x1.e84e601038eb2p-57},
    {0x1.e31eae870ce25p-1, -0x1.bc7094538d678p-56},
    {0x1.e3a33ec75ce85p-1, 0x1.45089cd46bbb8p-57},
    {0x1.e426a4b2bc17ep-1, 0x1.a873889744882p-55},
    {0x1.e4a8dff81ce5ep-1, 0x1.43578776c0f46p-55},
    {0x1.e529f04729ffcp-1, 0x1.9075d6e6dfc8bp-55},
    {0x1.e5a9d550467d3p-1, 0x1.7d431be53f92fp-56},
    {0x1.e6288ec48e112p-1, -0x1.16b56f2847754p-57},
    {0x1.e6a61c55d53a7p-1, 0x1.660d981acdcf7p-56},
    {0x1.e7227db6a9744p-1, 0x1.2128794da5a5p-55},
    {0x1.e79db29a5165ap-1, -0x1.75e710aca58p-56},
    {0x1.e817bab4cd10dp-1, -0x1.d0afe686b5e0ap-56},
    {0x1.e89095bad6025p-1, -0x1.5a4cc0fcbccap-55},
    {0x1.e9084361df7f2p-1, 0x1.cdfc7ce9dc3e9p-55},
    {0x1.e97ec36016b3p-1, 0x1.5bc48562557d3p-55},
    {0x1.e9f4156c62ddap-1, 0x1.760b1e2e3f81ep-55},
    {0x1.ea68393e658p-1, -0x1.467259bb7b556p-56},
    {0x1.eadb2e8e7a88ep-1, -0x1.92ec52ea226a3p-55},
    {0x1.eb4cf515b8811p-1, 0x1.95da1ba97ec5ep-57},
    {0x1.ebbd8c8df0b74p-1, 0x1.c6c8c615e7277p-56},
    {0x1.ec2cf4b1af6b2p-1, 0x1.34ee3f2caa62dp-59},
    {0x1.ec9b2d3c3bf84p-1, 0x1.19119d358de05p-56},
    {0x1.ed0835e999009p-1, 0x1.499d188aa32fap-57},
    {0x1.ed740e7684963p-1, 0x1.e82c791f59cc2p-56},
    {0x1.eddeb6a078651p-1, -0x1.3b579af740a74p-55},
    {0x1.ee482e25a9dbcp-1, -0x1.b6066ef81af2ap-56},
    {0x1.eeb074c50a544p-1, 0x1.d925f656c43b4p-55},
    {0x1.ef178a3e473c2p-1, 0x1.6310a67fe774fp-55},
    {0x1.ef7d6e51ca3cp-1, -0x1.a3c67c3d3f604p-55},
    {0x1.efe220c0b95ecp-1, 0x1.c853b7bf7e0cdp-55},
    {0x1.f045a14cf738cp-1, -0x1.a52c44f45216cp-55},
    {0x1.f0a7efb9230d7p-1, 0x1.52c7adc6b4989p-56},
    {0x1.f1090bc898f5fp-1, -0x1.baa64ab102a93p-55},
    {0x1.f168f53f7205dp-1, -0x1.26a6c1f015601p-57},
    {0x1.f1c7abe284708p-1, 0x1.504b80c8a63fcp-55},
    {0x1.f2252f7763adap-1, -0x1.20cb81c8d94abp-55},
    {0x1.f2817fc4609cep-1, -0x1.dd1f8eaf65689p-55},
    {0x1.f2dc9c9089a9dp-1, 0x1.5407460bdfc07p-59},
    {0x1.f33685a3aaefp-1, 0x1.eb78685d850f8p-56},
    {0x1.f38f3ac64e589p-1, -0x1.d7bafb51f72e6p-56},
    {0x1.f3e6bbc1bbc65p-1, 0x1.5774bb7e8a21ep-57},
    {0x1.f43d085ff92ddp-1, -0x1.8fde71e361c05p-55},
    {0x1.f492206bcabb4p-1, 0x1.d1e921bbe3bd3p-55},
    {0x1.f4e603b0b2f2dp-1, -0x1.8ee01e695ac05p-56},
    {0x1.f538b1faf2d07p-1, -0x1.5f7cd5099519cp-59},
    {0x1.f58a2b1789e84p-1, 0x1.1f4a188aa368p-56},
    {0x1.f5da6ed43685dp-1, -0x1.536fc33bf9dd8p-55},
    {0x1.f6297cff75cbp-1, 0x1.562172a361fd3p-56},
    {0x1.f677556883ceep-1, 0x1.ef696a8d070f4p-57},
    {0x1.f6c3f7df5bbb7p-1, 0x1.8561ce9d5ef5bp-56},
    {0x1.f70f6434b7eb7p-1, 0x1.1775df66f0ec4p-56},
    {0x1.f7599a3a12077p-1, 0x1.84f31d743195cp-55},
    {0x1.f7a299c1a322ap-1, 0x1.6e7190c94899ep-56},
    {0x1.f7ea629e63d6ep-1, 0x1.ba92d57ebfeddp-55},
    {0x1.f830f4a40c60cp-1, 0x1.8528676925128p-57},
    {0x1.f8764fa714ba9p-1, 0x1.ab256778ffcb6p-56},
    {0x1.f8ba737cb4b78p-1, -0x1.da71f96d5a49cp-55},
    {0x1.f8fd5ffae41dbp-1, -0x1.8cfd77fd970d2p-56},
    {0x1.f93f14f85ac08p-1, -0x1.cfd153e9a9c1ap-55},
    {0x1.f97f924c9099bp-1, -0x1.e2ae0eea5963bp-55},
    {0x1.f9bed7cfbde29p-1, -0x1.b35b1f9bcf70bp-56},
    {0x1.f9fce55adb2c8p-1, 0x1.f2a06fab9f9d1p-56},
    {0x1.fa39bac7a1791p-1, -0x1.94f388f1b4e1ep-57},
    {0x1.fa7557f08a517p-1, -0x1.7a0a8ca13571fp-55},
    {0x1.faafbcb0cfddcp-1, -0x1.e349cb4d3e866p-55},
    {0x1.fae8e8e46cfbbp-1, -0x1.3a9e414732d97p-56},
    {0x1.fb20dc681d54dp-1, -0x1.ff148ec7c5fafp-55},
    {0x1.fb5797195d741p-1, 0x1.1bfac7397cc08p-56},
    {0x1.fb8d18d66adb7p-1, -0x1.d0b66224cce2ep-56},
    {0x1.fbc1617e44186p-1, -0x1.58ec496dc4ecbp-59},
    {0x1.fbf470f0a8d88p-1, -0x1.6bb200d1d70b7p-55},
    {0x1.fc26470e19fd3p-1, 0x1.1ec8668ecaceep-55},
    {0x1.fc56e3b7d9af6p-1, -0x1.03ff7a673d3bdp-56},
    {0x1.fc8646cfeb721p-1, 0x1.3143dc43a9b9dp-55},
    {0x1.fcb4703914354p-1, 0x1.126aa7d51b25cp-55},
    {0x1.fce15fd6da67bp-1, -0x1.5dd6f830d4c09p-56},
    {0x1.fd0d158d86087p-1, 0x1.9705a7b864883p-55},
    {0x1.fd37914220b84p-1, 0x1.52e9d7b772791p-55},
    {0x1.fd60d2da75c9ep-1, 0x1.36dedb314f0ebp-58},
    {0x1.fd88da3d12526p-1, -0x1.87df6378811c7p-55},
    {0x1.fdafa7514538cp-1, 0x1.d97c45ca4d398p-59},
    {0x1.fdd539ff1f456p-1, -0x1.ab13cbbec1781p-56},
    {0x1.fdf9922f73307p-1, 0x1.a5e0abd3a9b65p-56},
    {0x1.fe1cafcbd5b09p-1, 0x1.a23e3202a884ep-57},
    {0x1.fe3e92be9d886p-1, 0x1.afeb2e264d46bp-57},
    {0x1.fe5f3af2e394p-1, 0x1.b213f18c9cf17p-55},
    {0x1.fe7ea85482d6p-1, 0x1.34b085c1828f7p-56},
    {0x1.fe9cdad01883ap-1, 0x1.521ecd0c67e35p-57},
    {0x1.feb9d2530410fp-1, 0x1.9d429eeda9bb9p-58},
    {0x1.fed58ecb673c4p-1, -0x1.e6e462a7ae686p-56},
    {0x1.fef0102826191p-1, 0x1.3c3ea4f30addap-56},
    {0x1.ff095658e71adp-1, 0x1.01a8ce18a4b9ep-55},
    {0x1.ff21614e131edp-1, -0x1.de692a167353p-55},
    {0x1.ff3830f8d575cp-1, -0x1.95e1e79d335f7p-56},
    {0x1.ff4dc54b1bed3p-1, -0x1.c1169ccd1e92ep-55},
    {0x1.ff621e3796d7ep-1, -0x1.c57bc2e24aa15p-57},
    {0x1.ff753bb1b9164p-1, -0x1.7c330129f56efp-56},
    {0x1.ff871dadb81dfp-1, 0x1.8b1c676208aa4p-56},
    {0x1.ff97c4208c014p-1, 0x1.52ab2b947e843p-57},
    {0x1.ffa72effef75dp-1, -0x1.8b4cdcdb25956p-55},
    {0x1.ffb55e425fdaep-1, 0x1.6da7ec781c225p-55},
    {0x1.ffc251df1d3f8p-1, 0x1.7a7d209f32d43p-56},
    {0x1.ffce09ce2a679p-1, -0x1.7bd62ab5ee228p-55},
    {0x1.ffd886084cd0dp-1, -0x1.1354d4556e4cbp-55},
    {0x1.ffe1c6870cb77p-1, 0x1.89aa14768323ep-55},
    {0x1.ffe9cb44b51a1p-1, 0x1.5b43366df667p-56},
    {0x1.fff0943c53bd1p-1, -0x1.47399f361d158p-55},
    {0x1.fff62169b92dbp-1, 0x1.5dda3c81fbd0dp-55},
    {0x1.fffa72c978c4fp-1, -0x1.22cb000328f91p-55},
    {0x1.fffd8858e8a92p-1, 0x1.359c71883bcf7p-55},
    {0x1.ffff621621d02p-1, -0x1.6acfcebc82813p-56},
    {0x1p+0, 0x0p+0},
};

// Taylor coefficients of (sin t - t)/t^3 and (cos t - 1)/t^2; the next terms
// are below 2^-75 of the result for |t| <= π/2048.
constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040;
constexpr double c2 = -0.5, c4 = 1.0 / 24, c6 = -1.0 / 720;

// 64 bits of a most-significant-first limb array, starting pos bits below its
// top; bits past the end read as zero.
template <int L>
u64 bits64(const u32 (&p)[L], int pos) noexcept
{
    const int li = pos >> 5;
    const int sh = pos & 31;
    const auto limb = [&](int i) -> u64 { return i < L ? p[i] : 0; };
    const u64 v = (limb(li) << 32) | limb(li + 1);
    return sh == 0 ? v : (v << sh) | (limb(li + 2) >> (32 - sh));
}

/// x·2^scale·2/π mod 2^(scale + 2) for x = m·2^e, as an exact product of m
/// by N words of 2/π: the quadrant (scale 0) or the multiple of π/1024
/// (scale 9), and the fraction left over.
template <int N>
struct Reduction {
    u32 product[N + 2];
    int fractionPos;   // bits from the top of product to the first fraction bit
    u64 flip;          // all ones when the fraction f >= 1/2 is read as 1 - f
    unsigned quadrant; // the nearest multiple, mod 2^(scale + 2)

    Reduction(u64 m, int e, int scale) noexcept
    {
        // Words before w0 contribute multiples of 2^(scale + 2) only.
        const int w0 = e >= 2 ? (e - 2) >> 5 : 0;
        const u32* w = twoOverPiWords + w0;
        const u64 m0 = m & 0xFFFFFFFFu;
        const u64 m1 = m >> 32;
        u64 carry = 0;
        for (int i = N - 1; i >= 0; --i) {
            const u64 t = w[i] * m0 + carry;
            product[i + 2] = static_cast<u32>(t);
            carry = t >> 32;
        }
        product[1] = static_cast<u32>(carry);
        carry = 0;
        for (int i = N - 1; i >= 0; --i) {
            const u64 t = w[i] * m1 + product[i + 1] + carry;
            product[i + 1] = static_cast<u32>(t);
            carry = t >> 32;
        }
        product[0] = static_cast<u32>(carry);
        // The product's lowest bit has weight 2^(e - 32(w0 + N)).
        const int fractionBits = 32 * (w0 + N) - e - scale;
        fractionPos = 32 * (N + 2) - fractionBits;
        const u64 head = bits64(product, fractionPos - scale - 2);
        const unsigned upper = static_cast<unsigned>(head >> (61 - scale)) & 1u;
        const unsigned mask = (2u << (scale + 1)) - 1;
        quadrant = (static_cast<unsigned>(head >> (62 - scale)) + upper) & mask;
        flip = upper ? ~u64(0) : 0;
    }

    /// 64 bits of |fraction| from bit `offset` (weight 2^-(offset+1)) on.
    u64 fraction64(int offset) const noexcept { return bits64(product, fractionPos + offset) ^ flip; }
    bool negative() const noexcept { return flip != 0; }
};

struct Reduced {
    int k;           // x = k·h + t, h = π/1024 (k taken mod 2048)
    double th, tl;   // t = th + tl, |th| <= h/2, tl not necessarily below ulp(th)
    double absError; // bound on |t - (th + tl)|
};

// Cody-Waite reduction of a finite x, 2^-27 <= |x| < codyWaiteLimit.
inline Reduced reduceModerate(double x) noexcept
{
    // The low bits of the shifted product hold k in two's complement.
    const double shifted = x * invStep + 0x1.8p52;
    const double k = shifted - 0x1.8p52;
    const int ki = static_cast<int>(static_cast<std::int32_t>(static_cast<u32>(bitsOf(shifted))));
    const double y1 = x - k * cw1;  // exact, see the note at the top
    const double y2 = y1 - k * cw2; // exact
    const double p3 = k * cw3;
    const double th = y2 - p3;
    const double bb = th - y2;
    const double e3 = (y2 - (th - bb)) + (-p3 - bb); // y2 - p3 = th + e3 exactly
    const double tl = e3 - k * cw4;
    // |k|·2^-139.5 (h - cw1 - ... - cw4), |k|·2^-138.3 (rounding k·cw4) and
    // 2^-53·(2^-63 + |k|·2^-85.3) (rounding tl); nothing at all when k = 0.
    const double ak = std::fabs(k); // a sign cleared on the vector side, no trip through a general register
    return {ki, th, tl, ak * 0x1p-136 + 0x1p-116};
}

/// 2^-26 <= |x| < codyWaiteLimit, the arguments the fast paths reduce
/// with reduceModerate, as one unsigned comparison of the bits (false for
/// NaN and ±inf).
[[gnu::always_inline]] inline bool moderateArgument(double x) noexcept
{
    const u64 ab = bitsOf(x) & ~(u64(1) << 63);
    return ab - 0x3E50000000000000ull < bitsOf(codyWaiteLimit) - 0x3E50000000000000ull;
}

// Payne-Hanek reduction of a finite x, |x| >= codyWaiteLimit, with N words
// of 2/π. Returns false if the fraction has no bit set in its first 64
// (never for a double, kept for safety).
template <int N>
bool reducePayneHanek(u64 b, double absError, Reduced& out) noexcept
{
    const u64 ab = b & ~(u64(1) << 63);
    const u64 m = (ab & 0xFFFFFFFFFFFFFull) | (u64(1) << 52);
    const int e = static_cast<int>(ab >> 52) - 1075;
    const Reduction<N> red(m, e, 9);
    const u64 c0 = red.fraction64(0);
    if (c0 == 0) return false;
    const int lz = leadingZeros64(c0);
    const u64 u1 = red.fraction64(lz);
    const u64 u2 = red.fraction64(lz + 64);
    const double fHi = static_cast<double>(u1 >> 11) * pow2(-lz - 53);
    const double fLo = static_cast<double>(((u1 & 0x7FFu) << 42) | (u2 >> 22)) * pow2(-lz - 106);
    const DoubleDouble p = twoProd(fHi, stepHi);
    const DoubleDouble t = fastTwoSum(p.hi, p.lo + (fHi * stepLo + fLo * stepHi));
    // Negative fraction, negative x: both flip the sign of (k, t). Without
    // branches: the signs of large arguments are as random as their
    // fractions.
    const u64 xSign = b >> 63;
    const u64 tSign = ((red.flip & 1u) ^ xSign) << 63;
    const int kMask = -static_cast<int>(xSign);
    const int k = (static_cast<int>(red.quadrant) ^ kMask) - kMask;
    out = {k, fromBits(bitsOf(t.hi) ^ tSign), fromBits(bitsOf(t.lo) ^ tSign), absError};
    return true;
}

[[gnu::noinline]] bool reduceLarge(double x, Reduced& out) noexcept
{
    const u64 b = bitsOf(x);
    // Below 2^54 the window starts at the first word, and five words leave at
    // least 150 fraction bits: 2^-97 of h, 2^-105 absolute, is enough there
    // (results near 0 are as rare as elsewhere and go to the slow path).
    if ((b & ~(u64(1) << 63)) < 0x4350000000000000ull) return reducePayneHanek<5>(b, payneHanekErrorShort, out);
    return reducePayneHanek<7>(b, payneHanekError, out);
}

/// sin(k·π/1024) and cos(k·π/1024) as double-doubles, from the entries j and
/// 512 - j of the quarter-wave table (j = k mod 512; the quadrant k/512 mod 4
/// picks which is which, and the signs).
[[gnu::always_inline]] inline void sinCosOfStep(int k, DoubleDouble& sinK, DoubleDouble& cosK) noexcept
{
    const unsigned q = (static_cast<unsigned>(k) >> 9) & 3u;
    const int j = k & 511;
    // Odd quadrants swap the two entries; arithmetic rather than a select,
    // which the compiler may turn into a branch that random arguments
    // mispredict half the time.
    const int odd = static_cast<int>(q & 1u);
    const int sinIndex = j + odd * (512 - 2 * j);
    const double* const s = sinTable[sinIndex];
    const double* const c = sinTable[512 - sinIndex];
    const u64 sSign = static_cast<u64>(q >> 1) << 63;
    const u64 cSign = static_cast<u64>(((q + 1) >> 1) & 1u) << 63;
    sinK = {fromBits(bitsOf(s[0]) ^ sSign), fromBits(bitsOf(s[1]) ^ sSign)};
    cosK = {fromBits(bitsOf(c[0]) ^ cSign), fromBits(bitsOf(c[1]) ^ cSign)};
}

DoubleDouble negated(const DoubleDouble& v) noexcept
{
    const u64 sign = u64(1) << 63;
    return {fromBits(bitsOf(v.hi) ^ sign), fromBits(bitsOf(v.lo) ^ sign)};
}

// f(x) for f = sin or cos, x = k·h + th + tl. With
// (F, G) = (sin kh, cos kh) for sin and (cos kh, -sin kh) = (sin (k+512)h,
// sin (k+1024)h) for cos, both are
//   f(x) = F + G·t + F·(cos t - 1) + G·(sin t - t),
// with tl (|tl| < 2^-56) entering through its first-order terms G·tl and
// -F·th·tl (the next ones are below 2^-76 of the result).
//
// The corrections depend on t alone, so sin and cos of one argument share
// them (and the two table entries).
struct Corrections {
    double ps; // sin t - t
    double pc; // cos t - 1, with -th·tl
};

[[gnu::always_inline]] inline Corrections correctionsOf(const Reduced& r) noexcept
{
    const double th = r.th, tl = r.tl;
    const double t2 = th * th;
    const double t4 = t2 * t2;
    return {(th * t2) * (s3 + t2 * s5 + t4 * s7), (c2 * t2 + t4 * (c4 + t2 * c6)) - th * tl};
}

// F + G·t + F·pc + G·ps as a double-double. Also returns, in bound, an upper
// bound on |f(x)|·2^-67 taken from |F| + |th| (|f(x)| <= |F|·cos t +
// |G|·|sin t|), known before the sum is and so off the critical path; it
// overestimates by at most 3x, where |F| = sin h only.
//
// With Fma, G·t is rounded whole and its exact error taken by a fused
// multiply-add: fewer operations and smaller rounding errors than the split
// below, so the same bound holds and the rounded result is the same.
template <bool Fma>
[[gnu::always_inline]] inline DoubleDouble combine(const DoubleDouble& f, const DoubleDouble& g, const Reduced& r,
                                                   const Corrections& c, double& bound) noexcept
{
    const double th = r.th, tl = r.tl;
    bound = relativeBound * ((std::fabs(f.hi) + std::fabs(th)) * (1 + 0x1p-40));
    DoubleDouble s;
    double gt;
    if (Fma) {
        const double p = g.hi * th;
        s = fastTwoSum(f.hi, p); // |F| >= 2|G·t| unless F = 0
        gt = productError(g.hi, th, p) + (g.lo * th + g.hi * tl);
    } else {
        // G·t with the leading product exact: G's and th's leading 26 bits.
        const DoubleDouble ga = split(g.hi);
        const DoubleDouble ta = split(th);
        s = fastTwoSum(f.hi, ga.hi * ta.hi);
        gt = (ga.hi * ta.lo + ga.lo * th) + (g.lo * th + g.hi * tl);
    }
    // Summed as a tree for a short dependency chain; the two largest terms
    // (below 2^-18.7 and 2^-21.3 of the result) meet last.
    const double small = (s.lo + f.lo) + gt;
    const double lo = small + (g.hi * c.ps + f.hi * c.pc);
    return fastTwoSum(s.hi, lo);
}

template <bool Fma>
[[gnu::always_inline]] inline DoubleDouble evaluate(const Reduced& r, int cosine, double& bound) noexcept
{
    DoubleDouble sinK, cosK;
    sinCosOfStep(r.k, sinK, cosK);
    if (cosine) return combine<Fma>(cosK, negated(sinK), r, correctionsOf(r), bound);
    return combine<Fma>(sinK, cosK, r, correctionsOf(r), bound);
}

/// Whether the error bound err decides the rounding of v.hi + v.lo; the
/// rounded value goes to out either way.
[[gnu::always_inline]] inline bool roundsTo(const DoubleDouble& v, double err, double& out) noexcept
{
    const double up = v.hi + (v.lo + err);
    const double down = v.hi + (v.lo - err);
    out = up;
    return up == down;
}

// Two evaluations side by side, one in each lane of a 16-byte vector (the
// SSE2 or NEON width every supported target has): the same expressions as
// combine's (split or fused, as the caller), lane by lane, so the same error bound holds. Used
// for sin and cos of one argument (lanes k and k + 512) and for two of
// slerp's three sines. IEEE operations on vector lanes round exactly as the
// scalar ones do, and -ffp-contract=off keeps them unfused.
typedef double Pair __attribute__((vector_size(16)));
typedef std::int64_t PairBits __attribute__((vector_size(16)));

/// For lanes i = 0, 1: up[i] = F_i + G_i·t_i + F_i·(cos t_i - 1) +
/// G_i·(sin t_i - t_i) + E_i and down[i] the same with -E_i, each rounded;
/// the error bound E decides the rounding of lane i where they are equal,
/// and up[i] is then the result. t_i = th_i + tl_i, (F_i, G_i) the table
/// values as combine takes them. With Fma, G·t is rounded whole and its
/// exact error taken lane by lane by a fused multiply-add, as combine<true>
/// does: no splits, and G·t starts as soon as the table entry arrives.
template <bool Fma>
[[gnu::always_inline]] inline void evaluateLanes(Pair fh, Pair fl, Pair gh, Pair gl, Pair th, Pair tl, Pair absError,
                                                 Pair& up, Pair& down) noexcept
{
    const PairBits magnitude = {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF};

    const Pair t2 = th * th;
    const Pair t4 = t2 * t2;
    const Pair ps = (th * t2) * (s3 + t2 * s5 + t4 * s7);
    const Pair pc = (c2 * t2 + t4 * (c4 + t2 * c6)) - th * tl;
    const Pair absF = (Pair)((PairBits)fh & magnitude);
    const Pair absT = (Pair)((PairBits)th & magnitude);
    const Pair bound = relativeBound * ((absF + absT) * (1 + 0x1p-40));

    Pair p, gtHead;
    if (Fma) {
        p = gh * th;
        gtHead = Pair{productError(gh[0], th[0], p[0]), productError(gh[1], th[1], p[1])};
    } else {
        const Pair gc = 134217729.0 * gh; // split, as in split()
        const Pair gHi = gc - (gc - gh);
        const Pair gLo = gh - gHi;
        const Pair tc = 134217729.0 * th;
        const Pair tHi = tc - (tc - th);
        const Pair tLo = th - tHi;
        p = gHi * tHi;
        gtHead = gHi * tLo + gLo * th;
    }
    const Pair sHi = fh + p; // fast two-sum, as in combine
    const Pair sLo = p - (sHi - fh);
    const Pair gt = gtHead + (gl * th + gh * tl);
    const Pair small = (sLo + fl) + gt;
    const Pair lo = small + (gh * ps + fh * pc);
    const Pair vHi = sHi + lo;
    const Pair vLo = lo - (vHi - sHi);
    const Pair err = bound + absError;
    up = vHi + (vLo + err);
    down = vHi + (vLo - err);
}

/// evaluateLanes for two table values and reductions given apart: out[i]
/// the result of lane i, decided[i] whether the bound decides it.
template <bool Fma>
[[gnu::always_inline]] inline void evaluatePair(const DoubleDouble& f0, const DoubleDouble& g0, const Reduced& r0,
                                                const DoubleDouble& f1, const DoubleDouble& g1, const Reduced& r1,
                                                double (&out)[2], bool (&decided)[2]) noexcept
{
    Pair up, down;
    evaluateLanes<Fma>(Pair{f0.hi, f1.hi}, Pair{f0.lo, f1.lo}, Pair{g0.hi, g1.hi}, Pair{g0.lo, g1.lo},
                       Pair{r0.th, r1.th}, Pair{r0.tl, r1.tl}, Pair{r0.absError, r1.absError}, up, down);
    out[0] = up[0];
    out[1] = up[1];
    decided[0] = up[0] == down[0];
    decided[1] = up[1] == down[1];
}

// The signs sinCosOfStep gives the entries, by quadrant, for the lanes
// (sin, cos): F = (sin kh, cos kh) and G = (cos kh, -sin kh).
constexpr u64 signBit = u64(1) << 63;
alignas(16) constexpr u64 quadrantSigns[4][2][2] = {
    {{0, 0}, {0, signBit}},
    {{0, signBit}, {signBit, signBit}},
    {{signBit, signBit}, {signBit, 0}},
    {{signBit, 0}, {0, 0}},
};

/// sinCosOfStep's values for both lanes of sinAndCos, hi and lo parts
/// apart: each entry (hi, lo) loaded whole, the lanes sorted by shuffles and
/// the signs applied from quadrantSigns, with no trip through general
/// registers.
[[gnu::always_inline]] inline void stepLanesOf(int k, Pair& fh, Pair& fl, Pair& gh, Pair& gl) noexcept
{
    const unsigned q = (static_cast<unsigned>(k) >> 9) & 3u;
    const int j = k & 511;
    const int odd = static_cast<int>(q & 1u);
    const int sinIndex = j + odd * (512 - 2 * j); // as in sinCosOfStep
    Pair s, c;
    PairBits fSign, gSign;
    std::memcpy(&s, sinTable[sinIndex], sizeof s);
    std::memcpy(&c, sinTable[512 - sinIndex], sizeof c);
    std::memcpy(&fSign, quadrantSigns[q][0], sizeof fSign);
    std::memcpy(&gSign, quadrantSigns[q][1], sizeof gSign);
    fh = (Pair)((PairBits)__builtin_shufflevector(s, c, 0, 2) ^ fSign);
    fl = (Pair)((PairBits)__builtin_shufflevector(s, c, 1, 3) ^ fSign);
    gh = (Pair)((PairBits)__builtin_shufflevector(c, s, 0, 2) ^ gSign);
    gl = (Pair)((PairBits)__builtin_shufflevector(c, s, 1, 3) ^ gSign);
}

// ---- Slow path: fixed point with an integer limb and 256 fraction bits.

constexpr int fixedLimbs = 9;

struct Fixed {
    u32 a[fixedLimbs]; // a[0] integer part, then fraction limbs, most significant first
};

Fixed multiply(const Fixed& x, const Fixed& y) noexcept
{
    u64 acc[2 * fixedLimbs] = {};
    for (int i = 0; i < fixedLimbs; ++i) {
        for (int j = 0; j < fixedLimbs; ++j) {
            const u64 p = static_cast<u64>(x.a[i]) * y.a[j];
            acc[i + j] += p & 0xFFFFFFFFu;
            if (i + j > 0) acc[i + j - 1] += p >> 32; // operands below 2: nothing above the integer limb
        }
    }
    for (int k = 2 * fixedLimbs - 1; k > 0; --k) {
        acc[k - 1] += acc[k] >> 32;
        acc[k] &= 0xFFFFFFFFu;
    }
    Fixed out;
    for (int k = 0; k < fixedLimbs; ++k) out.a[k] = static_cast<u32>(acc[k]);
    return out;
}

void divideBy(Fixed& x, u32 d) noexcept
{
    u64 rem = 0;
    for (u32& limb : x.a) {
        const u64 cur = (rem << 32) | limb;
        limb = static_cast<u32>(cur / d);
        rem = cur % d;
    }
}

void add(Fixed& x, const Fixed& y) noexcept
{
    u64 carry = 0;
    for (int k = fixedLimbs - 1; k >= 0; --k) {
        const u64 s = static_cast<u64>(x.a[k]) + y.a[k] + carry;
        x.a[k] = static_cast<u32>(s);
        carry = s >> 32;
    }
}

void subtract(Fixed& x, const Fixed& y) noexcept // requires x >= y
{
    u64 borrow = 0;
    for (int k = fixedLimbs - 1; k >= 0; --k) {
        const u64 d = static_cast<u64>(x.a[k]) - y.a[k] - borrow;
        x.a[k] = static_cast<u32>(d);
        borrow = (d >> 63) & 1u;
    }
}

bool isZero(const Fixed& x) noexcept
{
    for (u32 limb : x.a)
        if (limb != 0) return false;
    return true;
}

// sin r (cosine = false) or cos r for 0 <= r < 1 by their Taylor series. The
// terms decrease and alternate, so every partial sum stays in [0, 1].
Fixed taylor(const Fixed& r, bool cosine) noexcept
{
    const Fixed r2 = multiply(r, r);
    Fixed term{};
    if (cosine)
        term.a[0] = 1;
    else
        term = r;
    Fixed sum = term;
    u32 n = cosine ? 1 : 2;
    for (bool minus = true; n < 200; n += 2, minus = !minus) {
        term = multiply(term, r2);
        divideBy(term, n * (n + 1));
        if (isZero(term)) break;
        if (minus)
            subtract(sum, term);
        else
            add(sum, term);
    }
    return sum;
}

// The fixed-point value rounded to the nearest double, ties to even.
double toDouble(const Fixed& x) noexcept
{
    int pos = 0;
    while (pos < 32 * fixedLimbs && ((x.a[pos >> 5] >> (31 - (pos & 31))) & 1u) == 0) ++pos;
    if (pos == 32 * fixedLimbs) return 0.0;
    const u64 u = bits64(x.a, pos);
    u64 mant = u >> 11;
    const bool half = ((u >> 10) & 1u) != 0;
    bool sticky = (u & 0x3FFu) != 0;
    for (int p = pos + 64; p < 32 * fixedLimbs && !sticky; p += 64) sticky = bits64(x.a, p) != 0;
    if (half && (sticky || (mant & 1u))) ++mant;
    // The leading bit has weight 2^(31 - pos); mant = 2^53 after a carry is still exact.
    return static_cast<double>(mant) * pow2(31 - pos - 52);
}

/// sin or cos of x (finite, |x| >= 2^-27), correctly rounded, the slow way.
[[gnu::noinline]] double slowSinCos(double x, bool cosine) noexcept
{
    const u64 b = bitsOf(x) & ~(u64(1) << 63);
    const double ax = fromBits(b);
    const u64 m = (b & 0xFFFFFFFFFFFFFull) | (u64(1) << 52);
    const int e = static_cast<int>(b >> 52) - 1075;
    Fixed r{};
    unsigned quadrant = 0;
    bool rNegative = false;
    if (ax <= directLimit) {
        // ax = m·2^e with -79 <= e <= -53: every bit lands inside the fraction.
        for (int bit = 0; bit < 53; ++bit) {
            if (((m >> bit) & 1u) == 0) continue;
            const int j = -e - bit; // weight 2^-j
            r.a[1 + (j - 1) / 32] |= u32(1) << (31 - (j - 1) % 32);
        }
    } else {
        const Reduction<12> red(m, e, 0);
        Fixed f{};
        for (int k = 1; k < fixedLimbs; ++k) f.a[k] = static_cast<u32>(red.fraction64(32 * (k - 1)) >> 32);
        Fixed halfPi;
        for (int k = 0; k < fixedLimbs; ++k) halfPi.a[k] = halfPiFixed[k];
        r = multiply(f, halfPi);
        quadrant = red.quadrant;
        rNegative = red.negative();
    }
    const bool useCos = cosine != ((quadrant & 1u) != 0);
    bool negative = cosine ? ((quadrant + 1) & 2u) != 0 : (quadrant & 2u) != 0;
    if (!cosine && (bitsOf(x) >> 63) != 0) negative = !negative;
    if (rNegative && !useCos) negative = !negative;
    const double v = toDouble(taylor(r, useCos));
    return negative ? -v : v;
}

template <bool Cosine, bool Fma>
[[gnu::always_inline]] inline double sinCos(double x) noexcept
{
    const u64 ab = bitsOf(x) & ~(u64(1) << 63);
    if (ab >= 0x7FF0000000000000ull) return x - x; // NaN for NaN and ±inf
    if (Cosine) {
        if (ab < 0x3E40000000000000ull) return 1.0; // |x| < 2^-27
    } else {
        if (ab < 0x3E50000000000000ull) return x; // |x| < 2^-26
    }
    Reduced r;
    if (fromBits(ab) < codyWaiteLimit)
        r = reduceModerate(x);
    else if (!reduceLarge(x, r))
        return slowSinCos(x, Cosine);
    double bound;
    const DoubleDouble v = evaluate<Fma>(r, Cosine ? 1 : 0, bound);
    double out;
    if (!roundsTo(v, bound + r.absError, out)) return slowSinCos(x, Cosine);
    return out;
}

// Both functions of one argument: one reduction, then sin and cos in the two
// lanes of evaluateLanes, each result through its own rounding test (and,
// where that fails, its own slow path). A result that passes the test is
// the correctly rounded one, as is the slow path's: the same bits as crSin
// and crCos give.
//
// The usual case (2^-26 <= |x| < 2^20, both lanes decided) runs in
// sinAndCos without a stack frame or a call; every other goes to
// sinAndCosRest.

/// sinAndCos outside its usual case: lanes, where given, are the fast
/// evaluation's results and decided its verdicts (bit i for lane i).
template <bool Fma>
[[gnu::noinline]] Pair sinAndCosRest(double x, Pair lanes, int decided) noexcept
{
    const u64 ab = bitsOf(x) & ~(u64(1) << 63);
    if (ab >= 0x7FF0000000000000ull) { // NaN for NaN and ±inf
        const double nan = x - x;
        return Pair{nan, nan};
    }
    if (ab < 0x3E50000000000000ull) // |x| < 2^-26: sin x rounds to x
        return Pair{x, sinCos<true, Fma>(x)};
    if (fromBits(ab) >= codyWaiteLimit) {
        Reduced r;
        if (!reduceLarge(x, r)) return Pair{slowSinCos(x, false), slowSinCos(x, true)};
        Pair fh, fl, gh, gl, down;
        stepLanesOf(r.k, fh, fl, gh, gl);
        evaluateLanes<Fma>(fh, fl, gh, gl, Pair{r.th, r.th}, Pair{r.tl, r.tl}, Pair{r.absError, r.absError}, lanes,
                           down);
        decided = (lanes[0] == down[0] ? 1 : 0) | (lanes[1] == down[1] ? 2 : 0);
    }
    if (!(decided & 1)) lanes[0] = slowSinCos(x, false);
    if (!(decided & 2)) lanes[1] = slowSinCos(x, true);
    return lanes;
}

template <bool Fma>
[[gnu::always_inline]] inline Pair sinAndCos(double x) noexcept
{
    if (!moderateArgument(x)) return sinAndCosRest<Fma>(x, Pair{0, 0}, 0);
    const Reduced r = reduceModerate(x);
    Pair fh, fl, gh, gl, up, down;
    stepLanesOf(r.k, fh, fl, gh, gl);
    evaluateLanes<Fma>(fh, fl, gh, gl, Pair{r.th, r.th}, Pair{r.tl, r.tl}, Pair{r.absError, r.absError}, up, down);
    const PairBits same = up == down;
    if (same[0] & same[1]) return up;
    return sinAndCosRest<Fma>(x, up, static_cast<int>(same[0] & 1) | static_cast<int>(same[1] & 2));
}

// Three sines at once, for arguments that take the Cody-Waite reduction
// (2^-26 <= |x| < 2^20, the usual case): two evaluations share the lanes
// of a vector and the third runs beside them, in one block with no call
// between them, so that their dependency chains overlap. Every lane is computed whatever its argument (the
// reduction of a NaN or a huge value only gives a meaningless, in-range
// table index); lanes outside that range then take the general function.
template <bool Fma>
[[gnu::always_inline]] inline void threeSines(const double (&x)[3], double (&out)[3]) noexcept
{
    Reduced r[3];
    bool moderate[3];
    for (int i = 0; i < 3; ++i) {
        const u64 ab = bitsOf(x[i]) & ~(u64(1) << 63);
        moderate[i] = ab >= 0x3E50000000000000ull && fromBits(ab) < codyWaiteLimit;
        r[i] = reduceModerate(x[i]);
    }
    double pair[2];
    bool pairDecided[2];
    DoubleDouble sinK[2], cosK[2];
    for (int i = 0; i < 2; ++i) sinCosOfStep(r[i].k, sinK[i], cosK[i]);
    evaluatePair<Fma>(sinK[0], cosK[0], r[0], sinK[1], cosK[1], r[1], pair, pairDecided);
    double bound;
    const DoubleDouble v = evaluate<Fma>(r[2], 0, bound);
    out[0] = pair[0];
    out[1] = pair[1];
    const bool decided[3] = {pairDecided[0], pairDecided[1], roundsTo(v, bound + r[2].absError, out[2])};
    for (int i = 0; i < 3; ++i) {
        if (!moderate[i])
            out[i] = sinCos<false, Fma>(x[i]);
        else if (!decided[i])
            out[i] = slowSinCos(x[i], false);
    }
}

// Three sines in the lanes of one 256-bit vector (the fourth lane idles),
// where the processor has AVX and FMA: the reduction and the evaluation of
// threeSines, lane by lane, in a third of the instructions. Each lane is
// reduceModerate, then combine<true> (G·t rounded whole, its exact error
// taken by a fused multiply-add; every other operation as written, unfused),
// then the same rounding test; a lane that passes it holds the correctly
// rounded sine, the others take the general function or the slow path as
// in threeSines. Only the table look-ups run one lane at a time.
#if defined(__x86_64__) && (GEOMETRY_FMA_DISPATCH || (defined(__FMA__) && defined(__AVX__)))
#define GEOMETRY_CR_WIDE_SINES 1
#if GEOMETRY_FMA_DISPATCH
#define GEOMETRY_TARGET_WIDE __attribute__((target("avx,fma")))
#else
#define GEOMETRY_TARGET_WIDE
#endif

// Below 511.5 h: the nearest multiple of h is at most 511 h, with margin
// for the rounding of x/h.
constexpr double quarterLimit = 1.5692;

/// The arguments come as three values, so that slerpSinesWide passes them
/// in registers.
[[gnu::always_inline]] inline GEOMETRY_TARGET_WIDE void sinesWide(double x0, double x1, double x2,
                                                                  double (&out)[3]) noexcept
{
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m256d xv = _mm256_set_pd(0.0, x2, x1, x0);
    const __m256d ax = _mm256_and_pd(xv, magnitude);
    // 2^-26 <= |x| < 2^20 (false for NaN), as threeSines tests it.
    const __m256d moderate = _mm256_and_pd(_mm256_cmp_pd(ax, _mm256_set1_pd(0x1p-26), _CMP_GE_OQ),
                                           _mm256_cmp_pd(ax, _mm256_set1_pd(codyWaiteLimit), _CMP_LT_OQ));

    // reduceModerate, lane by lane.
    const __m256d shifter = _mm256_set1_pd(0x1.8p52);
    const __m256d shifted = _mm256_add_pd(_mm256_mul_pd(xv, _mm256_set1_pd(invStep)), shifter);
    const __m256d k = _mm256_sub_pd(shifted, shifter);
    alignas(32) double shiftedLanes[4];
    _mm256_store_pd(shiftedLanes, shifted);
    const __m256d y1 = _mm256_sub_pd(xv, _mm256_mul_pd(k, _mm256_set1_pd(cw1)));
    const __m256d y2 = _mm256_sub_pd(y1, _mm256_mul_pd(k, _mm256_set1_pd(cw2)));
    const __m256d p3 = _mm256_mul_pd(k, _mm256_set1_pd(cw3));
    const __m256d th = _mm256_sub_pd(y2, p3);
    const __m256d bb = _mm256_sub_pd(th, y2);
    const __m256d minusP3 = _mm256_xor_pd(p3, _mm256_set1_pd(-0.0));
    const __m256d e3 = _mm256_add_pd(_mm256_sub_pd(y2, _mm256_sub_pd(th, bb)), _mm256_sub_pd(minusP3, bb));
    const __m256d tl = _mm256_sub_pd(e3, _mm256_mul_pd(k, _mm256_set1_pd(cw4)));
    const __m256d absError =
        _mm256_add_pd(_mm256_mul_pd(_mm256_and_pd(k, magnitude), _mm256_set1_pd(0x1p-136)), _mm256_set1_pd(0x1p-116));

    // (F, G) = (sin kh, cos kh) per lane, gathered in registers: vectors
    // loaded from scalars just stored would wait for the stores.
    __m256d fh, fl, gh, gl;
    // Slerp's arguments (angles in [0, π/2] for t in [0, 1]) nearly always
    // lie in the first quarter below 511.5 h, where k is 0 .. 511 and
    // sinCosOfStep reads the entries k and 512 - k with no sign or swap: the
    // same values without its index arithmetic. Each entry (hi, lo) is
    // loaded whole and the lanes sorted by shuffles; the fourth lane copies
    // the third (its result is never used).
    const __m256d quarter = _mm256_and_pd(_mm256_cmp_pd(xv, _mm256_set1_pd(0x1p-26), _CMP_GE_OQ),
                                          _mm256_cmp_pd(xv, _mm256_set1_pd(quarterLimit), _CMP_LT_OQ));
    if ((_mm256_movemask_pd(quarter) & 7) == 7) {
        __m128d sinK[3], cosK[3];
        for (int i = 0; i < 3; ++i) {
            const unsigned j = static_cast<unsigned>(bitsOf(shiftedLanes[i])) & 511u;
            sinK[i] = _mm_loadu_pd(sinTable[j]);
            cosK[i] = _mm_loadu_pd(sinTable[512 - j]);
        }
        fh = _mm256_set_m128d(_mm_unpacklo_pd(sinK[2], sinK[2]), _mm_unpacklo_pd(sinK[0], sinK[1]));
        fl = _mm256_set_m128d(_mm_unpackhi_pd(sinK[2], sinK[2]), _mm_unpackhi_pd(sinK[0], sinK[1]));
        gh = _mm256_set_m128d(_mm_unpacklo_pd(cosK[2], cosK[2]), _mm_unpacklo_pd(cosK[0], cosK[1]));
        gl = _mm256_set_m128d(_mm_unpackhi_pd(cosK[2], cosK[2]), _mm_unpackhi_pd(cosK[0], cosK[1]));
    } else {
        DoubleDouble sinK[3], cosK[3];
        for (int i = 0; i < 3; ++i) {
            // The low bits of the shifted product hold k in two's complement.
            sinCosOfStep(static_cast<int>(static_cast<std::int32_t>(static_cast<u32>(bitsOf(shiftedLanes[i])))),
                         sinK[i], cosK[i]);
        }
        fh = _mm256_set_pd(0.0, sinK[2].hi, sinK[1].hi, sinK[0].hi);
        fl = _mm256_set_pd(0.0, sinK[2].lo, sinK[1].lo, sinK[0].lo);
        gh = _mm256_set_pd(1.0, cosK[2].hi, cosK[1].hi, cosK[0].hi);
        gl = _mm256_set_pd(0.0, cosK[2].lo, cosK[1].lo, cosK[0].lo);
    }

    // correctionsOf and combine<true>.
    const __m256d t2 = _mm256_mul_pd(th, th);
    const __m256d t4 = _mm256_mul_pd(t2, t2);
    const __m256d ps = _mm256_mul_pd(
        _mm256_mul_pd(th, t2), _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(s3), _mm256_mul_pd(t2, _mm256_set1_pd(s5))),
                                             _mm256_mul_pd(t4, _mm256_set1_pd(s7))));
    const __m256d pc = _mm256_sub_pd(
        _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(c2), t2),
                      _mm256_mul_pd(t4, _mm256_add_pd(_mm256_set1_pd(c4), _mm256_mul_pd(t2, _mm256_set1_pd(c6))))),
        _mm256_mul_pd(th, tl));
    const __m256d bound =
        _mm256_mul_pd(_mm256_set1_pd(relativeBound),
                      _mm256_mul_pd(_mm256_add_pd(_mm256_and_pd(fh, magnitude), _mm256_and_pd(th, magnitude)),
                                    _mm256_set1_pd(1 + 0x1p-40)));
    const __m256d p = _mm256_mul_pd(gh, th);
    const __m256d sHi = _mm256_add_pd(fh, p);
    const __m256d sLo = _mm256_sub_pd(p, _mm256_sub_pd(sHi, fh));
    const __m256d gt =
        _mm256_add_pd(_mm256_fmsub_pd(gh, th, p), _mm256_add_pd(_mm256_mul_pd(gl, th), _mm256_mul_pd(gh, tl)));
    const __m256d small = _mm256_add_pd(_mm256_add_pd(sLo, fl), gt);
    const __m256d lo = _mm256_add_pd(small, _mm256_add_pd(_mm256_mul_pd(gh, ps), _mm256_mul_pd(fh, pc)));
    const __m256d vHi = _mm256_add_pd(sHi, lo);
    const __m256d vLo = _mm256_sub_pd(lo, _mm256_sub_pd(vHi, sHi));
    const __m256d err = _mm256_add_pd(bound, absError);
    const __m256d up = _mm256_add_pd(vHi, _mm256_add_pd(vLo, err));
    const __m256d down = _mm256_add_pd(vHi, _mm256_sub_pd(vLo, err));
    const int decided = _mm256_movemask_pd(_mm256_and_pd(_mm256_cmp_pd(up, down, _CMP_EQ_OQ), moderate));
    const int isModerate = _mm256_movemask_pd(moderate);
    if ((decided & 7) == 7) { // the usual case: three stores, no loop
        _mm_storeu_pd(out, _mm256_castpd256_pd128(up));
        _mm_store_sd(out + 2, _mm256_extractf128_pd(up, 1));
        return;
    }
    alignas(32) double result[4];
    _mm256_store_pd(result, up);
    const double x[3] = {x0, x1, x2};
    for (int i = 0; i < 3; ++i) {
        if (decided & (1 << i))
            out[i] = result[i];
        else if (!(isModerate & (1 << i)))
            out[i] = sinCos<false, true>(x[i]);
        else
            out[i] = slowSinCos(x[i], false);
    }
}

GEOMETRY_TARGET_WIDE void threeSinesWide(const double (&x)[3], double (&out)[3]) noexcept
{
    sinesWide(x[0], x[1], x[2], out);
}
#endif

// ---- Results rounded to float.
//
// float(crSin(x)) from a plain double evaluation v with an error bound E:
// rounding to double and then to float is monotonic, so when v - E and
// v + E (each rounded to double, as the exact sums would be) give the same
// float, every value in between does, the exact sin x included. Float needs
// 24 bits, so E may be large: the corrections stop at t^3 and t^2, which
// shortens the chain from x to the result,
//   v = (F + G·th) + th^2·(G·th·s3 + F·c2),
// and the test still fails only about once in 2^15 results. The reduction
// is reduceModerate's without its low part and in two steps (below), and
// the table entries are the high parts only.
//
// Error, with u = 2^-53 and |th| <= 2^-9.35: the terms left out,
// F·t^4/24 < 2^-41.9 |F| and G·t^5/120 < 2^-44.3 |th|; the table's F and G
// (u|F|, u|th|), th against t (u|th| + |k|·2^-84.6), G·th, F + G·th and the
// final sum (u|th|, u(|F| + |th|), u(|F| + 1.01|th|)), and the roundings in
// the correction (below 2^-70 of |F| + |th|). Altogether below
// 2^-41.8 (|F| + |th|) + |k|·2^-84.6; E is about twice that, which also covers
// the rounding of E itself. |F| + |th| is at most about three times |f(x)|;
// near the zeros of f, where the reduction's absolute error dominates, the
// test fails and the double function decides.
constexpr double floatRelativeBound = 0x1p-41;
constexpr double floatStepBound = 0x1p-84;

/// float(v) if v ± err round to the same float; ok tells whether they do.
[[gnu::always_inline]] inline float floatIfDecided(double v, double err, bool& ok) noexcept
{
    const float down = static_cast<float>(v - err);
    const float up = static_cast<float>(v + err);
    u32 a, b;
    std::memcpy(&a, &down, sizeof a);
    std::memcpy(&b, &up, sizeof b);
    ok = a == b;
    return up;
}

// The reduction takes two steps where reduceModerate takes three: cw2 + cw3
// is a double (49 bits), and x - k·cw1 is exact as there. k·(cw2 + cw3)
// rounds by at most |k|·2^-86.5 and the rest of h times k is below
// |k|·2^-85.3, so th is within u|th| + |k|·2^-84.6 of t.
constexpr double cw23 = cw2 + cw3;

struct FloatReduced {
    int k;
    double th;
    double err; // |k|·2^-84, the reduction's share of E
};

// For 2^-26 <= |x| < 2^20 (other arguments give a meaningless but in-range
// k, and the caller discards the result).
[[gnu::always_inline]] inline FloatReduced reduceForFloat(double x) noexcept
{
    const double shifted = x * invStep + 0x1.8p52;
    const double k = shifted - 0x1.8p52;
    const int ki = static_cast<int>(static_cast<std::int32_t>(static_cast<u32>(bitsOf(shifted))));
    const double th = (x - k * cw1) - k * cw23;
    const double ak = std::fabs(k); // as in reduceModerate
    return {ki, th, ak * floatStepBound};
}

typedef double Pair2 __attribute__((vector_size(16)));

[[gnu::always_inline]] inline double magnitudeOf(double v) noexcept { return std::fabs(v); }
[[gnu::always_inline]] inline Pair2 magnitudeOf(Pair2 v) noexcept
{
    const PairBits mask = {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF};
    return (Pair2)((PairBits)v & mask);
}

/// f(x) as v, for (F, G) as in combine and t = th, with its error bound err
/// (stepErr is the reduction's share). Written once for a double and for a
/// pair of lanes: vector lanes round as scalars do, and -ffp-contract=off
/// keeps them unfused.
template <class V>
[[gnu::always_inline]] inline V floatEstimate(V f, V g, V th, V stepErr, V& err) noexcept
{
    const V gt = g * th;
    const V t2 = th * th;
    err = floatRelativeBound * (magnitudeOf(f) + magnitudeOf(th)) + stepErr;
    return (f + gt) + t2 * (gt * s3 + f * c2);
}

/// float(sin x) for a moderate x, if decided.
[[gnu::always_inline]] inline float sinToFloatFast(double x, bool& ok) noexcept
{
    const FloatReduced r = reduceForFloat(x);
    DoubleDouble sinK, cosK;
    sinCosOfStep(r.k, sinK, cosK);
    double err;
    const double v = floatEstimate(sinK.hi, cosK.hi, r.th, r.err, err);
    return floatIfDecided(v, err, ok);
}

// Slerp's sines, of arguments with |x| <= 1.5708 (angles in [0, π/2] and
// their products by t in [0, 1]), from the Taylor polynomial of sin alone:
// no reduction and no table, so nothing waits for an index to reach a
// general register and for the loads it addresses.
//   v = x·A + (x·z^4)·B,  z = x^2,
//   A = 1 + s3 z + s5 z^2 + s7 z^3,  B = s9 + s11 z + s13 z^2 + s15 z^3 + s17 z^4,
// each part by Estrin's scheme, and x multiplied in before the last sum so
// that the product by x does not wait for it.
//
// Error, with u = 2^-53: the series alternates with terms that decrease, so
// what it leaves out is below |x|^19/19!, and sin x >= 0.6366 x on the
// range: below 1.5708^18/(0.6366·19!) < 2^-44.38 of sin x. The roundings:
// those of A (the rounded s3 times the rounded z and their product, the two
// sums, and below 0.3u from the z^2 terms) below 3.6u, with A >= 0.589,
// then x·A, and the final sum: below 8.2u of sin x, the B part adding less
// than 0.01u (|z^4 B| < 1.1e-4). Altogether below 2^-44.3 |sin x|, so
// E = 2^-43 |x| bounds it with room to spare. For |x| < 2^-26, A is exactly
// 1 and z^4 B vanishes against it, so v = x, which is sin x rounded
// (subnormals and +0 included; for -0 the sum v + E gives +0, the two
// floats differ and the double function decides).
constexpr double s9 = 1.0 / 362880, s11 = -1.0 / 39916800, s13 = 1.0 / 6227020800.0;
constexpr double s15 = -1.0 / 1307674368000.0, s17 = 1.0 / 355687428096000.0;
constexpr double slerpSineLimit = 1.5708;
constexpr double slerpSineBound = 0x1p-43;

/// v for x, as above; written once for a double and for vectors of them
/// (lanes round as scalars do, and -ffp-contract=off keeps them unfused).
/// Arguments by reference: a 256-bit vector passed by value would need the
/// wide target in every caller.
template <class V>
[[gnu::always_inline]] inline void sineByPolynomial(const V& x, V& v) noexcept
{
    const V z = x * x;
    const V z2 = z * z;
    const V z4 = z2 * z2;
    const V a = (1.0 + z * s3) + z2 * (s5 + z * s7);
    const V b = ((s9 + z * s11) + z2 * (s13 + z * s15)) + z4 * s17;
    v = x * a + (x * z4) * b;
}

/// The general case of crSin3ToFloat: each argument through the single
/// function.
[[gnu::noinline]] FloatTriple sin3ToFloatOneByOne(double x0, double x1, double x2) noexcept
{
    const double x[3] = {x0, x1, x2};
    FloatTriple out{};
    for (int i = 0; i < 3; ++i) {
        bool ok;
        out.v[i] = sinToFloatFast(x[i], ok);
        if (!ok || !moderateArgument(x[i])) out.v[i] = static_cast<float>(crSin(x[i]));
    }
    return out;
}

typedef SinCosFloats::Lanes FloatLanes;
typedef std::int32_t FloatLaneBits __attribute__((vector_size(16)));

/// Both lanes of v rounded to float, in lanes 0 and 1 (and again in 2 and
/// 3 where the conversion does not clear them).
[[gnu::always_inline]] inline FloatLanes toFloatLanes(Pair2 v) noexcept
{
#if defined(__x86_64__)
    // One conversion of two lanes: the generic form below is widened to a
    // four-lane conversion where 256-bit registers exist.
    return (FloatLanes)_mm_cvtpd_ps((__m128d)v);
#else
    typedef float FloatPair __attribute__((vector_size(8)));
    const FloatPair f = __builtin_convertvector(v, FloatPair);
    return __builtin_shufflevector(f, f, 0, 1, 0, 1);
#endif
}

/// crSinCosToFloatLanes where x is not moderate or a lane is not decided
/// (bit i of decided for lane i): the double function for those lanes.
[[gnu::noinline]] SinCosFloats sinCosToFloatRest(double x, SinCosFloats lanes, int decided) noexcept
{
    if (!moderateArgument(x)) decided = 0;
    if (!(decided & 1)) lanes.v[0] = static_cast<float>(crSin(x));
    if (!(decided & 2)) lanes.v[1] = static_cast<float>(crCos(x));
    return lanes;
}

#if GEOMETRY_CR_WIDE_SINES
typedef double Quad __attribute__((vector_size(32)));
typedef std::int64_t QuadBits __attribute__((vector_size(32)));
typedef float Float4 __attribute__((vector_size(16)));
typedef std::int32_t Float4Bits __attribute__((vector_size(16)));

/// crSin3ToFloat's usual case with the three arguments in the lanes of one
/// 256-bit vector (the fourth evaluates sin 0 and is ignored): lane by lane
/// the operations of the pair and scalar forms, so the same values and the
/// same verdicts of the rounding test, in fewer instructions than two lanes
/// and a scalar beside them.
GEOMETRY_TARGET_WIDE FloatTriple sin3ToFloatWide(double x0, double x1, double x2) noexcept
{
    const Quad x = {x0, x1, x2, 0.0};
    const QuadBits magnitude = {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF};
    const Quad ax = (Quad)((QuadBits)x & magnitude);
    Quad v;
    sineByPolynomial(x, v);
    const Quad err = slerpSineBound * ax;
    const Float4 down = __builtin_convertvector(v - err, Float4);
    const Float4 up = __builtin_convertvector(v + err, Float4);
    // Lanes where the float is decided and |x| <= slerpSineLimit (false
    // for NaN).
    const Float4Bits decided = (Float4Bits)down == (Float4Bits)up;
    const QuadBits inRange = ax <= slerpSineLimit;
    if (decided[0] & decided[1] & decided[2] & static_cast<std::int32_t>(inRange[0] & inRange[1] & inRange[2]))
        return {up};
    return sin3ToFloatOneByOne(x0, x1, x2);
}
#endif

// ---- Slerp's sines: θ = acos(c), then sin θ, sin((1 - t)·θ), sin(t·θ).
//
// The same steps as crAcos and crSin3 (the fast evaluation of acos, its
// rounding test, and the slow path where that fails), in one function: the
// angle reaches the sines in registers, with no second call, no second
// choice of kernel, and no spill of the caller's values around either.

/// crAcos(c), with the fast evaluation inline for slerp's arguments
/// (0 <= c < 1; every other, NaN included, takes crAcos itself).
template <bool Fma>
[[gnu::always_inline]] inline double slerpAngle(double c) noexcept
{
    if (c >= 0 && c < 1) {
        bool decided;
        const double theta = acosfast::acosOfFraction<Fma>(c, decided);
        if (decided) return theta;
    }
    return crAcos(c);
}

template <bool Fma>
[[gnu::always_inline]] inline void slerpSines(double c, double t, double (&out)[3]) noexcept
{
    const double theta = slerpAngle<Fma>(c);
    const double x[3] = {theta, (1 - t) * theta, t * theta};
    threeSines<Fma>(x, out);
}

#if GEOMETRY_CR_WIDE_SINES
GEOMETRY_TARGET_WIDE void slerpSinesWide(double c, double t, double (&out)[3]) noexcept
{
    const double theta = slerpAngle<true>(c);
    sinesWide(theta, (1 - t) * theta, t * theta, out);
}
#endif

#if GEOMETRY_FMA_DISPATCH
GEOMETRY_TARGET_FMA double sinWithFma(double x) noexcept { return sinCos<false, true>(x); }
GEOMETRY_TARGET_FMA double cosWithFma(double x) noexcept { return sinCos<true, true>(x); }
GEOMETRY_TARGET_FMA Pair sinAndCosWithFma(double x) noexcept { return sinAndCos<true>(x); }
GEOMETRY_TARGET_FMA void threeSinesWithFma(const double (&x)[3], double (&out)[3]) noexcept
{
    threeSines<true>(x, out);
}
GEOMETRY_TARGET_FMA void slerpSinesWithFma(double c, double t, double (&out)[3]) noexcept
{
    slerpSines<true>(c, t, out);
}
const bool useFma = cpuHasFma();
#if GEOMETRY_CR_WIDE_SINES
// The wide kernel needs the 256-bit registers as well (every processor with
// FMA has them, the check costs nothing at load time).
const bool useWide = useFma && __builtin_cpu_supports("avx");
#endif
#endif

} // namespace

double crSin(double x) noexcept
{
#if GEOMETRY_FMA_DISPATCH
    if (useFma) return sinWithFma(x);
#endif
    return sinCos<false, GEOMETRY_FMA_NATIVE != 0>(x);
}

double crCos(double x) noexcept
{
#if GEOMETRY_FMA_DISPATCH
    if (useFma) return cosWithFma(x);
#endif
    return sinCos<true, GEOMETRY_FMA_NATIVE != 0>(x);
}

SinCosPair crSinCosPair(double x) noexcept
{
#if GEOMETRY_FMA_DISPATCH
    if (useFma) return {sinAndCosWithFma(x)};
#endif
    return {sinAndCos<GEOMETRY_FMA_NATIVE != 0>(x)};
}

void crSin3(const double (&x)[3], double (&out)[3]) noexcept
{
#if GEOMETRY_CR_WIDE_SINES && GEOMETRY_FMA_DISPATCH
    if (useWide) return threeSinesWide(x, out);
#elif GEOMETRY_CR_WIDE_SINES
    return threeSinesWide(x, out);
#endif
#if GEOMETRY_FMA_DISPATCH
    if (useFma) return threeSinesWithFma(x, out);
#endif
    threeSines<GEOMETRY_FMA_NATIVE != 0>(x, out);
}

void crSlerpSines(double c, double t, double (&out)[3]) noexcept
{
#if GEOMETRY_CR_WIDE_SINES && GEOMETRY_FMA_DISPATCH
    if (useWide) return slerpSinesWide(c, t, out);
#elif GEOMETRY_CR_WIDE_SINES
    return slerpSinesWide(c, t, out);
#endif
#if GEOMETRY_FMA_DISPATCH
    if (useFma) return slerpSinesWithFma(c, t, out);
#endif
    slerpSines<GEOMETRY_FMA_NATIVE != 0>(c, t, out);
}

float crSinToFloat(double x) noexcept
{
    bool ok;
    const float fast = sinToFloatFast(x, ok);
    if (ok && moderateArgument(x)) return fast;
    return static_cast<float>(crSin(x));
}

SinCosFloats crSinCosToFloatLanes(double x) noexcept
{
    const FloatReduced r = reduceForFloat(x);
    // Both in the lanes of one pair; cos x = cos kh · cos t - sin kh · sin t,
    // (F, G) = (cos kh, -sin kh). Only the high parts are used.
    Pair2 f, fLo, g, gLo;
    stepLanesOf(r.k, f, fLo, g, gLo);
    Pair2 err;
    const Pair2 v = floatEstimate(f, g, Pair2{r.th, r.th}, Pair2{r.err, r.err}, err);
    // floatIfDecided on both lanes: the same conversions, the bits compared.
    const FloatLanes down = toFloatLanes(v - err);
    const FloatLanes up = toFloatLanes(v + err);
    const FloatLaneBits same = (FloatLaneBits)down == (FloatLaneBits)up;
    const SinCosFloats lanes = {up};
    if (moderateArgument(x) & static_cast<bool>(same[0] & same[1])) return lanes;
    return sinCosToFloatRest(x, lanes, static_cast<int>(same[0] & 1) | static_cast<int>(same[1] & 2));
}

FloatTriple crSin3ToFloat(double x0, double x1, double x2) noexcept
{
#if GEOMETRY_CR_WIDE_SINES && GEOMETRY_FMA_DISPATCH
    if (useWide) return sin3ToFloatWide(x0, x1, x2);
#elif GEOMETRY_CR_WIDE_SINES
    return sin3ToFloatWide(x0, x1, x2);
#endif
    // The usual arguments (|x| <= slerpSineLimit, all of slerp's for t in
    // [0, 1]): two in the lanes of a pair, the third beside them.
    const Pair2 x01 = {x0, x1};
    Pair2 v01;
    double v2;
    sineByPolynomial(x01, v01);
    sineByPolynomial(x2, v2);
    const Pair2 ax01 = magnitudeOf(x01);
    const double ax2 = std::fabs(x2);
    bool ok[3];
    FloatTriple out{};
    out.v[0] = floatIfDecided(v01[0], slerpSineBound * ax01[0], ok[0]);
    out.v[1] = floatIfDecided(v01[1], slerpSineBound * ax01[1], ok[1]);
    out.v[2] = floatIfDecided(v2, slerpSineBound * ax2, ok[2]);
    // One test for the six conditions, which hold on nearly every call
    // (false for NaN).
    const int usual = static_cast<int>(ok[0]) & static_cast<int>(ok[1]) & static_cast<int>(ok[2]) &
                      static_cast<int>(ax01[0] <= slerpSineLimit) & static_cast<int>(ax01[1] <= slerpSineLimit) &
                      static_cast<int>(ax2 <= slerpSineLimit);
    if (usual) return out;
    return sin3ToFloatOneByOne(x0, x1, x2);
}

} // namespace detail
} // namespace geometry
