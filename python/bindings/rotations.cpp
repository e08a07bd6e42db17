// SbRotf and SbRotd.
#include <string>

#include "Bindings.h"

namespace geometry_python {
namespace {

// Binds one rotation class for precision T. The vector and matrix types come from the same
// Family<T>, so the double class takes and returns double vectors and matrices. pybind11 tries
// overloads in registration order, so the order of the constructors below matters.
template <class T>
void bindRot(py::module_& m)
{
    using Fam = geometry::detail::Family<T>;
    using R = typename Fam::Rot;
    using V3 = typename Fam::Vec3;
    using M = typename Fam::Mat44;
    // Mutators return their own receiver under this policy, so pybind11 finds the existing Python
    // object and hands it back. With the default policy for an lvalue reference Python would get a
    // copy, and changes chained onto the result would miss the original.
    constexpr auto ref = py::return_value_policy::reference;

    const std::string name = std::string("SbRot") + suffix<T>();
    py::class_<R> cls(m, name.c_str(),
                      "A rotation held as a quaternion (x, y, z, w), scalar part last; a * b applies a first.");
    cls.def(py::init<>(), "The identity (0, 0, 0, 1).");
    cls.def(py::init<T, T, T, T>(), py::arg("x"), py::arg("y"), py::arg("z"), py::arg("w"),
            "The quaternion (x, y, z, w), normalised.");
    cls.def(py::init<const V3&, T>(), py::arg("axis"), py::arg("radians"));
    cls.def(py::init<const M&>(), py::arg("m"));
    cls.def(py::init<const V3&, const V3&>(), py::arg("rotateFrom"), py::arg("rotateTo"));
    // A py::object parameter matches any argument, so this must stay after the matrix constructor;
    // registered earlier it would capture matrices too.
    cls.def(py::init([](const py::object& values) {
                T v[4];
                readValues<T>(values, v, 4, "a rotation");
                return R(v);
            }),
            py::arg("values"), "From a sequence of 4 numbers or a numpy array of shape (4,), normalised.");

    // Element writes through the view go straight to the stored components and are not normalised.
    cls.def_readwrite(
        "quaternion", &R::quaternion,
        "The stored quaternion (x, y, z, w), a view into this rotation: writing it changes the rotation.");
    cls.def("get", [](const R& r) {
        T x, y, z, w;
        r.get(x, y, z, w);
        return py::make_tuple(x, y, z, w);
    });
    cls.def("getValue", [](const R& r) {
        const T* q = r.get();
        return py::make_tuple(q[0], q[1], q[2], q[3]);
    });
    // numpy may pass either keyword or neither, hence the None defaults; copy is accepted but not
    // consulted.
    cls.def(
        "__array__",
        [](const R& r, const py::object& dtype, const py::object&) { return withDtype(arrayCopy(r.get(), 4), dtype); },
        py::arg("dtype") = py::none(), py::arg("copy") = py::none());
    cls.def(
        "set", [](R& r, T x, T y, T z, T w) -> R& { return r.set(x, y, z, w); }, ref);
    cls.def(
        "set",
        [](R& r, const py::object& values) -> R& {
            T v[4];
            readValues<T>(values, v, 4, "set");
            return r.set(v);
        },
        ref);
    cls.def(
        "invert", [](R& r) -> R& { return r.invert(); }, ref);
    cls.def("inverse", bound<R>(&R::inverse));
    // Python rebinds the left-hand name to whatever __imul__ returns, so returning the receiver
    // keeps a *= b working on the same object. is_operator turns an unsupported operand into
    // NotImplemented instead of a TypeError raised here.
    cls.def(
        "__imul__", [](R& a, const R& b) -> R& { return a *= b; }, ref, py::is_operator());
    cls.def(
        "__imul__", [](R& a, T s) -> R& { return a *= s; }, ref, py::is_operator());
    cls.def(
        "__mul__", [](const R& a, const R& b) { return a * b; }, py::is_operator());
    cls.def(
        "__eq__", [](const R& a, const R& b) { return a == b; }, py::is_operator());
    cls.def(
        "__ne__", [](const R& a, const R& b) { return a != b; }, py::is_operator());
    cls.def("equals", bound<R>(&R::equals), py::arg("r"), py::arg("tolerance"));
    cls.def_static("identity", &R::identity);
    cls.def("__copy__", [](const R& r) { return R(r); });
    // The memo dictionary is unused because a rotation holds plain numbers and no Python
    // references.
    cls.def("__deepcopy__", [](const R& r, py::dict) { return R(r); });
    definePrint(cls);

    cls.def(
        "setAxisAngle", [](R& r, const V3& axis, T radians) -> R& { return r.setAxisAngle(axis, radians); },
        py::arg("axis"), py::arg("radians"), ref);
    cls.def(
        "getAxisAngle",
        [](const R& r) {
            V3 axis;
            T radians;
            r.getAxisAngle(axis, radians);
            return py::make_tuple(axis, radians);
        },
        "Returns (axis, radians).");
    cls.def("getMatrix", [](const R& r) {
        M out;
        r.getMatrix(out);
        return out;
    });
    cls.def(
        "setMatrix", [](R& r, const M& mat) -> R& { return r.setMatrix(mat); }, py::arg("m"), ref);
    // The result goes into a separate vector, so the caller's v stays unchanged.
    cls.def(
        "rotateVector",
        [](const R& r, const V3& v) {
            V3 out;
            r.rotateVector(v, out);
            return out;
        },
        py::arg("v"));
    // The keyword is rotateFrom because from is a reserved word in Python and could not be written
    // as a keyword argument.
    cls.def(
        "setFromTo", [](R& r, const V3& from, const V3& to) -> R& { return r.setFromTo(from, to); },
        py::arg("rotateFrom"), py::arg("rotateTo"), ref);
    cls.def_static("slerp", &R::slerp, py::arg("rot0"), py::arg("rot1"), py::arg("t"));
    cls.def("scaleAngle", bound<R>(&R::scaleAngle), py::arg("factor"));
}

} // namespace

// The vector classes are already registered when this runs, so the signatures pybind11 generates
// here show their Python names.
void bindRotations(py::module_& m)
{
    bindRot<float>(m);
    bindRot<double>(m);
}

} // namespace geometry_python
