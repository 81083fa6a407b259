#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

/// Tweens of a scene object's placement. Each starts from where the object is when the tween begins.
namespace Platform::Tweens {

Tween Move(Handle<SceneObject> object, Vec3 to, float duration);
Tween LocalMove(Handle<SceneObject> object, Vec3 to, float duration);
Tween LocalMoveX(Handle<SceneObject> object, float to, float duration);
Tween Scale(Handle<SceneObject> object, Vec3 to, float duration);

/// To these angles in degrees, each by the shorter way.
Tween Rotate(Handle<SceneObject> object, Vec3 to, float duration);
Tween LocalRotate(Handle<SceneObject> object, Vec3 to, float duration);
/// By these angles about its own axes; they may be whole turns.
Tween TurnBy(Handle<SceneObject> object, Vec3 degrees, float duration);

/// Jolts the object to and fro, `joltsPerSecond` times a second and at most `strength` along each axis, dying
/// down until it rests exactly where it was. Each jolt goes against the last, give or take `scatterDegrees`.
Tween ShakePosition(Handle<SceneObject> object, float duration, Vec3 strength, int joltsPerSecond = 10,
                    float scatterDegrees = 90);

}  // namespace Platform::Tweens
