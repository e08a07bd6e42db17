#ifndef GEOMETRY_SBLINE3D_H
#define GEOMETRY_SBLINE3D_H

#include "geometry/Export.h"
#include "geometry/SbVec3d.h"
#include "geometry/detail/Line3Base.h"

/// An infinite line with double coordinates: a position (the first point it was
/// built from) and a unit direction (zero when built from two equal points).
/// The default constructor leaves both unset.
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbLine3d();                                    // position and direction unset
/// SbLine3d(const SbVec3d& p0, const SbVec3d& p1); // through two points
/// static SbLine3d fromPointDirection(const SbVec3d& point, const SbVec3d& direction);
/// void setPoints(const SbVec3d& p0, const SbVec3d& p1); // direction (p1 - p0) normalised
/// const SbVec3d& position() const;
/// const SbVec3d& direction() const;              // unit, or zero for equal points
/// SbVec3d closestPoint(const SbVec3d& point) const;
/// bool closestPoints(const SbLine3d& line2, SbVec3d& ptOnThis, SbVec3d& ptOnLine2) const; // false if parallel
/// void print(FILE* fp) const;                    // "position: x y z direction: x y z\n"; also os << l
/// @endcode
class GEOMETRY_EXPORT SbLine3d : public geometry::detail::Line3Base<double, SbLine3d> {
public:
    using Line3Base::Line3Base;

    /// closestPoints treats lines as parallel when the dot product of their
    /// directions lies beyond ±(1 − parallelTolerance).
    static constexpr double parallelTolerance = 1e-8;
};

#endif
