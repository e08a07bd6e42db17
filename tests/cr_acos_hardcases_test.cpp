// acos on arguments whose exact result lies extremely close to the midpoint
// between two doubles: the cases a fast evaluation with an error bound cannot
// decide and a less precise fallback would round the wrong way. Expected
// results are the correctly rounded ones, pinned as bit patterns so that
// every platform must produce exactly them.
//
// Found with MPFR (correctly rounded acos and the distance of the exact value
// to the nearest midpoint, in units of the result's last place): the closest
// of 12 million random arguments spread over [-1, 1], just below 1, just
// above -1, around ±1/2 and among the tiny ones, and arguments near 0 solved
// for acos(x) = pi/2 - x - x^3/6 - ... to land on a midpoint next to pi/2.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "geometry/detail/CorrectlyRounded.h"
#include "tests/BitCompare.h"

namespace {

double fromBits(std::uint64_t b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

struct HardCase {
    std::uint64_t argument;
    std::uint64_t expected;
};

// Sorted by closeness to the midpoint.
constexpr HardCase hardCases[] = {
    {0xbc8cb3b399d747f2ull, 0x3ff921fb54442d18ull}, // -0x1.cb3b399d747f2p-55: 2^-57.0 ulp below the midpoint
    {0xbc8cb3b399d747f3ull, 0x3ff921fb54442d19ull}, // -0x1.cb3b399d747f3p-55: 2^-55.4 ulp above the midpoint
    {0xbc8cb3b399d747f1ull, 0x3ff921fb54442d18ull}, // -0x1.cb3b399d747f1p-55: 2^-54.7 ulp below the midpoint
    {0x3ca8d313198a2e03ull, 0x3ff921fb54442d18ull}, // 0x1.8d313198a2e03p-53: 2^-54.2 ulp above the midpoint
    {0xbc8cb3b399d747f4ull, 0x3ff921fb54442d19ull}, // -0x1.cb3b399d747f4p-55: 2^-54.2 ulp above the midpoint
    {0xbcb39676733ae8feull, 0x3ff921fb54442d19ull}, // -0x1.39676733ae8fep-52: 2^-53.8 ulp below the midpoint
    {0xbcc1cb3b399d747full, 0x3ff921fb54442d1aull}, // -0x1.1cb3b399d747fp-51: 2^-53.8 ulp below the midpoint
    {0xbcc9cb3b399d747full, 0x3ff921fb54442d1bull}, // -0x1.9cb3b399d747fp-51: 2^-53.8 ulp below the midpoint
    {0x3fefffffffff91c0ull, 0x3ec5000000000608ull}, // 0x1.fffffffff91cp-1: 2^-29.8 ulp above the midpoint
    {0x3fefffffffff49c0ull, 0x3ecb000000000cd1ull}, // 0x1.fffffffff49cp-1: 2^-28.0 ulp above the midpoint
    {0x3feffffe7b029962ull, 0x3f53b90b2c1a02e0ull}, // 0x1.ffffe7b029962p-1: 2^-23.3 ulp above the midpoint
    {0xbfb243cfb6190aa8ull, 0x3ffa4677edb99bcfull}, // -0x1.243cfb6190aa8p-4: 2^-22.4 ulp below the midpoint
    {0xbfeec427a57534e9ull, 0x4006e76ef7d8bd91ull}, // -0x1.ec427a57534e9p-1: 2^-22.4 ulp below the midpoint
    {0x3fefffffbe6faaa1ull, 0x3f4031bd5e5ad5a0ull}, // 0x1.fffffbe6faaa1p-1: 2^-22.3 ulp below the midpoint
    {0xbfdfffad92f6b803ull, 0x4000c146528676ecull}, // -0x1.fffad92f6b803p-2: 2^-21.7 ulp below the midpoint
    {0xbfdffff0a48b4f28ull, 0x4000c15000b8b1f1ull}, // -0x1.ffff0a48b4f28p-2: 2^-21.4 ulp above the midpoint
    {0x3fc5a91771232820ull, 0x3ff6697e68e78042ull}, // 0x1.5a9177123282p-3: 2^-21.3 ulp above the midpoint
    {0x3fe00050561f635dull, 0x3ff0c123d62b63baull}, // 0x1.00050561f635dp-1: 2^-21.2 ulp below the midpoint
    {0x3fe7b2d644c7ebdcull, 0x3fe79460142dbc62ull}, // 0x1.7b2d644c7ebdcp-1: 2^-21.1 ulp above the midpoint
    {0x3fb67f357283cc30ull, 0x3ff7b990f89f317cull}, // 0x1.67f357283cc3p-4: 2^-20.8 ulp below the midpoint
    {0xbfdfffeafce919d6ull, 0x4000c14f2fc62ee7ull}, // -0x1.fffeafce919d6p-2: 2^-20.8 ulp above the midpoint
    {0x3fe9a2938d4223c4ull, 0x3fe488950a8c74ccull}, // 0x1.9a2938d4223c4p-1: 2^-20.7 ulp below the midpoint
    {0xbfea5cbb1601ae2bull, 0x40044fb1af415d8eull}, // -0x1.a5cbb1601ae2bp-1: 2^-20.6 ulp above the midpoint
    {0xbfed87964389b142ull, 0x4005f7fb7a19d0e8ull}, // -0x1.d87964389b142p-1: 2^-20.6 ulp above the midpoint
    {0xbfe376852be953deull, 0x4001cc003194e3f3ull}, // -0x1.376852be953dep-1: 2^-20.4 ulp above the midpoint
    {0x3fee219177f3e79eull, 0x3fd5fb20312dc699ull}, // 0x1.e219177f3e79ep-1: 2^-20.3 ulp above the midpoint
    {0xbfdfff8ef32dce72ull, 0x4000c141e6f7a50cull}, // -0x1.fff8ef32dce72p-2: 2^-20.0 ulp below the midpoint
    {0x3fe00006fc445aa3ull, 0x3ff0c14e2fb84f1full}, // 0x1.00006fc445aa3p-1: 2^-19.9 ulp above the midpoint
    {0xbfeffe3bd0c564eaull, 0x4008f773a49a5096ull}, // -0x1.ffe3bd0c564eap-1: 2^-19.9 ulp above the midpoint
    {0x3fdfff8b57128e06ull, 0x3ff0c173e55c0ddaull}, // 0x1.fff8b57128e06p-2: 2^-19.8 ulp below the midpoint
    {0xbfeffb3aa8760aacull, 0x4008dc153c983477ull}, // -0x1.ffb3aa8760aacp-1: 2^-19.7 ulp above the midpoint
    {0xbfe00024b76d1ce7ull, 0x4000c15cd192f226ull}, // -0x1.00024b76d1ce7p-1: 2^-19.6 ulp above the midpoint
    {0x3fb79852f0248f50ull, 0x3ff7a7ecc98652bcull}, // 0x1.79852f0248f5p-4: 2^-19.2 ulp below the midpoint
    {0x3fe392880ed3c27aull, 0x3fed349398dee799ull}, // 0x1.392880ed3c27ap-1: 2^-19.2 ulp above the midpoint
    {0x3feaf64d514b48e2ull, 0x3fe233550c1298deull}, // 0x1.af64d514b48e2p-1: 2^-19.2 ulp above the midpoint
    {0x3fee1398f94760a7ull, 0x3fd64d85d89bb735ull}, // 0x1.e1398f94760a7p-1: 2^-19.2 ulp below the midpoint
    {0xbfefffef8e040f5eull, 0x400919df06fdca09ull}, // -0x1.fffef8e040f5ep-1: 2^-19.2 ulp above the midpoint
    {0x3fec45da98e245d8ull, 0x3fdf327c54812c37ull}, // 0x1.c45da98e245d8p-1: 2^-18.7 ulp below the midpoint
    {0xbfec951758217860ull, 0x400566d33ac0c443ull}, // -0x1.c95175821786p-1: 2^-18.7 ulp below the midpoint
    {0xbfefe31959b9591eull, 0x400875e67c2fecd8ull}, // -0x1.fe31959b9591ep-1: 2^-18.7 ulp above the midpoint
    {0xbfefffffdb34d4acull, 0x40092139396f51dcull}, // -0x1.fffffdb34d4acp-1: 2^-18.6 ulp below the midpoint
    {0xbfefffff44796525ull, 0x400920451ef74365ull}, // -0x1.fffff44796525p-1: 2^-18.5 ulp below the midpoint
    {0xbfebf77b266604f7ull, 0x4005129cde60641eull}, // -0x1.bf77b266604f7p-1: 2^-18.2 ulp above the midpoint
    {0xbfefffffd6c3c064ull, 0x4009212dd78a3a5cull}, // -0x1.fffffd6c3c064p-1: 2^-17.9 ulp above the midpoint
};

TEST(CrAcosHardCases, RoundToTheNearerSideOfTheMidpoint)
{
    for (const HardCase& c : hardCases) {
        const double x = fromBits(c.argument);
        EXPECT_BITEQ(geometry::detail::crAcos(x), fromBits(c.expected)) << "x = " << std::hexfloat << x;
    }
}

} // namespace
