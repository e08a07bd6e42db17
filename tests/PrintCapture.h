// Captures what an object's print(FILE*) writes, byte for byte.
#ifndef GEOMETRY_TESTS_PRINTCAPTURE_H
#define GEOMETRY_TESTS_PRINTCAPTURE_H

#include <cstdio>
#include <string>

namespace testing_support {

/// The exact bytes that value.print(stream) writes; an empty string when no
/// temporary file can be opened (the comparison then fails visibly).
template <class P>
std::string printed(const P& value)
{
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) return {};
    value.print(stream);
    std::rewind(stream);
    std::string bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) bytes.push_back(static_cast<char>(c));
    std::fclose(stream);
    return bytes;
}

} // namespace testing_support

#endif
