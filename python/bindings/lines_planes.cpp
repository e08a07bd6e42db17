// SbLine3f/d and SbPlane3f/d.
#include <string>

#include "Bindings.h"

namespace geometry_python {
namespace {

// Registers the line and plane classes of both precisions with Python. Each binder takes its C++
// types from Family<T>, so the vectors, lines and planes it names share one precision. Calls that
// fill output arguments are wrapped in lambdas that supply local objects, and a false result
// becomes None, so Python code has to test for None before using a result.
template <class T>
void bindLine(py::module_& m)
{
    using L = typename geometry::detail::Family<T>::Line3;
    using V3 = typename geometry::detail::Family<T>::Vec3;

    const std::string name = std::string("SbLine3") + suffix<T>();
    py::class_<L> cls(m, name.c_str(), "An infinite line: a position and a unit direction.");
    // This constructor takes two points, not a point and a direction. With p0 = p1 = (0, 0, 0)
    // their difference is zero, hence the zero direction.
    cls.def(py::init([] { return L(V3(0, 0, 0), V3(0, 0, 0)); }), "The line at the origin with the zero direction.");
    cls.def(py::init<const V3&, const V3&>(), py::arg("p0"), py::arg("p1"), "The line through p0 and p1.");
    cls.def("setPoints", bound<L>(&L::setPoints), py::arg("p0"), py::arg("p1"));
    // Copies: a line's members are not to be changed behind its back.
    cls.def("position", [](const L& l) { return V3(l.position()); });
    cls.def("direction", [](const L& l) { return V3(l.direction()); });
    cls.def("closestPoint", bound<L>(&L::closestPoint), py::arg("point"));
    cls.def(
        "closestPoints",
        [](const L& l, const L& line2) -> py::object {
            V3 onThis;
            V3 onLine2;
            // The two points are read only after a true result. make_tuple copies them, so the
            // tuple outlives these locals.
            if (!l.closestPoints(line2, onThis, onLine2)) return py::none();
            return py::make_tuple(onThis, onLine2);
        },
        py::arg("line2"), "Returns (ptOnThis, ptOnLine2), or None for parallel lines.");
    // pybind11 passes the class object to a static property's getter, so the lambda has to accept
    // an argument it does not use.
    cls.def_property_readonly_static("parallelTolerance", [](const py::object&) { return L::parallelTolerance; });
    cls.def("__copy__", [](const L& l) { return L(l); });
    // copy.deepcopy passes its memo dictionary, so a parameter for it is required; the C++ copy
    // constructor does the whole copy.
    cls.def("__deepcopy__", [](const L& l, py::dict) { return L(l); });
    definePrint(cls);
}

template <class T>
void bindPlane(py::module_& m)
{
    using P = typename geometry::detail::Family<T>::Plane3;
    using L = typename geometry::detail::Family<T>::Line3;
    using V3 = typename geometry::detail::Family<T>::Vec3;

    const std::string name = std::string("SbPlane3") + suffix<T>();
    py::class_<P> cls(m, name.c_str(), "An oriented plane: the points p with normal . p = distance.");
    cls.def(py::init([] { return P(V3(0, 0, 0), T(0)); }), "The degenerate plane: zero normal, distance 0.");
    cls.def(py::init<const V3&, const V3&, const V3&>(), py::arg("p0"), py::arg("p1"), py::arg("p2"));
    // With two arguments the type of the second one decides: a number selects this normal and
    // distance form, a vector the normal and point form below.
    cls.def(py::init<const V3&, T>(), py::arg("normal"), py::arg("distance"));
    cls.def(py::init<const V3&, const V3&>(), py::arg("normal"), py::arg("point"));
    cls.def("offset", bound<P>(&P::offset), py::arg("d"));
    cls.def(
        "intersect",
        [](const P& p, const L& line) -> py::object {
            V3 point;
            if (!p.intersect(line, point)) return py::none();
            return py::cast(point);
        },
        py::arg("line"), "The point where line meets the plane, or None for a line along it.");
    // Shares its name with the line overload above; pybind11 chooses by the Python type of the
    // argument, so p.intersect(q) returns a point for a line q and a line for a plane q.
    cls.def(
        "intersect",
        [](const P& p, const P& plane2) -> py::object {
            L line;
            if (!p.intersect(plane2, line)) return py::none();
            return py::cast(line);
        },
        py::arg("plane2"), "The common line, or None for parallel planes.");
    cls.def("transform", bound<P>(&P::transform), py::arg("matrix"));
    cls.def("isInHalfSpace", bound<P>(&P::isInHalfSpace), py::arg("point"));
    cls.def("distanceTo", bound<P>(&P::distanceTo), py::arg("point"));
    cls.def("normal", [](const P& p) { return V3(p.normal()); });
    cls.def("originDistance", bound<P>(&P::originDistance));
    // is_operator makes an operand of a foreign type yield NotImplemented instead of an exception,
    // so comparing a plane with 3 is False, not a TypeError.
    cls.def(
        "__eq__", [](const P& a, const P& b) { return a == b; }, py::is_operator());
    cls.def(
        "__ne__", [](const P& a, const P& b) { return a != b; }, py::is_operator());
    cls.def("__copy__", [](const P& p) { return P(p); });
    cls.def("__deepcopy__", [](const P& p, py::dict) { return P(p); });
    definePrint(cls);
}

} // namespace

void bindLinesAndPlanes(py::module_& m)
{
    // Lines come before planes because intersect takes a line: pybind11 writes a method's
    // signature text when the method is defined, and a class not yet registered would appear there
    // under its C++ name.
    bindLine<float>(m);
    bindLine<double>(m);
    bindPlane<float>(m);
    bindPlane<double>(m);
}

} // namespace geometry_python
