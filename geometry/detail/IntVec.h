// Signed integer vectors: plain storage that the floating-point vectors accept
// as a conversion source.
#ifndef GEOMETRY_DETAIL_INTVEC_H
#define GEOMETRY_DETAIL_INTVEC_H

namespace geometry {
namespace detail {

/// Storage and read access shared by the integer vectors SbVecNintB.
template <class I, int N>
class IntVecBase {
public:
    using value_type = I;

    /// Leaves the components unset.
    IntVecBase() noexcept = default;

    /// Component i, counting from 0; i is not checked.
    constexpr I& operator[](int i) noexcept { return vec[i]; }
    /// Component i, read-only.
    constexpr const I& operator[](int i) const noexcept { return vec[i]; }

    /// The N components, x first.
    constexpr const I* getValue() const noexcept { return vec; }

    /// True when every component is equal.
    friend constexpr bool operator==(const IntVecBase& a, const IntVecBase& b) noexcept
    {
        for (int i = 0; i < N; ++i) {
            if (a.vec[i] != b.vec[i]) return false;
        }
        return true;
    }
    /// The negation of operator==.
    friend constexpr bool operator!=(const IntVecBase& a, const IntVecBase& b) noexcept { return !(a == b); }

protected:
    template <class... C>
    constexpr explicit IntVecBase(C... c) noexcept : vec{c...}
    {
    }

    I vec[N];
};

/// Three-component integer vector base (x, y, z).
template <class I>
class IntVec3Base : public IntVecBase<I, 3> {
public:
    IntVec3Base() noexcept = default;
    /// The vector (x, y, z).
    constexpr IntVec3Base(I x, I y, I z) noexcept : IntVecBase<I, 3>(x, y, z) {}
    /// Stores x, y and z.
    constexpr void set(I x, I y, I z) noexcept
    {
        this->vec[0] = x;
        this->vec[1] = y;
        this->vec[2] = z;
    }
};

/// Four-component integer vector base (x, y, z, w).
template <class I>
class IntVec4Base : public IntVecBase<I, 4> {
public:
    IntVec4Base() noexcept = default;
    /// The vector (x, y, z, w).
    constexpr IntVec4Base(I x, I y, I z, I w) noexcept : IntVecBase<I, 4>(x, y, z, w) {}
    /// Stores x, y, z and w.
    constexpr void set(I x, I y, I z, I w) noexcept
    {
        this->vec[0] = x;
        this->vec[1] = y;
        this->vec[2] = z;
        this->vec[3] = w;
    }
};

} // namespace detail
} // namespace geometry

#endif
