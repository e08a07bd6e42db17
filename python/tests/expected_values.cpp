// Writes what the C++ classes give for a table of inputs, one JSON record a
// line, for the Python tests to recompute through the module and compare bit
// for bit:
//   {"p": "f", "op": "vec3.dot", "in": [[...], [...]], "out": [...]}
// Every floating-point value is its bit pattern in hex ("0x3f800000" for a
// float, 16 digits for a double), so NaN payloads and -0 survive; "out" is
// null where the operation reports failure. The inputs live only here: the
// tests read them back from the file.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Adapters.h"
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
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/SbVec4int32.h"

namespace {

using Tokens = std::vector<std::string>;

// The quotes are part of the token, because JSON has no hexadecimal numbers. The longest result is
// two quotes, 0x, eight digits and the terminator, 13 bytes, which fits the buffer.
std::string token(float x)
{
    std::uint32_t bits;
    // memcpy copies the representation without breaking the aliasing rules, as a pointer cast
    // would, and without a numeric conversion that could alter a NaN.
    std::memcpy(&bits, &x, sizeof bits);
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"0x%08" PRIx32 "\"", bits);
    return buf;
}

// The 64-bit form needs 21 bytes with quotes, prefix and terminator, within the 24 available.
std::string token(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char buf[24];
    std::snprintf(buf, sizeof buf, "\"0x%016" PRIx64 "\"", bits);
    return buf;
}

// Booleans become bare JSON true or false. The separate overload keeps them from being promoted to
// int and written as 1 or 0.
std::string token(bool b) { return b ? "true" : "false"; }
std::string token(int i) { return std::to_string(i); }

// Makes a JSON string of printed text. Quote, backslash, newline and tab are escaped; every other
// byte passes unchanged, so the text must contain no other control characters.
std::string quoted(const std::string& s)
{
    std::string q = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (c == '\n') {
            q += "\\n";
        } else if (c == '\t') {
            q += "\\t";
        } else {
            q += c;
        }
    }
    return q + "\"";
}

// Captures what print writes to a FILE, by giving it a stream that grows a buffer in memory.
template <class C>
std::string printedText(const C& c)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* fp = open_memstream(&buffer, &size);
    c.print(fp);
    // The buffer pointer and size are only dependable after a flush or close, so the stream is
    // closed before the text is read. The buffer stays allocated after that and belongs to the
    // caller, hence the free below.
    std::fclose(fp);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Flattening of every kind of value into tokens.
void add(Tokens& t, float x) { t.push_back(token(x)); }
void add(Tokens& t, double x) { t.push_back(token(x)); }
void add(Tokens& t, bool b) { t.push_back(token(b)); }
void add(Tokens& t, int i) { t.push_back(token(i)); }
// Takes part only for types that have getValue(), which leaves the other classes to the overloads
// on their base templates. The component count comes from the object size, 12 / 4 = 3 for three
// floats and 32 / 8 = 4 for four doubles, so a vector class must hold its components and nothing
// else.
template <class V>
auto add(Tokens& t, const V& v) -> decltype(v.getValue(), void())
{
    for (std::size_t i = 0; i < sizeof(V) / sizeof(v[0]); ++i) add(t, v[static_cast<int>(i)]);
}
// A non-template overload wins over the template above for an equal match. The cast to int selects
// the int token whatever type the components have.
void add(Tokens& t, const SbVec3int32& v)
{
    for (int i = 0; i < 3; ++i) add(t, int(v[i]));
}
void add(Tokens& t, const SbVec4int32& v)
{
    for (int i = 0; i < 4; ++i) add(t, int(v[i]));
}
// Deduces T and Self from the base class, so one template serves both precisions. Elements go out
// row by row: m[1][2] is token 1 * 4 + 2 = 6, counting from 0.
template <class T, class Self>
void add(Tokens& t, const geometry::detail::Mat44Base<T, Self>& m)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) add(t, m[i][j]);
    }
}
// Writes the four stored components as they are. A quaternion and its negation therefore give
// different tokens even though they describe the same turn.
template <class T, class Self>
void add(Tokens& t, const geometry::detail::RotBase<T, Self>& r)
{
    add(t, r.quaternion);
}
// Six tokens, position before direction, as the line holds them rather than the points it was
// built from.
template <class T, class Self>
void add(Tokens& t, const geometry::detail::Line3Base<T, Self>& l)
{
    add(t, l.position());
    add(t, l.direction());
}
// Four tokens: the stored normal, then the distance.
template <class T, class Self>
void add(Tokens& t, const geometry::detail::Plane3Base<T, Self>& p)
{
    add(t, p.normal());
    add(t, p.originDistance());
}

