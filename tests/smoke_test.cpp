/*
 * Checks exactly one float dot product and the double identity matrix against a converted float
 * identity.
 */
#include "BitCompare.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
TEST(Smoke, Builds)
{
    SbVec3f v(1, 2, 3);
    EXPECT_BITEQ(v.dot(v), 14.0f);
    SbMat44d m = SbMat44d::identity();
    EXPECT_TRUE(m == SbMat44d(SbMat44f::identity()));
}
