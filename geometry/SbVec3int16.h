#ifndef GEOMETRY_SBVEC3INT16_H
#define GEOMETRY_SBVEC3INT16_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 3 signed 16-bit integer components (x, y, z); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec3int16();                    // components unset
/// SbVec3int16(int16_t x, int16_t y, int16_t z);
/// void set(int16_t x, int16_t y, int16_t z);
/// int16_t& operator[](int i);      // component i, not checked (const too)
/// const int16_t* getValue() const;
/// bool operator==(const SbVec3int16& a, const SbVec3int16& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec3int16 : public geometry::detail::IntVec3Base<std::int16_t> {
public:
    using IntVec3Base::IntVec3Base;
};

#endif
