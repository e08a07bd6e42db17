// Helpers shared by the decomposition tests: building working matrices and
// checking orthogonality and bordering.
#ifndef GEOMETRY_TESTS_DECOMPOSITIONSUPPORT_H
#define GEOMETRY_TESTS_DECOMPOSITIONSUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/decomposition/Polar.h"

namespace testing_support {

template <class T>
using Work = geometry::decomposition::WorkMatrix<T>;

/// A working matrix with the given 3x3 block (row by row) and a border that
/// no kernel stage may read or pass on: 7 in column 3 and NaN in row 3.
template <class T>
void makeWork(Work<T>& m, const double (&block)[3][3])
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[i][j] = static_cast<T>(block[i][j]);
        m[i][3] = 7;
        m[3][i] = std::numeric_limits<T>::quiet_NaN();
    }
    m[3][3] = 5;
}

/// Row 3 and column 3 are exactly (0, 0, 0, 1).
template <class T>
::testing::AssertionResult isBordered(const Work<T>& m)
{
    for (int i = 0; i < 3; ++i) {
        if (!(m[i][3] == 0 && m[3][i] == 0)) {
            return ::testing::AssertionFailure() << "border element " << i << " is " << m[i][3] << ", " << m[3][i];
        }
    }
    if (!(m[3][3] == 1)) return ::testing::AssertionFailure() << "[3][3] is " << m[3][3];
    return ::testing::AssertionSuccess();
}

/// Every element of the block of a·b within tol of c's.
template <class T>
::testing::AssertionResult productNear(const Work<T>& a, const Work<T>& b, const Work<T>& c, double tol)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += double(a[i][k]) * b[k][j];
            if (!(std::fabs(sum - c[i][j]) <= tol)) {
                return ::testing::AssertionFailure() << "element [" << i << "][" << j << "] is " << sum << ", expected "
                                                     << c[i][j] << " within " << tol;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// mᵀ·m is the identity within tol on the block.
template <class T>
::testing::AssertionResult isOrthogonal(const Work<T>& m, double tol)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += double(m[k][i]) * m[k][j];
            if (!(std::fabs(sum - (i == j ? 1.0 : 0.0)) <= tol)) {
                return ::testing::AssertionFailure() << "column product (" << i << ", " << j << ") is " << sum;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

/// The determinant of the block, in double.
template <class T>
double det3(const Work<T>& m)
{
    return double(m[0][0]) * (double(m[1][1]) * m[2][2] - double(m[1][2]) * m[2][1]) -
           double(m[0][1]) * (double(m[1][0]) * m[2][2] - double(m[1][2]) * m[2][0]) +
           double(m[0][2]) * (double(m[1][0]) * m[2][1] - double(m[1][1]) * m[2][0]);
}

} // namespace testing_support

#endif
