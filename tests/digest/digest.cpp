// Runs every public operation of both precisions over a fixed set of inputs
// and prints the bits of every result, so that two builds can be compared by
// comparing their output: natively, under another architecture or in
// WebAssembly the output must be the same byte for byte.
//
//   digest           one line per operation: name, number of cases, hash
//   digest --dump    every case: name, case number, the result bits
//
// The inputs come from a fixed generator (integer arithmetic and exact
// conversions only, so they are the same on every platform): ordinary values,
// arbitrary bit patterns, and edge values (±0, ±inf, NaN, denormals, the
// largest finite value, the identity). Each operation draws from its own
// stream, seeded by its name, so adding an operation leaves the others alone.
//
// Arguments are drawn in statements or braced lists, whose order is fixed:
// the order in which a function's arguments are evaluated is not (GCC and
// Clang differ), and would change the inputs between builds.
//
// A NaN prints as "nan" whatever its sign and payload: the bits of a NaN that
// an operation creates are not fixed by IEEE 754 and do differ between
// processors (x86-64 sets the sign bit, aarch64 does not).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>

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

// Part of what the output depends on: a different count changes the hash of every operation, since
// each hash covers all cases of its operation.
constexpr int casesPerOperation = 200;

// splitmix64: a small generator whose output is fixed by its definition.
class Random {
public:
    // Any seed will do, zero included, since the state is advanced before it is mixed.
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        // Unsigned arithmetic wraps modulo 2^64 by definition, so overflow in the addition and the
        // multiplications below gives the same bits everywhere.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A value in [0, n). n must be positive: 0 would divide by zero. The remainder is taken in
    // unsigned arithmetic, so it cannot be negative.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state;
};

