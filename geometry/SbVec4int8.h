#ifndef GEOMETRY_SBVEC4INT8_H
#define GEOMETRY_SBVEC4INT8_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 4 signed 8-bit integer components (x, y, z, w); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec4int8();                    // components unset
/// SbVec4int8(int8_t x, int8_t y, int8_t z, int8_t w);
/// void set(int8_t x, int8_t y, int8_t z, int8_t w);
/// int8_t& operator[](int i);      // component i, not checked (const too)
/// const int8_t* getValue() const;
/// bool operator==(const SbVec4int8& a, const SbVec4int8& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec4int8 : public geometry::detail::IntVec4Base<std::int8_t> {
public:
    using IntVec4Base::IntVec4Base;
};

#endif
