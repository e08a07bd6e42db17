// Every public operation called the way a caller writes it, in both
// precisions. The static_asserts fix what each call gives back (a reference
// to the receiver, a new value, a bool, nothing) and which members work on
// const objects; the typed tests make one call of each operation with
// ordinary arguments (integer literals, plain arrays, FILE*), so that a
// missing overload, a lost const or an operation declared but never defined
// stops the build. The values checked are the obvious ones: the arithmetic
// itself is tested bit for bit in the tests of each class.
#include <cstdio>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "PrintCapture.h"
#include "TypedTests.h"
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
#include "geometry/divideCheck.h"

namespace {

using testing_support::printed;

// The classes of one precision, and the vectors and matrix of the other one
// that the conversions take.
template <class T>
struct Kit;

// The primary Kit template is declared but left undefined, so a Kit of a type other than float or
// double fails to compile. The classes come from Family by inheritance; value_type is what
// testing_support::PrecisionName reads to label a typed run "f" or "d".
template <>
struct Kit<float> : geometry::detail::Family<float> {
    using value_type = float;
    using Other = geometry::detail::Family<double>;
};

template <>
struct Kit<double> : geometry::detail::Family<double> {
    using value_type = double;
    using Other = geometry::detail::Family<float>;
};

// Declared without a body because it is called only inside decltype, where nothing runs and no
// object is needed. It returns an lvalue reference, so array types work too: mut<int[4]>() stands
// for an int (&)[4]. A call in code that really executes would fail to link.
template <class C>
C& mut();
// The const counterpart of mut: an expression built on con compiles only if the member can be
// called on a const object, which is how constness gets checked below.
template <class C>
const C& con();

// For a call, decltype(expr) gives the declared return type, reference included, so T and T& are
// told apart. The preprocessor splits arguments at commas outside parentheses, and angle brackets
// do not protect them: a type such as A<B, C> needs an alias first.
#define SAME_TYPE(expr, type) static_assert(std::is_same_v<decltype(expr), type>, #expr)

// ---- return kinds and constness, checked once per precision ----------------

template <class T>
struct Shapes {
    using K = Kit<T>;
    using V3 = typename K::Vec3;
    using V4 = typename K::Vec4;
    using M = typename K::Mat44;
    using R = typename K::Rot;
    using L = typename K::Line3;
    using P = typename K::Plane3;
    using Array = T[4][4];

    // Three-component vectors.
    static_assert(std::is_default_constructible_v<V3> && std::is_constructible_v<V3, T, T, T>);
    // Integer arguments must find the constructor for T without ambiguity, since the tests below
    // write V3(1, 2, 3) for both precisions.
    static_assert(std::is_constructible_v<V3, int, int, int>);
    SAME_TYPE(mut<V3>().set(T(), T(), T()), V3&);
    SAME_TYPE(mut<V3>()[0], T&);
    SAME_TYPE(con<V3>()[0], const T&);
    SAME_TYPE(con<V3>().dot(con<V3>()), T);
    SAME_TYPE(con<V3>().cross(con<V3>()), V3);
    SAME_TYPE(con<V3>().length(), T);
    SAME_TYPE(con<V3>().sqrLength(), T);
    SAME_TYPE(mut<V3>().normalize(), T);
    SAME_TYPE(con<V3>().normalized(), V3);
    SAME_TYPE(mut<V3>() *= T(), V3&);
    SAME_TYPE(mut<V3>() /= T(), V3&);
    SAME_TYPE(mut<V3>() += con<V3>(), V3&);
    SAME_TYPE(mut<V3>() -= con<V3>(), V3&);
    SAME_TYPE(-con<V3>(), V3);
    SAME_TYPE(con<V3>().equals(con<V3>(), T()), bool);
    SAME_TYPE(con<V3>().closestAxis(), V3);
    SAME_TYPE(mut<V3>().setBarycentric(con<V3>(), con<V3>(), con<V3>(), con<V3>()), V3&);
    // The argument is the vector of the other precision: Shapes<float> passes a double vector and
    // Shapes<double> a float one.
    SAME_TYPE(mut<V3>().set(con<typename K::Other::Vec3>()), V3&);
    SAME_TYPE(mut<V3>().set(con<SbVec3int8>()), V3&);
    SAME_TYPE(mut<V3>().set(con<SbVec3int16>()), V3&);
    SAME_TYPE(mut<V3>().set(con<SbVec3int32>()), V3&);
    SAME_TYPE(mut<V3>().fromPlanes(con<P>(), con<P>(), con<P>()), V3&);
    SAME_TYPE(con<V3>() + con<V3>(), V3);
    SAME_TYPE(con<V3>() - con<V3>(), V3);
    SAME_TYPE(T() * con<V3>(), V3);
    SAME_TYPE(con<V3>() * T(), V3);
    SAME_TYPE(con<V3>() == con<V3>(), bool);
    SAME_TYPE(con<V3>() != con<V3>(), bool);
    SAME_TYPE(con<V3>().print(stdout), void);

