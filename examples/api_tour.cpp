// A short tour of every family: vectors, matrices, rotations, lines and
// planes, written from the README's "API at a glance". Each step checks its
// own result, so the program exits non-zero if any of them goes wrong.
#include <cmath>
#include <iostream>

#include "geometry/SbIostream.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3f.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4f.h"

namespace {

int failures = 0;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::cout << "FAILED: " << what << '\n';
        ++failures;
    }
}

bool near(const SbVec3f& a, const SbVec3f& b) { return a.equals(b, 1e-10f); }

} // namespace

int main()
{
    constexpr float pi = 3.14159265f;

    // Vectors: arithmetic, products and a copy-returning normalise.
    const SbVec3f a(3, 4, 0);
    const SbVec3f unit = a.normalized();
    std::cout << "a = " << a << "unit = " << unit;
    check(a.length() == 5 && unit == SbVec3f(0.6f, 0.8f, 0), "length and normalized");
    check(SbVec3f(1, 0, 0).cross(SbVec3f(0, 1, 0)) == SbVec3f(0, 0, 1), "cross product");
    check((a + a) * 0.5f == a && a.dot(SbVec3f(1, 1, 1)) == 7, "sum, scale and dot");

    // Rotations: a quarter turn about z takes x to y.
    const SbRotf quarter(SbVec3f(0, 0, 1), pi / 2);
    std::cout << "quarter turn = " << quarter;
    check(near(quarter.rotateVector(SbVec3f(1, 0, 0)), SbVec3f(0, 1, 0)), "rotateVector");
    const SbRotf half = quarter * quarter;
    SbVec3f axis;
    float angle = 0;
    half.getAxisAngle(axis, angle);
    check(std::fabs(angle - pi) < 1e-6f && near(axis, SbVec3f(0, 0, 1)), "two quarter turns make a half turn");
    check(SbRotf::slerp(SbRotf::identity(), half, 0.5f).equals(quarter, 1e-12f), "slerp halfway");

    // Matrices: scale, then rotate, then translate; a * b applies a first.
    SbMat44f m;
    m.composeTransform(SbVec3f(10, 0, 0), quarter, SbVec3f(2, 2, 2));
    std::cout << "m =\n" << m;
    const SbVec3f p = m.transformPoint(SbVec3f(1, 0, 0));
    check(near(p, SbVec3f(10, 2, 0)), "transformPoint: scaled, turned, moved");
    check(near(m.transformDirection(SbVec3f(1, 0, 0)), SbVec3f(0, 2, 0)), "transformDirection ignores translation");
    check(near(m.inverse().transformPoint(p), SbVec3f(1, 0, 0)), "inverse undoes the transform");
    SbMat44f shift;
    shift.setTranslate(SbVec3f(0, 0, 5));
    check(near((m * shift).transformPoint(SbVec3f(1, 0, 0)), SbVec3f(10, 2, 5)), "m * shift applies m first");
    const SbVec4f h = m.transformVec4(SbVec4f(1, 0, 0, 1));
    check(h[3] == 1, "transformVec4 of an affine matrix keeps w");
    SbVec3f t;
    SbVec3f s;
    SbRotf r;
    SbRotf so;
    m.decomposeTransform(t, r, s, so);
    check(near(t, SbVec3f(10, 0, 0)) && near(s, SbVec3f(2, 2, 2)) && r.equals(quarter, 1e-12f), "decompose");
    const SbMat44d wide = m; // widening is implicit and exact
    check(SbMat44f(wide) == m, "float to double and back");

    // Lines: from a point and a direction, moved by the matrix.
    const SbLine3f ray = SbLine3f::fromPointDirection(SbVec3f(0, 0, 1), SbVec3f(0, 0, -3));
    std::cout << "ray: " << ray;
    check(ray.direction() == SbVec3f(0, 0, -1), "fromPointDirection normalises the direction");
    check(ray.closestPoint(SbVec3f(4, 5, 6)) == SbVec3f(0, 0, 6), "closestPoint");
    const SbLine3f moved = m.transformLine(ray);
    check(near(moved.position(), SbVec3f(10, 0, 2)), "transformLine");
    SbVec3f onRay;
    SbVec3f onOther;
    const SbLine3f crossing(SbVec3f(-1, 0, 3), SbVec3f(1, 0, 3));
    check(ray.closestPoints(crossing, onRay, onOther) && onRay == SbVec3f(0, 0, 3), "closestPoints");
    check(!ray.closestPoints(ray, onRay, onOther), "parallel lines report false");

    // Planes: through three points, hit by the ray.
    const SbPlane3f ground(SbVec3f(0, 0, 0), SbVec3f(1, 0, 0), SbVec3f(0, 1, 0));
    std::cout << "ground: " << ground;
    SbVec3f hit;
    check(ground.intersect(ray, hit) && hit == SbVec3f(0, 0, 0), "ray meets the ground");
    check(ground.isInHalfSpace(SbVec3f(0, 0, 1)) && ground.distanceTo(SbVec3f(7, 7, -2)) == -2, "sides of a plane");
    SbPlane3f lifted = ground;
    lifted.transform(shift);
    check(lifted == SbPlane3f(SbVec3f(0, 0, 1), 5.0f), "plane moved by a matrix");
    SbLine3f seam;
    check(!ground.intersect(lifted, seam), "parallel planes report false");

    std::cout << (failures == 0 ? "tour complete\n" : "tour failed\n");
    return failures == 0 ? 0 : 1;
}
