// Correctly rounded sin and cos. (Placeholder: the platform's functions.)
#include <cmath>

#include "geometry/detail/CorrectlyRounded.h"

namespace geometry {
namespace detail {

double crSin(double x) noexcept { return std::sin(x); }
double crCos(double x) noexcept { return std::cos(x); }

} // namespace detail
} // namespace geometry
