// Support for tests typed over the float and double classes.
#ifndef GEOMETRY_TESTS_TYPEDTESTS_H
#define GEOMETRY_TESTS_TYPEDTESTS_H

#include <limits>
#include <string>
#include <type_traits>

namespace testing_support {

/// Names the instantiations by precision ("f" or "d"), so a failure says
/// which twin broke.
struct PrecisionName {
    template <class C>
    static std::string GetName(int)
    {
        return std::is_same<typename C::value_type, float>::value ? "f" : "d";
    }
};

template <class T>
constexpr T inf = std::numeric_limits<T>::infinity();
template <class T>
constexpr T nan = std::numeric_limits<T>::quiet_NaN();

} // namespace testing_support

#endif
