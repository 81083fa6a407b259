#pragma once

#include "framework/prelude.h"

namespace Keltrin::VectorConst {

/// The pivot at the centre of a rectangle.
inline constexpr Vec2 HalfV2{0.5f, 0.5f};
/// The scale that mirrors left and right.
inline constexpr Vec3 XMirrorV3{-1, 1, 1};

}  // namespace Keltrin::VectorConst

namespace Keltrin::VectorUtil {

constexpr Vec2 GetSameXY(float value) { return {value, value}; }
constexpr Vec3 GetSameXY1(float value) { return {value, value, 1}; }
constexpr Vec3 GetSameXYCustomZ(float value, float z) { return {value, value, z}; }

}  // namespace Keltrin::VectorUtil