    // Four-component vectors.
    static_assert(std::is_default_constructible_v<V4> && std::is_constructible_v<V4, T, T, T, T>);
    SAME_TYPE(mut<V4>()[3], T&);
    SAME_TYPE(con<V4>()[3], const T&);
    SAME_TYPE(con<V4>().dot(con<V4>()), T);
    SAME_TYPE(mut<V4>().negate(), V4&);
    SAME_TYPE(con<V4>().length(), T);
    SAME_TYPE(con<V4>().sqrLength(), T);
    SAME_TYPE(mut<V4>().normalize(), T);
    SAME_TYPE(con<V4>().normalized(), V4);
    SAME_TYPE(mut<V4>() *= T(), V4&);
    SAME_TYPE(mut<V4>() /= T(), V4&);
    SAME_TYPE(mut<V4>() += con<V4>(), V4&);
    SAME_TYPE(con<V4>().equals(con<V4>(), T()), bool);
    SAME_TYPE(con<V4>().project(mut<V3>()), void);
    SAME_TYPE(mut<V4>().set(con<typename K::Other::Vec4>()), V4&);
    SAME_TYPE(mut<V4>().set(con<SbVec4int8>()), V4&);
    SAME_TYPE(mut<V4>().set(con<SbVec4int16>()), V4&);
    SAME_TYPE(mut<V4>().set(con<SbVec4int32>()), V4&);
    SAME_TYPE(T() * con<V4>(), V4);
    SAME_TYPE(con<V4>() + con<V4>(), V4);
    SAME_TYPE(con<V4>() == con<V4>(), bool);
    SAME_TYPE(con<V4>().print(stdout), void);

    // Matrices: storage, products and printing.
    static_assert(std::is_default_constructible_v<M>);
    static_assert(std::is_constructible_v<M, T, T, T, T, T, T, T, T, T, T, T, T, T, T, T, T>);
    // Both forms are asked for because callers pass const tables as well as writable arrays; plain
    // in the storage test below is non-const.
    static_assert(std::is_constructible_v<M, const Array&> && std::is_constructible_v<M, Array&>);
    static_assert(std::is_constructible_v<M, const typename K::Other::Mat44&>);
    SAME_TYPE(mut<M>().set(con<Array>()), M&);
    SAME_TYPE(mut<M>() = con<Array>(), M&);
    SAME_TYPE(mut<M>() = con<M>(), M&);
    SAME_TYPE(con<M>().get(mut<Array>()), void);
    // Must refer to the whole 4x4 array; a T* here would lose the bounds, and get()[i][j] would
    // stop compiling.
    SAME_TYPE(mut<M>().get(), Array&);
    SAME_TYPE(con<M>().get(), const Array&);
    SAME_TYPE(mut<M>()[0], T*);
    SAME_TYPE(con<M>()[0], const T*);
    SAME_TYPE(M::identity(), M);
    SAME_TYPE(con<M>().equals(con<M>(), T()), bool);
    SAME_TYPE(con<M>().transpose(), M);
    SAME_TYPE(mut<M>().multiplyRight(con<M>()), M&);
    SAME_TYPE(mut<M>().multiplyLeft(con<M>()), M&);
    SAME_TYPE(mut<M>() *= con<M>(), M&);
    SAME_TYPE(con<M>() * con<M>(), M);
    SAME_TYPE(con<M>() == con<M>(), bool);
    SAME_TYPE(con<M>() != con<M>(), bool);
    SAME_TYPE(con<M>().print(stdout), void);

    // Matrices: determinants, inverse, LU.
    SAME_TYPE(con<M>().det3(0, 1, 2, 0, 1, 2), T);
    SAME_TYPE(con<M>().det3(), T);
    SAME_TYPE(con<M>().det4(), T);
    SAME_TYPE(con<M>().inverse(), M);
    // The pivot indices and the parity are outputs, hence mut. The next check takes the matrix and
    // the indices through con, so back substitution may modify neither; the right-hand side alone
    // is writable.
    SAME_TYPE(mut<M>().luDecompose(mut<int[4]>(), mut<T>()), bool);
    SAME_TYPE(con<M>().luBackSubstitute(con<int[4]>(), mut<T[4]>()), void);

