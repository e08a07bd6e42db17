// SbMat44f and SbMat44d, with the vector transforms taking either one vector
// or a numpy array of them.
#include <cstdint>
#include <string>
#include <type_traits>

#include "Adapters.h"
#include "Bindings.h"

namespace geometry_python {
namespace {

// Registers the 4x4 matrix classes of both precisions and moves data between them, Python
// sequences and numpy arrays. Single matrices are read element by element through matrixFrom,
// while the array transforms work directly on numpy memory: checkedBatch validates the points,
// batchOutput supplies or validates the destination, and defineTransform then treats both buffers
// as vectors and runs the C++ batch without the GIL. Those checks must come before the pointer
// casts, since nothing after them looks at dtype, shape or layout again.
template <class T>
using Fam = geometry::detail::Family<T>;

/// A matrix from 16 values in row-major order: a 4x4 nested sequence or a
/// numpy array of shape (4, 4) and the class's dtype.
template <class M>
M matrixFrom(const py::handle& obj)
{
    using T = typename M::value_type;
    // Every path below either throws or assigns all 16 elements, so m is never returned partly
    // filled.
    M m;
    if (py::isinstance<py::array>(obj)) {
        if (!hasDtype<T>(obj)) {
            throw py::type_error("a matrix needs a numpy array of dtype " + std::string(py::str(py::dtype::of<T>())) +
                                 ", got " + std::string(py::str(obj.attr("dtype"))));
        }
        // reinterpret_borrow does no checking of its own; it relies on the dtype test above.
        const auto a = py::reinterpret_borrow<py::array_t<T>>(obj);
        if (a.ndim() != 2 || a.shape(0) != 4 || a.shape(1) != 4) {
            throw py::value_error("a matrix needs an array of shape (4, 4)");
        }
        for (int i = 0; i < 4; ++i) {
            // at() follows the array's strides, so a transposed or sliced 4x4 array is read
            // correctly here, whereas the batch transforms require contiguous memory.
            for (int j = 0; j < 4; ++j) m[i][j] = a.at(i, j);
        }
        return m;
    }
    // A str counts as a sequence too: "abcd" would pass the test for 4 rows and fail only at its
    // first row, with a message about the row instead of the matrix.
    if (!py::isinstance<py::sequence>(obj) || py::isinstance<py::str>(obj)) {
        throw py::type_error("a matrix needs four rows of four numbers or a (4, 4) numpy array");
    }
    const auto rows = py::reinterpret_borrow<py::sequence>(obj);
    if (rows.size() != 4) throw py::value_error("a matrix needs 4 rows, got " + std::to_string(rows.size()));
    // A row may itself be a list, a tuple or a one-dimensional numpy array; readValues holds an
    // array row to dtype T and to exactly four values.
    for (int i = 0; i < 4; ++i) readValues<T>(rows[i], m[i], 4, "a matrix row");
    return m;
}

// One row as a tuple of copies. Because a tuple is immutable, m[i][j] = x in Python raises
// TypeError instead of silently changing a temporary; m[i, j] = x is the form that writes to the
// matrix.
template <class T>
py::tuple rowOf(const T* row)
{
    return py::make_tuple(row[0], row[1], row[2], row[3]);
}

/// The pair (i, j) of m[i, j], each checked.
inline std::pair<int, int> elementIndex(const py::tuple& ij)
{
    // Negative indices count from the end in both places: m[-1, 0] becomes the pair (3, 0).
    if (ij.size() != 2) throw py::index_error("a matrix element needs two indices, m[i, j]");
    return {checkedIndex(ij[0].cast<py::ssize_t>(), 4), checkedIndex(ij[1].cast<py::ssize_t>(), 4)};
}

/// Checks that points is a C-contiguous, aligned array of shape (N, width)
/// and element type T, and returns it; TypeError for another dtype,
/// ValueError for another shape or layout. Nothing is converted or copied.
template <class T>
py::array checkedBatch(const py::handle& points, int width, const char* what)
{
    if (!py::isinstance<py::array>(points)) {
        throw py::type_error(std::string(what) + " takes an SbVec" + std::to_string(width) + suffix<T>() +
                             " or a numpy array of shape (N, " + std::to_string(width) + ")");
    }
    if (!hasDtype<T>(points)) {
        throw py::type_error(std::string(what) + " of SbMat44" + suffix<T>() + " needs points of dtype " +
                             std::string(py::str(py::dtype::of<T>())) + ", got " +
                             std::string(py::str(points.attr("dtype"))) + " (convert with astype explicitly)");
    }
    // Borrowing adds a reference to the caller's own array, so the result is the same object as
    // points and keeps its memory alive while the batch runs.
    auto a = py::reinterpret_borrow<py::array>(points);
    // N may be 0: a (0, 3) array passes and leads to a batch call with a count of zero.
    if (a.ndim() != 2 || a.shape(1) != width) {
        throw py::value_error(std::string(what) + " needs an array of shape (N, " + std::to_string(width) + ")");
    }
    // The rows will be read as consecutive vectors. In a[::2] of a (4, 3) float32 array the rows
    // start 24 bytes apart instead of 12, so without this test the second vector would be the
    // skipped row.
    const int flags = py::detail::array_proxy(a.ptr())->flags;
    if (!(flags & py::detail::npy_api::NPY_ARRAY_C_CONTIGUOUS_)) {
        throw py::value_error(std::string(what) +
                              " needs a C-contiguous array (numpy.ascontiguousarray makes one, as a copy)");
    }
    // Contiguous memory can still start at an odd address, for instance in an array made over a
    // byte buffer with an offset, and reading it through a T pointer requires alignment.
    if (!(flags & py::detail::npy_api::NPY_ARRAY_ALIGNED_)) {
        throw py::value_error(std::string(what) + " needs an aligned array");
    }
    return a;
}

/// The array the batch writes to: a new one, or out after the checks of
/// checkedBatch, of the same shape as src, writable and not overlapping src
/// except as the same array (in place).
template <class T>
py::array batchOutput(const py::array& src, const py::object& out, int width, const char* what)
{
    // The new array is C-contiguous and its contents are uninitialised; the transform writes every
    // row before Python sees it.
    if (out.is_none()) return py::array_t<T>({src.shape(0), static_cast<py::ssize_t>(width)});
    py::array dst = checkedBatch<T>(out, width, what);
    if (dst.shape(0) != src.shape(0)) throw py::value_error(std::string(what) + ": out has another number of rows");
    if (!dst.writeable()) throw py::value_error(std::string(what) + ": out is read-only");
    const auto* s = static_cast<const char*>(src.data());
    const auto* d = static_cast<const char*>(dst.data());
    const auto bytes = static_cast<std::size_t>(src.nbytes());
    // Both arrays are contiguous with equal row count, width and dtype, so each covers one range
    // of the same number of bytes. For a (5, 3) float32 array a, a[:4] and a[1:] cover 48 bytes
    // each and start 12 apart, so both comparisons hold and the call is refused: writing one row
    // could destroy a source row not yet read. Ranges that merely touch, d = s + 48, pass, and so
    // does d = s, the in-place case.
    if (s != d && s < d + bytes && d < s + bytes) {
        throw py::value_error(std::string(what) + ": out overlaps the points without being the same array");
    }
    return dst;
}

/// Binds name to both the single-vector transform (a new vector back) and
/// the array form (one call over all rows, the GIL released meanwhile).
template <class M, class V, int Width, class Cls>
void defineTransform(Cls& cls, const char* name, void (M::*single)(const V&, V&) const,
                     void (*batch)(const M&, const V*, V*, std::size_t), const char* doc)
{
    using T = typename M::value_type;
    // The casts to V pointers below depend on this: three floats must take 12 bytes and four
    // doubles 32, with no padding between rows.
    static_assert(std::is_trivially_copyable_v<V> && sizeof(V) == Width * sizeof(T),
                  "an array row must be exactly one vector");
    cls.def(
        name,
        [single](const M& m, const V& v) {
            V out;
            (m.*single)(v, out);
            return out;
        },
        py::arg("v"), doc);
    // The lambda keeps name as a bare pointer and reads it at call time for error messages, so it
    // must stay valid as long as the module does; string literals do.
    cls.def(
        name,
        [batch, single, name](const M& m, const py::object& points, const py::object& out) -> py::object {
            // pybind11 first tries all overloads without implicit conversions. An SbVec3f given to
            // a double matrix fails the vector overload in that pass and lands here, because
            // py::object accepts anything, so the conversion has to be made by hand. A vector
            // passed together with out skips this branch and gets checkedBatch's TypeError.
            if (!py::isinstance<py::array>(points) && out.is_none()) {
                // A vector that converts implicitly (an SbVec3f for a double
                // matrix), as the C++ call accepts it.
                V v{};
                try {
                    v = points.cast<V>();
                } catch (const py::cast_error&) {
                    // Whether points is an array is the first thing checkedBatch tests, and here
                    // it is known not to be one, so the caller sees the message naming the two
                    // accepted forms instead of a cast error.
                    checkedBatch<T>(points, Width, name); // neither a vector nor an array: TypeError
                    throw;
                }
                V result;
                (m.*single)(v, result);
                return py::cast(result);
            }
            const py::array src = checkedBatch<T>(points, Width, name);
            py::array dst = batchOutput<T>(src, out, Width, name);
            // Pointers and count are taken while the GIL is still held; src and dst hold
            // references that keep the buffers alive during the batch.
            const auto* s = static_cast<const V*>(src.data());
            auto* d = static_cast<V*>(dst.mutable_data());
            const auto n = static_cast<std::size_t>(src.shape(0));
            {
                // No Python object may be touched inside this block. The GIL is taken back at its
                // closing brace, before dst is returned and reference counts change.
                py::gil_scoped_release unlocked;
                batch(m, s, d, n);
            }
            // When out was given, this is that same array object, not a copy.
            return dst;
        },
        py::arg("points"), py::kw_only(), py::arg("out") = py::none(),
        "The same transform for every row of a C-contiguous (N, width) array of the class's dtype; returns a new "
        "array, or out when given (out may be points itself).");
}

template <class T>
void bindMat44(py::module_& m)
{
    using M = typename Fam<T>::Mat44;
    using V3 = typename Fam<T>::Vec3;
    using V4 = typename Fam<T>::Vec4;
    using R = typename Fam<T>::Rot;
    using L = typename Fam<T>::Line3;
    using OtherM = typename Fam<std::conditional_t<sizeof(T) == 4, double, float>>::Mat44;
    // For methods that return the object itself. With this policy pybind11 finds the existing
    // Python object for the address and returns it; by default a returned reference is copied, and
    // a *= b would rebind a to a new matrix while other names for it kept the old object.
    constexpr auto ref = py::return_value_policy::reference;

    const std::string name = std::string("SbMat44") + suffix<T>();
    py::class_<M> cls(m, name.c_str(),
                      "A 4x4 transformation matrix; points are row vectors, (x, y, z, 1)*M, and A*B applies A first.");
    cls.def(py::init([] { return M::identity(); }), "The identity.");
    cls.def(py::init<T, T, T, T, T, T, T, T, T, T, T, T, T, T, T, T>(), "Sixteen values, row by row.");
    cls.def(py::init<const OtherM&>(), py::arg("m"), "Each element converted from the other precision.");
    // Accepts any object, so it is registered after the constructor from the other precision: the
    // first overload that fits wins, and placed earlier this one would also catch those matrices.
    cls.def(py::init([](const py::object& rows) { return matrixFrom<M>(rows); }), py::arg("rows"),
            "From four rows of four numbers or a numpy array of shape (4, 4) and the class's dtype.");
    // Only the widening direction is implicit, as it loses no bits; a double matrix has to be
    // narrowed by an explicit SbMat44f(m). The conversion calls the constructor from SbMat44f
    // defined above, and SbMat44d must already be registered at this point.
    if constexpr (sizeof(T) == sizeof(double)) py::implicitly_convertible<SbMat44f, SbMat44d>();

    // Storage and element access.
    cls.def(
        "set", [](M& a, const py::object& rows) -> M& { return a.set(matrixFrom<M>(rows).get()); }, ref);
    // A new array_t is C-contiguous, so its 16 elements lie in memory as a T[4][4] does and can be
    // filled through that cast. The result is independent: writing to it does not change the
    // matrix.
    cls.def("get", [](const M& a) {
        py::array_t<T> out({4, 4});
        a.get(*reinterpret_cast<T(*)[4][4]>(out.mutable_data()));
        return out;
    });
    cls.def(
        "__array__",
        [](const M& a, const py::object& dtype, const py::object&) {
            py::array_t<T> out({4, 4});
            a.get(*reinterpret_cast<T(*)[4][4]>(out.mutable_data()));
            return withDtype(out, dtype);
        },
        py::arg("dtype") = py::none(), py::arg("copy") = py::none());
    cls.def("__len__", [](const M&) { return 4; });
    cls.def("__getitem__", [](const M& a, py::ssize_t i) { return rowOf(a[checkedIndex(i, 4)]); });
    // m[i, j] arrives as a tuple key and fits only this overload, while m[i] fits only the row
    // overload above.
    cls.def("__getitem__", [](const M& a, const py::tuple& ij) {
        const auto [i, j] = elementIndex(ij);
        return a[i][j];
    });
    cls.def("__setitem__", [](M& a, const py::tuple& ij, T value) {
        const auto [i, j] = elementIndex(ij);
        a[i][j] = value;
    });
    cls.def("__setitem__",
            [](M& a, py::ssize_t i, const py::object& row) { readValues<T>(row, a[checkedIndex(i, 4)], 4, "a row"); });
    // The four rows are copied before iteration starts, so changes made to the matrix inside the
    // loop do not show in the rows still to come.
    cls.def("__iter__",
            [](const M& a) { return py::iter(py::make_tuple(rowOf(a[0]), rowOf(a[1]), rowOf(a[2]), rowOf(a[3]))); });
    cls.def("makeIdentity", bound<M>(&M::makeIdentity));
    cls.def_static("identity", &M::identity);
    cls.def("__copy__", [](const M& a) { return M(a); });
    cls.def("__deepcopy__", [](const M& a, py::dict) { return M(a); });

    // Arithmetic and comparison.
    cls.def(
        "__imul__", [](M& a, T s) -> M& { return a *= s; }, ref, py::is_operator());
    // Scalar and matrix operands are told apart by type. With is_operator an unsuitable operand
    // yields NotImplemented, and Python raises its usual TypeError for the operator.
    cls.def(
        "__imul__", [](M& a, const M& b) -> M& { return a *= b; }, ref, py::is_operator());
    cls.def(
        "__itruediv__", [](M& a, T s) -> M& { return a /= s; }, ref, py::is_operator());
    cls.def(
        "__mul__", [](const M& a, const M& b) { return a * b; }, py::is_operator());
    cls.def(
        "__eq__", [](const M& a, const M& b) { return a == b; }, py::is_operator());
    cls.def(
        "__ne__", [](const M& a, const M& b) { return a != b; }, py::is_operator());
    cls.def("equals", bound<M>(&M::equals), py::arg("m"), py::arg("tolerance"));
    cls.def("transpose", bound<M>(&M::transpose));
    cls.def(
        "multiplyRight", [](M& a, const M& b) -> M& { return a.multiplyRight(b); }, py::arg("m"), ref);
    cls.def(
        "multiplyLeft", [](M& a, const M& b) -> M& { return a.multiplyLeft(b); }, py::arg("m"), ref);
    definePrint(cls);

    // Determinants, inverse, LU.
    cls.def("det3", [](const M& a) { return a.det3(); });
    // The C++ call receives plain indices, so all six are checked here, and negative ones are
    // mapped first: row -1 becomes 3.
    cls.def(
        "det3",
        [](const M& a, int r1, int r2, int r3, int c1, int c2, int c3) {
            return a.det3(checkedIndex(r1, 4), checkedIndex(r2, 4), checkedIndex(r3, 4), checkedIndex(c1, 4),
                          checkedIndex(c2, 4), checkedIndex(c3, 4));
        },
        py::arg("r1"), py::arg("r2"), py::arg("r3"), py::arg("c1"), py::arg("c2"), py::arg("c3"));
    cls.def("det4", bound<M>(&M::det4));
    cls.def(
        "inverse",
        [](const M& a, bool checked) -> py::object {
            // The plain form cannot signal failure: the identity, which is its own inverse, comes
            // back unchanged just as a singular matrix does. Callers who need the difference use
            // checked=True.
            if (!checked) return py::cast(a.inverse());
            M result;
            // result holds the inverse only after a true return; for a singular matrix it is never
            // read.
            if (!checkedInverse(a, result)) return py::none();
            return py::cast(result);
        },
        py::kw_only(), py::arg("checked") = false,
        "The inverse. A singular matrix gives an unchanged copy, or None with checked=True.");
    // Afterwards the object holds factors, so methods such as det4 or transformPoint no longer see
    // the original matrix; copy it first if it is still needed. Keep the returned index, which
    // luBackSubstitute needs to interpret the factors.
    cls.def(
        "luDecompose",
        [](M& a) {
            int index[4];
            T parity;
            a.luDecompose(index, parity);
            return py::make_tuple(py::make_tuple(index[0], index[1], index[2], index[3]), parity);
        },
        "Replaces this matrix by its LU factors; returns (index, parity).");
    // Must be called on the object luDecompose has overwritten, with the index from that same
    // call.
    cls.def(
        "luBackSubstitute",
        [](const M& a, const py::sequence& index, const py::object& b) {
            int idx[4];
            // The tuple from luDecompose fits as it is; a numpy array must have the dtype of a C
            // int.
            readValues<int>(index, idx, 4, "luBackSubstitute index");
            for (const int i : idx) {
                // The factorisation writes only 0 to 3; anything else would be read out of bounds.
                if (i < 0 || i > 3) throw py::value_error("luBackSubstitute: an index is outside 0 to 3");
            }
            T values[4];
            readValues<T>(b, values, 4, "luBackSubstitute b");
            // values goes in as b and comes out as x. It is a local copy, so the caller's b stays
            // unchanged.
            a.luBackSubstitute(idx, values);
            return py::make_tuple(values[0], values[1], values[2], values[3]);
        },
        py::arg("index"), py::arg("b"), "Solves A*x = b with the factors of luDecompose; returns x.");

    // Transforms.
    defineTransform<M, V3, 3>(cls, "transformPoint", &M::transformPoint, &batchTransformPoint<M, V3>,
                              "(src, 1)*M divided by its fourth component.");
    // transformPointColumn has a one-vector and an array overload; the parameter type of
    // defineTransform selects the one-vector form, and the adapter function supplies the other.
    defineTransform<M, V3, 3>(cls, "transformPointColumn", &M::transformPointColumn, &batchTransformPointColumn<M, V3>,
                              "M*(src, 1) as a column, divided by its fourth component.");
    defineTransform<M, V3, 3>(cls, "transformDirection", &M::transformDirection, &batchTransformDirection<M, V3>,
                              "src times the upper-left 3x3 block.");
    defineTransform<M, V4, 4>(cls, "transformVec4", &M::transformVec4, &batchTransformVec4<M, V4>, "src*M.");
    cls.def(
        "transformLine",
        [](const M& a, const L& line) {
            L out;
            a.transformLine(line, out);
            return out;
        },
        py::arg("line"));

    // Building and taking apart.
    cls.def("setRotate", bound<M>(&M::setRotate), py::arg("q"));
    // A number or a vector selects the overload. The lambdas drop whatever the C++ call returns,
    // so Python receives None.
    cls.def(
        "setScale", [](M& a, T s) { a.setScale(s); }, py::arg("s"));
    cls.def(
        "setScale", [](M& a, const V3& s) { a.setScale(s); }, py::arg("s"));
    cls.def("setTranslate", bound<M>(&M::setTranslate), py::arg("t"));
    // The three forms differ in argument count: three, four or five. overload_cast names the one
    // meant, since an overloaded member has no single type for bound to deduce.
    cls.def("composeTransform", py::overload_cast<const V3&, const R&, const V3&>(&M::composeTransform),
            py::arg("translation"), py::arg("rotation"), py::arg("scaleFactor"));
    cls.def("composeTransform", py::overload_cast<const V3&, const R&, const V3&, const R&>(&M::composeTransform),
            py::arg("translation"), py::arg("rotation"), py::arg("scaleFactor"), py::arg("scaleOrientation"));
    cls.def("composeTransform",
            py::overload_cast<const V3&, const R&, const V3&, const R&, const V3&>(&M::composeTransform),
            py::arg("translation"), py::arg("rotation"), py::arg("scaleFactor"), py::arg("scaleOrientation"),
            py::arg("center"));
    cls.def(
        "decomposeTransform",
        [](const M& a, const py::object& center) {
            V3 translation;
            R rotation;
            V3 scaleFactor;
            R scaleOrientation;
            if (center.is_none()) {
                a.decomposeTransform(translation, rotation, scaleFactor, scaleOrientation);
            } else {
                a.decomposeTransform(translation, rotation, scaleFactor, scaleOrientation, center.cast<V3>());
            }
            // The order matches the first four parameters of composeTransform, so the tuple can be
            // unpacked straight into it; a center used here has to be added as the fifth argument.
            return py::make_tuple(translation, rotation, scaleFactor, scaleOrientation);
        },
        py::arg("center") = py::none(), "Returns (translation, rotation, scaleFactor, scaleOrientation).");
}

} // namespace

void bindMatrices(py::module_& m)
{
    // Float goes first so that SbMat44f is already known when the double class names it in its
    // constructor and conversion. The float class mentions SbMat44d before that is registered,
    // which works because argument types are looked up when a call is made.
    bindMat44<float>(m);
    bindMat44<double>(m);
}

} // namespace geometry_python
