#include "geometry/SbVec3f.h"

#include "geometry/SbVec3d.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"

SbVec3f& SbVec3f::set(const SbVec3d& v) noexcept { return convertFrom(v); }
SbVec3f& SbVec3f::set(const SbVec3int8& v) noexcept { return convertFrom(v); }
SbVec3f& SbVec3f::set(const SbVec3int16& v) noexcept { return convertFrom(v); }
SbVec3f& SbVec3f::set(const SbVec3int32& v) noexcept { return convertFrom(v); }