// FNV-1a over a terminated string. Passing an earlier result as h continues that hash, so hashing
// "ab" and then "c" equals hashing "abc"; Digest::end relies on this to chain its lines.
std::uint64_t fnv1a(const char* text, std::uint64_t h = 0xcbf29ce484222325ULL)
{
    // Plain char is signed on some platforms and unsigned on others. Without the cast, a byte
    // above 127 would be sign-extended on the former and give another hash.
    for (; *text != '\0'; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 0x100000001b3ULL;
    return h;
}

// Declared but not defined for other types, so using anything but float or double fails to
// compile.
template <class T>
struct Bits;
template <>
struct Bits<float> {
    using Int = std::uint32_t;
    // Width of the printed pattern, leading zeros included: 1.0f prints as 3f800000 and +0 as
    // 00000000.
    static constexpr int hexDigits = 8;
};
template <>
struct Bits<double> {
    using Int = std::uint64_t;
    static constexpr int hexDigits = 16;
};

template <class T>
T fromBits(typename Bits<T>::Int b)
{
    T v;
    // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer
    // would break the aliasing rules.
    std::memcpy(&v, &b, sizeof v);
    return v;
}

template <class T>
T edgeValue(int i)
{
    using L = std::numeric_limits<T>;
    // The negative zero is written -T(0), negating a floating zero; the integer expression -0
    // would lose the sign.
    const T values[] = {T(0),          -T(0),          T(1),           T(-1),           T(0.5),           T(2),
                        L::infinity(), -L::infinity(), L::quiet_NaN(), L::denorm_min(), -L::denorm_min(), L::min(),
                        -L::min(),     L::max(),       -L::max(),      L::epsilon(),    T(1e-20),         T(3)};
    // i must not be negative. The index wraps around the 18 entries, so a draw of 20 gives entry
    // 2, which is 1. With draws from 0 to 63, entries 0 to 9 come up four times and the others
    // three. Adding or moving an entry changes the inputs of many operations.
    return values[i % static_cast<int>(sizeof values / sizeof values[0])];
}

// Results are collected as text: one line per case in the dump, a hash of
// all lines per operation otherwise.
class Digest {
public:
    explicit Digest(bool dumpAll) : dump(dumpAll) {}

    // Starts a case. The assignment drops the previous line, so a case is begin, then any number
    // of puts, then end with the same name.
    void begin(const char* name, int index)
    {
        line = name;
        line += ' ';
        line += std::to_string(index);
        line += ':';
    }

    void end(const char* name)
    {
        if (dump) std::printf("%s\n", line.c_str());
        // The first case of a name creates its entry, with the starting hash and a count of zero.
        auto& h = hashes[name];
        // The hash runs on from the previous case, so it depends on the order of the cases as well
        // as on their text. With the line end added below, it is the FNV-1a hash of the
        // operation's dump lines joined together.
        h.hash = fnv1a(line.c_str(), h.hash);
        h.hash = fnv1a("\n", h.hash);
        ++h.cases;
    }

    // Takes float and double. A bool or an int finds its exact match in the overloads below, which
    // win over the template.
    template <class T>
    void put(T v)
    {
        // The longest text is a blank, 16 digits and the terminator, 18 characters.
        char buf[24];
        if (std::isnan(v)) {
            std::snprintf(buf, sizeof buf, " nan");
        } else {
            typename Bits<T>::Int b;
            std::memcpy(&b, &v, sizeof b);
            // The star takes the width from hexDigits, and the cast gives both integer types the
            // one type that llx expects. -2.0f becomes " c0000000".
            std::snprintf(buf, sizeof buf, " %0*llx", Bits<T>::hexDigits, static_cast<unsigned long long>(b));
        }
        line += buf;
    }

    void put(bool b) { line += b ? " true" : " false"; }
    void put(int i) { line += ' ' + std::to_string(i); }

    void putText(std::string text)
    {
        // The sign of a NaN is not fixed (see above), so neither is "-nan"
        // nor the padding in front of it: any NaN becomes one blank and "nan".
        std::string canonical;
        // Each turn looks at a run of blanks plus the character after it. In "(  -nan, 1)" the
        // first turn copies "(", the second skips two blanks, sees the minus and "nan" and writes
        // " nan", and the rest is copied, giving "( nan, 1)".
        for (std::size_t i = 0; i < text.size();) {
            std::size_t j = i;
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
            const std::size_t sign = j < text.size() && text[j] == '-' ? 1 : 0;
            // j + sign never exceeds the length, because sign is 1 only when j is inside the text.
            // A position equal to the length is allowed and compares as different; one beyond it
            // would throw.
            if (text.compare(j + sign, 3, "nan") == 0) {
                canonical += " nan";
                i = j + sign + 3;
            } else {
                // Copies the blanks together with the character that ended them. If the text ends
                // in blanks, j is the length and append stops at the end by itself.
                canonical.append(text, i, j + 1 - i);
                i = j + 1;
            }
        }
        text = canonical;
        // Printed text may span several lines; replacing the line ends keeps one line per case in
        // the dump.
        for (char& c : text) {
            if (c == '\n') c = '|';
        }
        line += " \"" + text + '"';
    }

    // The return value serves as the exit status of main. Names starting with "d." sort before
    // those with "f.", so the double results come first, although they are computed last.
    int summary() const
    {
        for (const auto& [name, h] : hashes)
            std::printf("%-40s %4d %016llx\n", name.c_str(), h.cases, static_cast<unsigned long long>(h.hash));
        return 0;
    }

    bool dump;

private:
    struct Hash {
        // The same starting value as the default argument of fnv1a.
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        int cases = 0;
    };
    std::string line;
    std::map<std::string, Hash> hashes; // ordered by name, and so is the summary
};

// Inputs of one precision.
template <class T>
struct Inputs {
    using F = geometry::detail::Family<T>;
    using Vec3 = typename F::Vec3;
    using Vec4 = typename F::Vec4;
    using Mat = typename F::Mat44;
    using Rot = typename F::Rot;
    using Line = typename F::Line3;
    using Plane = typename F::Plane3;

    // Of 16 kinds, two are edge values, one is a raw bit pattern, one a whole number from -4 to 4,
    // and the other twelve are spread over the range below. Each path takes exactly two numbers
    // from the generator.
    static T scalar(Random& r)
    {
        const int kind = r.below(16);
        if (kind < 2) return edgeValue<T>(r.below(64));
        // For float the cast keeps the low 32 bits of the draw.
        if (kind == 2) return fromBits<T>(static_cast<typename Bits<T>::Int>(r.next()));
        if (kind == 3) return static_cast<T>(r.below(9) - 4);
        // Uniform in [-4, 4): every step is exact in double.
        const double unit = static_cast<double>(r.next() >> 11) * 0x1p-53;
        // The conversion to float is the one step that can round: a value just under 4 may become
        // 4.
        return static_cast<T>(unit * 8 - 4);
    }

    // A finite value of moderate size, where an operation needs one to do
    // anything interesting (an angle, a scale factor).
    static T ordinary(Random& r)
    {
        // The shift leaves 53 bits, as many as a double holds exactly. A draw of 2^52 after the
        // shift gives unit 0.5 and the result 0.
        const double unit = static_cast<double>(r.next() >> 11) * 0x1p-53;
        return static_cast<T>(unit * 8 - 4);
    }

    // The zero vector and the signed unit axes would hardly ever come from independent components,
    // so they have kinds of their own. Four kinds in 16 are finite throughout; the remaining ten
    // may mix in any edge value.
    static Vec3 vec3(Random& r)
    {
        const int kind = r.below(16);
        if (kind == 0) return Vec3(0, 0, 0);
        if (kind == 1) {
            Vec3 axis(0, 0, 0);
            // Since C++17 the right side of an assignment is evaluated before the left, so the
            // sign is drawn first and the index second, on every compiler.
            axis[r.below(3)] = r.below(2) == 0 ? T(1) : T(-1);
            return axis;
        }
        if (kind < 6) return Vec3{ordinary(r), ordinary(r), ordinary(r)};
        return Vec3{scalar(r), scalar(r), scalar(r)};
    }

    static Vec4 vec4(Random& r)
    {
        if (r.below(16) == 0) return Vec4(0, 0, 0, 1);
        return Vec4{scalar(r), scalar(r), scalar(r), scalar(r)};
    }

    static Rot rot(Random& r)
    {
        const int kind = r.below(16);
        if (kind == 0) return Rot();
        if (kind < 8) return Rot{vec3(r), ordinary(r)};
        // Four unrelated components, with no attempt at unit length, so zero, huge and NaN
        // quaternions are offered too.
        return Rot{scalar(r), scalar(r), scalar(r), scalar(r)};
    }

    // Of eight kinds, 0 is the identity, 1 to 3 are composed transforms, 4 is affine, 5 has 16
    // ordinary elements, and 6 and 7 take elements that may be edge values.
    static Mat mat(Random& r)
    {
        const int kind = r.below(8);
        if (kind == 0) return Mat::identity();
        Mat m;
        if (kind < 4) {
            // Translation and rotation are drawn in statements of their own because they are
            // arguments of a plain call below; the scale can stay inline as the only argument that
            // draws.
            const Vec3 t = vec3(r);
            const Rot q = rot(r);
            m.composeTransform(t, q, Vec3{ordinary(r), ordinary(r), ordinary(r)});
            return m;
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) m[i][j] = kind < 6 ? ordinary(r) : scalar(r);
        }
        if (kind == 4) {
            // Affine: the last column of a transform.
            for (int i = 0; i < 3; ++i) m[i][3] = 0;
            m[3][3] = 1;
        }
        return m;
    }

    static Line line(Random& r)
    {
        const Vec3 p0 = vec3(r);
        // One line in 16 is asked to pass through the same point twice, which gives no direction.
        return Line(p0, r.below(16) == 0 ? p0 : vec3(r));
    }

    // Picks one of the three ways to construct a plane with equal chance.
    static Plane plane(Random& r)
    {
        switch (r.below(3)) {
        case 0:
            return Plane{vec3(r), scalar(r)};
        case 1:
            return Plane{vec3(r), vec3(r)};
        default:
            return Plane{vec3(r), vec3(r), vec3(r)};
        }
    }
};

