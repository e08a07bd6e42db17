// Helpers shared by the fuzz targets: the input bytes handed out as values,
// bit-for-bit comparison, and an assertion that libFuzzer reports as a crash.
#ifndef GEOMETRY_FUZZ_FUZZINPUT_H
#define GEOMETRY_FUZZ_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzing {

// Hands out the input bytes as values of any type, zeros once it runs dry.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <class T>
    T next()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        if (n > 0) std::memcpy(bytes, data_, n);
        data_ += n;
        size_ -= n;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// True when the count values at a and b have the same bits, NaN payloads and
// the sign of zero included.
template <class T>
bool sameBits(const T* a, const T* b, std::size_t count)
{
    return std::memcmp(a, b, count * sizeof(T)) == 0;
}

// Aborts, so that libFuzzer saves the input, when a relation fails; the
// line of the failed check is named first, since the checks are inlined
// into frames the stack trace cannot tell apart.
inline void check(bool ok, int line = __builtin_LINE())
{
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed at line %d\n", line);
    std::abort();
}

} // namespace fuzzing

#endif
