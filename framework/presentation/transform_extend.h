/*
 * Changes one component of an object's position, scale or Euler angles by reading the whole
 * vector, replacing the component in a copy and writing the vector back. WithAxis does the
 * replacing for all of these setters. Setting two axes therefore takes two reads and two writes,
 * the second starting from what the first left.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Gui {
// A declaration is enough for the reference that SetColorAlpha takes, so including this header
// does not pull in the UI element's.
class Element;
}

/// Setters of one axis, which leave the other two as they are. Angles are in degrees.
namespace Keltrin::TransformExtend {

/// Adds or takes away whole turns until the angle lies between 0 and 360, both included.
float ToLocalAngleRange(float angle);

// Takes the vector by value, so the caller's own stays as it was. Axis must be 0, 1 or 2, for x, y
// or z.
template <int Axis>
Vec3 WithAxis(Vec3 vector, float value) {
  vector[Axis] = value;
  return vector;
}

inline void SetPostionX(SceneObject& tran, float value) {
  tran.SetPosition(WithAxis<0>(tran.Position(), value));
}
inline void SetPostionY(SceneObject& tran, float value) {
  tran.SetPosition(WithAxis<1>(tran.Position(), value));
}
inline void SetPostionZ(SceneObject& tran, float value) {
  tran.SetPosition(WithAxis<2>(tran.Position(), value));
}

inline void SetLocalPostionX(SceneObject& tran, float value) {
  tran.SetLocalPosition(WithAxis<0>(tran.LocalPosition(), value));
}
inline void SetLocalPostionY(SceneObject& tran, float value) {
  tran.SetLocalPosition(WithAxis<1>(tran.LocalPosition(), value));
}
inline void SetLocalPostionZ(SceneObject& tran, float value) {
  tran.SetLocalPosition(WithAxis<2>(tran.LocalPosition(), value));
}

inline void SetLocalScaleX(SceneObject& tran, float value) {
  tran.SetLocalScale(WithAxis<0>(tran.LocalScale(), value));
}
inline void SetLocalScaleY(SceneObject& tran, float value) {
  tran.SetLocalScale(WithAxis<1>(tran.LocalScale(), value));
}
inline void SetLocalScaleZ(SceneObject& tran, float value) {
  tran.SetLocalScale(WithAxis<2>(tran.LocalScale(), value));
}

// World angles are passed on as given, so 400 goes in as 400.
inline void SetEulerAngleX(SceneObject& tran, float angle) {
  tran.SetEuler(WithAxis<0>(tran.Euler(), angle));
}
inline void SetEulerAngleY(SceneObject& tran, float angle) {
  tran.SetEuler(WithAxis<1>(tran.Euler(), angle));
}
inline void SetEulerAngleZ(SceneObject& tran, float angle) {
  tran.SetEuler(WithAxis<2>(tran.Euler(), angle));
}

// Local angles are wrapped first, so -90 goes in as 270 and 400 as 40. The other two axes are
// written back just as they were read, without wrapping.
inline void SetLocalEulerAngleX(SceneObject& tran, float angle) {
  tran.SetLocalEuler(WithAxis<0>(tran.LocalEuler(), ToLocalAngleRange(angle)));
}
inline void SetLocalEulerAngleY(SceneObject& tran, float angle) {
  tran.SetLocalEuler(WithAxis<1>(tran.LocalEuler(), ToLocalAngleRange(angle)));
}
inline void SetLocalEulerAngleZ(SceneObject& tran, float angle) {
  tran.SetLocalEuler(WithAxis<2>(tran.LocalEuler(), ToLocalAngleRange(angle)));
}

void SetColorAlpha(Gui::Element& graphic, float a);

}  // namespace Keltrin::TransformExtend
