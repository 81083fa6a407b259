/*
 * Builds tweens that place, scale, turn or shake a scene object. Each one gives the tween system a
 * way to read the starting state and a way to write the state in between. Handles are dereferenced
 * as soon as a tween is made, so they must not be null.
 */
#include "platform/tween/object_tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/random.h"

namespace Platform::Tweens {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween Drive(SceneObject& object, Getter get, Setter set, Vec3 to, float duration) {
  return To(&object, [&object, get] { return (object.*get)(); }, to, duration, {&object, set});
}

Tween DriveAxis(SceneObject& object, int axis, float to, float duration) {
  // Reads the position afresh at each step and changes one component, so other code may move the
  // object along the other axes meanwhile.
  const auto set = [&object, axis](float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return To(
      &object, [&object, axis] { return object.LocalPosition()[axis]; }, to, duration, set);
}

Tween DriveAngles(SceneObject& object, Getter get, Setter set, Vec3 to, float duration) {
  const auto nearestStart = [&object, get, to] {
    Vec3 from = (object.*get)();
    // Shifts the start by whole turns, so that it lies within 180 degrees of the target and the
    // tween ends on exactly `to`. From 350 to 10, the remainder of 340 is -20, so the turn runs
    // from -10 to 10.
    for (int axis = 0; axis < 3; ++axis)
      from[axis] = to[axis] + std::remainder(from[axis] - to[axis], 360.0f);
    return from;
  };
  return To(&object, nearestStart, to, duration, {&object, set});
}

}  // namespace

Tween Move(Handle<SceneObject> object, Vec3 to, float duration) {
  return Drive(*object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(Handle<SceneObject> object, Vec3 to, float duration) {
  return Drive(*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Scale(Handle<SceneObject> object, Vec3 to, float duration) {
  return Drive(*object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween LocalMoveX(Handle<SceneObject> object, float to, float duration) {
  return DriveAxis(*object, 0, to, duration);
}

Tween Rotate(Handle<SceneObject> object, Vec3 to, float duration) {
  return DriveAngles(*object, &SceneObject::Euler, &SceneObject::SetEuler, to, duration);
}

Tween LocalRotate(Handle<SceneObject> object, Vec3 to, float duration) {
  return DriveAngles(*object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, to, duration);
}

Tween TurnBy(Handle<SceneObject> object, Vec3 degrees, float duration) {
  // Shared because one lambda writes the start and the other reads it. Each step turns from that
  // start, so rounding doesn't build up, and scaling the angles lets 720 degrees make two full
  // turns.
  const auto from = std::make_shared<Quat>(kNoRotation);
  return Progress(
      &*object, duration,
      [=](float progress) { object->SetLocalRotation(*from * RotationFromEuler(degrees * progress)); },
      [=] { *from = object->LocalRotation(); });
}

Tween ShakePosition(Handle<SceneObject> object, float duration, Vec3 strength, int joltsPerSecond,
                    float scatterDegrees) {
  // At least 2, so that one jolt stands between the zero offsets at both ends. Half a second at 10
  // a second makes 5 jolts: offsets 1 to 4 are set, with fades of 1, 0.8, 0.6 and 0.4.
  const int jolts = std::max(2, static_cast<int>(duration * static_cast<float>(joltsPerSecond)));
  std::vector<Vec3> offsets(jolts + 1, Vec3(0));
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < jolts; ++i) {
    const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(jolts);
    offsets[i] = Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0) * strength * fade;
    angle += 180 + Random::Range(-scatterDegrees, scatterDegrees);
  }
  const auto rest = std::make_shared<Vec3>();
  const auto apply = [=](float progress) {
    // The clamp keeps the index in range should progress overshoot. At progress 1 the place is 5
    // of 5 jolts, and the minimum makes that the end of stretch 4 rather than a read past the
    // list.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jolts);
    const int jolt = std::min(static_cast<int>(place), jolts - 1);
    object->SetLocalPosition(*rest +
                             Between(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt)));
  };
  return Progress(&*object, duration, apply, [=] { *rest = object->LocalPosition(); });
}

}  // namespace Platform::Tweens
