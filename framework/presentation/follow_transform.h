#pragma once

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

/// Keeps its object at the world position of another. Without a target it stays where it is.
class FollowTransform : public Component {
 public:
  Handle<SceneObject> target;

 protected:
  void OnStart() override { Follow(); }
  // After tweens and skeletons, so that the follower is never a frame behind.
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow() {
    if (target) Object().SetPosition(target->Position());
  }
};

}  // namespace Keltrin
