#ifndef GEOMETRY_SBVEC3INT8_H
#define GEOMETRY_SBVEC3INT8_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 3 signed 8-bit integer components (x, y, z); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec3int8();                    // components unset
/// SbVec3int8(int8_t x, int8_t y, int8_t z);
/// void set(int8_t x, int8_t y, int8_t z);
/// int8_t& operator[](int i);      // component i, not checked (const too)
/// const int8_t* getValue() const;
/// bool operator==(const SbVec3int8& a, const SbVec3int8& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec3int8 : public geometry::detail::IntVec3Base<std::int8_t> {
public:
    using IntVec3Base::IntVec3Base;
};

#endif
