// Fuzz target for decomposeTransform. The first byte chooses the precision
// (even: float, odd: double); the following bytes are the sixteen matrix
// elements and, when present, three more for a center. Missing bytes are
// zero.
//
// Besides running clean under the sanitizers, the target checks that the
// polar iteration settles before its pass bound on every input: an input
// that needs the bound is worth knowing about, so it aborts.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "geometry/SbMat44d.h"
#include "geometry/SbMat44f.h"
#include "geometry/SbRotd.h"
#include "geometry/SbRotf.h"
#include "geometry/decomposition/Polar.h"

namespace {

template <class Mat, class Vec3, class Rot>
void exercise(const std::uint8_t* data, std::size_t size)
{
    using T = typename Vec3::value_type;
    fuzzing::ByteReader in(data, size);
    Mat m;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) m[i][j] = in.next<T>();
    }
    const T cx = in.next<T>();
    const T cy = in.next<T>();
    const T cz = in.next<T>();
    const Vec3 center(cx, cy, cz);

    Vec3 t;
    Vec3 s;
    Rot r;
    Rot so;
    m.decomposeTransform(t, r, s, so);
    m.decomposeTransform(t, r, s, so, center);

    geometry::decomposition::WorkMatrix<T> a;
    geometry::decomposition::WorkMatrix<T> q;
    geometry::decomposition::WorkMatrix<T> p;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) a[i][j] = m[j][i];
    }
    int passes = 0;
    geometry::decomposition::polarDecompose(a, q, p, geometry::decomposition::maxPolarPasses, passes);
    fuzzing::check(passes < geometry::decomposition::maxPolarPasses);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool useDouble = data[0] & 1;
    if (useDouble) {
        exercise<SbMat44d, SbVec3d, SbRotd>(data + 1, size - 1);
    } else {
        exercise<SbMat44f, SbVec3f, SbRotf>(data + 1, size - 1);
    }
    return 0;
}
