// The module geometry: every class of the library in both precisions, under
// its C++ name, computing with the library itself so that the results are
// the C++ bits.
#include "Bindings.h"

PYBIND11_MODULE(geometry, m)
{
    m.doc() = "Three-dimensional linear algebra in float (f) and double (d) classes, with the C++ library's bits.";
    geometry_python::bindVectors(m);
    geometry_python::bindMatrices(m);
    geometry_python::bindRotations(m);
    geometry_python::bindLinesAndPlanes(m);
}
