// Support for tests typed over the float and double classes.
#ifndef GEOMETRY_TESTS_TYPEDTESTS_H
#define GEOMETRY_TESTS_TYPEDTESTS_H

#include <limits>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace testing_support {

/// The element type of a typed-test parameter: the parameter itself for
/// float and double, otherwise its value_type.
template <class C, class = void>
struct ElementOf {
    using type = C;
};
template <class C>
struct ElementOf<C, std::void_t<typename C::value_type>> {
    using type = typename C::value_type;
};

/// Names the instantiations by precision ("f" or "d"), so a failure says
/// which twin broke.
struct PrecisionName {
    template <class C>
    static std::string GetName(int)
    {
        return std::is_same<typename ElementOf<C>::type, float>::value ? "f" : "d";
    }
};

/// The two element types, for tests typed over the precision alone.
using Precisions = ::testing::Types<float, double>;

template <class T>
constexpr T inf = std::numeric_limits<T>::infinity();
template <class T>
constexpr T nan = std::numeric_limits<T>::quiet_NaN();

} // namespace testing_support

#endif
