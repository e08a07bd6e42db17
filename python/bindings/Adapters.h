// The matrix calls the module makes on whole arrays and the inverse that
// reports a singular matrix, in one place: the module and the timing program
// go through these functions only.
#ifndef GEOMETRY_PYTHON_ADAPTERS_H
#define GEOMETRY_PYTHON_ADAPTERS_H

#include <cstddef>

#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"

namespace geometry_python {

/// dst[i] = m.transformPoint(src[i]) for i < count; dst may be src.
template <class M, class V>
void batchTransformPoint(const M& m, const V* src, V* dst, std::size_t count) noexcept
{
    m.transformPoint(src, dst, count);
}

/// dst[i] = m.transformPointColumn(src[i]) for i < count; dst may be src.
template <class M, class V>
void batchTransformPointColumn(const M& m, const V* src, V* dst, std::size_t count) noexcept
{
    m.transformPointColumn(src, dst, count);
}

/// dst[i] = m.transformDirection(src[i]) for i < count; dst may be src.
template <class M, class V>
void batchTransformDirection(const M& m, const V* src, V* dst, std::size_t count) noexcept
{
    m.transformDirection(src, dst, count);
}

/// dst[i] = m.transformVec4(src[i]) for i < count; dst may be src.
template <class M, class V>
void batchTransformVec4(const M& m, const V* src, V* dst, std::size_t count) noexcept
{
    m.transformVec4(src, dst, count);
}

/// The inverse of m into result and true; false for a matrix that inverse()
/// treats as singular, result untouched.
template <class M>
bool checkedInverse(const M& m, M& result) noexcept
{
    return m.inverse(result);
}

} // namespace geometry_python

#endif
