// Arithmetic common to the three- and four-component vectors, written once
// for both sizes and both precisions. Vec3Base and Vec4Base add what only
// their size has (cross products, homogeneous projection).
#ifndef GEOMETRY_DETAIL_VECBASE_H
#define GEOMETRY_DETAIL_VECBASE_H

#include <cstdio>
#include <limits>

#include "geometry/detail/Family.h"
#include "geometry/detail/Precision.h"
#include "geometry/divideCheck.h"

namespace geometry {
namespace detail {

/// Arithmetic shared by the vectors of N components and element type T.
template <class T, int N, class Self>
class VecBase {
public:
    using value_type = T;

    /// Leaves the components unset.
    VecBase() noexcept = default;

    /// Component i (0 is x, then y, z, w); i is not checked.
    constexpr T& operator[](int i) noexcept { return vec[i]; }
    /// Component i, read-only.
    constexpr const T& operator[](int i) const noexcept { return vec[i]; }

    /// The components, x first.
    constexpr const T* getValue() const noexcept { return vec; }

    /// The sum of the products of the components, added left to right.
    constexpr T dot(const Self& v) const noexcept
    {
        Wide sum = Wide(vec[0]) * v.vec[0];
        for (int i = 1; i < N; ++i) sum += Wide(vec[i]) * v.vec[i];
        return narrow<T>(sum);
    }

    /// The squared length, dot(*this).
    constexpr T sqrLength() const noexcept { return dot(self()); }

    /// Euclidean length: the square root of sqrLength() in the element type.
    T length() const noexcept { return sqrtOf<T>(sqrLength()); }

    /// Scales the vector to unit length by multiplying with the reciprocal of
    /// its length (through operator/=) and returns the length it had. A
    /// finite non-zero vector whose squared length overflows or underflows
    /// the element type is first divided by its largest component magnitude,
    /// so it too comes out of unit length; the length returned is then the
    /// true one rounded to T (infinity beyond the range). A zero or NaN
    /// length leaves the vector unchanged; an infinite component makes the
    /// length infinite and the vector is multiplied by 1/∞ (NaN where that
    /// component was).
    T normalize() noexcept
    {
        const T sqr = sqrLength();
        // Ordinary vectors take the plain path alone and keep their bits; the
        // rescaling path only runs where the plain one would lose the vector.
        if (!(sqr >= std::numeric_limits<T>::min() && sqr <= std::numeric_limits<T>::max())) {
            T len;
            if (normalizeRescaled(len)) return len;
        }
        const T len = sqrtOf<T>(sqr);
        if (len > 0) self() /= len;
        return len;
    }

    /// A copy of this vector scaled to unit length as normalize() scales it;
    /// this is unchanged and the length is not reported.
    Self normalized() const noexcept
    {
        Self r(self());
        r.normalize();
        return r;
    }

    /// Every component multiplied by d.
    constexpr Self& operator*=(T d) noexcept
    {
        for (T& c : vec) c = narrow<T>(Wide(c) * d);
        return self();
    }

    /// Calls divideCheck, then multiplies every component by 1/d rounded to
    /// T. Division by zero gives infinities, or NaN for zero components.
    Self& operator/=(T d) noexcept
    {
        divideCheck(Self::divideSignature, d);
        return self() *= narrow<T>(Wide(1) / d);
    }

    /// Adds v component by component.
    constexpr Self& operator+=(const Self& v) noexcept
    {
        for (int i = 0; i < N; ++i) vec[i] = narrow<T>(Wide(vec[i]) + v.vec[i]);
        return self();
    }

    /// Subtracts v component by component (this minus v).
    constexpr Self& operator-=(const Self& v) noexcept
    {
        for (int i = 0; i < N; ++i) vec[i] = narrow<T>(Wide(vec[i]) - v.vec[i]);
        return self();
    }

    /// Every component negated.
    constexpr Self operator-() const noexcept
    {
        Self r(self());
        for (T& c : r.vec) c = -c;
        return r;
    }

    /// True when the squared distance to v (the sum of the squared
    /// differences, each difference rounded to T) is at most tolerance. The
    /// tolerance is a squared distance: it is not squared again. NaN gives
    /// false.
    constexpr bool equals(const Self& v, T tolerance) const noexcept
    {
        Wide sum = 0;
        for (int i = 0; i < N; ++i) {
            const T d = narrow<T>(Wide(vec[i]) - v.vec[i]);
            sum += Wide(d) * d;
        }
        return sum <= tolerance;
    }

    /// Writes the components separated by spaces and a line end, with enough
    /// significant digits (9 for float, 17 for double) to read the exact
    /// values back.
    void print(std::FILE* fp) const
    {
        for (int i = 0; i < N; ++i) {
            std::fprintf(fp, i + 1 < N ? "%.*g " : "%.*g\n", Family<T>::exactDigits, Wide(vec[i]));
        }
    }

    /// a + b, component by component.
    friend constexpr Self operator+(const Self& a, const Self& b) noexcept
    {
        Self r(a);
        return r += b;
    }
    /// a − b, component by component.
    friend constexpr Self operator-(const Self& a, const Self& b) noexcept
    {
        Self r(a);
        return r -= b;
    }
    /// v with every component multiplied by d.
    friend constexpr Self operator*(T d, const Self& v) noexcept
    {
        Self r(v);
        return r *= d;
    }
    /// v with every component multiplied by d.
    friend constexpr Self operator*(const Self& v, T d) noexcept
    {
        Self r(v);
        return r *= d;
    }
    /// v /= d on a copy: every component multiplied by the rounded 1/d.
    friend Self operator/(const Self& v, T d) noexcept
    {
        Self r(v);
        return r /= d;
    }
    /// Exact comparison of every component; +0 equals -0, NaN equals nothing.
    friend constexpr bool operator==(const Self& a, const Self& b) noexcept
    {
        for (int i = 0; i < N; ++i) {
            if (!(a.vec[i] == b.vec[i])) return false;
        }
        return true;
    }
    /// The negation of operator==.
    friend constexpr bool operator!=(const Self& a, const Self& b) noexcept { return !(a == b); }

private:
    // normalize for a squared length outside the normal range of T: divides
    // every component by the largest magnitude m (exactly, so that one
    // becomes ±1 and the squared length lies in [1, N]), normalises that and
    // sets len to m times its length. Returns false, touching nothing, for a
    // zero vector or one with an infinite or NaN component.
    bool normalizeRescaled(T& len) noexcept
    {
        T m = 0;
        for (const T c : vec) {
            const T a = absOf(c);
            if (!(a <= std::numeric_limits<T>::max())) return false;
            if (a > m) m = a;
        }
        if (m == 0) return false;
        for (T& c : vec) c = narrow<T>(Wide(c) / m);
        const T scaled = length();
        self() /= scaled;
        len = narrow<T>(Wide(m) * scaled);
        return true;
    }

protected:
    struct Components {};
    template <class... C>
    constexpr VecBase(Components, C... c) noexcept : vec{c...}
    {
    }

    /// Component-wise conversion from another vector of N components: each
    /// value rounded to the nearest T (exact when it widens).
    template <class V>
    constexpr Self& convertFrom(const V& v) noexcept
    {
        for (int i = 0; i < N; ++i) vec[i] = static_cast<T>(v[i]);
        return self();
    }

    constexpr Self& self() noexcept { return static_cast<Self&>(*this); }
    constexpr const Self& self() const noexcept { return static_cast<const Self&>(*this); }

    T vec[N];
};

} // namespace detail
} // namespace geometry

#endif
