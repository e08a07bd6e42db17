#ifndef GEOMETRY_SBLINE3F_H
#define GEOMETRY_SBLINE3F_H

#include "geometry/Export.h"
#include "geometry/SbVec3f.h"
#include "geometry/detail/Line3Base.h"

/// An infinite line with float coordinates: a position (the first point it was
/// built from) and a unit direction (zero when built from two equal points).
/// The default constructor leaves both unset.
///
/// @par Operations
/// Every operation of the class under its own types, with a short note; the
/// full doc comments are at the declarations (the shared ones in
/// geometry/detail/).
/// @code
/// SbLine3f();                                    // position and direction unset
/// SbLine3f(const SbVec3f& p0, const SbVec3f& p1); // through two points
/// static SbLine3f fromPointDirection(const SbVec3f& point, const SbVec3f& direction);
/// void setPoints(const SbVec3f& p0, const SbVec3f& p1); // direction (p1 - p0) normalised
/// const SbVec3f& position() const;
/// const SbVec3f& direction() const;              // unit, or zero for equal points
/// SbVec3f closestPoint(const SbVec3f& point) const;
/// bool closestPoints(const SbLine3f& line2, SbVec3f& ptOnThis, SbVec3f& ptOnLine2) const; // false if parallel
/// void print(FILE* fp) const;                    // "position: x y z direction: x y z\n"; also os << l
/// @endcode
class GEOMETRY_EXPORT SbLine3f : public geometry::detail::Line3Base<float, SbLine3f> {
public:
    using Line3Base::Line3Base;

    /// closestPoints treats lines as parallel when the dot product of their
    /// directions lies beyond ±(1 − parallelTolerance).
    static constexpr float parallelTolerance = 1e-6f;
};

#endif
