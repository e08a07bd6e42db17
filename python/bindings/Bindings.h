// Helpers shared by the translation units of the Python module: index checks,
// the print format captured as a string, conversion of Python sequences and
// numpy arrays into the classes' element arrays.
#ifndef GEOMETRY_PYTHON_BINDINGS_H
#define GEOMETRY_PYTHON_BINDINGS_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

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

namespace geometry_python {

namespace py = pybind11;

void bindVectors(py::module_& m);
void bindMatrices(py::module_& m);
void bindRotations(py::module_& m);
void bindLinesAndPlanes(py::module_& m);

/// The suffix of the class names of one precision: "f" or "d".
template <class T>
constexpr const char* suffix() noexcept
{
    return sizeof(T) == sizeof(float) ? "f" : "d";
}

/// A const member function of C or of one of its bases as a callable taking
/// C, so that pybind11 sees the bound class rather than the template base
/// the operation is written in.
template <class C, class Ret, class B, class... A>
auto bound(Ret (B::*f)(A...) const noexcept)
{
    return [f](const C& c, A... a) -> Ret { return (c.*f)(std::forward<A>(a)...); };
}

/// The same for a member function that changes the object.
template <class C, class Ret, class B, class... A>
auto bound(Ret (B::*f)(A...) noexcept)
{
    return [f](C& c, A... a) -> Ret { return (c.*f)(std::forward<A>(a)...); };
}

/// i as an index into n elements, counting from the end when negative, as
/// Python sequences do; IndexError outside. The C++ operator[] does not
/// check, so every index from Python goes through here.
inline int checkedIndex(py::ssize_t i, int n)
{
    if (i < 0) i += n;
    if (i < 0 || i >= n) throw py::index_error("index out of range");
    return static_cast<int>(i);
}

/// What c.print(fp) writes, as a string.
template <class C>
std::string printed(const C& c)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* fp = open_memstream(&buffer, &size);
    if (fp == nullptr) throw std::bad_alloc();
    c.print(fp);
    std::fclose(fp);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

/// repr and str give the print format without its final line end; print()
/// writes the whole format to a Python file (sys.stdout by default), so that
/// redirection and capture in Python see it.
template <class C, class... Extra>
void definePrint(py::class_<C, Extra...>& cls)
{
    const auto text = [](const C& c) {
        std::string s = printed(c);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    };
    cls.def("__repr__", text);
    cls.def("__str__", text);
    cls.def(
        "print",
        [](const C& c, py::object file) {
            if (file.is_none()) file = py::module_::import("sys").attr("stdout");
            file.attr("write")(printed(c));
        },
        py::arg("file") = py::none(), "Writes the print format to file (default sys.stdout).");
}

/// True when obj is a numpy array whose dtype is exactly T in native byte
/// order.
template <class T>
bool hasDtype(const py::handle& obj)
{
    return py::array_t<T>::check_(obj);
}

/// The n values of a flat Python sequence or a one-dimensional numpy array
/// of element type T, stored into out. A numpy array must already have the
/// class's dtype: converting it here could change bits unnoticed.
template <class T>
void readValues(const py::handle& obj, T* out, int n, const char* what)
{
    if (py::isinstance<py::array>(obj)) {
        if (!hasDtype<T>(obj)) {
            throw py::type_error(std::string(what) + " needs a numpy array of dtype " +
                                 std::string(py::str(py::dtype::of<T>())) + ", got " +
                                 std::string(py::str(obj.attr("dtype"))));
        }
        const auto a = py::reinterpret_borrow<py::array_t<T>>(obj);
        if (a.ndim() != 1 || a.shape(0) != n) {
            throw py::value_error(std::string(what) + " needs an array of shape (" + std::to_string(n) + ",)");
        }
        for (int i = 0; i < n; ++i) out[i] = a.at(i);
        return;
    }
    if (!py::isinstance<py::sequence>(obj) || py::isinstance<py::str>(obj)) {
        throw py::type_error(std::string(what) + " needs a sequence or a numpy array of " + std::to_string(n) +
                             " numbers");
    }
    const auto seq = py::reinterpret_borrow<py::sequence>(obj);
    if (seq.size() != static_cast<std::size_t>(n)) {
        throw py::value_error(std::string(what) + " needs " + std::to_string(n) + " values, got " +
                              std::to_string(seq.size()));
    }
    for (int i = 0; i < n; ++i) {
        try {
            out[i] = seq[i].template cast<T>();
        } catch (const py::cast_error&) {
            throw py::type_error(std::string(what) + ": element " + std::to_string(i) + " is not a number");
        }
    }
}

/// A new numpy array of shape (n,) holding a copy of values.
template <class T>
py::array_t<T> arrayCopy(const T* values, py::ssize_t n)
{
    py::array_t<T> a(n);
    std::copy(values, values + n, a.mutable_data());
    return a;
}

/// __array__ hook for numpy.asarray: a fresh array (converted to dtype when
/// one is asked for), never a view of the object.
inline py::object withDtype(py::array a, const py::object& dtype)
{
    if (dtype.is_none()) return std::move(a);
    return a.attr("astype")(dtype);
}

} // namespace geometry_python

#endif