// The print methods write to a FILE, so the text goes through a temporary file and is read back.
// If none can be opened, the fixed text takes the place of the result and appears in the output.
template <class X>
std::string printed(const X& x)
{
    std::FILE* f = std::tmpfile();
    if (f == nullptr) return "(no temporary file)";
    x.print(f);
    // A stream must be repositioned between writing and reading.
    std::rewind(f);
    std::string text;
    // c is an int so that EOF stays distinct from the byte 0xff.
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Puts the components of each kind of result.
template <class T>
struct Out {
    using In = Inputs<T>;
    // A reference, so an Out must not outlive its Digest; copying an Out is cheap and all copies
    // write to the same line.
    Digest& d;

    void operator()(T v) const { d.put(v); }
    void operator()(bool b) const { d.put(b); }
    void operator()(const typename In::Vec3& v) const
    {
        for (int i = 0; i < 3; ++i) d.put(v[i]);
    }
    void operator()(const typename In::Vec4& v) const
    {
        for (int i = 0; i < 4; ++i) d.put(v[i]);
    }
    void operator()(const typename In::Mat& m) const
    {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) d.put(m[i][j]);
        }
    }
    void operator()(const typename In::Rot& q) const
    {
        T x, y, z, w;
        q.get(x, y, z, w);
        // The comma operator evaluates left to right, which fixes the order of the components.
        d.put(x), d.put(y), d.put(z), d.put(w);
    }
    void operator()(const typename In::Line& l) const { (*this)(l.position()), (*this)(l.direction()); }
    void operator()(const typename In::Plane& p) const { (*this)(p.normal()), d.put(p.originDistance()); }
};

