#ifndef GEOMETRY_SBLINE3D_H
#define GEOMETRY_SBLINE3D_H

#include "geometry/Export.h"
#include "geometry/SbVec3d.h"
#include "geometry/detail/Line3Base.h"

/// An infinite line with double coordinates: a position (the first point it was
/// built from) and a unit direction (zero when built from two equal points).
/// The default constructor leaves both unset.
class GEOMETRY_EXPORT SbLine3d : public geometry::detail::Line3Base<double, SbLine3d> {
public:
    using Line3Base::Line3Base;

    /// closestPoints treats lines as parallel when the dot product of their
    /// directions lies beyond ±(1 − parallelTolerance).
    static constexpr double parallelTolerance = 1e-8;
};

#endif
