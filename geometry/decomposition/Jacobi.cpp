#include "geometry/decomposition/Jacobi.h"

#include <cmath>

#include "geometry/SbVec4d.h"
#include "geometry/SbVec4f.h"
#include "geometry/detail/Precision.h"
#include "geometry/detail/RoundedOps.h"

namespace geometry {
namespace decomposition {

using detail::narrow;
using detail::rootOf;
using detail::Wide;

template <class T>
typename detail::Family<T>::Vec4 spectralDecompose(const WorkMatrix<T>& s, WorkMatrix<T>& u) noexcept
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) u[i][j] = i == j ? T(1) : T(0);
    }
    // The rotated matrix is tracked in double in both precisions; offDiag[i]
    // is the element that does not involve axis i.
    double diag[3] = {s[0][0], s[1][1], s[2][2]};
    double offDiag[3] = {s[1][2], s[2][0], s[0][1]};
    for (int sweep = maxJacobiSweeps; sweep > 0; --sweep) {
        // Held in the element type: the single-precision kernel stops once
        // the off-diagonal sum rounds to a float zero.
        const T offSum = narrow<T>(std::fabs(offDiag[0]) + std::fabs(offDiag[1]) + std::fabs(offDiag[2]));
        if (offSum == 0) break;
        for (int i = 2; i >= 0; --i) {
            const int p = nextAxis[i];
            const int q = nextAxis[p];
            const double a = std::fabs(offDiag[i]);
            const double e = 100 * a;
            if (!(a > 0)) continue;
            const double gap = diag[q] - diag[p];
            double t;
            if (std::fabs(gap) + e == std::fabs(gap)) {
                t = offDiag[i] / gap;
            } else {
                const double theta = 0.5 * gap / offDiag[i];
                t = 1 / (rootOf(theta * theta + 1) + std::fabs(theta));
                if (theta < 0) t = -t;
            }
            // rootOf: the square root instruction without the errno check.
            // Once t·t + 1 rounds to 1 (|t| below about 2^-27, which every
            // rotation through the negligible branch above meets: there
            // |t| < 2^-59), the root and the quotient are exactly 1, the
            // sine is t itself and τ = t / 2, which t·0.5 gives to the bit.
            // The late sweeps, which mostly clean up such pivots, then skip
            // a root and two divisions on their one dependent chain.
            const double tt1 = t * t + 1;
            double sn;
            double tau;
            if (tt1 == 1) {
                sn = t;
                tau = t * 0.5;
            } else {
                const double c = 1 / rootOf(tt1);
                sn = t * c;
                tau = sn / (c + 1);
            }
            const double shift = t * offDiag[i];
            offDiag[i] = 0;
            diag[p] -= shift;
            diag[q] += shift;
            const double oldQ = offDiag[q];
            offDiag[q] -= sn * (offDiag[p] + tau * offDiag[q]);
            offDiag[p] += sn * (oldQ - tau * offDiag[p]);
            // U is held in the element type, and so are the sine and tau
            // that update it: rounded in the single-precision kernel, as they
            // are in the double one.
            const T sU = narrow<T>(sn);
            const T tauU = narrow<T>(tau);
            for (int j = 2; j >= 0; --j) {
                const T x = u[j][p];
                const T y = u[j][q];
                u[j][p] = narrow<T>(x - Wide(sU) * (Wide(y) + Wide(tauU) * x));
                u[j][q] = narrow<T>(y + Wide(sU) * (Wide(x) - Wide(tauU) * y));
            }
        }
    }
    typename detail::Family<T>::Vec4 kv;
    for (int i = 0; i < 3; ++i) kv[i] = narrow<T>(diag[i]);
    kv[3] = 1;
    return kv;
}

template SbVec4f spectralDecompose<float>(const WorkMatrix<float>&, WorkMatrix<float>&) noexcept;
template SbVec4d spectralDecompose<double>(const WorkMatrix<double>&, WorkMatrix<double>&) noexcept;

} // namespace decomposition
} // namespace geometry
