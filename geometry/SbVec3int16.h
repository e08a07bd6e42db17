#ifndef GEOMETRY_SBVEC3INT16_H
#define GEOMETRY_SBVEC3INT16_H

#include <cstdint>

#include "geometry/Export.h"
#include "geometry/detail/IntVec.h"

/// 3 signed 16-bit integer components (x, y, z); a conversion source for
/// the floating-point vectors. The default constructor leaves them unset.
class GEOMETRY_EXPORT SbVec3int16 : public geometry::detail::IntVec3Base<std::int16_t> {
public:
    using IntVec3Base::IntVec3Base;
};

#endif