// The comma fold appends the arguments from left to right, so the token order is the argument
// order. This template must stay below the add overloads: for built-in types such as float, lookup
// finds only the ones declared before it.
template <class... A>
Tokens tokens(const A&... a)
{
    Tokens t;
    (add(t, a), ...);
    return t;
}

// An empty list gives [], and tokens 1 and 2 give [1, 2].
std::string joined(const Tokens& t)
{
    std::string s = "[";
    for (std::size_t i = 0; i < t.size(); ++i) s += (i ? ", " : "") + t[i];
    return s + "]";
}

// Formats records onto a stream it does not own; main opens and closes it.
class Writer {
public:
    explicit Writer(std::FILE* fp) : fp(fp) {}

    /// One record; outputs == nullptr writes "out": null (failure).
    void record(const char* precision, const std::string& op, const std::vector<Tokens>& inputs, const Tokens* out)
    {
        std::string in = "[";
        for (std::size_t i = 0; i < inputs.size(); ++i) in += (i ? ", " : "") + joined(inputs[i]);
        in += "]";
        // The operation name is written without escaping, so it must not contain quotes or
        // backslashes. The string made by joined lives until the end of this full expression, so
        // its c_str() stays valid during the call.
        std::fprintf(fp, "{\"p\": \"%s\", \"op\": \"%s\", \"in\": %s, \"out\": %s}\n", precision, op.c_str(),
                     in.c_str(), out ? joined(*out).c_str() : "null");
    }
    // Allows a temporary token list to be passed directly. A nullptr argument still selects the
    // pointer overload, which is how callers report failure.
    void record(const char* precision, const std::string& op, const std::vector<Tokens>& inputs, const Tokens& out)
    {
        record(precision, op, inputs, &out);
    }
    // Printed text becomes a single string inside the out array, so readers find an array here as
    // for the numeric results.
    void text(const char* precision, const std::string& op, const std::vector<Tokens>& inputs, const std::string& s)
    {
        const Tokens out{quoted(s)};
        record(precision, op, inputs, &out);
    }

private:
    std::FILE* fp;
};

// The inputs for one precision. Loops in writeAll pair neighbouring entries and also pick some by
// fixed index, such as rotations[3] and vec3[0], so inserting or reordering entries changes which
// cases are recorded.
template <class T>
struct Table {
    using F = geometry::detail::Family<T>;
    using V3 = typename F::Vec3;
    using V4 = typename F::Vec4;
    using M = typename F::Mat44;
    using R = typename F::Rot;
    using L = typename F::Line3;
    using P = typename F::Plane3;

    static constexpr T inf = std::numeric_limits<T>::infinity();
    static constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    // Half the maximum: huge + huge is still finite, while huge * huge overflows to infinity, so
    // sums and products take different paths.
    static constexpr T huge = std::numeric_limits<T>::max() / 2;
    // Three times the smallest subnormal. Results round in whole steps of that unit: times -2.5 it
    // is -7.5 units, which rounds to -8 under ties-to-even, and its square underflows to zero.
    static constexpr T tiny = std::numeric_limits<T>::denorm_min() * 3;

