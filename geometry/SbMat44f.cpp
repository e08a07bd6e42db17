#include "geometry/SbMat44f.h"

#include "geometry/SbMat44d.h"

SbMat44f::SbMat44f(const SbMat44d& m) noexcept
{
    Array converted;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) converted[i][j] = static_cast<float>(m[i][j]);
    }
    set(converted);
}
