// The C++ side of python/bench_batch.py: the batch transform of count
// points through the same call the Python module makes, timed over several
// repetitions. Prints one JSON object with the median times in
// milliseconds, for a preallocated output array and for a fresh one per
// call (as the module returns a new array).
//   geometry_python_batch_timing f|d COUNT REPETITIONS
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Adapters.h"

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class M, class V>
int run(const char* precision, std::size_t count, int repetitions)
{
    using T = typename M::value_type;
    // The matrix and points of bench_batch.py: a rotation with scale and
    // translation, points spread over a few units.
    const M m(T(0.36), T(0.48), T(-0.8), 0, T(-0.8), T(0.6), 0, 0, T(0.48), T(0.64), T(0.6), 0, T(1.5), T(-2.25),
              T(10.1), 1);
    std::vector<V> src(count);
    for (std::size_t i = 0; i < count; ++i) {
        src[i] = V(T(double(i % 1000) * 0.001), T(double(i % 777) * -0.002), T(double(i % 333) * 0.003));
    }
    // Called through a pointer, as the module calls it: the batch transform
    // is a library function, compiled once, not inlined into this loop with
    // the matrix known to stay in registers.
    void (*volatile batch)(const M&, const V*, V*, std::size_t) noexcept = &geometry_python::batchTransformPoint<M, V>;
    std::vector<V> dst(count);
    std::vector<double> prealloc;
    std::vector<double> fresh;
    double checksum = 0;
    for (int r = 0; r < repetitions; ++r) {
        auto start = std::chrono::steady_clock::now();
        batch(m, src.data(), dst.data(), count);
        prealloc.push_back(millisecondsSince(start));
        checksum += double(dst[count / 2][0]);

        start = std::chrono::steady_clock::now();
        // Default-initialised like numpy.empty: the pages are touched first
        // by the transform itself.
        std::unique_ptr<V[]> out(new V[count]);
        batch(m, src.data(), out.get(), count);
        fresh.push_back(millisecondsSince(start));
        checksum += double(out[count / 3][1]);
    }
    std::printf("{\"precision\": \"%s\", \"count\": %zu, \"prealloc_ms\": %.4f, \"fresh_ms\": %.4f, "
                "\"checksum\": %.6g}\n",
                precision, count, median(prealloc), median(fresh), checksum);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "f") != 0 && std::strcmp(argv[1], "d") != 0)) {
        std::fprintf(stderr, "usage: %s f|d COUNT REPETITIONS\n", argv[0]);
        return 2;
    }
    const auto count = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
    const int repetitions = std::max(1, std::atoi(argv[3]));
    if (count == 0) return 2;
    return argv[1][0] == 'f' ? run<SbMat44f, SbVec3f>("f", count, repetitions)
                             : run<SbMat44d, SbVec3d>("d", count, repetitions);
}
