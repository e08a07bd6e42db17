// Correctly rounded acos. (Placeholder: the platform's function.)
#include <cmath>

#include "geometry/detail/CorrectlyRounded.h"

namespace geometry {
namespace detail {

double crAcos(double x) noexcept { return std::acos(x); }

} // namespace detail
} // namespace geometry
