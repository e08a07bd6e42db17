// Three-component vector arithmetic written once for both precisions.
// SbVec3f and SbVec3d derive from Vec3Base<T, Self>; the derived class adds
// only what differs between them (conversions, the divideCheck text).
#ifndef GEOMETRY_DETAIL_VEC3BASE_H
#define GEOMETRY_DETAIL_VEC3BASE_H

#include <cstdio>

#include "geometry/detail/Family.h"
#include "geometry/detail/Precision.h"
#include "geometry/divideCheck.h"

namespace geometry {
namespace detail {

template <class T, class Self>
class Vec3Base {
public:
    using value_type = T;

    /// Leaves the components unset.
    Vec3Base() noexcept = default;
    constexpr Vec3Base(T x, T y, T z) noexcept : vec{x, y, z} {}
    /// Copies the three components of an array (x, y, z).
    explicit constexpr Vec3Base(const T v[3]) noexcept : vec{v[0], v[1], v[2]} {}

    /// Stores x, y and z.
    constexpr Self& set(T x, T y, T z) noexcept
    {
        vec[0] = x;
        vec[1] = y;
        vec[2] = z;
        return self();
    }

    /// Component i (0 is x, 1 is y, 2 is z); i is not checked.
    constexpr T& operator[](int i) noexcept { return vec[i]; }
    constexpr const T& operator[](int i) const noexcept { return vec[i]; }

    /// The three components, x first.
    constexpr const T* getValue() const noexcept { return vec; }

    /// x·v.x + y·v.y + z·v.z, added left to right.
    constexpr T dot(const Self& v) const noexcept
    {
        return narrow<T>(Wide(vec[0]) * v.vec[0] + Wide(vec[1]) * v.vec[1] + Wide(vec[2]) * v.vec[2]);
    }

    /// this × v (right-handed).
    constexpr Self cross(const Self& v) const noexcept
    {
        return Self(narrow<T>(Wide(vec[1]) * v.vec[2] - Wide(vec[2]) * v.vec[1]),
                    narrow<T>(Wide(vec[2]) * v.vec[0] - Wide(vec[0]) * v.vec[2]),
                    narrow<T>(Wide(vec[0]) * v.vec[1] - Wide(vec[1]) * v.vec[0]));
    }

    /// x·x + y·y + z·z.
    constexpr T sqrLength() const noexcept
    {
        return narrow<T>(Wide(vec[0]) * vec[0] + Wide(vec[1]) * vec[1] + Wide(vec[2]) * vec[2]);
    }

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
        for (int i = 0; i < 3; ++i) vec[i] = narrow<T>(Wide(vec[i]) + v.vec[i]);
        return self();
    }

    constexpr Self& operator-=(const Self& v) noexcept
    {
        for (int i = 0; i < 3; ++i) vec[i] = narrow<T>(Wide(vec[i]) - v.vec[i]);
        return self();
    }

    /// (-x, -y, -z).
    constexpr Self operator-() const noexcept { return Self(-vec[0], -vec[1], -vec[2]); }

    /// True when the squared distance to v is at most tolerance (the
    /// tolerance is a squared distance: it is not squared again). NaN gives
    /// false.
    constexpr bool equals(const Self& v, T tolerance) const noexcept
    {
        const T dx = narrow<T>(Wide(vec[0]) - v.vec[0]);
        const T dy = narrow<T>(Wide(vec[1]) - v.vec[1]);
        const T dz = narrow<T>(Wide(vec[2]) - v.vec[2]);
        return Wide(dx) * dx + Wide(dy) * dy + Wide(dz) * dz <= tolerance;
    }

    /// The signed principal axis nearest in direction: (±1, 0, 0),
    /// (0, ±1, 0) or (0, 0, ±1). Ties go to the lower index; a zero
    /// component on the chosen axis gives -1, so (0, 0, 0) yields (-1, 0, 0).
    Self closestAxis() const noexcept
    {
        const T a = absOf(vec[0]);
        const T b = absOf(vec[1]);
        const T c = absOf(vec[2]);
        int axis = 2;
        if (b <= a && c <= a) {
            axis = 0;
        } else if (c <= b) {
            axis = 1;
        }
        Self result(0, 0, 0);
        result.vec[axis] = vec[axis] > 0 ? T(1) : T(-1);
        return result;
    }

    /// Component i becomes w[0]·a[i] + w[1]·b[i] + w[2]·c[i]. Any argument
    /// may be this vector.
    constexpr Self& setBarycentric(const Self& w, const Self& a, const Self& b, const Self& c) noexcept
    {
        // The weights are read for every component, so they are copied before
        // the first one is written; a, b and c are read at i only.
        const Wide w0 = w.vec[0];
        const Wide w1 = w.vec[1];
        const Wide w2 = w.vec[2];
        for (int i = 0; i < 3; ++i) vec[i] = narrow<T>(w0 * a.vec[i] + w1 * b.vec[i] + w2 * c.vec[i]);
        return self();
    }

    /// Writes "x y z" and a line end, with enough digits to read the exact
    /// values back.
    void print(std::FILE* fp) const
    {
        const int digits = Family<T>::exactDigits;
        std::fprintf(fp, "%.*g %.*g %.*g\n", digits, Wide(vec[0]), digits, Wide(vec[1]), digits, Wide(vec[2]));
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
        return a.vec[0] == b.vec[0] && a.vec[1] == b.vec[1] && a.vec[2] == b.vec[2];
    }
    friend constexpr bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

protected:
    /// Component-wise conversion from another vector of three components:
    /// each value rounded to the nearest T (exact when it widens).
    template <class V>
    constexpr Self& convertFrom(const V& v) noexcept
    {
        return set(static_cast<T>(v[0]), static_cast<T>(v[1]), static_cast<T>(v[2]));
    }

    T vec[3];

private:
    constexpr Self& self() noexcept { return static_cast<Self&>(*this); }
};

} // namespace detail
} // namespace geometry

#endif