    // Negative zero has to be written -T(0), since the integer expression -0 is plain 0 and the
    // sign would be lost.
    std::vector<T> scalars{0, -T(0), 1, T(-2.5), T(0.1), T(1e-3), huge, tiny, inf, -inf, nan};
    // Mixes ordinary values with edge cases. (3, 4, 12) has the exact length 13, as 9 + 16 + 144 =
    // 169; the pair of huge components overflows when squared, and the tiny one vanishes when
    // squared.
    std::vector<V3> vec3{V3(1, 2, 3),
                         V3(T(0.1), T(-0.2), T(0.3)),
                         V3(-T(0), 0, -T(0)),
                         V3(3, 4, 12),
                         V3(T(1e-3), 5, -7),
                         V3(inf, 1, 0),
                         V3(nan, 1, 2),
                         V3(huge, huge, 0),
                         V3(T(-1.5), T(2.25), T(-7.125)),
                         V3(0, 0, 1),
                         V3(tiny, 0, 0)};
    // The last component varies on purpose for project: it is 0 in two finite entries, and -2
    // takes (2, 4, 6) to (-1, -2, -3).
    std::vector<V4> vec4{V4(1, 2, 3, 4),         V4(T(0.1), T(0.2), T(0.3), T(0.7)),
                         V4(-T(0), 0, -T(0), 0), V4(1, 2, 3, 0),
                         V4(inf, 1, 0, 1),       V4(nan, 0, 0, 1),
                         V4(2, 4, 6, -2),        V4(huge, huge, 1, 1)};
    std::vector<M> matrices;
    std::vector<R> rotations;
    // Planes are written as the normal and distance they are built from:
    // normalising a stored normal again need not give the same bits.
    std::vector<std::pair<V3, T>> planeSpecs;
    // Parallel to planeSpecs: planes[i] is built from planeSpecs[i], and the two must keep the
    // same order because planeInput(i) is recorded as the input for planes[i].
    std::vector<P> planes;

    Tokens planeInput(std::size_t i) const { return tokens(planeSpecs[i].first, planeSpecs[i].second); }

