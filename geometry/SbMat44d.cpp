#include "geometry/SbMat44d.h"

#include "geometry/SbMat44f.h"

SbMat44d::SbMat44d(const SbMat44f& m) noexcept
{
    Array converted;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) converted[i][j] = static_cast<double>(m[i][j]);
    }
    set(converted);
}
