#ifndef GEOMETRY_SBVEC4INT16_H
#define GEOMETRY_SBVEC4INT16_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 4 signed 16-bit integer components (x, y, z, w); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
class GEOMETRY_EXPORT SbVec4int16 : public geometry::detail::IntVec4Base<std::int16_t> {
public:
    using IntVec4Base::IntVec4Base;
};

#endif
