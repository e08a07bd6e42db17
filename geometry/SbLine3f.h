#ifndef GEOMETRY_SBLINE3F_H
#define GEOMETRY_SBLINE3F_H

#include "geometry/Export.h"
#include "geometry/SbVec3f.h"
#include "geometry/detail/Line3Base.h"

/// An infinite line with float coordinates: a position (the first point it was
/// built from) and a unit direction (zero when built from two equal points).
/// The default constructor leaves both unset.
class GEOMETRY_EXPORT SbLine3f : public geometry::detail::Line3Base<float, SbLine3f> {
public:
    using Line3Base::Line3Base;

    /// closestPoints treats lines as parallel when the dot product of their
    /// directions lies beyond ±(1 − parallelTolerance).
    static constexpr float parallelTolerance = 1e-6f;
};

#endif
