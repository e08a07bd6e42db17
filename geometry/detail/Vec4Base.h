// Four-component vectors, written once for both precisions. SbVec4f and
// SbVec4d derive from Vec4Base<T, Self>.
#ifndef GEOMETRY_DETAIL_VEC4BASE_H
#define GEOMETRY_DETAIL_VEC4BASE_H

#include "geometry/detail/VecBase.h"

namespace geometry {
namespace detail {

/// Four-component vector operations shared by SbVec4f and SbVec4d.
template <class T, class Self>
class Vec4Base : public VecBase<T, 4, Self> {
    using Base = VecBase<T, 4, Self>;

public:
    /// Leaves the components unset.
    Vec4Base() noexcept = default;
    /// The vector (x, y, z, w).
    constexpr Vec4Base(T x, T y, T z, T w) noexcept : Base(typename Base::Components{}, x, y, z, w) {}
    /// Copies the four components of an array (x, y, z, w). Taken by
    /// reference, so that a literal 0 cannot pass for a null pointer.
    explicit constexpr Vec4Base(const T (&v)[4]) noexcept : Vec4Base(v[0], v[1], v[2], v[3]) {}

    /// Stores x, y, z and w.
    constexpr Self& set(T x, T y, T z, T w) noexcept
    {
        this->vec[0] = x;
        this->vec[1] = y;
        this->vec[2] = z;
        this->vec[3] = w;
        return this->self();
    }

    /// Replaces every component by its negation, in place.
    constexpr Self& negate() noexcept
    {
        for (T& c : this->vec) c = -c;
        return this->self();
    }

    /// Writes (x/w, y/w, z/w) into v, one division per component. A zero w
    /// gives infinite or NaN components.
    void project(typename Family<T>::Vec3& v) const noexcept
    {
        v.set(narrow<T>(Wide(this->vec[0]) / this->vec[3]), narrow<T>(Wide(this->vec[1]) / this->vec[3]),
              narrow<T>(Wide(this->vec[2]) / this->vec[3]));
    }
};

} // namespace detail
} // namespace geometry

#endif