    // Matrices: transforms, composing and decomposing.
    SAME_TYPE(con<M>().transformPoint(con<V3>(), mut<V3>()), void);
    SAME_TYPE(con<M>().transformPointColumn(con<V3>(), mut<V3>()), void);
    SAME_TYPE(con<M>().transformDirection(con<V3>(), mut<V3>()), void);
    SAME_TYPE(con<M>().transformVec4(con<V4>(), mut<V4>()), void);
    SAME_TYPE(con<M>().transformLine(con<L>(), mut<L>()), void);
    SAME_TYPE(con<M>().transformPoint(con<V3>()), V3);
    SAME_TYPE(con<M>().transformPointColumn(con<V3>()), V3);
    SAME_TYPE(con<M>().transformDirection(con<V3>()), V3);
    SAME_TYPE(con<M>().transformVec4(con<V4>()), V4);
    SAME_TYPE(con<M>().transformLine(con<L>()), L);
    SAME_TYPE(mut<M>() = con<R>(), M&);
    SAME_TYPE(con<M>().decomposeTransform(mut<V3>(), mut<R>(), mut<V3>(), mut<R>()), void);
    SAME_TYPE(con<M>().decomposeTransform(mut<V3>(), mut<R>(), mut<V3>(), mut<R>(), con<V3>()), void);

    // Rotations.
    static_assert(std::is_constructible_v<R, const T (&)[4]> && std::is_constructible_v<R, T, T, T, T>);
    static_assert(std::is_constructible_v<R, const V3&, T> && std::is_constructible_v<R, const M&>);
    static_assert(std::is_constructible_v<R, const V3&, const V3&>);
    // decltype of a member named without extra parentheses gives its declared type, so this holds
    // only if quaternion is an accessible V4 object and not a reference to one.
    static_assert(std::is_same_v<decltype(R::quaternion), V4>);
    SAME_TYPE(con<R>().get(), const T*);
    SAME_TYPE(con<R>().get(mut<T>(), mut<T>(), mut<T>(), mut<T>()), void);
    SAME_TYPE(mut<R>().set(T(), T(), T(), T()), R&);
    SAME_TYPE(mut<R>().set(con<T[4]>()), R&);
    SAME_TYPE(mut<R>().invert(), R&);
    SAME_TYPE(con<R>().inverse(), R);
    SAME_TYPE(mut<R>() *= con<R>(), R&);
    SAME_TYPE(mut<R>() *= T(), R&);
    SAME_TYPE(con<R>() * con<R>(), R);
    SAME_TYPE(con<R>() == con<R>(), bool);
    SAME_TYPE(con<R>() != con<R>(), bool);
    SAME_TYPE(con<R>().equals(con<R>(), T()), bool);
    SAME_TYPE(R::identity(), R);
    SAME_TYPE(mut<R>().setAxisAngle(con<V3>(), T()), R&);
    SAME_TYPE(con<R>().getAxisAngle(mut<V3>(), mut<T>()), void);
    SAME_TYPE(con<R>().getMatrix(mut<M>()), void);
    SAME_TYPE(mut<R>().setMatrix(con<M>()), R&);
    SAME_TYPE(con<R>().rotateVector(con<V3>(), mut<V3>()), void);
    SAME_TYPE(con<R>().rotateVector(con<V3>()), V3);
    SAME_TYPE(mut<R>().setFromTo(con<V3>(), con<V3>()), R&);
    SAME_TYPE(R::slerp(con<R>(), con<R>(), T()), R);
    // Unlike set, invert or setFromTo, this gives nothing back, so it cannot be chained.
    SAME_TYPE(mut<R>().scaleAngle(T()), void);
    SAME_TYPE(con<R>().print(stdout), void);

    // Lines.
    static_assert(std::is_default_constructible_v<L> && std::is_constructible_v<L, const V3&, const V3&>);
    SAME_TYPE(con<L>().position(), const V3&);
    SAME_TYPE(con<L>().direction(), const V3&);
    SAME_TYPE(con<L>().closestPoint(con<V3>()), V3);
    SAME_TYPE(L::fromPointDirection(con<V3>(), con<V3>()), L);
    SAME_TYPE(con<L>().closestPoints(con<L>(), mut<V3>(), mut<V3>()), bool);
    SAME_TYPE(con<L>().print(stdout), void);

