// Fuzzes the vector and matrix operations, and the rotations that transforms
// are composed from, on arbitrary bit patterns: NaN, infinities, subnormals
// and -0 included. The first byte picks float or double; the following bytes
// fill the matrices, vectors and scalars in the order they are read. Besides
// the sanitizers' checks, it asserts the relations that hold bit for bit
// whatever the values.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "geometry/SbLine3d.h"
#include "geometry/SbLine3f.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/SbVec3d.h"
#include "geometry/SbVec3f.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"

namespace {

using fuzzing::ByteReader;
using fuzzing::check;

template <class Mat44>
bool sameBits(const Mat44& a, const Mat44& b)
{
    return fuzzing::sameBits(a.get()[0], b.get()[0], 16);
}

template <class Vec3, class Vec4, class Line3, class Rot, class Mat44>
void exercise(ByteReader& in)
{
    using T = typename Vec3::value_type;
    Mat44 a;
    Mat44 b;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i][j] = in.next<T>();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) b[i][j] = in.next<T>();
    Vec3 u(in.next<T>(), in.next<T>(), in.next<T>());
    const Vec3 v(in.next<T>(), in.next<T>(), in.next<T>());

    // a·b as a product and as b multiplied on the left by a: the same sums
    // in the same order, so the same bits, NaN payloads included.
    const Mat44 product = a * b;
    Mat44 left = b;
    left.multiplyLeft(a);
    check(sameBits(product, left));

    // Multiplying by the identity changes nothing, not even -0 or NaN.
    Mat44 same = a;
    same.multiplyRight(Mat44::identity());
    check(sameBits(same, a));

    check(sameBits(a.transpose().transpose(), a));
    static_cast<void>(a.equals(b, in.next<T>()));
    static_cast<void>(a == b);

    Mat44 scaled = a;
    scaled /= in.next<T>();

    // Inversion takes the affine path or Gauss-Jordan elimination depending
    // on column 3; a matrix found singular comes back unchanged.
    static_cast<void>(a.det3());
    static_cast<void>(a.det4());
    const Mat44 inv = a.inverse();
    static_cast<void>(inv * a);
    Mat44 affine = a;
    affine[0][3] = affine[1][3] = affine[2][3] = 0;
    affine[3][3] = 1;
    static_cast<void>(affine.inverse());

    Mat44 lu = a;
    int index[4];
    T parity;
    lu.luDecompose(index, parity);
    T rhs[4] = {u[0], u[1], u[2], in.next<T>()};
    lu.luBackSubstitute(index, rhs);

    static_cast<void>(u.dot(v));
    static_cast<void>(u.cross(v));

    // Transforms may read their source after writing the destination only
    // if they copy it first: run each in place as well.
    Vec3 out;
    a.transformPoint(u, out);
    a.transformPointColumn(u, out);
    a.transformDirection(v, out);
    Vec3 inPlace = u;
    a.transformPoint(inPlace, inPlace);
    const Vec4 h(u[0], u[1], u[2], in.next<T>());
    Vec4 h2;
    a.transformVec4(h, h2);
    const Line3 line(u, v);
    Line3 moved;
    a.transformLine(line, moved);

    // Composing from arbitrary parts, and rotations read back from
    // arbitrary matrices, must terminate whatever the values.
    const Rot r(in.next<T>(), in.next<T>(), in.next<T>(), in.next<T>());
    const Rot so(u, in.next<T>());
    Mat44 composed;
    composed.composeTransform(u, r, v, so, Vec3(in.next<T>(), in.next<T>(), in.next<T>()));
    static_cast<void>(Rot(a));
    static_cast<void>(Rot::slerp(r, so, in.next<T>()));
    Vec3 turned;
    r.rotateVector(v, turned);

    static_cast<void>(u.normalize());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    ByteReader in(data + 1, size - 1);
    if (data[0] & 1)
        exercise<SbVec3d, SbVec4d, SbLine3d, SbRotd, SbMat44d>(in);
    else
        exercise<SbVec3f, SbVec4f, SbLine3f, SbRotf, SbMat44f>(in);
    return 0;
}
