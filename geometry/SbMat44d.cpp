/*
 * Builds a double matrix from a float one or from transform parts. Each compose overload starts
 * with a set call that discards the old contents, then multiplies the other factors in, in the
 * order a point meets them.
 */
#include "geometry/SbMat44d.h"

#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/detail/TransformFactors.h"

using geometry::detail::rotateAfter;
using geometry::detail::scaleAfter;
using geometry::detail::translateAfter;

SbMat44d::SbMat44d(const SbMat44f& m) noexcept { convertFrom(m); }

// The double-precision compose multiplies every factor in, trivial or not;
// only multiplyRight's identity shortcut skips exact identities.

void SbMat44d::composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor) noexcept
{
    // Scaling precedes rotation; swapped, unequal factors would shear a rotated shape.
    setScale(scaleFactor);
    rotateAfter(*this, rotation);
    translateAfter(*this, translation);
}

void SbMat44d::composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                                const SbRotd& scaleOrientation) noexcept
{
    // Turns the scale axes onto x, y and z for scaleFactor; scaleOrientation then turns them back.
    setRotate(scaleOrientation.inverse());
    scaleAfter(*this, scaleFactor);
    rotateAfter(*this, scaleOrientation);
    rotateAfter(*this, rotation);
    translateAfter(*this, translation);
}

void SbMat44d::composeTransform(const SbVec3d& translation, const SbRotd& rotation, const SbVec3d& scaleFactor,
                                const SbRotd& scaleOrientation, const SbVec3d& center) noexcept
{
    // Puts center at the origin, so scaling and rotation keep it fixed: center (1,0,0) goes to 0,
    // stays there, and ends at (1,0,0) plus translation.
    setTranslate(-center);
    rotateAfter(*this, scaleOrientation.inverse());
    scaleAfter(*this, scaleFactor);
    rotateAfter(*this, scaleOrientation);
    rotateAfter(*this, rotation);
    // Kept as two factors: the vectors are not added first.
    translateAfter(*this, translation);
    translateAfter(*this, center);
}