    Table()
    {
        M m = M::identity();
        matrices.push_back(m);
        // A rotation with scale and translation, not exact in binary.
        matrices.push_back(M(T(0.36), T(0.48), T(-0.8), 0, T(-0.8), T(0.6), 0, 0, T(0.48), T(0.64), T(0.6), 0, T(1.5),
                             T(-2.25), T(10.1), 1));
        // Projective: column 3 is not (0, 0, 0, 1).
        matrices.push_back(M(1, T(0.2), T(0.3), T(0.01), T(0.4), 2, T(0.6), T(-0.02), T(0.7), T(0.8), 3, T(0.03),
                             T(0.9), T(1.1), T(1.3), T(1.7)));
        // Singular: two equal rows.
        matrices.push_back(M(1, 2, 3, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 1));
        // The identity with a -0 off the diagonal (not recognised as it).
        m = M::identity();
        // Assigned after construction, with the sign coming from -T(0); m[0][1] = 0 would leave an
        // ordinary identity.
        m[0][1] = -T(0);
        matrices.push_back(m);
        m = M::identity();
        m[3][1] = nan;
        matrices.push_back(m);
        m = M::identity();
        m[1][1] = inf;
        matrices.push_back(m);
        // Scale, then translation.
        matrices.push_back(M(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, T(-4), 0, 5, 6, 7, 1));
        // A half turn: its own inverse.
        matrices.push_back(M(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
        // Tiny and huge elements.
        matrices.push_back(M(huge, 0, 0, 0, 0, tiny, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));

        // Entry 3 is already of unit length, 4 * 0.25 = 1, and turns by 120 degrees about (1, 1,
        // 1). The entry after it has a negative scalar part, which gives the slerp and axis-angle
        // records a quaternion from the other half of the sphere.
        rotations = {R(0, 0, 0, 1),
                     R(T(0.1), T(0.2), T(0.3), T(0.9)),
                     R(1, 0, 0, 0),
                     R(T(0.5), T(0.5), T(0.5), T(0.5)),
                     R(0, T(0.70710678), 0, T(-0.70710678)),
                     R(V3(1, 1, 0), T(2.5))};
        // The zero and NaN quaternions are written into the member directly, because the
        // constructor from four numbers normalises its arguments.
        R zero;
        zero.quaternion.set(0, 0, 0, 0);
        rotations.push_back(zero);
        R notANumber;
        notANumber.quaternion.set(nan, 0, 0, 1);
        rotations.push_back(notANumber);

        // Includes planes that are parallel with opposite normals, (0, 0, 1) and (0, 0, -2), as
        // well as a zero normal, a NaN normal and a distance of -0.
        planeSpecs = {{V3(0, 0, 1), T(3)}, {V3(1, 0, 0), T(-2)}, {V3(0, 1, 0), T(0.5)}, {V3(1, 2, 3), T(0.1)},
                      {V3(1, 1, 0), T(0)}, {V3(0, 0, 0), T(1)},  {V3(nan, 0, 1), T(1)}, {V3(0, 0, -2), -T(0)}};
        for (const auto& [normal, distance] : planeSpecs) planes.emplace_back(normal, distance);
    }
};

// Runs every operation over the tables for T and writes one record per case. Methods that change
// their object work on a copy, so the table entries stay constant and the recorded inputs match
// what was used. Where a record has several results, the reader must take them in the order given
// to tokens.
template <class T>
void writeAll(Writer& w)
{
    const char* p = sizeof(T) == sizeof(float) ? "f" : "d";
    using Other = std::conditional_t<sizeof(T) == sizeof(float), double, float>;
    const Table<T> tab;
    // The table of the opposite precision feeds the conversion records. In those, p names the
    // precision of the result and the inputs have the other width: an f record then holds 16-digit
    // inputs and 8-digit outputs.
    const Table<Other> other;
    using Tb = Table<T>;
    using V3 = typename Tb::V3;
    using V4 = typename Tb::V4;
    using M = typename Tb::M;
    using R = typename Tb::R;
    using L = typename Tb::L;
    using P = typename Tb::P;
    // The negative and NaN tolerances pin down what equals answers when the limit itself is
    // unusual.
    const std::vector<T> tolerances{0, T(1e-6), 1, -1, Tb::nan};
    // Goes outside 0 to 1 as well, so slerp is also recorded for 1.5, -1 and NaN.
    const std::vector<T> fractions{0, T(0.25), T(0.5), 1, T(1.5), -1, Tb::nan};

    // ---- three-component vectors ----
    for (const V3& a : tab.vec3) {
        w.record(p, "vec3.length", {tokens(a)}, tokens(a.length()));
        w.record(p, "vec3.sqrLength", {tokens(a)}, tokens(a.sqrLength()));
        // normalize changes its object and returns the former length, so it runs on a copy. The
        // record holds the length first: 13 for (3, 4, 12), followed by the scaled components.
        V3 n = a;
        const T len = n.normalize();
        w.record(p, "vec3.normalize", {tokens(a)}, tokens(len, n));
        w.record(p, "vec3.neg", {tokens(a)}, tokens(-a));
        w.record(p, "vec3.closestAxis", {tokens(a)}, tokens(a.closestAxis()));
        w.text(p, "vec3.print", {tokens(a)}, printedText(a));
        for (const V3& b : tab.vec3) {
            w.record(p, "vec3.dot", {tokens(a), tokens(b)}, tokens(a.dot(b)));
            w.record(p, "vec3.cross", {tokens(a), tokens(b)}, tokens(a.cross(b)));
            w.record(p, "vec3.add", {tokens(a), tokens(b)}, tokens(a + b));
            w.record(p, "vec3.sub", {tokens(a), tokens(b)}, tokens(a - b));
            // Both operators are recorded, since they are separate functions and each must agree,
            // also when a vector with a NaN meets itself.
            w.record(p, "vec3.eq", {tokens(a), tokens(b)}, tokens(a == b, a != b));
            for (const T t : tolerances)
                w.record(p, "vec3.equals", {tokens(a), tokens(b), tokens(t)}, tokens(a.equals(b, t)));
        }
        for (const T s : tab.scalars) {
            // Both operand orders are written, six tokens in all, because each is an operator of
            // its own.
            w.record(p, "vec3.mul", {tokens(a), tokens(s)}, tokens(a * s, s * a));
            w.record(p, "vec3.div", {tokens(a), tokens(s)}, tokens(a / s));
        }
    }
    const auto& v3 = tab.vec3;
    // Takes four neighbours at a time, the first as weights. The test is i + 3 < size, not i <
    // size - 3, because the unsigned subtraction would wrap for a table of fewer than three
    // entries.
    for (std::size_t i = 0; i + 3 < v3.size(); ++i) {
        V3 bary;
        bary.setBarycentric(v3[i], v3[i + 1], v3[i + 2], v3[i + 3]);
        w.record(p, "vec3.setBarycentric", {tokens(v3[i]), tokens(v3[i + 1]), tokens(v3[i + 2]), tokens(v3[i + 3])},
                 tokens(bary));
    }
    const auto& pl = tab.planes;
    for (std::size_t i = 0; i < pl.size(); ++i) {
        for (std::size_t j = 0; j < pl.size(); ++j) {
            // The third plane follows from the first two, which avoids a full triple loop. With
            // eight planes, i = 2 and j = 3 give k = 6, while i = 2 and j = 7 give 10 % 8 = 2, so
            // triples with a repeated plane occur too.
            const std::size_t k = (i + j + 1) % pl.size();
            V3 corner;
            corner.fromPlanes(pl[i], pl[j], pl[k]);
            w.record(p, "vec3.fromPlanes", {tab.planeInput(i), tab.planeInput(j), tab.planeInput(k)}, tokens(corner));
        }
    }
    for (const auto& o : other.vec3) {
        V3 v;
        v.set(o);
        w.record(p, "vec3.setOther", {tokens(o)}, tokens(v));
    }
    // 16777217 is 2^24 + 1, the first positive integer a float cannot hold: it rounds to 16777216,
    // and -16777219 rounds to -16777220, while double keeps both exactly. The minimum is written
    // as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    for (const SbVec3int32& iv : {SbVec3int32(16777217, -16777219, 7), SbVec3int32(2147483647, -2147483647 - 1, 0)}) {
        V3 v;
        v.set(iv);
        w.record(p, "vec3.setInt32", {tokens(iv)}, tokens(v));
    }

    // ---- four-component vectors ----
    for (const V4& a : tab.vec4) {
        w.record(p, "vec4.length", {tokens(a)}, tokens(a.length(), a.sqrLength()));
        V4 n = a;
        const T len = n.normalize();
        w.record(p, "vec4.normalize", {tokens(a)}, tokens(len, n));
        // Records the in-place method beside the unary operator, four tokens each.
        V4 neg = a;
        neg.negate();
        w.record(p, "vec4.negate", {tokens(a)}, tokens(neg, -a));
        V3 projected;
        a.project(projected);
        w.record(p, "vec4.project", {tokens(a)}, tokens(projected));
        w.text(p, "vec4.print", {tokens(a)}, printedText(a));
        for (const V4& b : tab.vec4) {
            w.record(p, "vec4.dot", {tokens(a), tokens(b)}, tokens(a.dot(b)));
            w.record(p, "vec4.addsub", {tokens(a), tokens(b)}, tokens(a + b, a - b));
            for (const T t : tolerances)
                w.record(p, "vec4.equals", {tokens(a), tokens(b), tokens(t)}, tokens(a.equals(b, t)));
        }
        for (const T s : tab.scalars) w.record(p, "vec4.muldiv", {tokens(a), tokens(s)}, tokens(a * s, a / s));
    }
    for (const auto& o : other.vec4) {
        V4 v;
        v.set(o);
        w.record(p, "vec4.setOther", {tokens(o)}, tokens(v));
    }
    {
        const SbVec4int32 iv(16777217, -16777219, 2147483647, -2147483647 - 1);
        V4 v;
        v.set(iv);
        w.record(p, "vec4.setInt32", {tokens(iv)}, tokens(v));
    }

    // ---- matrices ----
    for (const M& a : tab.matrices) {
        w.record(p, "mat.transpose", {tokens(a)}, tokens(a.transpose()));
        // Four determinants in one record: det3 with its default arguments, two explicit index
        // choices, and det4.
        w.record(p, "mat.det", {tokens(a)},
                 tokens(a.det3(), a.det3(1, 2, 3, 0, 2, 3), a.det3(3, 0, 1, 2, 1, 0), a.det4()));
        w.record(p, "mat.inverse", {tokens(a)}, tokens(a.inverse()));
        M checked;
        // A false return means there is no inverse to report, so out becomes null and the contents
        // of checked are not written.
        if (geometry_python::checkedInverse(a, checked)) {
            w.record(p, "mat.inverseChecked", {tokens(a)}, tokens(checked));
        } else {
            w.record(p, "mat.inverseChecked", {tokens(a)}, nullptr);
        }
        // The decomposition overwrites the matrix, so it works on a copy. That copy and index are
        // then used by every back substitution in the loop below and must stay unmodified until it
        // ends.
        M lu = a;
        int index[4];
        T parity;
        lu.luDecompose(index, parity);
        w.record(p, "mat.luDecompose", {tokens(a)}, tokens(index[0], index[1], index[2], index[3], parity, lu));
        for (const V4& b : tab.vec4) {
            // Back substitution replaces the right-hand side with the solution, so each vector is
            // copied into a fresh array.
            T x[4] = {b[0], b[1], b[2], b[3]};
            lu.luBackSubstitute(index, x);
            w.record(p, "mat.luBackSubstitute", {tokens(a), tokens(b)}, tokens(x[0], x[1], x[2], x[3]));
        }
        for (const M& b : tab.matrices) {
            // multiplyLeft changes its object; its result is recorded next to a * b so that both
            // multiplication routines are covered by one record.
            M left = a;
            left.multiplyLeft(b);
            w.record(p, "mat.mul", {tokens(a), tokens(b)}, tokens(a * b, left, a == b, a != b));
            for (const T t : tolerances)
                w.record(p, "mat.equals", {tokens(a), tokens(b), tokens(t)}, tokens(a.equals(b, t)));
        }
        for (const T s : tab.scalars) {
            M times = a;
            times *= s;
            M over = a;
            over /= s;
            w.record(p, "mat.scalar", {tokens(a), tokens(s)}, tokens(times, over));
        }
        for (const V3& v : tab.vec3) {
            V3 pt, col, dir;
            a.transformPoint(v, pt);
            a.transformPointColumn(v, col);
            a.transformDirection(v, dir);
            w.record(p, "mat.transform3", {tokens(a), tokens(v)}, tokens(pt, col, dir));
        }
        for (const V4& v : tab.vec4) {
            V4 out;
            a.transformVec4(v, out);
            w.record(p, "mat.transformVec4", {tokens(a), tokens(v)}, tokens(out));
        }
        // The record's inputs are the two points, and the reader has to construct the line from
        // them before transforming it.
        for (std::size_t i = 0; i + 1 < v3.size(); ++i) {
            L line(v3[i], v3[i + 1]);
            L out;
            a.transformLine(line, out);
            w.record(p, "mat.transformLine", {tokens(a), tokens(v3[i]), tokens(v3[i + 1])}, tokens(out));
        }
        V3 t, s;
        R r, so;
        a.decomposeTransform(t, r, s, so);
        w.record(p, "mat.decompose", {tokens(a)}, tokens(t, r, s, so));
        // Overwrites the four results of the previous call, which have already been written out,
        // this time passing vec3[0] = (1, 2, 3) as the extra argument.
        a.decomposeTransform(t, r, s, so, v3[0]);
        w.record(p, "mat.decomposeCenter", {tokens(a), tokens(v3[0])}, tokens(t, r, s, so));
        w.text(p, "mat.print", {tokens(a)}, printedText(a));
    }
    for (const auto& o : other.matrices) w.record(p, "mat.fromOther", {tokens(o)}, tokens(M(o)));
    for (const R& r : tab.rotations) {
        M m;
        m.setRotate(r);
        w.record(p, "mat.setRotate", {tokens(r)}, tokens(m));
    }
    for (const T s : tab.scalars) {
        M m;
        m.setScale(s);
        w.record(p, "mat.setScale", {tokens(s)}, tokens(m));
    }
    for (const V3& v : v3) {
        M m, n;
        m.setScale(v);
        n.setTranslate(v);
        w.record(p, "mat.setScaleTranslate", {tokens(v)}, tokens(m, n));
    }
    // A short list of finite vectors keeps the triple loop small: 5 * 8 * 5 = 200 combinations,
    // with three records each.
    const std::vector<V3> composeVectors{V3(0, 0, 0), V3(1, 1, 1), V3(1, 2, 3), V3(T(0.1), T(-0.2), T(0.3)),
                                         V3(-1, 2, T(0.5))};
    for (const V3& t : composeVectors) {
        for (const R& r : tab.rotations) {
            for (const V3& s : composeVectors) {
                M m;
                m.composeTransform(t, r, s);
                w.record(p, "mat.compose3", {tokens(t), tokens(r), tokens(s)}, tokens(m));
                // One fixed rotation serves as the fourth argument, so the number of cases does
                // not grow with the table.
                const R& so = tab.rotations[3];
                m.composeTransform(t, r, s, so);
                w.record(p, "mat.compose4", {tokens(t), tokens(r), tokens(s), tokens(so)}, tokens(m));
                m.composeTransform(t, r, s, so, composeVectors[4]);
                w.record(p, "mat.compose5", {tokens(t), tokens(r), tokens(s), tokens(so), tokens(composeVectors[4])},
                         tokens(m));
            }
        }
    }

    // ---- rotations ----
    for (const V4& q : tab.vec4) w.record(p, "rot.set", {tokens(q)}, tokens(R(q[0], q[1], q[2], q[3])));
    for (const R& a : tab.rotations) {
        // invert changes the copy while inverse leaves a as it was; the record holds both results.
        R inv = a;
        inv.invert();
        w.record(p, "rot.invert", {tokens(a)}, tokens(inv, a.inverse()));
        V3 axis;
        T angle;
        a.getAxisAngle(axis, angle);
        w.record(p, "rot.getAxisAngle", {tokens(a)}, tokens(axis, angle));
        M m;
        a.getMatrix(m);
        w.record(p, "rot.getMatrix", {tokens(a)}, tokens(m));
        w.text(p, "rot.print", {tokens(a)}, printedText(a));
        for (const V3& v : v3) {
            V3 out;
            a.rotateVector(v, out);
            w.record(p, "rot.rotateVector", {tokens(a), tokens(v)}, tokens(out));
        }
        for (const R& b : tab.rotations) {
            w.record(p, "rot.mul", {tokens(a), tokens(b)}, tokens(a * b, a == b, a != b));
            for (const T t : tolerances)
                w.record(p, "rot.equals", {tokens(a), tokens(b), tokens(t)}, tokens(a.equals(b, t)));
            for (const T t : fractions)
                w.record(p, "rot.slerp", {tokens(a), tokens(b), tokens(t)}, tokens(R::slerp(a, b, t)));
        }
        // Scaling by operator and by scaleAngle start from separate copies, so neither sees the
        // other's effect.
        for (const T s : tab.scalars) {
            R times = a;
            times *= s;
            R scaled = a;
            scaled.scaleAngle(s);
            w.record(p, "rot.scalar", {tokens(a), tokens(s)}, tokens(times, scaled));
        }
    }
    // The whole vector table is used for axes and for both ends of setFromTo, so zero, infinite
    // and NaN directions are covered, as well as equal ones.
    for (const V3& axis : v3) {
        for (const T s : tab.scalars) w.record(p, "rot.setAxisAngle", {tokens(axis), tokens(s)}, tokens(R(axis, s)));
        for (const V3& to : v3) w.record(p, "rot.setFromTo", {tokens(axis), tokens(to)}, tokens(R(axis, to)));
    }
    for (const M& m : tab.matrices) w.record(p, "rot.setMatrix", {tokens(m)}, tokens(R(m)));

    // ---- lines ----
    for (std::size_t i = 0; i < v3.size(); ++i) {
        for (std::size_t j = 0; j < v3.size(); ++j) {
            // When i equals j both points coincide, so lines without a proper direction are
            // recorded too.
            const L a(v3[i], v3[j]);
            w.record(p, "line.setPoints", {tokens(v3[i]), tokens(v3[j])}, tokens(a));
            // The query point, and below it the end of the second line, are derived from i and j
            // to limit the number of cases. With 11 vectors, i = 2 and j = 5 give q at index 7 and
            // the end at 13 % 11 = 2.
            const V3& q = v3[(i + j) % v3.size()];
            w.record(p, "line.closestPoint", {tokens(v3[i]), tokens(v3[j]), tokens(q)}, tokens(a.closestPoint(q)));
            const L b(q, v3[(i + 2 * j + 1) % v3.size()]);
            V3 onA, onB;
            const std::vector<Tokens> in{tokens(v3[i]), tokens(v3[j]), tokens(q),
                                         tokens(v3[(i + 2 * j + 1) % v3.size()])};
            // The two output points are written only when the call reports success; otherwise the
            // same inputs go out with a null result.
            if (a.closestPoints(b, onA, onB)) {
                w.record(p, "line.closestPoints", in, tokens(onA, onB));
            } else {
                w.record(p, "line.closestPoints", in, nullptr);
            }
            // Prints just the lines whose indices are neighbours, one for each i from 1 up.
            // Writing i == j + 1 avoids the unsigned wrap that j - 1 would have at zero.
            if (i == j + 1) w.text(p, "line.print", {tokens(v3[i]), tokens(v3[j])}, printedText(a));
        }
    }

    // ---- planes ----
    for (std::size_t i = 0; i + 2 < v3.size(); ++i) {
        w.record(p, "plane.fromPoints", {tokens(v3[i]), tokens(v3[i + 1]), tokens(v3[i + 2])},
                 tokens(P(v3[i], v3[i + 1], v3[i + 2])));
    }
    for (const V3& n : v3) {
        for (const T s : tab.scalars) w.record(p, "plane.fromNormalDistance", {tokens(n), tokens(s)}, tokens(P(n, s)));
        for (const V3& q : v3) w.record(p, "plane.fromNormalPoint", {tokens(n), tokens(q)}, tokens(P(n, q)));
    }
    for (std::size_t ia = 0; ia < pl.size(); ++ia) {
        const P& a = pl[ia];
        // Taken from the normal and distance in planeSpecs, not from the finished plane, and
        // reused for all records of this plane.
        const Tokens ain = tab.planeInput(ia);
        w.text(p, "plane.print", {ain}, printedText(a));
        for (const T s : tab.scalars) {
            P moved = a;
            moved.offset(s);
            w.record(p, "plane.offset", {ain, tokens(s)}, tokens(moved));
        }
        for (const V3& q : v3) {
            // Two results of different kinds: a hex string for the distance and a bare boolean for
            // the half-space test.
            w.record(p, "plane.distance", {ain, tokens(q)}, tokens(a.distanceTo(q), a.isInHalfSpace(q)));
        }
        for (std::size_t i = 0; i + 1 < v3.size(); ++i) {
            const L line(v3[i], v3[i + 1]);
            V3 hit;
            const std::vector<Tokens> in{ain, tokens(v3[i]), tokens(v3[i + 1])};
            // hit carries a result only if intersect returns true, so a false return is recorded
            // as null.
            if (a.intersect(line, hit)) {
                w.record(p, "plane.intersectLine", in, tokens(hit));
            } else {
                w.record(p, "plane.intersectLine", in, nullptr);
            }
        }
        // Runs over all ordered pairs, including a plane with itself, so coincident planes are
        // recorded and both operand orders are covered.
        for (std::size_t ib = 0; ib < pl.size(); ++ib) {
            const P& b = pl[ib];
            const std::vector<Tokens> in{ain, tab.planeInput(ib)};
            L line;
            if (a.intersect(b, line)) {
                w.record(p, "plane.intersectPlane", in, tokens(line));
            } else {
                w.record(p, "plane.intersectPlane", in, nullptr);
            }
            w.record(p, "plane.eq", in, tokens(a == b, a != b));
        }
        for (const M& m : tab.matrices) {
            P moved = a;
            moved.transform(m);
            w.record(p, "plane.transform", {ain, tokens(m)}, tokens(moved));
        }
    }
}

} // namespace

// Writes all float records, then all double records, to the file named by the single argument. The
// exit status is 2 for wrong usage and 1 when the file cannot be opened or closed properly.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    std::FILE* fp = std::fopen(argv[1], "w");
    if (fp == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    Writer w(fp);
    writeAll<float>(w);
    writeAll<double>(w);
    // Buffered output is flushed by fclose, so a full disk may show up only here; its result
    // therefore decides the exit status.
    return std::fclose(fp) == 0 ? 0 : 1;
}
