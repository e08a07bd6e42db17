#ifndef GEOMETRY_SBVEC4INT16_H
#define GEOMETRY_SBVEC4INT16_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 4 signed 16-bit integer components (x, y, z, w); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec4int16();                    // components unset
/// SbVec4int16(int16_t x, int16_t y, int16_t z, int16_t w);
/// void set(int16_t x, int16_t y, int16_t z, int16_t w);
/// int16_t& operator[](int i);      // component i, not checked (const too)
/// const int16_t* getValue() const;
/// bool operator==(const SbVec4int16& a, const SbVec4int16& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec4int16 : public geometry::detail::IntVec4Base<std::int16_t> {
public:
    using IntVec4Base::IntVec4Base;
};

#endif
