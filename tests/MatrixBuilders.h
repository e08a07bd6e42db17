// Matrices for the tests, built element by element from plain arrays, so
// that no library operation takes part in making a test's input.
#ifndef GEOMETRY_TESTS_MATRIXBUILDERS_H
#define GEOMETRY_TESTS_MATRIXBUILDERS_H

namespace testing_support {

/// The matrix with rows v, each value converted to the matrix's element
/// type (rounded to nearest for float).
template <class M, class S = double>
M fromRows(const S (&v)[4][4])
{
    using T = typename M::value_type;
    M m;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) m[i][j] = static_cast<T>(v[i][j]);
    }
    return m;
}

} // namespace testing_support

#endif
