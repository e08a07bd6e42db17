// Fuzzes the vectors, lines, planes and the point common to three planes,
// and the rotation operations that fuzz_matrix leaves out (shortest arc,
// axis-angle read-back, angle scaling, inversion, products, comparisons), on
// arbitrary bit patterns: NaN, infinities, subnormals and -0 included. The
// first byte picks float or double; the following bytes fill the values in
// the order they are read, zeros once the input runs dry.
//
// Besides the sanitizers' checks, it asserts only relations that hold bit for
// bit whatever the values: outputs left untouched on failure, the same result
// when the destination is also a source, operators that must agree.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzInput.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbPlane3d.h"
#include "geometry/SbPlane3f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/SbVec4int16.h"
#include "geometry/SbVec4int32.h"
#include "geometry/SbVec4int8.h"

namespace {

using fuzzing::ByteReader;
using fuzzing::check;
using geometry::detail::Family;

template <class V>
bool same(const V& a, const V& b)
{
    return fuzzing::sameBits(a.getValue(), b.getValue(), sizeof(V) / sizeof(a[0]));
}

template <class Line3>
bool same(const Line3& a, const Line3& b, int)
{
    return same(a.position(), b.position()) && same(a.direction(), b.direction());
}

template <class Plane3>
bool samePlane(const Plane3& a, const Plane3& b)
{
    const auto da = a.originDistance();
    const auto db = b.originDistance();
    return same(a.normal(), b.normal()) && fuzzing::sameBits(&da, &db, 1);
}

template <class T>
bool sameScalar(T a, T b)
{
    return fuzzing::sameBits(&a, &b, 1);
}

// Equal values, or NaN on both sides: for results whose NaN payload depends
// on the order the operands reach the hardware.
template <class T>
bool sameValue(T a, T b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

template <class V>
bool finite(const V& v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

template <class V>
V read3(ByteReader& in)
{
    using E = typename V::value_type;
    const E x = in.next<E>();
    const E y = in.next<E>();
    const E z = in.next<E>();
    return V(x, y, z);
}

template <class V>
V read4(ByteReader& in)
{
    using E = typename V::value_type;
    const E x = in.next<E>();
    const E y = in.next<E>();
    const E z = in.next<E>();
    const E w = in.next<E>();
    return V(x, y, z, w);
}

// Conversions into Target from a source of N components: each one converted
// as a plain cast would.
template <class Target, class Source, int N>
void checkConversion(const Source& source)
{
    using E = typename Target::value_type;
    Target t;
    t.set(source);
    for (int i = 0; i < N; ++i) check(sameScalar(t[i], static_cast<E>(source[i])));
}

template <class T, class Other>
void exerciseVectors(ByteReader& in)
{
    using Vec3 = typename Family<T>::Vec3;
    using Vec4 = typename Family<T>::Vec4;
    const Vec3 u = read3<Vec3>(in);
    const Vec3 v = read3<Vec3>(in);
    const Vec3 w = read3<Vec3>(in);
    const T s = in.next<T>();

    check((u != v) == !(u == v));
    check(sameValue(u.dot(v), v.dot(u)));
    check(same(u * s, s * u));
    check(sameScalar(u.sqrLength(), u.dot(u)));
    static_cast<void>(u.length());
    static_cast<void>(u.equals(v, s));
    if (finite(u, 3) && s >= 0) check(u.equals(u, s));

    // a − b and −(b − a) differ only in the sign of an exact zero.
    const Vec3 uv = u.cross(v);
    const Vec3 vu = v.cross(u);
    for (int i = 0; i < 3; ++i) check(sameValue(uv[i], static_cast<T>(-vu[i])));

    Vec3 sum = u;
    sum += v;
    check(same(sum, u + v));
    Vec3 diff = u;
    diff -= v;
    check(same(diff, u - v));
    Vec3 quotient = u;
    quotient /= s;
    check(same(quotient, u / s));
    check(same(-(-u), u));

    // Where the squared length is a normal number, normalize returns
    // length(); beyond that range it rescales first and returns the true
    // length instead. A vector whose length is not positive (zero or NaN) is
    // left as it was.
    Vec3 unit = u;
    const T len = unit.normalize();
    const T sqr = u.sqrLength();
    if (sqr >= std::numeric_limits<T>::min() && sqr <= std::numeric_limits<T>::max()) {
        check(sameScalar(len, u.length()));
    }
    if (!(len > 0)) check(same(unit, u));

    // One component ±1, the others +0.
    const Vec3 axis = u.closestAxis();
    int ones = 0;
    for (int i = 0; i < 3; ++i) {
        if (axis[i] == 1 || axis[i] == -1) {
            ++ones;
        } else {
            check(sameScalar(axis[i], T(0)));
        }
    }
    check(ones == 1);

    // setBarycentric gives the same bits whichever argument it overwrites.
    const Vec3 weights = read3<Vec3>(in);
    Vec3 point;
    point.setBarycentric(weights, u, v, w);
    Vec3 alias = weights;
    check(same(alias.setBarycentric(alias, u, v, w), point));
    alias = u;
    check(same(alias.setBarycentric(weights, alias, v, w), point));
    alias = v;
    check(same(alias.setBarycentric(weights, u, alias, w), point));
    alias = w;
    check(same(alias.setBarycentric(weights, u, v, alias), point));
    Vec3 all = u;
    Vec3 expected;
    expected.setBarycentric(u, u, u, u);
    check(same(all.setBarycentric(all, all, all, all), expected));

    const Vec4 h = read4<Vec4>(in);
    const Vec4 g = read4<Vec4>(in);
    check((h != g) == !(h == g));
    Vec4 negated = h;
    check(same(negated.negate(), -h));
    check(same(negated.negate(), h));
    check(sameValue(h.dot(g), g.dot(h)));
    Vec4 hunit = h;
    if (!(hunit.normalize() > 0)) check(same(hunit, h));
    Vec3 projected;
    h.project(projected);
    static_cast<void>(h.equals(g, s));

    // Conversions from the other precision and from the integer vectors.
    using OtherVec3 = typename Family<Other>::Vec3;
    using OtherVec4 = typename Family<Other>::Vec4;
    checkConversion<Vec3, OtherVec3, 3>(read3<OtherVec3>(in));
    checkConversion<Vec4, OtherVec4, 4>(read4<OtherVec4>(in));
    checkConversion<Vec3, SbVec3int8, 3>(read3<SbVec3int8>(in));
    checkConversion<Vec3, SbVec3int16, 3>(read3<SbVec3int16>(in));
    checkConversion<Vec3, SbVec3int32, 3>(read3<SbVec3int32>(in));
    checkConversion<Vec4, SbVec4int8, 4>(read4<SbVec4int8>(in));
    checkConversion<Vec4, SbVec4int16, 4>(read4<SbVec4int16>(in));
    checkConversion<Vec4, SbVec4int32, 4>(read4<SbVec4int32>(in));
    // Widening to double and back changes no value that is not NaN.
    if constexpr (sizeof(T) < sizeof(Other)) {
        OtherVec3 there;
        there.set(u);
        Vec3 back;
        back.set(there);
        for (int i = 0; i < 3; ++i) check(std::isnan(u[i]) || sameScalar(back[i], u[i]));
    }
}

template <class T>
void exerciseLinesAndPlanes(ByteReader& in)
{
    using Vec3 = typename Family<T>::Vec3;
    using Line3 = typename Family<T>::Line3;
    using Plane3 = typename Family<T>::Plane3;
    using Mat44 = typename Family<T>::Mat44;
    const Vec3 p0 = read3<Vec3>(in);
    const Vec3 p1 = read3<Vec3>(in);
    const Vec3 p2 = read3<Vec3>(in);
    const Vec3 q = read3<Vec3>(in);

    // setPoints reads both points before it writes, so a point taken from
    // the line itself gives the same line.
    const Line3 line(p0, p1);
    Line3 alias(p0, p2);
    alias.setPoints(alias.position(), p1);
    check(same(alias, line, 0));
    alias = Line3(p2, p1);
    alias.setPoints(p0, alias.position());
    check(same(alias, Line3(p0, p2), 0));
    alias = Line3(p1, p2);
    const Vec3 oldDirection = alias.direction();
    alias.setPoints(alias.direction(), p0);
    check(same(alias, Line3(oldDirection, p0), 0));
    static_cast<void>(line.closestPoint(q));

    const Line3 other(p2, q);
    const Vec3 marker1 = read3<Vec3>(in);
    const Vec3 marker2 = read3<Vec3>(in);
    Vec3 onThis = marker1;
    Vec3 onOther = marker2;
    if (!line.closestPoints(other, onThis, onOther)) {
        check(same(onThis, marker1));
        check(same(onOther, marker2));
    }
    // With both outputs the same vector, the second write wins.
    Vec3 both = marker1;
    if (line.closestPoints(other, both, both)) check(same(both, onOther));

    // The three constructors.
    const Plane3 through(p0, p1, p2);
    const Plane3 byDistance(q, in.next<T>());
    const Plane3 byPoint(p1, q);
    check((through != byPoint) == !(through == byPoint));
    check((byDistance != byDistance) == !(byDistance == byDistance));
    // A zero normal stays zero and, for a finite point, gives distance 0
    // (of either sign).
    const Vec3 zero(0, 0, 0);
    if (byPoint.normal() == zero && finite(q, 3)) check(byPoint.originDistance() == 0);
    if (through.normal() == zero && finite(p0, 3)) check(through.originDistance() == 0);
    if (p1 == zero) check(same(byPoint.normal(), p1));

    Plane3 moved = through;
    moved.offset(in.next<T>());

    // A plane's side is the sign of its distance, NaN on neither side.
    check(byPoint.isInHalfSpace(q) == (byPoint.distanceTo(q) >= 0));
    check(through.isInHalfSpace(p2) == (through.distanceTo(p2) >= 0));

    Vec3 hit = marker1;
    if (!through.intersect(other, hit)) check(same(hit, marker1));
    const Line3 lineMarker(marker1, marker2);
    Line3 common = lineMarker;
    if (!through.intersect(byPoint, common)) check(same(common, lineMarker, 0));
    common = lineMarker;
    if (!byDistance.intersect(byDistance, common)) check(same(common, lineMarker, 0));

    Mat44 m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = in.next<T>();
    Plane3 image = byPoint;
    image.transform(m);
    image.transform(Mat44::identity());
    static_cast<void>(image.distanceTo(p0));

    // The common point of three planes, twice: nothing in it may depend on
    // memory it does not own.
    Vec3 corner;
    corner.fromPlanes(through, byDistance, byPoint);
    Vec3 again;
    again.fromPlanes(through, byDistance, byPoint);
    check(same(corner, again));
    corner.fromPlanes(moved, moved, image);
}

template <class T>
void exerciseRotations(ByteReader& in)
{
    using Vec3 = typename Family<T>::Vec3;
    using Rot = typename Family<T>::Rot;
    using Mat44 = typename Family<T>::Mat44;
    const Vec3 from = read3<Vec3>(in);
    const Vec3 to = read3<Vec3>(in);
    const T s = in.next<T>();

    Rot arc;
    arc.setFromTo(from, to);
    check(same(Rot(from, to).quaternion, arc.quaternion));
    Rot self;
    self.setFromTo(from, from);

    // Outside [-1, 1] (NaN included) the read-back falls back to z and 0.
    const Rot raw = [&] {
        Rot r;
        r.quaternion = read4<typename Family<T>::Vec4>(in);
        return r;
    }();
    Vec3 axis(7, 7, 7);
    T angle = 7;
    raw.getAxisAngle(axis, angle);
    const T w = raw.quaternion[3];
    if (!(w >= -1 && w <= 1)) {
        check(same(axis, Vec3(0, 0, 1)));
        check(sameScalar(angle, T(0)));
    } else {
        check(angle >= 0 && angle <= 2 * geometry::detail::acosOf<T>(-1));
    }

    Rot scaled = raw;
    scaled.scaleAngle(s);
    scaled = arc;
    scaled.scaleAngle(s);

    // inverse() is invert() on a copy.
    Rot inverted = raw;
    inverted.invert();
    check(same(raw.inverse().quaternion, inverted.quaternion));

    // A product whose operands are the same object reads both before it
    // writes.
    Rot square = raw;
    square *= square;
    check(same(square.quaternion, (raw * raw).quaternion));
    Rot product = raw;
    product *= arc;
    check(same(product.quaternion, (raw * arc).quaternion));
    Rot stretched = raw;
    stretched *= s;

    check((raw != arc) == !(raw == arc));
    static_cast<void>(raw.equals(arc, s));
    if (finite(raw.quaternion, 4) && s >= 0) check(raw.equals(raw, s));

    Mat44 m;
    raw.getMatrix(m);
    Vec3 turned = from;
    Vec3 copy;
    raw.rotateVector(from, copy);
    raw.rotateVector(turned, turned);
    check(same(turned, copy));
}

template <class T, class Other>
void exercise(ByteReader& in)
{
    exerciseVectors<T, Other>(in);
    exerciseLinesAndPlanes<T>(in);
    exerciseRotations<T>(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    ByteReader in(data + 1, size - 1);
    if (data[0] & 1)
        exercise<double, float>(in);
    else
        exercise<float, double>(in);
    return 0;
}
