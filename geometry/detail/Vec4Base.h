// Four-component vector arithmetic written once for both precisions.
// SbVec4f and SbVec4d derive from Vec4Base<T, Self>.
#ifndef GEOMETRY_DETAIL_VEC4BASE_H
#define GEOMETRY_DETAIL_VEC4BASE_H

#include <cstdio>

#include "geometry/detail/Family.h"
#include "geometry/detail/Precision.h"
#include "geometry/divideCheck.h"

namespace geometry {
namespace detail {

template <class T, class Self>
class Vec4Base {
public:
    using value_type = T;

    /// Leaves the components unset.
    Vec4Base() noexcept = default;
    constexpr Vec4Base(T x, T y, T z, T w) noexcept : vec{x, y, z, w} {}
    /// Copies the four components of an array (x, y, z, w).
    explicit constexpr Vec4Base(const T v[4]) noexcept : vec{v[0], v[1], v[2], v[3]} {}

    /// Stores x, y, z and w.
    constexpr Self& set(T x, T y, T z, T w) noexcept
    {
        vec[0] = x;
        vec[1] = y;
        vec[2] = z;
        vec[3] = w;
        return self();
    }

    /// Component i (0 to 3: x, y, z, w); i is not checked.
    constexpr T& operator[](int i) noexcept { return vec[i]; }
    constexpr const T& operator[](int i) const noexcept { return vec[i]; }

    /// The four components, x first.
    constexpr const T* getValue() const noexcept { return vec; }

    /// x·v.x + y·v.y + z·v.z + w·v.w, added left to right.
    constexpr T dot(const Self& v) const noexcept
    {
        return narrow<T>(Wide(vec[0]) * v.vec[0] + Wide(vec[1]) * v.vec[1] + Wide(vec[2]) * v.vec[2] +
                         Wide(vec[3]) * v.vec[3]);
    }

    /// Replaces every component by its negation, in place.
    constexpr Self& negate() noexcept
    {
        for (T& c : vec) c = -c;
        return self();
    }

    /// x·x + y·y + z·z + w·w.
    constexpr T sqrLength() const noexcept { return dot(self()); }

    /// Euclidean length: the square root of sqrLength() in the element type.
    T length() const noexcept { return sqrtOf<T>(sqrLength()); }

    /// Scales the vector to unit length by multiplying with the reciprocal of
    /// its length and returns the length it had. A zero (or NaN) length
    /// leaves the vector unchanged.
    T normalize() noexcept
    {
        const T len = length();
        if (len > 0) self() /= len;
        return len;
    }

    /// Every component multiplied by d.
    constexpr Self& operator*=(T d) noexcept
    {
        for (T& c : vec) c = narrow<T>(Wide(c) * d);
        return self();
    }

    /// Every component multiplied by 1/d (rounded to T). Division by zero
    /// gives infinities, or NaN for zero components.
    Self& operator/=(T d) noexcept
    {
        divideCheck(Self::divideSignature, d);
        return self() *= narrow<T>(Wide(1) / d);
    }

    constexpr Self& operator+=(const Self& v) noexcept
    {
        for (int i = 0; i < 4; ++i) vec[i] = narrow<T>(Wide(vec[i]) + v.vec[i]);
        return self();
    }

    constexpr Self& operator-=(const Self& v) noexcept
    {
        for (int i = 0; i < 4; ++i) vec[i] = narrow<T>(Wide(vec[i]) - v.vec[i]);
        return self();
    }

    /// (-x, -y, -z, -w).
    constexpr Self operator-() const noexcept { return Self(-vec[0], -vec[1], -vec[2], -vec[3]); }

    /// True when the squared distance to v is at most tolerance (the
    /// tolerance is a squared distance: it is not squared again). NaN gives
    /// false.
    constexpr bool equals(const Self& v, T tolerance) const noexcept
    {
        T d[4] = {};
        for (int i = 0; i < 4; ++i) d[i] = narrow<T>(Wide(vec[i]) - v.vec[i]);
        return Wide(d[0]) * d[0] + Wide(d[1]) * d[1] + Wide(d[2]) * d[2] + Wide(d[3]) * d[3] <= tolerance;
    }

    /// Writes (x/w, y/w, z/w) into v, one division per component. A zero w
    /// gives infinite or NaN components.
    void project(typename Family<T>::Vec3& v) const noexcept
    {
        v.set(narrow<T>(Wide(vec[0]) / vec[3]), narrow<T>(Wide(vec[1]) / vec[3]), narrow<T>(Wide(vec[2]) / vec[3]));
    }

    /// Writes "x y z w" and a line end, with enough digits to read the exact
    /// values back.
    void print(std::FILE* fp) const
    {
        const int n = Family<T>::exactDigits;
        std::fprintf(fp, "%.*g %.*g %.*g %.*g\n", n, Wide(vec[0]), n, Wide(vec[1]), n, Wide(vec[2]), n, Wide(vec[3]));
    }

    friend constexpr Self operator+(const Self& a, const Self& b) noexcept
    {
        Self r(a);
        return r += b;
    }
    friend constexpr Self operator-(const Self& a, const Self& b) noexcept
    {
        Self r(a);
        return r -= b;
    }
    friend constexpr Self operator*(T d, const Self& v) noexcept
    {
        Self r(v);
        return r *= d;
    }
    friend constexpr Self operator*(const Self& v, T d) noexcept
    {
        Self r(v);
        return r *= d;
    }
    friend Self operator/(const Self& v, T d) noexcept
    {
        Self r(v);
        return r /= d;
    }
    /// Exact comparison; +0 equals -0, NaN equals nothing.
    friend constexpr bool operator==(const Self& a, const Self& b) noexcept
    {
        return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2] && a.vec[3] == b.vec[3];
    }
    friend constexpr bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

protected:
    /// Component-wise conversion from another four-component vector: each
    /// value rounded to the nearest T (exact when it widens).
    template <class V>
    constexpr Self& convertFrom(const V& v) noexcept
    {
        return set(static_cast<T>(v[0]), static_cast<T>(v[1]), static_cast<T>(v[2]), static_cast<T>(v[3]));
    }

    T vec[4];

private:
    constexpr Self& self() noexcept { return static_cast<Self&>(*this); }
    constexpr const Self& self() const noexcept { return static_cast<const Self&>(*this); }
};

} // namespace detail
} // namespace geometry

#endif
