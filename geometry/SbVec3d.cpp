#include "geometry/SbVec3d.h"

#include "geometry/SbVec3f.h"
#include "geometry/SbVec3int16.h"
#include "geometry/SbVec3int32.h"
#include "geometry/SbVec3int8.h"

SbVec3d& SbVec3d::set(const SbVec3f& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int8& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int16& v) noexcept { return convertFrom(v); }
SbVec3d& SbVec3d::set(const SbVec3int32& v) noexcept { return convertFrom(v); }
