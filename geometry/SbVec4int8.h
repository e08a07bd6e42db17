#ifndef GEOMETRY_SBVEC4INT8_H
#define GEOMETRY_SBVEC4INT8_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 4 signed 8-bit integer components (x, y, z, w); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
class GEOMETRY_EXPORT SbVec4int8 : public geometry::detail::IntVec4Base<std::int8_t> {
public:
    using IntVec4Base::IntVec4Base;
};

#endif
