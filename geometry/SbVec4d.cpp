/*
 * Converts other four-component vectors to double through convertFrom, here because the header
 * only forward-declares the source types.
 */
#include "geometry/SbVec4d.h"

#include "geometry/SbVec4f.h"
#include "geometry/SbVec4int16.h"
#include "geometry/SbVec4int32.h"
#include "geometry/SbVec4int8.h"

SbVec4d& SbVec4d::set(const SbVec4f& v) noexcept { return convertFrom(v); }
SbVec4d& SbVec4d::set(const SbVec4int8& v) noexcept { return convertFrom(v); }
SbVec4d& SbVec4d::set(const SbVec4int16& v) noexcept { return convertFrom(v); }
// No rounding: a double holds every integer up to 2^53.
SbVec4d& SbVec4d::set(const SbVec4int32& v) noexcept { return convertFrom(v); }
