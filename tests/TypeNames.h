// Names the instantiations of typed tests by precision ("f" or "d"), so a
// failure says which twin broke.
#ifndef GEOMETRY_TESTS_TYPENAMES_H
#define GEOMETRY_TESTS_TYPENAMES_H

#include <string>
#include <type_traits>

namespace testing_support {

struct PrecisionName {
    template <class C>
    static std::string GetName(int)
    {
        return std::is_same<typename C::value_type, float>::value ? "f" : "d";
    }
};

} // namespace testing_support

#endif
