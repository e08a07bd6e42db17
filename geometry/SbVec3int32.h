#ifndef GEOMETRY_SBVEC3INT32_H
#define GEOMETRY_SBVEC3INT32_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 3 signed 32-bit integer components (x, y, z); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
///
/// @par Operations
/// @code
/// SbVec3int32();                    // components unset
/// SbVec3int32(int32_t x, int32_t y, int32_t z);
/// void set(int32_t x, int32_t y, int32_t z);
/// int32_t& operator[](int i);      // component i, not checked (const too)
/// const int32_t* getValue() const;
/// bool operator==(const SbVec3int32& a, const SbVec3int32& b); // also !=; os << v in SbIostream.h
/// @endcode
class GEOMETRY_EXPORT SbVec3int32 : public geometry::detail::IntVec3Base<std::int32_t> {
public:
    using IntVec3Base::IntVec3Base;
};

#endif
