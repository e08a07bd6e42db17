#include "geometry/SbMat44f.h"

#include "geometry/SbMat44d.h"
#include "geometry/SbRotf.h"
#include "geometry/detail/TransformFactors.h"

using geometry::detail::rotateAfter;
using geometry::detail::scaleAfter;
using geometry::detail::translateAfter;

SbMat44f::SbMat44f(const SbMat44d& m) noexcept { convertFrom(m); }

// The single-precision compose tests each factor exactly and leaves trivial
// ones out, so a plain translation or scale comes out without rounding
// through rotation products.
namespace {
const SbVec3f noScale(1, 1, 1);
const SbVec3f noTranslation(0, 0, 0);

bool rotates(const SbRotf& r) noexcept { return r != SbRotf::identity(); }
} // namespace

void SbMat44f::composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor) noexcept
{
    if (scaleFactor != noScale) {
        setScale(scaleFactor);
        if (rotates(rotation)) rotateAfter(*this, rotation);
    } else if (rotates(rotation)) {
        setRotate(rotation);
    } else {
        setTranslate(translation);
        return;
    }
    if (translation != noTranslation) translateAfter(*this, translation);
}

void SbMat44f::composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                                const SbRotf& scaleOrientation) noexcept
{
    // Without a scale, or with unturned scale axes, this is the plain form.
    if (scaleFactor == noScale || !rotates(scaleOrientation)) {
        composeTransform(translation, rotation, scaleFactor);
        return;
    }
    setRotate(scaleOrientation.inverse());
    scaleAfter(*this, scaleFactor);
    rotateAfter(*this, scaleOrientation);
    if (rotates(rotation)) rotateAfter(*this, rotation);
    if (translation != noTranslation) translateAfter(*this, translation);
}

void SbMat44f::composeTransform(const SbVec3f& translation, const SbRotf& rotation, const SbVec3f& scaleFactor,
                                const SbRotf& scaleOrientation, const SbVec3f& center) noexcept
{
    setTranslate(-center);
    if (scaleFactor != noScale) {
        if (rotates(scaleOrientation)) rotateAfter(*this, scaleOrientation.inverse());
        scaleAfter(*this, scaleFactor);
        if (rotates(scaleOrientation)) rotateAfter(*this, scaleOrientation);
    }
    if (rotates(rotation)) rotateAfter(*this, rotation);
    // Back to the center and on by translation in one factor.
    const SbVec3f sum = center + translation;
    if (sum != noTranslation) translateAfter(*this, sum);
}
