// Three-component vectors, written once for both precisions. SbVec3f and
// SbVec3d derive from Vec3Base<T, Self>; the derived class adds only what
// differs between them (conversions, the divideCheck text).
#ifndef GEOMETRY_DETAIL_VEC3BASE_H
#define GEOMETRY_DETAIL_VEC3BASE_H

#include "geometry/detail/VecBase.h"

namespace geometry {
namespace detail {

/// Three-component vector operations shared by SbVec3f and SbVec3d.
template <class T, class Self>
class Vec3Base : public VecBase<T, 3, Self> {
    using Base = VecBase<T, 3, Self>;

public:
    /// Leaves the components unset.
    Vec3Base() noexcept = default;
    /// The vector (x, y, z).
    constexpr Vec3Base(T x, T y, T z) noexcept : Base(typename Base::Components{}, x, y, z) {}
    /// Copies the three components of an array (x, y, z). Taken by reference,
    /// so that a literal 0 cannot pass for a null pointer.
    explicit constexpr Vec3Base(const T (&v)[3]) noexcept : Vec3Base(v[0], v[1], v[2]) {}

    /// Stores x, y and z.
    constexpr Self& set(T x, T y, T z) noexcept
    {
        this->vec[0] = x;
        this->vec[1] = y;
        this->vec[2] = z;
        return this->self();
    }

    /// this × v (right-handed): (y·v.z − z·v.y, z·v.x − x·v.z, x·v.y − y·v.x).
    constexpr Self cross(const Self& v) const noexcept
    {
        return Self(narrow<T>(Wide(this->vec[1]) * v[2] - Wide(this->vec[2]) * v[1]),
                    narrow<T>(Wide(this->vec[2]) * v[0] - Wide(this->vec[0]) * v[2]),
                    narrow<T>(Wide(this->vec[0]) * v[1] - Wide(this->vec[1]) * v[0]));
    }

    /// The signed principal axis nearest in direction: (±1, 0, 0),
    /// (0, ±1, 0) or (0, 0, ±1). Ties go to the lower index; a zero
    /// component on the chosen axis gives -1, so (0, 0, 0) yields (-1, 0, 0).
    Self closestAxis() const noexcept
    {
        const T a = absOf(this->vec[0]);
        const T b = absOf(this->vec[1]);
        const T c = absOf(this->vec[2]);
        int axis = 2;
        if (b <= a && c <= a) {
            axis = 0;
        } else if (c <= b) {
            axis = 1;
        }
        Self result(0, 0, 0);
        result[axis] = this->vec[axis] > 0 ? T(1) : T(-1);
        return result;
    }

    /// Component i becomes w[0]·a[i] + w[1]·b[i] + w[2]·c[i]: the point with
    /// barycentric weights w in the triangle a, b, c. Any argument may be
    /// this vector.
    constexpr Self& setBarycentric(const Self& w, const Self& a, const Self& b, const Self& c) noexcept
    {
        // The weights are read for every component, so they are copied before
        // the first one is written; a, b and c are read at i only.
        const Wide w0 = w[0];
        const Wide w1 = w[1];
        const Wide w2 = w[2];
        for (int i = 0; i < 3; ++i) this->vec[i] = narrow<T>(w0 * a[i] + w1 * b[i] + w2 * c[i]);
        return this->self();
    }
};

} // namespace detail
} // namespace geometry

#endif