template <class T, class Op>
void run(Digest& d, const std::string& name, Op op)
{
    // The prefix is part of the seed as well, so "f.Vec3.dot" and "d.Vec3.dot" get different
    // streams, and renaming an operation changes its inputs.
    const std::string full = (sizeof(T) == sizeof(float) ? "f." : "d.") + name;
    // One generator serves all cases of the operation. If a case draws more or fewer numbers than
    // before, all later cases of that operation change.
    Random r(fnv1a(full.c_str()));
    for (int i = 0; i < casesPerOperation; ++i) {
        d.begin(full.c_str(), i);
        op(r, Out<T>{d});
        d.end(full.c_str());
    }
}

} // namespace

// T is the precision under test and U the other one, needed where a value is converted. The
// lambdas join their outputs with commas: out returns void, so this is the built-in comma, and the
// calls run strictly left to right.
template <class T, class U>
void digestPrecision(Digest& d)
{
    using In = Inputs<T>;
    using Vec3 = typename In::Vec3;
    using Vec4 = typename In::Vec4;
    using Mat = typename In::Mat;
    using Rot = typename In::Rot;
    using Line = typename In::Line;
    using Plane = typename In::Plane;
    using O = Out<T>;

    // Vectors of three.
    run<T>(d, "Vec3.dot", [](Random& r, O out) { out(In::vec3(r).dot(In::vec3(r))); });
    run<T>(d, "Vec3.sqrLength", [](Random& r, O out) { out(In::vec3(r).sqrLength()); });
    run<T>(d, "Vec3.length", [](Random& r, O out) { out(In::vec3(r).length()); });
    run<T>(d, "Vec3.normalize", [](Random& r, O out) {
        Vec3 v = In::vec3(r);
        // The return value and the vector left behind are separate results; v is printed after the
        // call that changes it.
        out(v.normalize()), out(v);
    });
    // Since C++17 the object of a member call is evaluated before its arguments, so the left
    // operand is drawn first.
    run<T>(d, "Vec3.cross", [](Random& r, O out) { out(In::vec3(r).cross(In::vec3(r))); });
    run<T>(d, "Vec3.closestAxis", [](Random& r, O out) { out(In::vec3(r).closestAxis()); });
    run<T>(d, "Vec3.setBarycentric", [](Random& r, O out) {
        const Vec3 w = In::vec3(r), a = In::vec3(r), b = In::vec3(r), c = In::vec3(r);
        Vec3 v;
        out(v.setBarycentric(w, a, b, c));
    });
    run<T>(d, "Vec3.arithmetic", [](Random& r, O out) {
        const Vec3 a = In::vec3(r), b = In::vec3(r);
        const T s = In::scalar(r);
        Vec3 c = a;
        out(a + b), out(a - b), out(s * a), out(a * s), out(a / s), out(-a);
        // All four work on the same c, so each result feeds the next and a difference in one
        // carries on.
        out(c *= s), out(c /= s), out(c += b), out(c -= a);
    });
    run<T>(d, "Vec3.compare", [](Random& r, O out) {
        const Vec3 a = In::vec3(r);
        // Independent draws would almost never be equal, so one case in four compares a copy.
        const Vec3 b = r.below(4) == 0 ? a : In::vec3(r);
        // The tolerance is an unrestricted scalar and may be negative, infinite or NaN.
        out(a == b), out(a != b), out(a.equals(b, In::scalar(r)));
    });
    run<T>(d, "Vec3.convert", [](Random& r, O out) {
        const typename Inputs<U>::Vec3 other = Inputs<U>::vec3(r);
        const auto i8 = static_cast<std::int8_t>(r.next());
        const auto i16 = static_cast<std::int16_t>(r.next());
        const auto i32 = static_cast<std::int32_t>(r.next());
        Vec3 v;
        out(v.set(other)), out(v.set(SbVec3int8(i8, -i8, 1))), out(v.set(SbVec3int16(i16, 2, -i16)));
        out(v.set(SbVec3int32(i32, -i32, 0)));
    });
    run<T>(d, "Vec3.fromPlanes", [](Random& r, O out) {
        const Plane p0 = In::plane(r), p1 = In::plane(r), p2 = In::plane(r);
        Vec3 v;
        out(v.fromPlanes(p0, p1, p2));
    });
    run<T>(d, "Vec3.print", [](Random& r, O out) { out.d.putText(printed(In::vec3(r))); });

    // Vectors of four.
    run<T>(d, "Vec4.dot", [](Random& r, O out) { out(In::vec4(r).dot(In::vec4(r))); });
    run<T>(d, "Vec4.length", [](Random& r, O out) {
        const Vec4 v = In::vec4(r);
        out(v.sqrLength()), out(v.length());
    });
    run<T>(d, "Vec4.normalize", [](Random& r, O out) {
        Vec4 v = In::vec4(r);
        out(v.normalize()), out(v);
    });
    run<T>(d, "Vec4.negateProject", [](Random& r, O out) {
        Vec4 v = In::vec4(r);
        Vec3 p;
        // Done before negate, so that p comes from v as it was drawn.
        v.project(p);
        out(p), out(v.negate());
    });
    run<T>(d, "Vec4.arithmetic", [](Random& r, O out) {
        const Vec4 a = In::vec4(r), b = In::vec4(r);
        const T s = In::scalar(r);
        Vec4 c = a;
        out(a + b), out(a - b), out(s * a), out(a * s), out(a / s), out(-a);
        out(c *= s), out(c /= s), out(c += b), out(c -= a);
        out(a == b), out(a != b), out(a.equals(b, In::scalar(r)));
    });
    run<T>(d, "Vec4.convert", [](Random& r, O out) {
        const typename Inputs<U>::Vec4 other = Inputs<U>::vec4(r);
        const auto i8 = static_cast<std::int8_t>(r.next());
        const auto i16 = static_cast<std::int16_t>(r.next());
        const auto i32 = static_cast<std::int32_t>(r.next());
        Vec4 v;
        out(v.set(other)), out(v.set(SbVec4int8(i8, -i8, 1, 0))), out(v.set(SbVec4int16(i16, 2, -i16, 3)));
        out(v.set(SbVec4int32(i32, -i32, 0, 7)));
    });
    run<T>(d, "Vec4.print", [](Random& r, O out) { out.d.putText(printed(In::vec4(r))); });

    // Matrices.
    run<T>(d, "Mat44.multiply", [](Random& r, O out) {
        const Mat a = In::mat(r), b = In::mat(r);
        // Separate copies, so that both in-place products start from the same a.
        Mat c = a, e = a;
        out(a * b), out(c.multiplyRight(b)), out(e.multiplyLeft(b));
    });
    run<T>(d, "Mat44.scaleTransposeCompare", [](Random& r, O out) {
        const Mat a = In::mat(r);
        const Mat b = r.below(4) == 0 ? a : In::mat(r);
        Mat c = a;
        out(c *= In::scalar(r)), out(a.transpose()), out(a == b), out(a.equals(b, In::scalar(r)));
    });
    run<T>(d, "Mat44.det", [](Random& r, O out) {
        const Mat a = In::mat(r);
        out(a.det4()), out(a.det3()), out(a.det3(0, 1, 3, 0, 2, 3));
    });
    run<T>(d, "Mat44.inverse", [](Random& r, O out) { out(In::mat(r).inverse()); });
    run<T>(d, "Mat44.lu", [](Random& r, O out) {
        Mat a = In::mat(r);
        // Set to known values, as is parity, because both are printed even when the decomposition
        // reports failure.
        int index[4] = {0, 0, 0, 0};
        T parity = 0;
        const bool regular = a.luDecompose(index, parity);
        out(regular), out(parity), out(a);
        for (int i : index) out.d.put(i);
        // Drawn whether or not it is used. If the draw depended on regular, two builds that
        // disagree there would get different inputs in every later case, and one difference would
        // look like many.
        T b[4] = {In::scalar(r), In::scalar(r), In::scalar(r), In::scalar(r)};
        if (regular) a.luBackSubstitute(index, b);
        for (T v : b) out(v);
    });
    run<T>(d, "Mat44.transform", [](Random& r, O out) {
        const Mat a = In::mat(r);
        const Vec3 v = In::vec3(r);
        Vec3 p, q, dir;
        Vec4 h;
        Line l;
        a.transformPoint(v, p);
        a.transformPointColumn(v, q);
        a.transformDirection(v, dir);
        a.transformVec4(In::vec4(r), h);
        a.transformLine(In::line(r), l);
        out(p), out(q), out(dir), out(h), out(l);
    });
    run<T>(d, "Mat44.setters", [](Random& r, O out) {
        Mat a, b, c, e, f;
        const Rot q = In::rot(r);
        a.setRotate(q);
        // Assigning a rotation is the second way to make the matrix of setRotate; both are printed
        // from the same q.
        b = q;
        c.setScale(In::scalar(r));
        e.setScale(In::vec3(r));
        f.setTranslate(In::vec3(r));
        out(a), out(b), out(c), out(e), out(f);
    });
    run<T>(d, "Mat44.compose", [](Random& r, O out) {
        // All inputs are drawn up front, so the three forms below share the same t, q and s and
        // differ in the extra arguments.
        const Vec3 t = In::vec3(r), s = In::vec3(r), center = In::vec3(r);
        const Rot q = In::rot(r), so = In::rot(r);
        Mat a, b, c;
        a.composeTransform(t, q, s);
        b.composeTransform(t, q, s, so);
        c.composeTransform(t, q, s, so, center);
        out(a), out(b), out(c);
    });
    run<T>(d, "Mat44.decompose", [](Random& r, O out) {
        const Mat a = In::mat(r);
        Vec3 t, s;
        Rot q, so;
        a.decomposeTransform(t, q, s, so);
        // Printed before the second call, which writes to the same four variables.
        out(t), out(q), out(s), out(so);
        a.decomposeTransform(t, q, s, so, In::vec3(r));
        out(t), out(q), out(s), out(so);
    });
    run<T>(d, "Mat44.convert", [](Random& r, O out) {
        // The branch for the other precision is discarded when the template is instantiated; each
        // constructor is given a matrix of precision U.
        if constexpr (sizeof(T) == sizeof(float)) {
            out(SbMat44f(Inputs<U>::mat(r)));
        } else {
            out(SbMat44d(Inputs<U>::mat(r)));
        }
    });
    run<T>(d, "Mat44.print", [](Random& r, O out) { out.d.putText(printed(In::mat(r))); });

    // Rotations.
    run<T>(d, "Rot.construct", [](Random& r, O out) {
        // One set of components for both the array form and the four-argument form.
        const T v[4] = {In::scalar(r), In::scalar(r), In::scalar(r), In::scalar(r)};
        out(Rot(v)), out(Rot(v[0], v[1], v[2], v[3])), out(Rot{In::vec3(r), In::scalar(r)});
        out(Rot(In::mat(r))), out(Rot{In::vec3(r), In::vec3(r)});
    });
    run<T>(d, "Rot.algebra", [](Random& r, O out) {
        const Rot a = In::rot(r), b = In::rot(r);
        // One copy for each operation that changes its object, so that all start from a.
        Rot c = a, e = a, f = a;
        out(a.inverse()), out(c.invert()), out(a * b), out(e *= b), out(f *= In::scalar(r));
        out(a == b), out(a != b), out(a.equals(b, In::scalar(r)));
    });
    run<T>(d, "Rot.axisAngle", [](Random& r, O out) {
        Rot q;
        const Vec3 axis0 = In::vec3(r);
        out(q.setAxisAngle(axis0, r.below(4) == 0 ? In::scalar(r) : In::ordinary(r)));
        Vec3 axis;
        T angle;
        In::rot(r).getAxisAngle(axis, angle);
        out(axis), out(angle);
    });
    run<T>(d, "Rot.matrix", [](Random& r, O out) {
        Rot q;
        Mat m;
        // The matrix is not limited to rotations: it may scale, shear, be projective or hold NaN.
        out(q.setMatrix(In::mat(r)));
        In::rot(r).getMatrix(m);
        out(m);
    });
    run<T>(d, "Rot.fromTo", [](Random& r, O out) {
        Rot q;
        const Vec3 from = In::vec3(r);
        const int kind = r.below(4);
        // Opposite vectors leave the rotation axis undetermined and equal ones need no rotation;
        // each gets a quarter of the cases, as random pairs would seldom hit either.
        out(q.setFromTo(from, kind == 0 ? -from : kind == 1 ? from : In::vec3(r)));
    });
    run<T>(d, "Rot.slerp", [](Random& r, O out) {
        const Rot a = In::rot(r);
        const int kind = r.below(4);
        // A quarter of the cases interpolate between equal rotations and a quarter between a
        // rotation and its inverse. Rot(a) makes a copy to invert, as a is const.
        const Rot b = kind == 0 ? a : kind == 1 ? Rot(a).invert() : In::rot(r);
        // Dividing by 4 maps the ordinary range to -1 to 1, so values inside and outside the
        // interval from 0 to 1 both occur.
        out(Rot::slerp(a, b, r.below(4) == 0 ? In::scalar(r) : In::ordinary(r) / 4));
    });
    run<T>(d, "Rot.scaleAngle", [](Random& r, O out) {
        Rot q = In::rot(r);
        q.scaleAngle(r.below(4) == 0 ? In::scalar(r) : In::ordinary(r));
        out(q);
    });
    run<T>(d, "Rot.rotateVector", [](Random& r, O out) {
        Vec3 v;
        In::rot(r).rotateVector(In::vec3(r), v);
        out(v);
    });
    run<T>(d, "Rot.print", [](Random& r, O out) { out.d.putText(printed(In::rot(r))); });

    // Lines.
    run<T>(d, "Line3.construct", [](Random& r, O out) {
        Line l;
        const Vec3 p0 = In::vec3(r), p1 = In::vec3(r);
        l.setPoints(p0, p1);
        out(Line{In::vec3(r), In::vec3(r)}), out(l);
    });
    run<T>(d, "Line3.closest", [](Random& r, O out) {
        const Line a = In::line(r);
        // A line paired with itself is the sure way to reach the parallel case.
        const Line b = r.below(8) == 0 ? a : In::line(r);
        // Left alone when the lines are parallel.
        Vec3 p(0, 0, 0), q(0, 0, 0);
        // closestPoints fills p and q before the later calls read them, because the comma operator
        // orders the four.
        out(a.closestPoint(In::vec3(r))), out(a.closestPoints(b, p, q)), out(p), out(q);
    });
    run<T>(d, "Line3.print", [](Random& r, O out) { out.d.putText(printed(In::line(r))); });

    // Planes.
    run<T>(d, "Plane3.construct", [](Random& r, O out) {
        out(Plane{In::vec3(r), In::vec3(r), In::vec3(r)}), out(Plane{In::vec3(r), In::scalar(r)});
        out(Plane{In::vec3(r), In::vec3(r)});
    });
    run<T>(d, "Plane3.distance", [](Random& r, O out) {
        Plane p = In::plane(r);
        const Vec3 v = In::vec3(r);
        // q is a copy, so the offset applied to p below does not move it; the comparisons come
        // before that offset.
        const Plane q = r.below(4) == 0 ? p : In::plane(r);
        out(p.distanceTo(v)), out(p.isInHalfSpace(v)), out(p == q), out(p != q);
        p.offset(In::scalar(r));
        out(p);
    });
    run<T>(d, "Plane3.intersect", [](Random& r, O out) {
        const Plane p = In::plane(r);
        // Left alone where there is no intersection.
        Vec3 v(0, 0, 0);
        // A known starting line, so that what is printed is defined when the call leaves it alone.
        Line l(Vec3(0, 0, 0), Vec3(1, 0, 0));
        out(p.intersect(In::line(r), v)), out(v);
        // One case in eight intersects the plane with itself, where no single line is the answer.
        out(p.intersect(r.below(8) == 0 ? p : In::plane(r), l)), out(l);
    });
    run<T>(d, "Plane3.transform", [](Random& r, O out) {
        Plane p = In::plane(r);
        p.transform(In::mat(r));
        out(p);
    });
    run<T>(d, "Plane3.print", [](Random& r, O out) { out.d.putText(printed(In::plane(r))); });
}

int main(int argc, char** argv)
{
    const bool dump = argc > 1 && std::strcmp(argv[1], "--dump") == 0;
    // Rejects a second argument as well as an unknown first one; status 2 sets wrong usage apart
    // from a finished run.
    if (argc > 2 || (argc == 2 && !dump)) {
        std::fprintf(stderr, "usage: %s [--dump]\n", argv[0]);
        return 2;
    }
    Digest d(dump);
    // The order shows in the dump, where the float cases come first; the summary is sorted by
    // name.
    digestPrecision<float, double>(d);
    digestPrecision<double, float>(d);
    // In dump mode the cases have already been printed by end, so no hashes follow.
    return dump ? 0 : d.summary();
}
