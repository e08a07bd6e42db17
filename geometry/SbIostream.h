#ifndef GEOMETRY_SBIOSTREAM_H
#define GEOMETRY_SBIOSTREAM_H

#include <cstdio>
#include <ostream>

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
#include "geometry/detail/Family.h"

/// @file
/// Stream output for every class, in the format of its print: include this
/// header where `std::cout << v` is wanted; the class headers themselves stay
/// free of the stream library. Each operator writes exactly the text print
/// writes, line end included, and ignores the stream's width, precision and
/// format flags, so the digits read back to the same values.
///
/// @code
/// #include <iostream>
/// #include "geometry/SbIostream.h"
/// std::cout << SbVec3f(1, 2, 3);   // "1 2 3\n"
/// @endcode

namespace geometry {
namespace detail {

// The text of one print call goes through a buffer long enough for the
// longest line (a double line: 6 numbers of up to 24 characters each).
struct StreamText {
    char text[256];
    int length;
};

inline std::ostream& writeText(std::ostream& os, const StreamText& t)
{
    if (t.length > 0) os.write(t.text, t.length);
    return os;
}

/// The components separated by spaces and a line end, with the digits that
/// read back exactly: the vectors' print.
template <class V, int N>
std::ostream& streamVector(std::ostream& os, const V& v)
{
    using T = typename V::value_type;
    const int digits = Family<T>::exactDigits;
    for (int i = 0; i < N; ++i) {
        StreamText t;
        t.length = std::snprintf(t.text, sizeof t.text, i + 1 < N ? "%.*g " : "%.*g\n", digits, Wide(v[i]));
        writeText(os, t);
    }
    return os;
}

/// Integer components separated by spaces and a line end.
template <class V, int N>
std::ostream& streamIntVector(std::ostream& os, const V& v)
{
    for (int i = 0; i < N; ++i) {
        StreamText t;
        t.length = std::snprintf(t.text, sizeof t.text, i + 1 < N ? "%ld " : "%ld\n", static_cast<long>(v[i]));
        writeText(os, t);
    }
    return os;
}

/// The matrices' print: four rows of "%10.5g" separated by tabs.
template <class M>
std::ostream& streamMatrix(std::ostream& os, const M& m)
{
    for (int i = 0; i < 4; ++i) {
        StreamText t;
        t.length = std::snprintf(t.text, sizeof t.text, "%10.5g\t%10.5g\t%10.5g\t%10.5g\n", Wide(m[i][0]),
                                 Wide(m[i][1]), Wide(m[i][2]), Wide(m[i][3]));
        writeText(os, t);
    }
    return os;
}

/// The lines' print: "position: x y z direction: x y z".
template <class L>
std::ostream& streamLine(std::ostream& os, const L& line)
{
    const int n = Family<typename L::value_type>::exactDigits;
    const auto& p = line.position();
    const auto& d = line.direction();
    StreamText t;
    t.length = std::snprintf(t.text, sizeof t.text, "position: %.*g %.*g %.*g direction: %.*g %.*g %.*g\n", n,
                             Wide(p[0]), n, Wide(p[1]), n, Wide(p[2]), n, Wide(d[0]), n, Wide(d[1]), n, Wide(d[2]));
    return writeText(os, t);
}

/// The planes' print: "normal: x y z distance: d".
template <class P>
std::ostream& streamPlane(std::ostream& os, const P& plane)
{
    const int n = Family<typename P::value_type>::exactDigits;
    const auto& v = plane.normal();
    StreamText t;
    t.length = std::snprintf(t.text, sizeof t.text, "normal: %.*g %.*g %.*g distance: %.*g\n", n, Wide(v[0]), n,
                             Wide(v[1]), n, Wide(v[2]), n, Wide(plane.originDistance()));
    return writeText(os, t);
}

} // namespace detail
} // namespace geometry

/// Writes v as v.print does: "x y z" and a line end, 9 significant digits.
inline std::ostream& operator<<(std::ostream& os, const SbVec3f& v)
{
    return geometry::detail::streamVector<SbVec3f, 3>(os, v);
}
/// Writes v as v.print does: "x y z" and a line end, 17 significant digits.
inline std::ostream& operator<<(std::ostream& os, const SbVec3d& v)
{
    return geometry::detail::streamVector<SbVec3d, 3>(os, v);
}
/// Writes v as v.print does: "x y z w" and a line end, 9 significant digits.
inline std::ostream& operator<<(std::ostream& os, const SbVec4f& v)
{
    return geometry::detail::streamVector<SbVec4f, 4>(os, v);
}
/// Writes v as v.print does: "x y z w" and a line end, 17 significant digits.
inline std::ostream& operator<<(std::ostream& os, const SbVec4d& v)
{
    return geometry::detail::streamVector<SbVec4d, 4>(os, v);
}
/// Writes the quaternion as r.print does: "x y z w" and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbRotf& r) { return os << r.quaternion; }
/// Writes the quaternion as r.print does: "x y z w" and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbRotd& r) { return os << r.quaternion; }
/// Writes the four rows as m.print does.
inline std::ostream& operator<<(std::ostream& os, const SbMat44f& m) { return geometry::detail::streamMatrix(os, m); }
/// Writes the four rows as m.print does.
inline std::ostream& operator<<(std::ostream& os, const SbMat44d& m) { return geometry::detail::streamMatrix(os, m); }
/// Writes "position: x y z direction: x y z" and a line end, as print does.
inline std::ostream& operator<<(std::ostream& os, const SbLine3f& l) { return geometry::detail::streamLine(os, l); }
/// Writes "position: x y z direction: x y z" and a line end, as print does.
inline std::ostream& operator<<(std::ostream& os, const SbLine3d& l) { return geometry::detail::streamLine(os, l); }
/// Writes "normal: x y z distance: d" and a line end, as print does.
inline std::ostream& operator<<(std::ostream& os, const SbPlane3f& p) { return geometry::detail::streamPlane(os, p); }
/// Writes "normal: x y z distance: d" and a line end, as print does.
inline std::ostream& operator<<(std::ostream& os, const SbPlane3d& p) { return geometry::detail::streamPlane(os, p); }

/// Writes the components as numbers (not characters), separated by spaces,
/// and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec3int8& v)
{
    return geometry::detail::streamIntVector<SbVec3int8, 3>(os, v);
}
/// Writes the components separated by spaces, and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec3int16& v)
{
    return geometry::detail::streamIntVector<SbVec3int16, 3>(os, v);
}
/// Writes the components separated by spaces, and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec3int32& v)
{
    return geometry::detail::streamIntVector<SbVec3int32, 3>(os, v);
}
/// Writes the components as numbers (not characters), separated by spaces,
/// and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec4int8& v)
{
    return geometry::detail::streamIntVector<SbVec4int8, 4>(os, v);
}
/// Writes the components separated by spaces, and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec4int16& v)
{
    return geometry::detail::streamIntVector<SbVec4int16, 4>(os, v);
}
/// Writes the components separated by spaces, and a line end.
inline std::ostream& operator<<(std::ostream& os, const SbVec4int32& v)
{
    return geometry::detail::streamIntVector<SbVec4int32, 4>(os, v);
}

#endif
