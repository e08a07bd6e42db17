// Smoke test of the geometry library: builds a vector and an identity
// matrix, then greets. Arguments are ignored.
#include <iostream>

#include "geometry/SbMat44f.h"
#include "geometry/SbVec3f.h"

int main()
{
    const SbVec3f vector(1.0f, 1.0f, 1.0f);
    SbMat44f matrix;
    matrix.makeIdentity();
    static_cast<void>(vector);
    static_cast<void>(matrix);
    std::cout << "Hello World!" << std::endl;
    return 0;
}
