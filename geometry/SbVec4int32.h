#ifndef GEOMETRY_SBVEC4INT32_H
#define GEOMETRY_SBVEC4INT32_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 4 signed 32-bit integer components (x, y, z, w); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec4int32();                    // components unset
/// SbVec4int32(int32_t x, int32_t y, int32_t z, int32_t w);
/// void set(int32_t x, int32_t y, int32_t z, int32_t w);
/// int32_t& operator[](int i);      // component i, not checked (const too)
/// const int32_t* getValue() const;
/// bool operator==(const SbVec4int32& a, const SbVec4int32& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec4int32 : public geometry::detail::IntVec4Base<std::int32_t> {
public:
    using IntVec4Base::IntVec4Base;
};

#endif
