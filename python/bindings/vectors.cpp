// The floating-point vectors SbVec3f/d and SbVec4f/d, and the integer
// vectors they convert from.
#include <cstdint>
#include <string>

#include "Bindings.h"

namespace geometry_python {
namespace {

/// Read access, iteration, equality and numpy conversion shared by every
/// vector class, integer ones included.
template <class V, int N, class Cls>
void defineSequence(Cls& cls)
{
    using T = typename V::value_type;
    cls.def("__len__", [](const V&) { return N; });
    cls.def("__getitem__", [](const V& v, py::ssize_t i) { return v[checkedIndex(i, N)]; });
    cls.def("__setitem__", [](V& v, py::ssize_t i, T value) { v[checkedIndex(i, N)] = value; });
    // Iterates over a tuple filled at the start. The iterator keeps that tuple alive, so it does
    // not depend on the vector, and writing a component during a loop does not change the values
    // still to come.
    cls.def("__iter__", [](const V& v) {
        py::tuple t(N);
        for (int i = 0; i < N; ++i) t[i] = v[i];
        return py::iter(t);
    });
    cls.def("getValue", [](const V& v) {
        py::tuple t(N);
        for (int i = 0; i < N; ++i) t[i] = v[i];
        return t;
    });
    cls.def(
        "__array__",
        [](const V& v, py::object dtype, py::object) { return withDtype(arrayCopy(v.getValue(), N), dtype); },
        py::arg("dtype") = py::none(), py::arg("copy") = py::none());
    // With is_operator, comparing with an unrelated type yields NotImplemented, so Python tries
    // the other operand and then falls back to identity: v == "x" is False rather than an error.
    cls.def(
        "__eq__", [](const V& a, const V& b) { return a == b; }, py::is_operator());
    cls.def(
        "__ne__", [](const V& a, const V& b) { return a != b; }, py::is_operator());
    cls.def("__copy__", [](const V& v) { return V(v); });
    cls.def("__deepcopy__", [](const V& v, py::dict) { return V(v); });
}

/// Builds a V from a sequence or a numpy array of N values.
template <class V, int N>
V fromValues(const py::handle& obj, const char* name)
{
    using T = typename V::value_type;
    // All N numbers are read into a plain buffer of the component type first, then copied over, so
    // every component of v is assigned whatever its default constructor does.
    T values[N];
    readValues<T>(obj, values, N, name);
    V v;
    for (int i = 0; i < N; ++i) v[i] = values[i];
    return v;
}

// The lambdas below keep the name pointer itself, not a copy of the text, so name must outlive the
// module; callers pass string literals. Components go through pybind11's integer conversion, which
// refuses values outside E's range: 128 for an 8-bit signed component matches no overload and
// raises TypeError.
template <class I>
void bindIntVec3(py::module_& m, const char* name)
{
    using E = typename I::value_type;
    py::class_<I> cls(m, name, "Three signed integer components; a conversion source for the float vectors.");
    // Zeroes are passed explicitly, so the Python default does not rest on what the C++ default
    // constructor leaves in the components.
    cls.def(py::init([] { return I(0, 0, 0); }), "The vector (0, 0, 0).");
    cls.def(py::init<E, E, E>(), py::arg("x"), py::arg("y"), py::arg("z"));
    cls.def(py::init([name](py::sequence s) { return fromValues<I, 3>(s, name); }), py::arg("values"));
    // The comma expression discards what the C++ set returns and gives back v itself, so Python
    // receives the same object for chaining.
    cls.def(
        "set", [](I& v, E x, E y, E z) -> I& { return v.set(x, y, z), v; }, py::return_value_policy::reference);
    defineSequence<I, 3>(cls);
    // std::to_string receives narrow components promoted to int, so an 8-bit 65 prints as 65 and
    // not as a character. The text has the form SbVec3int8(1, -2, 3).
    cls.def("__repr__", [name](const I& v) {
        return std::string(name) + "(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " +
               std::to_string(v[2]) + ")";
    });
}

// The four-component counterpart, with the same demand on the lifetime of name. The two
// constructors that take arguments are told apart by their number: four integers or one sequence.
template <class I>
void bindIntVec4(py::module_& m, const char* name)
{
    using E = typename I::value_type;
    py::class_<I> cls(m, name, "Four signed integer components; a conversion source for the float vectors.");
    cls.def(py::init([] { return I(0, 0, 0, 0); }), "The vector (0, 0, 0, 0).");
    cls.def(py::init<E, E, E, E>(), py::arg("x"), py::arg("y"), py::arg("z"), py::arg("w"));
    cls.def(py::init([name](py::sequence s) { return fromValues<I, 4>(s, name); }), py::arg("values"));
    cls.def(
        "set", [](I& v, E x, E y, E z, E w) -> I& { return v.set(x, y, z, w), v; }, py::return_value_policy::reference);
    defineSequence<I, 4>(cls);
    cls.def("__repr__", [name](const I& v) {
        return std::string(name) + "(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " +
               std::to_string(v[2]) + ", " + std::to_string(v[3]) + ")";
    });
}

/// The arithmetic every float vector has: dot, lengths, the operators,
/// equals and printing.
template <class V, int N, class Cls>
void defineArithmetic(Cls& cls)
{
    using T = typename V::value_type;
    // In-place operators return their receiver by reference, so v += w leaves the Python name
    // bound to the same object, and other names for that object see the change.
    constexpr auto ref = py::return_value_policy::reference;
    // Registers the sequence methods as well, so a class that calls defineArithmetic must not call
    // defineSequence itself, or each method would gain a duplicate overload.
    defineSequence<V, N>(cls);
    definePrint(cls);
    cls.def("dot", bound<V>(&V::dot), py::arg("v"));
    cls.def("length", bound<V>(&V::length));
    cls.def("sqrLength", bound<V>(&V::sqrLength));
    cls.def("normalize", bound<V>(&V::normalize), "Scales to unit length in place; returns the length it had.");
    cls.def("equals", bound<V>(&V::equals), py::arg("v"), py::arg("tolerance"));
    cls.def(
        "__add__", [](const V& a, const V& b) { return a + b; }, py::is_operator());
    cls.def(
        "__sub__", [](const V& a, const V& b) { return a - b; }, py::is_operator());
    cls.def("__neg__", [](const V& a) { return -a; });
    // Only a scalar is accepted on the right; the product of two vectors is reached through dot or
    // cross.
    cls.def(
        "__mul__", [](const V& v, T d) { return v * d; }, py::is_operator());
    // Python calls this for 2.0 * v, since float cannot handle the vector. The C++ call keeps the
    // scalar on the left, so it runs the library's own d * v operator.
    cls.def(
        "__rmul__", [](const V& v, T d) { return d * v; }, py::is_operator());
    cls.def(
        "__truediv__", [](const V& v, T d) { return v / d; }, py::is_operator());
    cls.def(
        "__iadd__", [](V& a, const V& b) -> V& { return a += b; }, ref, py::is_operator());
    cls.def(
        "__isub__", [](V& a, const V& b) -> V& { return a -= b; }, ref, py::is_operator());
    cls.def(
        "__imul__", [](V& v, T d) -> V& { return v *= d; }, ref, py::is_operator());
    cls.def(
        "__itruediv__", [](V& v, T d) -> V& { return v /= d; }, ref, py::is_operator());
    // pybind11 passes the class object to a static property getter, which is why the lambda takes
    // an argument it does not use.
    cls.def_property_readonly_static("divideSignature", [](py::object) { return std::string(V::divideSignature); });
}

// Other is the same class in the opposite precision: sizeof(T) == 4 selects double for float, and
// otherwise float. It lets one template bind the conversions in both directions.
template <class T>
void bindVec3(py::module_& m)
{
    using V = typename geometry::detail::Family<T>::Vec3;
    using Other = typename geometry::detail::Family<std::conditional_t<sizeof(T) == 4, double, float>>::Vec3;
    using P = typename geometry::detail::Family<T>::Plane3;
    constexpr auto ref = py::return_value_policy::reference;
    const std::string name = std::string("SbVec3") + suffix<T>();
    py::class_<V> cls(m, name.c_str(), "A point, direction or normal in three dimensions.");
    cls.def(py::init([] { return V(0, 0, 0); }), "The vector (0, 0, 0).");
    cls.def(py::init<T, T, T>(), py::arg("x"), py::arg("y"), py::arg("z"));
    // Only the double class gets a constructor for the other precision, since widening loses
    // nothing. It must precede the constructor from values, whose py::object parameter would also
    // accept an SbVec3f.
    if constexpr (sizeof(T) == sizeof(double)) {
        cls.def(py::init<const SbVec3f&>(), py::arg("v"), "Widens each component exactly.");
    }
    cls.def(py::init([](py::object values) { return fromValues<V, 3>(values, "SbVec3"); }), py::arg("values"),
            "From a sequence of 3 numbers or a numpy array of shape (3,) and the class's dtype.");
    defineArithmetic<V, 3>(cls);
    cls.def(
        "set", [](V& v, T x, T y, T z) -> V& { return v.set(x, y, z); }, ref);
    // Takes the other precision. For the float class this is the explicit way to narrow, as no
    // implicit conversion from double to float is registered.
    cls.def(
        "set", [](V& v, const Other& o) -> V& { return v.set(o); }, ref);
    // Each integer width is a distinct C++ type with no conversion registered between them, so
    // each needs its own overload.
    cls.def(
        "set", [](V& v, const SbVec3int8& o) -> V& { return v.set(o); }, ref);
    cls.def(
        "set", [](V& v, const SbVec3int16& o) -> V& { return v.set(o); }, ref);
    cls.def(
        "set", [](V& v, const SbVec3int32& o) -> V& { return v.set(o); }, ref);
    cls.def("cross", bound<V>(&V::cross), py::arg("v"));
    cls.def("closestAxis", bound<V>(&V::closestAxis));
    cls.def(
        "setBarycentric",
        [](V& v, const V& w, const V& a, const V& b, const V& c) -> V& { return v.setBarycentric(w, a, b, c); },
        py::arg("weights"), py::arg("a"), py::arg("b"), py::arg("c"), ref);
    // The plane classes are bound after the vectors. That works because pybind11 looks up argument
    // types when the method is called, not when it is defined.
    cls.def(
        "fromPlanes", [](V& v, const P& p0, const P& p1, const P& p2) -> V& { return v.fromPlanes(p0, p1, p2); },
        py::arg("p0"), py::arg("p1"), py::arg("p2"), ref);
}

// Unlike the three-component class, there is no widening constructor and no implicit conversion
// here; a vector of the other precision goes in through set.
template <class T>
void bindVec4(py::module_& m)
{
    using V = typename geometry::detail::Family<T>::Vec4;
    using V3 = typename geometry::detail::Family<T>::Vec3;
    using Other = typename geometry::detail::Family<std::conditional_t<sizeof(T) == 4, double, float>>::Vec4;
    constexpr auto ref = py::return_value_policy::reference;
    const std::string name = std::string("SbVec4") + suffix<T>();
    py::class_<V> cls(m, name.c_str(), "A four-component vector (x, y, z, w).");
    cls.def(py::init([] { return V(0, 0, 0, 0); }), "The vector (0, 0, 0, 0).");
    cls.def(py::init<T, T, T, T>(), py::arg("x"), py::arg("y"), py::arg("z"), py::arg("w"));
    cls.def(py::init([](py::object values) { return fromValues<V, 4>(values, "SbVec4"); }), py::arg("values"),
            "From a sequence of 4 numbers or a numpy array of shape (4,) and the class's dtype.");
    defineArithmetic<V, 4>(cls);
    cls.def(
        "set", [](V& v, T x, T y, T z, T w) -> V& { return v.set(x, y, z, w); }, ref);
    cls.def(
        "set", [](V& v, const Other& o) -> V& { return v.set(o); }, ref);
    cls.def(
        "set", [](V& v, const SbVec4int8& o) -> V& { return v.set(o); }, ref);
    cls.def(
        "set", [](V& v, const SbVec4int16& o) -> V& { return v.set(o); }, ref);
    cls.def(
        "set", [](V& v, const SbVec4int32& o) -> V& { return v.set(o); }, ref);
    // Changes this vector and returns it, while unary minus leaves its operand alone and gives a
    // new one.
    cls.def(
        "negate", [](V& v) -> V& { return v.negate(); }, ref);
    cls.def(
        "project",
        [](const V& v) {
            V3 out;
            v.project(out);
            return out;
        },
        "Returns (x/w, y/w, z/w).");
}

} // namespace

// The integer classes come first, so that the set overloads of the float classes show their Python
// names in generated signatures.
void bindVectors(py::module_& m)
{
    bindIntVec3<SbVec3int8>(m, "SbVec3int8");
    bindIntVec3<SbVec3int16>(m, "SbVec3int16");
    bindIntVec3<SbVec3int32>(m, "SbVec3int32");
    bindIntVec4<SbVec4int8>(m, "SbVec4int8");
    bindIntVec4<SbVec4int16>(m, "SbVec4int16");
    bindIntVec4<SbVec4int32>(m, "SbVec4int32");
    bindVec3<float>(m);
    bindVec3<double>(m);
    bindVec4<float>(m);
    bindVec4<double>(m);
    // Lets an SbVec3f stand wherever a bound function expects an SbVec3d, by calling the widening
    // constructor. SbVec3d must already be registered at this point, or pybind11 fails while the
    // module is being imported. With it, adding an SbVec3f to an SbVec3d on the left works and
    // gives an SbVec3d.
    py::implicitly_convertible<SbVec3f, SbVec3d>();

    m.def(
        "divideCheck", [](const char* signature, double divisor) { divideCheck(signature, divisor); },
        py::arg("signature"), py::arg("divisor"), "The division hook of the vectors' operator/=; it has no effect.");
}

} // namespace geometry_python
