// A transform's round trip: compose a matrix from scale, rotation and
// translation, move points and a plane with it, undo it with the inverse,
// then take it apart again and check that the parts rebuild the matrix.
//
// Conventions: points are row vectors, (x, y, z, 1)·M, so the translation is
// the bottom row and the scale (applied first) acts before the rotation.
// Angles are radians; quaternions are printed as (x, y, z, w).
#include <cmath>
#include <cstdio>

#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3f.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3f.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// For display only: rounding leaves residues like -2.98e-08 where the exact
// answer is 0; printing them as 0 keeps the output readable.
double tidy(double x) { return std::fabs(x) < 1e-6 ? 0.0 : x; }

void show(const char* label, const SbVec3f& v)
{
    std::printf("  %-26s (%g, %g, %g)\n", label, tidy(v[0]), tidy(v[1]), tidy(v[2]));
}

void show(const char* label, const SbRotf& r)
{
    SbVec3f axis;
    float radians = 0;
    r.getAxisAngle(axis, radians);
    std::printf("  %-26s %g degrees about (%g, %g, %g)\n", label, tidy(radians * 180 / pi), tidy(axis[0]),
                tidy(axis[1]), tidy(axis[2]));
}

void show(const char* label, const SbPlane3f& p)
{
    const SbVec3f& n = p.normal();
    std::printf("  %-26s normal (%g, %g, %g), distance %g\n", label, tidy(n[0]), tidy(n[1]), tidy(n[2]),
                tidy(p.originDistance()));
}

} // namespace

int main()
{
    bool ok = true;

    // Stretch along x and y, turn 30 degrees about z, then move.
    const SbVec3f scale(2.0f, 0.5f, 1.0f);
    const SbRotf rotation(SbVec3f(0, 0, 1), static_cast<float>(pi / 6));
    const SbVec3f translation(1.0f, 2.0f, 3.0f);

    SbMat44f m;
    m.composeTransform(translation, rotation, scale);
    std::printf("composed from\n");
    show("scale", scale);
    show("rotation", rotation);
    show("translation", translation);
    std::printf("matrix (translation in the bottom row)\n");
    m.print(stdout);

    // Points forward with the matrix and back with its inverse.
    const SbMat44f inv = m.inverse();
    std::printf("points\n");
    const SbVec3f points[] = {SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0), SbVec3f(1, 1, 1)};
    for (const SbVec3f& p : points) {
        const SbVec3f moved = m.transformPoint(p);
        const SbVec3f back = inv.transformPoint(moved);
        std::printf("  (%g, %g, %g) -> (%g, %g, %g) -> back (%g, %g, %g)\n", tidy(p[0]), tidy(p[1]), tidy(p[2]),
                    tidy(moved[0]), tidy(moved[1]), tidy(moved[2]), tidy(back[0]), tidy(back[1]), tidy(back[2]));
        ok = ok && (back - p).length() < 1e-5f;
    }

    // A plane moves with the points that lie on it.
    SbPlane3f plane(SbVec3f(1, 1, 0), SbVec3f(1, 0, 0));
    std::printf("plane\n");
    show("before", plane);
    plane.transform(m);
    show("after", plane);
    const SbVec3f onPlane = m.transformPoint(SbVec3f(0, 1, 5));
    const float offPlane = plane.distanceTo(onPlane);
    std::printf("  image of (0, 1, 5), which lay on the plane, is %g from the moved plane\n", tidy(offPlane));
    ok = ok && std::fabs(offPlane) < 1e-5f;

    // Take the matrix apart. The stretch may come back along other axes
    // (scaleOrientation turns the axes the factors apply to); recomposing
    // the parts gives the matrix again.
    SbVec3f t;
    SbRotf r;
    SbVec3f s;
    SbRotf so;
    m.decomposeTransform(t, r, s, so);
    std::printf("decomposed into\n");
    show("scale", s);
    show("scale orientation", so);
    show("rotation", r);
    show("translation", t);

    SbMat44f rebuilt;
    rebuilt.composeTransform(t, r, s, so);
    const bool same = rebuilt.equals(m, 1e-5f);
    std::printf("recomposed matrix equals the original within 1e-5: %s\n", same ? "yes" : "no");
    ok = ok && same;

    return ok ? 0 : 1;
}
