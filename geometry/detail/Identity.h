// The identity matrix and the test for it, shared by the matrix class and the
// inversion code without either including the other.
#ifndef GEOMETRY_DETAIL_IDENTITY_H
#define GEOMETRY_DETAIL_IDENTITY_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace geometry {
namespace detail {

/// The identity, one read-only array per element type.
template <class T>
struct IdentityMatrix {
    static constexpr T value[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

/// Whether x is 1, by its bits: 1 has a single encoding, so this is exact,
/// and it compiles to one integer comparison and branch, where a
/// floating-point comparison takes three instructions and two branches
/// (equal, unordered).
template <class T>
inline bool isOne(T x) noexcept
{
    using Word = typename std::conditional<sizeof(T) == 8, std::uint64_t, std::uint32_t>::type;
    Word have;
    Word one;
    const T value = 1;
    std::memcpy(&have, &x, sizeof have);
    std::memcpy(&one, &value, sizeof one);
    return have == one;
}

/// True when m is recognised as the identity: [0][0] equal to 1 and the
/// other fifteen elements bit for bit those of the identity (so a -0 or a
/// NaN anywhere fails). Only used to skip arithmetic that the identity would
/// leave unchanged.
template <class T>
inline bool isIdentity(const T (&m)[4][4]) noexcept
{
    // It runs on every product and transform: most matrices fail the first
    // test, and the rest is a branch-free comparison of words rather than a
    // memcmp call (1 has a single encoding, so the words may include
    // [0][0]).
    if (!isOne(m[0][0])) return false;
    constexpr int words = static_cast<int>(sizeof m / sizeof(std::uint64_t));
    std::uint64_t have[words];
    std::uint64_t want[words];
    std::memcpy(have, m, sizeof have);
    std::memcpy(want, IdentityMatrix<T>::value, sizeof want);
    std::uint64_t diff = 0;
    for (int k = 0; k < words; ++k) diff |= have[k] ^ want[k];
    return diff == 0;
}

} // namespace detail
} // namespace geometry

#endif