    // Planes.
    static_assert(std::is_default_constructible_v<P>);
    static_assert(std::is_constructible_v<P, const V3&, const V3&, const V3&>);
    // The int form is checked by itself because a constructor taking two vectors also exists; a
    // call such as P(V3(0, 0, 1), 0) has to resolve to the distance.
    static_assert(std::is_constructible_v<P, const V3&, T> && std::is_constructible_v<P, const V3&, int>);
    static_assert(std::is_constructible_v<P, const V3&, const V3&>);
    SAME_TYPE(con<P>().intersect(con<L>(), mut<V3>()), bool);
    SAME_TYPE(con<P>().intersect(con<P>(), mut<L>()), bool);
    SAME_TYPE(con<P>().distanceTo(con<V3>()), T);
    SAME_TYPE(con<P>().isInHalfSpace(con<V3>()), bool);
    SAME_TYPE(con<P>().normal(), const V3&);
    SAME_TYPE(con<P>().originDistance(), T);
    SAME_TYPE(con<P>() == con<P>(), bool);
    SAME_TYPE(con<P>() != con<P>(), bool);
    SAME_TYPE(con<P>().print(stdout), void);
};

// The static_asserts depend on T and are evaluated when the class is instantiated. Nothing else
// names Shapes, so without these two explicit instantiations the checks would never run.
template struct Shapes<float>;
template struct Shapes<double>;

// The integer vectors need only read access by index.
SAME_TYPE(con<SbVec3int8>()[0] + 0, int);
SAME_TYPE(con<SbVec3int16>()[1] + 0, int);
SAME_TYPE(con<SbVec3int32>()[2] + 0, int);
SAME_TYPE(con<SbVec4int8>()[3] + 0, int);
SAME_TYPE(con<SbVec4int16>()[3] + 0, int);
SAME_TYPE(con<SbVec4int32>()[3] + 0, int);

// The division hook takes the operator's text and the divisor.
SAME_TYPE(divideCheck("SbVec3f::operator/=(float)", 1.0f), void);
SAME_TYPE(divideCheck("SbVec3d::operator/=(double)", 1.0), void);

// SbVec3d is built from an SbVec3f by its constructor; SbMat44d from an
// SbMat44f and the other way round.
static_assert(std::is_constructible_v<SbVec3d, const SbVec3f&>);
// is_constructible also accepts explicit constructors, so this does not promise an implicit
// conversion between the precisions.
static_assert(std::is_constructible_v<SbMat44f, const SbMat44d&> && std::is_constructible_v<SbMat44d, const SbMat44f&>);

#undef SAME_TYPE

// ---- one call of each operation, on objects, both precisions ---------------

template <class T>
class ApiConformance : public ::testing::Test {
};
using Precisions = ::testing::Types<Kit<float>, Kit<double>>;
// The Precisions just above lists Kits, unlike the alias of the same name in testing_support,
// which lists float and double. GetName yields the suites ApiConformance/f and ApiConformance/d.
TYPED_TEST_SUITE(ApiConformance, Precisions, testing_support::PrecisionName);

TYPED_TEST(ApiConformance, ThreeComponentVectors)
{
    using T = typename TypeParam::value_type;
    using V3 = typename TypeParam::Vec3;
    using P = typename TypeParam::Plane3;

    V3 v(1, 2, 3);
    // The static_assert on set fixes the type V3&; comparing addresses shows that the reference is
    // to v itself and not to some other vector.
    EXPECT_EQ(&v.set(3, 4, 0), &v);
    // Makes v (3, 4, 12), whose squared length is 9 + 16 + 144 = 169 and length exactly 13, so the
    // checks below can use equality in both precisions.
    v[2] = 12;
    const V3 c = v;
    EXPECT_EQ(c[0], T(3));
    EXPECT_EQ(c.dot(V3(1, 1, 1)), T(19));
    EXPECT_EQ(V3(1, 0, 0).cross(V3(0, 1, 0)), V3(0, 0, 1));
    EXPECT_EQ(c.sqrLength(), T(169));
    EXPECT_EQ(c.length(), T(13));
    V3 n = c;
    // normalize returns the length from before the division, 13, not the new length of 1.
    EXPECT_EQ(n.normalize(), T(13));
    // With tolerance 0, normalize has to give the same values as dividing by 13, and equals has to
    // accept a difference equal to the tolerance.
    EXPECT_TRUE(n.equals(V3(3, 4, 12) / 13, T(0)));
    n.set(1, 2, 3);
    // n goes (1, 2, 3), (2, 4, 6), (1, 2, 3), (2, 3, 4) and back. Small integers are exact in
    // float and double, so the final comparison needs no tolerance.
    EXPECT_EQ(&(n *= 2), &n);
    EXPECT_EQ(&(n /= 2), &n);
    EXPECT_EQ(&(n += V3(1, 1, 1)), &n);
    EXPECT_EQ(&(n -= V3(1, 1, 1)), &n);
    EXPECT_EQ(n, V3(1, 2, 3));
    EXPECT_EQ(-n, V3(-1, -2, -3));
    EXPECT_EQ(2 * n, n * 2);
    EXPECT_EQ(n + n - n, n);
    EXPECT_FALSE(n != V3(1, 2, 3));
    // A tie: y and z both have magnitude 2. The earlier axis wins and keeps its sign, giving -y.
    EXPECT_EQ(V3(0, -2, 2).closestAxis(), V3(0, -1, 0));
    V3 bary;
    // Weights (1, 0, 0) pick out the first point, (4, 5, 6), exactly.
    EXPECT_EQ(&bary.setBarycentric(V3(1, 0, 0), V3(4, 5, 6), V3(0, 0, 0), V3(0, 0, 0)), &bary);
    EXPECT_EQ(bary, V3(4, 5, 6));

    V3 converted;
    EXPECT_EQ(&converted.set(typename TypeParam::Other::Vec3(1, 2, 3)), &converted);
    EXPECT_EQ(converted, V3(1, 2, 3));
    // -128 and 127 are the ends of the signed 8-bit range. Reading the bytes as unsigned would
    // turn -128 into 128 and -1 into 255.
    converted.set(SbVec3int8(-128, 127, -1));
    EXPECT_EQ(converted, V3(-128, 127, -1));
    converted.set(SbVec3int16(-1, 0, 1));
    EXPECT_EQ(converted, V3(-1, 0, 1));
    converted.set(SbVec3int32(7, 8, 9));
    EXPECT_EQ(converted, V3(7, 8, 9));

    // The planes x = 1, y = 2 and z = 3 meet in the single point (1, 2, 3).
    const P px(V3(1, 0, 0), 1);
    const P py(V3(0, 1, 0), 2);
    const P pz(V3(0, 0, 1), 3);
    V3 corner;
    EXPECT_EQ(&corner.fromPlanes(px, py, pz), &corner);
    EXPECT_EQ(corner, V3(1, 2, 3));

    // printed also returns an empty string when no temporary file can be opened, so this fails in
    // that case too.
    EXPECT_FALSE(printed(c).empty());
}

// A plain TEST may reuse the name ApiConformance because the typed suites are registered with a
// "/f" or "/d" suffix.
TEST(ApiConformance, WideningVectorConstructor)
{
    const SbVec3d wide(SbVec3f(0.5f, -1, 2));
    EXPECT_EQ(wide, SbVec3d(0.5, -1, 2));
}

TYPED_TEST(ApiConformance, FourComponentVectors)
{
    using T = typename TypeParam::value_type;
    using V3 = typename TypeParam::Vec3;
    using V4 = typename TypeParam::Vec4;

    V4 v(1, 1, 1, 1);
    v[3] = 1;
    const V4 c = v;
    EXPECT_EQ(c[3], T(1));
    EXPECT_EQ(c.dot(c), T(4));
    EXPECT_EQ(c.sqrLength(), T(4));
    EXPECT_EQ(c.length(), T(2));
    EXPECT_EQ(&v.negate(), &v);
    EXPECT_EQ(v, V4(-1, -1, -1, -1));
    // v is (-1, -1, -1, -1) here, so the old length 2 is returned and each component becomes -0.5.
    // The next two steps double and halve it, and adding c leaves 0.5.
    EXPECT_EQ(v.normalize(), T(2));
    EXPECT_EQ(&(v *= 2), &v);
    EXPECT_EQ(&(v /= 2), &v);
    EXPECT_EQ(&(v += c), &v);
    // The components differ by 1 each, which makes the distance 2 and the squared distance 4, so a
    // tolerance of 4 covers either measure provided that the limit itself passes.
    EXPECT_TRUE(V4(0, 0, 0, 0).equals(c, T(4)));
    EXPECT_EQ(2 * c, c + c);
    V3 projected;
    // Divides by the fourth component: (2, 4, 6) / 2 = (1, 2, 3).
    V4(2, 4, 6, 2).project(projected);
    EXPECT_EQ(projected, V3(1, 2, 3));

    V4 converted;
    EXPECT_EQ(&converted.set(typename TypeParam::Other::Vec4(1, 2, 3, 4)), &converted);
    EXPECT_EQ(converted, V4(1, 2, 3, 4));
    converted.set(SbVec4int8(-128, 127, 0, -1));
    EXPECT_EQ(converted, V4(-128, 127, 0, -1));
    converted.set(SbVec4int16(-1, 0, 1, 2));
    EXPECT_EQ(converted, V4(-1, 0, 1, 2));
    converted.set(SbVec4int32(7, 8, 9, 10));
    EXPECT_EQ(converted, V4(7, 8, 9, 10));

    EXPECT_FALSE(printed(c).empty());
}

TYPED_TEST(ApiConformance, MatrixStorageProductsAndPrinting)
{
    using T = typename TypeParam::value_type;
    using M = typename TypeParam::Mat44;

    // Element [i][j] holds 4i + j + 1, so a mix-up of rows and columns shows: [3][0] is 13 while
    // [0][3] is 4.
    const M counted(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(counted[3][0], T(13));
    T plain[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const M fromArray(plain);
    EXPECT_EQ(fromArray, M::identity());
    // The braces matter: with parentheses the line would declare a function taking a parameter
    // named counted. The values 1 to 16 are exact in both precisions, so the round trip loses
    // nothing.
    const M converted{typename TypeParam::Other::Mat44(counted)};
    EXPECT_EQ(converted, counted);

    M m;
    EXPECT_EQ(&m.set(plain), &m);
    EXPECT_EQ(&(m = plain), &m);
    EXPECT_EQ(&(m = counted), &m);
    T out[4][4];
    counted.get(out);
    EXPECT_EQ(out[0][1], T(2));
    // Equal addresses from two calls, and from get() and operator[] on the next line, show that
    // both expose the matrix's own storage and not a copy.
    EXPECT_EQ(&m.get(), &m.get());
    EXPECT_EQ(&counted.get()[1][2], &counted[1][2]);
    m[0][0] = 5;
    EXPECT_EQ(m.get()[0][0], T(5));
    m.makeIdentity();
    EXPECT_EQ(m, fromArray);
    // Scaling by 2 and back is exact in binary floating point, which is why tolerance 0 holds
    // below.
    m *= T(2);
    m /= T(2);
    EXPECT_TRUE(m.equals(M::identity(), T(0)));
    EXPECT_EQ(counted.transpose()[0][3], T(13));
    // m has to be the identity at this point: the product is then counted itself, and the two
    // identity products that follow must leave it unchanged.
    EXPECT_EQ(&m.multiplyRight(counted), &m);
    EXPECT_EQ(&m.multiplyLeft(M::identity()), &m);
    EXPECT_EQ(&(m *= M::identity()), &m);
    EXPECT_EQ(m, counted);
    EXPECT_EQ(counted * M::identity(), counted);
    EXPECT_TRUE(counted != M::identity());

    const std::string rows = printed(M::identity());
    // The first element is right-aligned in ten columns and followed by a tab: nine spaces, "1"
    // and "\t" make the 11 characters compared.
    EXPECT_EQ(rows.substr(0, 11), "         1\t");
}

TYPED_TEST(ApiConformance, MatrixDeterminantsInverseAndLu)
{
    using T = typename TypeParam::value_type;
    using M = typename TypeParam::Mat44;

    // Exchanges the first two axes, so its determinant is -1 and it is its own inverse.
    const M swap(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(swap.det3(), T(-1));
    // Reversing the first two entries of one index triple undoes the exchange, so the sign flips
    // from -1 to 1.
    EXPECT_EQ(swap.det3(1, 0, 2, 0, 1, 2), T(1));
    EXPECT_EQ(swap.det4(), T(-1));
    EXPECT_EQ(swap.inverse(), swap);

    M lu = swap;
    int index[4];
    T parity = 0;
    // Element [0][0] is 0, so the first pivot has to come from row 1: index[0] becomes 1, and the
    // one exchange makes parity -1. lu holds the factors afterwards, no longer the matrix.
    EXPECT_TRUE(lu.luDecompose(index, parity));
    EXPECT_EQ(parity, T(-1));
    EXPECT_EQ(index[0], 1);
    T b[4] = {2, 3, 4, 5};
    const M& factors = lu;
    // Solves swap · x = (2, 3, 4, 5) in place, giving (3, 2, 4, 5). index must come from the
    // luDecompose call that produced these factors.
    factors.luBackSubstitute(index, b);
    EXPECT_EQ(b[0], T(3));
    EXPECT_EQ(b[1], T(2));
}

TYPED_TEST(ApiConformance, MatrixTransformsComposeAndDecompose)
{
    using T = typename TypeParam::value_type;
    using V3 = typename TypeParam::Vec3;
    using V4 = typename TypeParam::Vec4;
    using M = typename TypeParam::Mat44;
    using R = typename TypeParam::Rot;
    using L = typename TypeParam::Line3;

    M move;
    move.setTranslate(V3(1, 2, 3));
    const M& c = move;
    V3 p;
    c.transformPoint(V3(1, 1, 1), p);
    EXPECT_EQ(p, V3(2, 3, 4));
    // The translation sits in row 3, so treating the point as a column gives (1, 1, 1) with w = 1
    // + 2 + 3 + 1 = 7, and the division by w leaves 1/7 in each component.
    c.transformPointColumn(V3(1, 1, 1), p);
    EXPECT_EQ(p, V3(T(1) / 7, T(1) / 7, T(1) / 7));
    c.transformDirection(V3(1, 1, 1), p);
    EXPECT_EQ(p, V3(1, 1, 1));
    V4 h;
    // With w = 0 the translation row contributes nothing, so the vector comes back unchanged.
    c.transformVec4(V4(1, 2, 3, 0), h);
    EXPECT_EQ(h, V4(1, 2, 3, 0));
    L line;
    c.transformLine(L(V3(0, 0, 0), V3(1, 0, 0)), line);
    EXPECT_EQ(line.position(), V3(1, 2, 3));

    M scale;
    // setScale is overloaded: the integer 2 must select the uniform scale, and the vector further
    // down one factor per axis.
    scale.setScale(2);
    EXPECT_EQ(scale[1][1], T(2));
    scale.setScale(V3(1, 2, 3));
    EXPECT_EQ(scale[2][2], T(3));
    M rot;
    rot.setRotate(R::identity());
    EXPECT_EQ(rot, M::identity());
    EXPECT_EQ(&(rot = R()), &rot);

    M composed;
    composed.composeTransform(V3(1, 2, 3), R(), V3(2, 2, 2));
    // The translation is applied after the scale; the other order would give 2 here.
    EXPECT_EQ(composed[3][0], T(1));
    composed.composeTransform(V3(0, 0, 0), R(), V3(1, 1, 1), R());
    EXPECT_EQ(composed, M::identity());
    // Scaling by 2 about the centre (1, 1, 1) keeps the centre fixed: (1 - 1) · 2 + 1 = 1.
    composed.composeTransform(V3(0, 0, 0), R(), V3(2, 2, 2), R(), V3(1, 1, 1));
    composed.transformPoint(V3(1, 1, 1), p);
    EXPECT_EQ(p, V3(1, 1, 1));

    const M target(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1);
    V3 translation;
    R rotation;
    V3 scaleFactor;
    R scaleOrientation;
    target.decomposeTransform(translation, rotation, scaleFactor, scaleOrientation);
    EXPECT_EQ(translation, V3(5, 6, 7));
    // A centre at the origin must agree with the form that takes no centre.
    target.decomposeTransform(translation, rotation, scaleFactor, scaleOrientation, V3(0, 0, 0));
    EXPECT_EQ(translation, V3(5, 6, 7));
}

TYPED_TEST(ApiConformance, Rotations)
{
    using T = typename TypeParam::value_type;
    using V3 = typename TypeParam::Vec3;
    using M = typename TypeParam::Mat44;
    using R = typename TypeParam::Rot;

    // Not of unit length: construction has to normalise (0, 0, 0, 2) to the identity (0, 0, 0, 1).
    const T raw[4] = {0, 0, 0, 2};
    EXPECT_EQ(R(raw), R::identity());
    EXPECT_EQ(R(0, 0, 0, 3), R::identity());
    EXPECT_EQ(R(V3(0, 0, 1), 0), R::identity());
    EXPECT_EQ(R(M::identity()), R::identity());
    EXPECT_EQ(R(V3(1, 0, 0), V3(1, 0, 0)), R::identity());
    EXPECT_EQ(R().quaternion[3], T(1));

    const R c;
    EXPECT_EQ(c.get()[3], T(1));
    // w starts at 0 so that the 1 checked below must have been written by get.
    T x = 1, y = 1, z = 1, w = 0;
    c.get(x, y, z, w);
    EXPECT_EQ(w, T(1));
    R r;
    EXPECT_EQ(&r.set(0, 0, 0, 4), &r);
    EXPECT_EQ(&r.set(raw), &r);
    EXPECT_EQ(&r.invert(), &r);
    EXPECT_EQ(c.inverse(), c);
    EXPECT_EQ(&(r *= c), &r);
    EXPECT_EQ(&(r *= T(1)), &r);
    EXPECT_EQ(r * c, c);
    EXPECT_FALSE(r != c);
    EXPECT_TRUE(c.equals(r, T(0)));

    EXPECT_EQ(&r.setAxisAngle(V3(0, 0, 1), 0), &r);
    V3 axis;
    T angle = 1;
    // angle starts at 1 for the same reason. The axis is left unchecked, since a zero rotation has
    // no unique axis.
    c.getAxisAngle(axis, angle);
    EXPECT_EQ(angle, T(0));
    M m;
    c.getMatrix(m);
    EXPECT_EQ(m, M::identity());
    EXPECT_EQ(&r.setMatrix(m), &r);
    V3 turned;
    c.rotateVector(V3(1, 2, 3), turned);
    EXPECT_EQ(turned, V3(1, 2, 3));
    // The vectors differ in length but not in direction, so the result must be the identity.
    EXPECT_EQ(&r.setFromTo(V3(0, 1, 0), V3(0, 2, 0)), &r);
    EXPECT_EQ(r, R::identity());
    // Equal endpoints are the edge case of slerp: the angle between them is 0, and the usual
    // formula divides by its sine.
    EXPECT_EQ(R::slerp(c, c, T(0.5)), c);
    r.scaleAngle(2);
    EXPECT_EQ(r, R::identity());
    EXPECT_FALSE(printed(c).empty());
}

TYPED_TEST(ApiConformance, LinesAndPlanes)
{
    using T = typename TypeParam::value_type;
    using V3 = typename TypeParam::Vec3;
    using M = typename TypeParam::Mat44;
    using L = typename TypeParam::Line3;
    using P = typename TypeParam::Plane3;

    L line;
    line.setPoints(V3(0, 0, 0), V3(0, 0, 2));
    const L c = line;
    EXPECT_EQ(c.direction(), V3(0, 0, 1));
    EXPECT_EQ(c.position(), V3(0, 0, 0));
    // The foot of the perpendicular lies at z = 5, beyond the second point at z = 2: the line is
    // unbounded, not a segment.
    EXPECT_EQ(c.closestPoint(V3(1, 1, 5)), V3(0, 0, 5));
    V3 a;
    V3 b;
    // The second line runs along y through (1, 0, 0). The lines are not parallel, so the result is
    // true; a receives the point on c and b the point on the argument.
    EXPECT_TRUE(c.closestPoints(L(V3(1, 0, 0), V3(1, 1, 0)), a, b));
    EXPECT_EQ(b, V3(1, 0, 0));
    EXPECT_FALSE(printed(c).empty());

    // The order of the points sets the side the normal faces: (1, 0, 0) × (0, 1, 0) = (0, 0, 1).
    // Exchanging the last two would flip it.
    P plane(V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0));
    EXPECT_EQ(plane, P(V3(0, 0, 1), 0));
    // The normal (0, 0, 2) is reduced to unit length, and the point (5, 5, 0) has z = 0, so the
    // distance is 0.
    EXPECT_EQ(plane, P(V3(0, 0, 2), V3(5, 5, 0)));
    plane.offset(3);
    const P& z3 = plane;
    EXPECT_EQ(z3.originDistance(), T(3));
    EXPECT_EQ(z3.normal(), V3(0, 0, 1));
    // Measured from the plane along its normal: 5 - 3 = 2.
    EXPECT_EQ(z3.distanceTo(V3(5, 5, 5)), T(2));
    // A point lying on the plane counts as inside the half space.
    EXPECT_TRUE(z3.isInHalfSpace(V3(0, 0, 3)));
    V3 hit;
    EXPECT_TRUE(z3.intersect(c, hit));
    EXPECT_EQ(hit, V3(0, 0, 3));
    L common;
    // The direction is the cross product of the normals in call order, x × y = +z; calling it on
    // the other plane would give -z.
    EXPECT_TRUE(P(V3(1, 0, 0), 2).intersect(P(V3(0, 1, 0), 1), common));
    EXPECT_EQ(common.direction(), V3(0, 0, 1));
    M lift;
    lift.setTranslate(V3(0, 0, 5));
    // Moves the plane z = 3 by 5 along its normal, so the distance becomes 8.
    plane.transform(lift);
    EXPECT_EQ(plane.originDistance(), T(8));
    const P z8(V3(0, 0, 1), 8);
    // EXPECT_EQ uses operator== alone, so operator!= is called directly here, once for equal and
    // once for different planes.
    EXPECT_TRUE(plane == z8);
    EXPECT_FALSE(plane != z8);
    EXPECT_TRUE(plane != P(V3(0, 0, 1), 3));
    EXPECT_FALSE(printed(z3).empty());
}

TEST(ApiConformance, IntegerVectorsAndDivideCheck)
{
    const SbVec3int8 i8(-128, 127, -1);
    const SbVec4int32 i32(1, 2, 3, 4);
    EXPECT_EQ(i8[0], -128);
    EXPECT_EQ(i32[3], 4);
    // There is no result to compare: the test passes when both calls, one per precision, return
    // normally for a zero divisor.
    divideCheck("SbVec3f::operator/=(float)", 0.0f);
    divideCheck("SbVec4d::operator/=(double)", 0.0);
}

} // namespace
