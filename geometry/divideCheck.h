#ifndef GEOMETRY_DIVIDECHECK_H
#define GEOMETRY_DIVIDECHECK_H

/// Division hook called by every vector `operator/=` before it divides, with
/// the operator's signature (for instance "SbVec3f::operator/=(float)") and
/// the divisor. It has no effect: division by zero follows IEEE arithmetic.
/// It exists as a single place where a debugging build can watch divisors.
inline void divideCheck(const char* signature, float divisor) noexcept
{
    static_cast<void>(signature);
    static_cast<void>(divisor);
}

/// Double-precision overload of the division hook; it has no effect.
inline void divideCheck(const char* signature, double divisor) noexcept
{
    static_cast<void>(signature);
    static_cast<void>(divisor);
}

#endif
